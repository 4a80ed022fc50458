// Reading text: lines of a fixed width, and numbers in free format.
//
// Lines end in LF or CR LF, the last one perhaps in neither, and the byte 0x1A ends the text.
// No line is ever held whole, so its length does not matter.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

#include "runtime/byte_reader.h"
#include "runtime/unit.h"

namespace zeltik {

class TextInput {
public:
    TextInput() = default;
    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;

    /// Opens an existing file, or the device that `name` stands for: CON reads the keyboard,
    /// NUL is empty, and the others cannot be read.
    Status open(std::string_view name);
    /// The same, but a blank name is asked for again.
    Status open(Unit unit, std::string_view name);

    /// Takes a line, cut or filled with blanks to `width`.
    Status readLine(int width, std::string& line);

    /// One free-format read: begins on a new line, takes as many lines as it needs, and drops the
    /// rest of the last. A value that is passed over with '/' or ",," stays as it was.
    template <typename... Values>
    Status read(Values&... values) {
        return readList({Target(&values)...});
    }

    /// Takes the next number wherever it stands, passing over blanks, commas and line ends.
    Status readLoose(float& value);

    /// Ends the run with a system error unless `status` is Ok.
    void require(Status status, std::string_view operation = "READ") const;

private:
    using Target = std::variant<std::int16_t*, std::int32_t*, float*, double*>;

    Status readList(std::initializer_list<Target> targets);
    Status takeItem(bool& commaDue, std::int32_t& repeats);
    Status takeWord(std::string_view delimiters);
    int skipOver(std::string_view characters);
    Status skipLine();
    int peek();
    Status endStatus();

    ByteReader file_;
    ByteReader* source_ = &file_;
    std::string name_;
    std::string word_;
};

}  // namespace zeltik
