// The screen and the keyboard. An answer that cannot be read is a system error.
#pragma once

#include <string>

#include "runtime/text_input.h"
#include "runtime/text_output.h"

namespace zeltik {

TextOutput& screen();
TextInput& keyboard();

/// Reads a free-format answer.
template <typename... Values>
void readAnswer(Values&... values) {
    keyboard().require(keyboard().read(values...));
}

/// Reads a text answer, cut or filled with blanks to `width`.
std::string readText(int width);

/// Reads the first character of an answer; true for 'Y' or 'y' alone.
bool answersYes();

/// Reads the first character of an answer; true for 'N' or 'n' alone.
bool answersNo();

}  // namespace zeltik
