// Files in and out of a sandbox.
#include "tests/support/sandbox.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zeltik::test {

namespace fs = std::filesystem;

Sandbox::Sandbox(const Files& files) : root_(makeScratchDirectory()) {
    for (const auto& [name, bytes] : files) write(name, bytes);
}

Sandbox::~Sandbox() {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
}

Result Sandbox::run(const std::string& program, std::string answers,
                    const Conditions& conditions) const {
    std::ranges::replace(answers, '|', '\n');
    return runExactly(program, answers + '\n', conditions);
}

Result Sandbox::runExactly(const std::string& program, const std::string& answers,
                           const Conditions& conditions) const {
    return runCommand({fs::path(ZELTIK_BIN) / program}, root_, answers, conditions);
}

bool Sandbox::has(const std::string& name) const {
    return fs::exists(path(name));
}

std::string Sandbox::read(const std::string& name) const {
    const std::ifstream file(path(name), std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + name);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

Files Sandbox::files() const {
    Files all;
    for (const auto& entry : fs::recursive_directory_iterator(root_)) {
        const std::string name = entry.path().lexically_relative(root_);
        if (entry.is_regular_file()) all[name] = read(name);
    }
    return all;
}

void Sandbox::write(const std::string& name, const std::string& bytes) const {
    fs::create_directories(path(name).parent_path());
    std::ofstream(path(name), std::ios::binary) << bytes;
}

void Sandbox::linkToFullDevice(const std::string& name) const {
    fs::create_symlink("/dev/full", path(name));
}

Picture Sandbox::image(const std::string& name) const {
    return decode(read(name + "/header"), read(name + "/data"));
}

int Sandbox::word(const std::string& image, int number) const {
    return headerWord(read(image + "/header"), number);
}

void Sandbox::put(const std::string& name, const Picture& picture, const Words& changes) const {
    for (const auto& [file, bytes] : imageFiles(name, picture, changes)) write(file, bytes);
}

std::string Sandbox::log() const {
    const std::string banner = "K. V. B. N.\r\n   ";
    const std::string mask = "MM/DD/YYYY  hh:mm:ss";
    std::string text = read("ZELTIK.LOG");
    for (auto at = text.find(banner); at != std::string::npos; at = text.find(banner, at)) {
        at += banner.size();
        for (const char letter : mask) {
            if (std::isdigit(text.at(at)) != 0) text[at] = letter;
            ++at;
        }
    }
    return text;
}

Files imageFiles(const std::string& name, const Picture& picture, const Words& changes) {
    const auto records = static_cast<int>(picture.records.size());
    const auto pixels = static_cast<int>(picture.records.at(0).size());
    return {
        {name + "/header", headerText(name, picture.bits, picture.bands, records, pixels, changes)},
        {name + "/data", dataBytes(picture)}};
}

}  // namespace zeltik::test
