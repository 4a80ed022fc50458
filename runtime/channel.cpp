// Buffering, late line ends and the control column.
#include "runtime/channel.h"

#include <deque>
#include <utility>

namespace zeltik {
namespace {

// Text gathers in pending_ and is written once this many bytes wait, or on flush(). On a device
// the end of a line is held back, because the next control column may ask to overprint it;
// lineOpen_ records that an end is still owed, and endLine() pays it. The first failure stays in
// status_, after which flush() only throws text away.
constexpr std::size_t kFlushBytes = 65536;

/// The devices in the order of their enumeration, then the text files.
std::deque<Channel>& channels() {
    // deviceChannel() uses the value of a Device as an index, so this order must match the
    // enumeration. A deque keeps references to its channels valid while fileChannel() appends
    // more.
    static std::deque<Channel> all = [] {
        std::deque<Channel> devices;
        devices.emplace_back(Channel::Kind::Display, "CON", File::standardOutput());
        devices.emplace_back(Channel::Kind::Port, kPrinterFile);
        devices.emplace_back(Channel::Kind::Port, kSerialPortFile);
        devices.emplace_back(Channel::Kind::Display, "ERR", File::standardError());
        devices.emplace_back(Channel::Kind::Discard, "NUL");
        return devices;
    }();
    return all;
}

}  // namespace

Channel::Channel(Kind kind, std::string_view name, File file)
    : kind_(kind), name_(name), file_(std::move(file)) {
    pending_.reserve(2 * kFlushBytes);
}

void Channel::putLine(std::string_view line) {
    if (kind_ == Kind::TextFile) {
        putBytes(line);
        putBytes(lineEnd());
        return;
    }
    // A blank stands in for the missing control column, as front() and remove_prefix() need a
    // character.
    if (line.empty()) line = " ";
    if (!std::exchange(keptOnLine_, false)) {
        actOnControlColumn(line.front());
        line.remove_prefix(1);
    }
    putText(line);
}

void Channel::putBytes(std::string_view bytes) {
    pending_ += bytes;
    if (pending_.size() >= kFlushBytes) status_ = flush();
}

void Channel::putText(std::string_view text) {
    putBytes(text);
    lineOpen_ = true;
}

void Channel::endLine() {
    keptOnLine_ = false;
    if (std::exchange(lineOpen_, false)) putBytes(lineEnd());
}

Status Channel::flush() {
    if (status_ == Status::Ok && !pending_.empty() && kind_ != Kind::Discard) {
        if (kind_ == Kind::Port && !file_.isOpen()) status_ = file_.open(name_, File::Mode::Append);
        if (status_ == Status::Ok) status_ = file_.write(std::as_bytes(std::span(pending_)));
    }
    // Cleared after a failure too, or a channel that can no longer write would grow without limit.
    pending_.clear();
    return status_;
}

Status Channel::finish() {
    endLine();
    // A display stays open because stop() and systemError() still write to it after a first round
    // of finishing.
    if (flush() == Status::Ok && kind_ != Kind::Display) status_ = file_.close();
    return status_;
}

void Channel::actOnControlColumn(char control) {
    // The line stays open and its text is overprinted: " A" and then "+B" send A, CR, B.
    if (control == '+') {
        putBytes("\r");
        return;
    }
    endLine();
    // On a display " A" and then "0B" send A, LF, LF, B: the end owed, then an empty line.
    if (control == '0') putBytes(lineEnd());
    if (control == '1') putBytes("\f");
}

std::string_view Channel::lineEnd() const {
    return kind_ == Kind::Display ? "\n" : "\r\n";
}

Channel& deviceChannel(Device device) {
    return channels()[static_cast<std::size_t>(device)];
}

Channel& fileChannel(std::string_view name, File file) {
    return channels().emplace_back(Channel::Kind::TextFile, name, std::move(file));
}

const Channel* finishAllChannels() {
    const Channel* failed = nullptr;
    for (Channel& channel : channels()) {
        if (channel.finish() != Status::Ok && failed == nullptr) failed = &channel;
    }
    return failed;
}

}  // namespace zeltik
