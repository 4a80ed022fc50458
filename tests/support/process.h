// Runs a command as a child process.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zeltik::test {

struct Conditions {
    /// No file may grow beyond this many bytes: a stand-in for a full disk.
    std::optional<std::size_t> fileSizeLimit = std::nullopt;
    /// Every file that the program creates reports an error when it is closed.
    bool closingFails = false;
    /// The keyboard and the screen are a terminal that neither echoes nor translates.
    bool onTerminal = false;
};

struct Result {
    /// The exit status, or 128 plus the signal that ended the process; one that hangs gets SIGALRM.
    int status = 0;
    std::string screen;
    std::string errors;
    double seconds = 0;
    long peakKilobytes = 0;
};

Result runCommand(std::vector<std::string> command, const std::filesystem::path& directory,
                  const std::string& input, const Conditions& conditions = {});

/// Makes a new, empty directory under the host's directory for temporary files.
std::filesystem::path makeScratchDirectory();

}  // namespace zeltik::test
