// A file read from start to end through a buffer of fixed size.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

#include "platform/file.h"

namespace zeltik {

class ByteReader {
public:
    /// What peek() and take() give at the end of the file, and after a failure.
    static constexpr int kNone = -1;

    ByteReader() = default;
    explicit ByteReader(File file) : file_(std::move(file)) {}

    Status open(std::string_view name);
    Status rewind();

    int peek() { return next_ < end_ || refill() ? std::to_integer<int>(buffer_[next_]) : kNone; }

    int take() {
        const int byte = peek();
        if (byte != kNone) ++next_;
        return byte;
    }

    /// Fills all of `bytes`, unless the file ends or fails first.
    [[nodiscard]] bool take(std::span<std::byte> bytes);

    [[nodiscard]] bool skip(std::size_t count) {
        while (count > 0 && take() != kNone) --count;
        return count == 0;
    }

    /// Lets the next read try again after the end of the file, as a terminal allows.
    void resume() { status_ = Status::Ok; }

    /// Ok unless a read has failed; meeting the end of the file is no failure.
    Status failure() const { return status_ == Status::EndOfFile ? Status::Ok : status_; }

private:
    bool refill();

    File file_;
    std::array<std::byte, 32768> buffer_;
    std::size_t next_ = 0;
    std::size_t end_ = 0;
    Status status_ = Status::Ok;
};

}  // namespace zeltik
