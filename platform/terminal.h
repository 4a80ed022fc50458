// The terminal, where the standard streams lead to one.
#pragma once

#include <string>
#include <string_view>

namespace zeltik {

bool screenIsTerminal();

/// Whether a person sits at the program: neither the keyboard nor the screen is redirected.
bool isInteractive();

/// Waits for a single key, without Enter and without echo.
void waitForKey();

inline constexpr std::string_view kClearScreen = "\x1b[2J\x1b[H";
inline constexpr std::string_view kClearToEndOfScreen = "\x1b[J";
inline constexpr std::string_view kReverseVideo = "\x1b[7m";
inline constexpr std::string_view kNormalVideo = "\x1b[0m";

/// Characters 220 and 219 of code page 437, in UTF-8.
inline constexpr std::string_view kLowerHalfBlock = "\xe2\x96\x84";
inline constexpr std::string_view kFullBlock = "\xe2\x96\x88";

/// The sequence that moves the cursor; rows and columns count from 1.
std::string cursorTo(int row, int column);

}  // namespace zeltik
