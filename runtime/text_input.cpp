// Lines, and the grammar of free-format input.
#include "runtime/text_input.h"

#include "platform/paths.h"
#include "runtime/file_names.h"
#include "runtime/numbers.h"
#include "runtime/stop.h"

namespace zeltik {
namespace {

constexpr int kEnd = ByteReader::kNone;
constexpr int kEndOfTextMark = 0x1A;

constexpr std::string_view kSpaces = " \t\r\n";
constexpr std::string_view kSpacesAndComma = " \t\r\n,";
constexpr std::string_view kSeparators = " \t\r\n,/";

/// Far more than any number needs; it bounds the storage that a stray file can claim.
constexpr std::size_t kLongestWord = 1024;

bool isOneOf(int character, std::string_view characters) {
    return characters.find(static_cast<char>(character)) != std::string_view::npos;
}

ByteReader& standardInput() {
    static ByteReader reader(File::standardInput());
    return reader;
}

}  // namespace

Status TextInput::open(std::string_view name) {
    name_ = name;
    source_ = &file_;
    const auto device = deviceNamed(name);
    if (!device) return file_.open(name);

    file_ = ByteReader();
    if (device == Device::Console) source_ = &standardInput();
    return device == Device::Console || device == Device::Null ? Status::Ok : Status::AccessDenied;
}

Status TextInput::open(Unit unit, std::string_view name) {
    return open(fileNameFor(unit, name));
}

Status TextInput::readLine(int width, std::string& line) {
    if (peek() == kEnd) return endStatus();
    line.clear();
    while (std::ssize(line) < width && peek() != kEnd && peek() != '\n') {
        const int character = source_->take();
        const bool endsLine = character == '\r' && (peek() == '\n' || peek() == kEnd);
        if (!endsLine) line += static_cast<char>(character);
    }
    line.resize(width, ' ');
    return skipLine();
}

Status TextInput::readLoose(float& value) {
    if (skipOver(kSpacesAndComma) == kEnd) return endStatus();
    const Status status = takeWord(kSpacesAndComma);
    return status == Status::Ok ? parseNumber(word_, value) : status;
}

void TextInput::require(Status status, std::string_view operation) const {
    if (status != Status::Ok) systemError(status, operation, name_);
}

Status TextInput::readList(std::initializer_list<Target> targets) {
    bool commaDue = false;
    std::int32_t repeats = 0;
    for (const Target& target : targets) {
        Status status = repeats == 0 ? takeItem(commaDue, repeats) : Status::Ok;
        if (status == Status::Ok && !word_.empty()) {
            status = std::visit([&](auto* value) { return parseNumber(word_, *value); }, target);
        }
        if (status != Status::Ok) return status;
        --repeats;
    }
    return skipLine();
}

/// Leaves the next value in `word_`, empty for one that is passed over, and in `repeats` how often
/// it counts. `commaDue` says that a comma here only separates it from the value before.
Status TextInput::takeItem(bool& commaDue, std::int32_t& repeats) {
    int next = skipOver(kSpaces);
    if (next == ',' && commaDue) {
        source_->take();
        next = skipOver(kSpaces);
    }
    if (next == kEnd) return endStatus();

    // At a comma or a slash the word is empty. A slash is never taken, so it passes over them all.
    commaDue = true;
    repeats = 1;
    if (const Status status = takeWord(kSeparators); status != Status::Ok) return status;

    const std::size_t star = word_.find('*');
    if (star == std::string::npos) return Status::Ok;
    if (star == 0 || word_.find_first_not_of("0123456789") != star) return Status::NotANumber;
    const Status status = parseNumber(std::string_view(word_).substr(0, star), repeats);
    word_.erase(0, star + 1);
    return repeats == 0 ? Status::NotANumber : status;
}

Status TextInput::takeWord(std::string_view delimiters) {
    word_.clear();
    while (peek() != kEnd && !isOneOf(peek(), delimiters)) {
        if (word_.size() == kLongestWord) return Status::NotANumber;
        word_ += static_cast<char>(source_->take());
    }
    // A word that a failed read cut short must not pass as a number.
    return source_->failure();
}

/// Gives the first character that is not one of `characters`, without taking it.
int TextInput::skipOver(std::string_view characters) {
    while (peek() != kEnd && isOneOf(peek(), characters)) source_->take();
    return peek();
}

/// Takes the line end but looks no further: at a terminal that would wait for the next answer.
Status TextInput::skipLine() {
    while (peek() != kEnd) {
        if (source_->take() == '\n') return Status::Ok;
    }
    return source_->failure();
}

int TextInput::peek() {
    const int character = source_->peek();
    return character == kEndOfTextMark ? kEnd : character;
}

/// Reports why there is nothing to read. After that a terminal may be read again.
Status TextInput::endStatus() {
    if (source_->failure() != Status::Ok) return source_->failure();
    source_->resume();
    return Status::EndOfFile;
}

}  // namespace zeltik
