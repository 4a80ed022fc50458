// An open file of the host, unbuffered: one call here is one transfer there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "platform/status.h"

namespace zeltik {

class File {
public:
    enum class Mode {
        Read,    ///< The file must exist; it is never written.
        Create,  ///< The file must not exist yet.
        Append,  ///< The file is made if it is missing.
    };

    File() = default;
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    /// Only releases the file. Whoever wrote to it calls close(), which reports a late failure.
    ~File();

    /// The standard streams stay open for the whole run, whatever becomes of these objects.
    static File standardInput();
    static File standardOutput();
    static File standardError();

    /// Opens the file that a user calls `name` (see paths.h), releasing any held before.
    Status open(std::string_view name, Mode mode);
    Status close();
    [[nodiscard]] bool isOpen() const { return descriptor_ >= 0; }

    /// Takes what is available, `count` bytes; EndOfFile when there is nothing more.
    Status readSome(std::span<std::byte> room, std::size_t& count);
    Status write(std::span<const std::byte> bytes);
    Status rewind();

    /// Fills all of `bytes`; EndOfFile when the file ends before that.
    Status readAt(std::int64_t offset, std::span<std::byte> bytes);
    Status writeAt(std::int64_t offset, std::span<const std::byte> bytes);

private:
    explicit File(int descriptor) : descriptor_(descriptor) {}

    int descriptor_ = -1;
    bool owned_ = false;
};

/// Nothing unless `name` is an ordinary file that can be read and is not empty.
std::optional<std::byte> lastByteOf(std::string_view name);

}  // namespace zeltik
