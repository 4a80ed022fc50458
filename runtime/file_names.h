// The names of text files, as programs ask for them.
#pragma once

#include <string>
#include <string_view>

#include "runtime/unit.h"

namespace zeltik {

/// The width of most answers that name a text file.
inline constexpr int kFileNameWidth = 80;

/// Asks a question that keeps its line, and gives the answer at its full width.
std::string askFileName(std::string_view question);

/// The name in `answer`, without the blanks around it. While it is blank the system asks for
/// another, telling the user which unit it is for.
std::string fileNameFor(Unit unit, std::string_view answer);

}  // namespace zeltik
