// An ANSI terminal behind POSIX terminal control.
#include "platform/terminal.h"

#include <termios.h>
#include <unistd.h>

namespace zeltik {

bool screenIsTerminal() {
    return ::isatty(STDOUT_FILENO) != 0;
}

bool isInteractive() {
    return screenIsTerminal() && ::isatty(STDIN_FILENO) != 0;
}

void waitForKey() {
    termios normal{};
    if (::tcgetattr(STDIN_FILENO, &normal) != 0) return;

    // Ctrl-C counts as a key too; as a signal it would leave the terminal without echo.
    termios singleKeys = normal;
    singleKeys.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG);
    singleKeys.c_cc[VMIN] = 1;
    singleKeys.c_cc[VTIME] = 0;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &singleKeys);

    char key = 0;
    [[maybe_unused]] const ssize_t count = ::read(STDIN_FILENO, &key, 1);
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &normal);
}

std::string cursorTo(int row, int column) {
    return "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

}  // namespace zeltik
