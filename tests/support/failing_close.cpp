// Preloaded into a program, makes closing any file that it created fail, as a network disk may.
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

extern "C" int close(int descriptor) {
    const bool created = (::fcntl(descriptor, F_GETFL) & O_ACCMODE) == O_RDWR;
    const auto result = static_cast<int>(::syscall(SYS_close, descriptor));
    if (!created) return result;
    errno = EIO;
    return -1;
}
