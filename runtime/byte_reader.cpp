// Buffered sequential reading.
#include "runtime/byte_reader.h"

#include <algorithm>

namespace zeltik {

// Bytes are served from a fixed buffer, which refill() loads again once next_ reaches end_.
// status_ is kept between calls: after an end of file or a failure nothing is read until open(),
// rewind() or resume() replaces it.
Status ByteReader::open(std::string_view name) {
    next_ = end_ = 0;
    return status_ = file_.open(name, File::Mode::Read);
}

Status ByteReader::rewind() {
    next_ = end_ = 0;
    return status_ = file_.rewind();
}

bool ByteReader::take(std::span<std::byte> bytes) {
    while (!bytes.empty()) {
        // A false result leaves the bytes copied so far in place and consumed.
        if (peek() == kNone) return false;
        const std::size_t count = std::min(bytes.size(), end_ - next_);
        std::copy_n(&buffer_[next_], count, bytes.begin());
        next_ += count;
        bytes = bytes.subspan(count);
    }
    return true;
}

bool ByteReader::refill() {
    if (status_ != Status::Ok) return false;
    next_ = 0;
    status_ = file_.isOpen() ? file_.readSome(buffer_, end_) : Status::EndOfFile;
    return status_ == Status::Ok;
}

}  // namespace zeltik
