// A temporary directory in which built programs run with typed answers.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "tests/support/fixtures.h"
#include "tests/support/process.h"

namespace zeltik::test {

/// The contents of files, by their path within a sandbox.
using Files = std::map<std::string, std::string>;

class Sandbox {
public:
    explicit Sandbox(const Files& files = {});
    Sandbox(std::initializer_list<Files::value_type> files) : Sandbox(Files(files)) {}
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;
    ~Sandbox();

    /// In `answers` a '|' stands for a line end, and the last line is ended.
    Result run(const std::string& program, std::string answers,
               const Conditions& conditions = {}) const;
    /// The same with the answers byte for byte.
    Result runExactly(const std::string& program, const std::string& answers,
                      const Conditions& conditions = {}) const;

    [[nodiscard]] std::filesystem::path path(const std::string& name) const { return root_ / name; }
    [[nodiscard]] bool has(const std::string& name) const;
    [[nodiscard]] std::string read(const std::string& name) const;
    [[nodiscard]] Files files() const;
    void write(const std::string& name, const std::string& bytes) const;
    /// Makes `name` a link to a device on which every write fails.
    void linkToFullDevice(const std::string& name) const;

    [[nodiscard]] Picture image(const std::string& name) const;
    [[nodiscard]] int word(const std::string& image, int number) const;
    void put(const std::string& name, const Picture& picture, const Words& changes = {}) const;

    /// The run log, with "MM/DD/YYYY" and "hh:mm:ss" for each date and time.
    [[nodiscard]] std::string log() const;

private:
    std::filesystem::path root_;
};

/// The two files of an image.
Files imageFiles(const std::string& name, const Picture& picture, const Words& changes = {});

}  // namespace zeltik::test
