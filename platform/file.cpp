// Files over POSIX descriptors.
#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <utility>

#include "platform/paths.h"

namespace zeltik {
namespace {

// Wraps a POSIX descriptor in a File that knows whether it has to close it. Transfers go through
// transferAll(), which repeats them until all bytes have moved, and failures become a Status
// through errno. That value belongs to the last failed call, so it must be read before another
// call can change it.
Status lastFailure() {
    switch (errno) {
        case ENOENT:
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP: return Status::NotFound;
        case EEXIST: return Status::AlreadyExists;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR: return Status::AccessDenied;
        case EMFILE:
        case ENFILE: return Status::TooManyFiles;
        case ENOSPC:
        case EDQUOT:
        case EFBIG: return Status::DiskFull;
        default: return Status::TransferFailed;
    }
}

int flagsFor(File::Mode mode) {
    // O_EXCL makes the host refuse an existing name in the same step, so no file is overwritten.
    if (mode == File::Mode::Create) return O_RDWR | O_CREAT | O_EXCL;
    // The descriptor can only write, so lastByteOf() opens the file a second time to read it.
    if (mode == File::Mode::Append) return O_WRONLY | O_CREAT | O_APPEND;
    return O_RDONLY;
}

/// If a standard stream is closed, a new file gets its number and would receive its text.
int clearOfStandardStreams(int descriptor) {
    if (descriptor < 0 || descriptor > STDERR_FILENO) return descriptor;
    // F_DUPFD picks the lowest free number from 3 upwards.
    const int moved = ::fcntl(descriptor, F_DUPFD, STDERR_FILENO + 1);
    ::close(descriptor);
    return moved;
}

/// Repeats `transfer(done)` until `size` bytes have moved: the host may move fewer than asked.
template <typename Transfer>
Status transferAll(std::size_t size, Status whenNothingMoves, Transfer transfer) {
    for (std::size_t done = 0; done < size;) {
        const ssize_t moved = transfer(done);
        // Without this a transfer that moves nothing would be repeated forever. The caller says
        // what it means: the end of the file for a read, a failure for a write.
        if (moved == 0) return whenNothingMoves;
        if (moved > 0) {
            // An interrupted call returns -1 with EINTR and moves nothing, so it is repeated from
            // the same place.
            done += moved;
        } else if (errno != EINTR) {
            return lastFailure();
        }
    }
    return Status::Ok;
}

}  // namespace

File::File(File&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)),
      owned_(std::exchange(other.owned_, false)) {}

File& File::operator=(File&& other) noexcept {
    // The file held before passes to `other` and is released when that object is destroyed.
    std::swap(descriptor_, other.descriptor_);
    std::swap(owned_, other.owned_);
    return *this;
}

File::~File() {
    if (owned_) ::close(descriptor_);
}

File File::standardInput() {
    return File(STDIN_FILENO);
}

File File::standardOutput() {
    return File(STDOUT_FILENO);
}

File File::standardError() {
    return File(STDERR_FILENO);
}

Status File::open(std::string_view name, Mode mode) {
    *this = File();
    // A file-size limit is to fail the write, like a full disk, instead of killing the program.
    if (mode != Mode::Read) std::signal(SIGXFSZ, SIG_IGN);

    File opened(clearOfStandardStreams(::open(hostPath(name).c_str(), flagsFor(mode), 0666)));
    if (!opened.isOpen()) return lastFailure();
    // Ownership is taken before the checks below, so that an early return closes the descriptor.
    // This object gets the file only once all of them pass.
    opened.owned_ = true;

    // POSIX opens a directory for reading and objects only at the first read.
    struct stat about {};
    if (::fstat(opened.descriptor_, &about) != 0) return lastFailure();
    if (S_ISDIR(about.st_mode)) return Status::AccessDenied;

    *this = std::move(opened);
    return Status::Ok;
}

Status File::close() {
    const int descriptor = std::exchange(descriptor_, -1);
    // Both members are reset before the host is called, so the destructor cannot close the same
    // number again. A standard stream is only let go.
    if (!std::exchange(owned_, false)) return Status::Ok;
    return ::close(descriptor) == 0 ? Status::Ok : lastFailure();
}

Status File::readSome(std::span<std::byte> room, std::size_t& count) {
    count = 0;
    // A size of 1 ends the loop after the first transfer that moves anything, however much that
    // is. `room` must not be empty, or its count of 0 would pass for the end of the file.
    return transferAll(1, Status::EndOfFile, [&](std::size_t) {
        const ssize_t moved = ::read(descriptor_, room.data(), room.size());
        if (moved > 0) count = moved;
        return moved;
    });
}

Status File::write(std::span<const std::byte> bytes) {
    return transferAll(bytes.size(), Status::TransferFailed, [&](std::size_t done) {
        return ::write(descriptor_, &bytes[done], bytes.size() - done);
    });
}

Status File::rewind() {
    return ::lseek(descriptor_, 0, SEEK_SET) == 0 ? Status::Ok : lastFailure();
}

Status File::readAt(std::int64_t offset, std::span<std::byte> bytes) {
    // The host's pread takes its own offset and leaves the file position alone. If the file ends
    // early, the bytes read so far stay in `bytes`.
    return transferAll(bytes.size(), Status::EndOfFile, [&](std::size_t done) {
        return ::pread(descriptor_, &bytes[done], bytes.size() - done,
                       offset + static_cast<off_t>(done));
    });
}

Status File::writeAt(std::int64_t offset, std::span<const std::byte> bytes) {
    return transferAll(bytes.size(), Status::TransferFailed, [&](std::size_t done) {
        return ::pwrite(descriptor_, &bytes[done], bytes.size() - done,
                        offset + static_cast<off_t>(done));
    });
}

std::optional<std::byte> lastByteOf(std::string_view name) {
    struct stat about {};
    File file;
    std::byte last{};
    // The order matters: a non-empty regular file is established before the opening, since opening
    // a pipe could wait for a writer, and before 1 is taken from the size.
    const bool found = ::stat(hostPath(name).c_str(), &about) == 0 && S_ISREG(about.st_mode) &&
                       about.st_size > 0 && file.open(name, File::Mode::Read) == Status::Ok &&
                       file.readAt(about.st_size - 1, std::span(&last, 1)) == Status::Ok;
    return found ? std::optional(last) : std::nullopt;
}

}  // namespace zeltik
