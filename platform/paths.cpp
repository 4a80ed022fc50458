// DOS names on a POSIX host.
#include "platform/paths.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace zeltik {
namespace {

// Translates the names that users type: deviceNamed() tells devices from files, and hostPath()
// turns a DOS path into one for the host. The names in this table must be upper case, because only
// the user's letters are converted before they are compared.
constexpr std::array<std::pair<std::string_view, Device>, 9> kDevices{{
    {"CON", Device::Console},
    {"USER", Device::Console},
    {"PRN", Device::Printer},
    {"LPT1", Device::Printer},
    {"AUX", Device::SerialPort},
    {"COM1", Device::SerialPort},
    {"LINE", Device::SerialPort},
    {"ERR", Device::ErrorOutput},
    {"NUL", Device::Null},
}};

char upperCase(char letter) {
    // The cast matters because toupper is undefined for a negative char other than EOF.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

bool startsWithDrive(std::string_view name) {
    return name.size() >= 2 && name[1] == ':' &&
           std::isalpha(static_cast<unsigned char>(name[0])) != 0;
}

}  // namespace

std::optional<Device> deviceNamed(std::string_view name) {
    // A name with a drive or a directory is never a device.
    if (lastComponent(name) != name) return std::nullopt;
    // An extension is ignored, so "prn.txt" means the printer.
    const std::string_view stem = name.substr(0, name.find('.'));
    for (const auto& [deviceName, device] : kDevices) {
        if (std::ranges::equal(stem, deviceName, {}, upperCase)) return device;
    }
    return std::nullopt;
}

std::string hostPath(std::string_view name) {
    // The host would stop reading at a NUL, and open some other file.
    if (name.find('\0') != std::string_view::npos) return {};

    std::string path;
    if (startsWithDrive(name)) {
        path = {upperCase(name[0]), ':', '/'};
        name.remove_prefix(2);
    }
    path += name;
    std::ranges::replace(path, '\\', '/');
    return path;
}

std::string_view lastComponent(std::string_view name) {
    // The colon counts as a separator, so "C:A.IMG" gives "A.IMG". A name that ends in a separator
    // gives an empty component.
    const std::size_t separator = name.find_last_of("\\/:");
    return separator == std::string_view::npos ? name : name.substr(separator + 1);
}

void makeDirectory(std::string_view name) {
    ::mkdir(hostPath(name).c_str(), 0777);
}

}  // namespace zeltik
