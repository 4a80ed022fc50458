// Creating text outputs, and the wrapping of free-format records.
#include "runtime/text_output.h"

#include <utility>

#include "runtime/file_names.h"
#include "runtime/stop.h"

namespace zeltik {
namespace {

/// The last column of a free-format line; the control column is the first.
constexpr std::size_t kLastColumn = 80;

}  // namespace

Status TextOutput::create(Unit unit, std::string_view name) {
    name_ = fileNameFor(unit, name);
    if (const auto device = deviceNamed(name_)) {
        channel_ = &deviceChannel(*device);
        return Status::Ok;
    }
    File file;
    const Status status = file.open(name_, File::Mode::Create);
    if (status == Status::Ok) channel_ = &fileChannel(name_, std::move(file));
    return status;
}

Status TextOutput::close() {
    // The screen's last line is ended by whatever is shown next.
    return channel_ == &deviceChannel(Device::Console) ? flush() : channel_->finish();
}

void TextOutput::require(Status status, std::string_view operation) const {
    if (status == Status::Ok) return;
    systemError(status, operation, channel_ != nullptr ? channel_->name() : name_);
}

void TextOutput::put(LineEnd) {
    channel_->putLine(line_);
    line_.clear();
}

void TextOutput::putNumberItem(std::string_view field) {
    const std::size_t gap = afterNumber_ ? 1 : 0;
    if (line_.size() + gap + field.size() > kLastColumn) {
        continueOnNewLine();
    } else {
        line_.append(gap, ' ');
    }
    line_ += field;
    afterNumber_ = true;
}

void TextOutput::putTextItem(std::string_view text) {
    for (const char character : text) {
        if (line_.size() == kLastColumn) continueOnNewLine();
        line_ += character;
    }
    afterNumber_ = false;
}

void TextOutput::continueOnNewLine() {
    put(kLineEnd);
    line_ += kControlBlank;
}

}  // namespace zeltik
