// Names as users type them, in the manner of DOS: drives, both slashes, and device names.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zeltik {

enum class Device { Console, Printer, SerialPort, ErrorOutput, Null };

/// The files that stand in for the two ports; a user may link either to a real device or a pipe.
inline constexpr std::string_view kPrinterFile = "ZELTIK.PRN";
inline constexpr std::string_view kSerialPortFile = "ZELTIK.AUX";

/// The device that `name` stands for, in any letter case and with any extension.
std::optional<Device> deviceNamed(std::string_view name);

/// The host's path for `name`: drive `x:` is the directory `X:`, and '\' separates like '/'.
/// A name that the host cannot express gives the empty path, which no file has.
std::string hostPath(std::string_view name);

/// What follows the last directory or drive separator of `name`.
std::string_view lastComponent(std::string_view name);

/// Makes the directory if it can. A failure shows when a file is created inside it.
void makeDirectory(std::string_view name);

}  // namespace zeltik
