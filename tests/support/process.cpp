// Child processes with their standard streams on pipes or a pseudo-terminal.
#include "tests/support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace zeltik::test {
namespace {

constexpr unsigned kSecondsAllowed = 120;

template <typename Result>
Result checked(Result result) {
    if (result < 0) throw std::system_error(errno, std::generic_category());
    return result;
}

struct Ends {
    int parent;
    int child;
};

Ends openPipe() {
    std::array<int, 2> ends{};
    checked(::pipe2(ends.data(), O_CLOEXEC));
    return {ends[0], ends[1]};
}

Ends openTerminal(const std::string& typed) {
    const int parent = checked(::posix_openpt(O_RDWR | O_NOCTTY));
    checked(::unlockpt(parent));
    const int child = checked(::open(::ptsname(parent), O_RDWR | O_NOCTTY));
    termios modes{};
    checked(::tcgetattr(child, &modes));
    modes.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
    checked(::tcsetattr(child, TCSANOW, &modes));
    checked(::write(parent, typed.data(), typed.size()));
    return {parent, child};
}

int openAnswerFile(const std::string& answers) {
    std::FILE* file = std::tmpfile();
    const int descriptor = checked(file == nullptr ? -1 : ::dup(::fileno(file)));
    std::fclose(file);
    checked(::pwrite(descriptor, answers.data(), answers.size(), 0));
    return descriptor;
}

[[noreturn]] void becomeChild(std::vector<std::string>& command, std::array<int, 3> streams,
                              const std::filesystem::path& directory,
                              const Conditions& conditions) {
    for (int stream = 0; stream < 3; ++stream) ::dup2(streams[stream], stream);
    if (const auto bytes = conditions.fileSizeLimit) {
        const rlimit limit{*bytes, *bytes};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    if (conditions.closingFails) ::setenv("LD_PRELOAD", FAILING_CLOSE, 1);
    ::alarm(kSecondsAllowed);

    // The sanitizers' own status for a find is 1, which would pass as a system error.
    ::setenv("ASAN_OPTIONS", "exitcode=99:verify_asan_link_order=0", 1);
    ::setenv("UBSAN_OPTIONS", "exitcode=99", 1);

    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    if (::chdir(directory.c_str()) == 0) ::execvp(arguments[0], arguments.data());
    ::_exit(127);
}

void collect(int screen, int errors, Result& run) {
    std::array<pollfd, 2> streams{{{screen, POLLIN, 0}, {errors, POLLIN, 0}}};
    std::array<char, 16384> buffer;
    while (streams[0].fd >= 0 || streams[1].fd >= 0) {
        checked(::poll(streams.data(), streams.size(), -1));
        for (pollfd& stream : streams) {
            if (stream.revents == 0) continue;
            const ssize_t count = ::read(stream.fd, buffer.data(), buffer.size());
            if (count > 0) {
                (stream.fd == screen ? run.screen : run.errors).append(buffer.data(), count);
            } else {
                ::close(stream.fd);
                stream.fd = -1;
            }
        }
    }
}

}  // namespace

Result runCommand(std::vector<std::string> command, const std::filesystem::path& directory,
                  const std::string& input, const Conditions& conditions) {
    const Ends screen = conditions.onTerminal ? openTerminal(input) : openPipe();
    const Ends errors = openPipe();
    const int keyboard = conditions.onTerminal ? ::dup(screen.child) : openAnswerFile(input);
    const std::array streams{keyboard, screen.child, errors.child};

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = checked(::fork());
    if (child == 0) becomeChild(command, streams, directory, conditions);
    for (const int stream : streams) ::close(stream);

    Result run;
    collect(screen.parent, errors.parent, run);
    int status = 0;
    rusage usage{};
    checked(::wait4(child, &status, 0, &usage));
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.peakKilobytes = usage.ru_maxrss;
    return run;
}

std::filesystem::path makeScratchDirectory() {
    std::string path = std::filesystem::temp_directory_path() / "zeltik-XXXXXX";
    checked(::mkdtemp(path.data()) == nullptr ? -1 : 0);
    return path;
}

}  // namespace zeltik::test
