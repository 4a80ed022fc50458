// Feeds the programs damaged answers, headers, tables, grids and text images, and reports any run
// that crashes, hangs or changes an input. Usage: zeltik_fuzz SECONDS SEED (see scripts/fuzz).
#include <algorithm>
#include <chrono>
#include <iostream>
#include <random>

#include "tests/support/scenarios.h"

using namespace zeltik::test;

namespace {

const std::vector<std::string> kAwkwardWords{
    "0",          "1",     "-1",      "2",     "3",      "7",     "8",          "16",
    "24",         "255",   "256",     "299",   "615",    "1025",  "8192",       "8193",
    "16384",      "32767", "-32768",  "99998", "99999",  "-9999", "2147483647", "-2147483648",
    "2147483648", "1e38",  "-3.4e38", "1e-45", "-1e308", "NaN",   "/",          ",,",
    "3*",         "2*2",   "\x1a",    "\r",    "\n",     "",      " ",          "CON",
    "PRN",        "NUL",   "ERR",     "y",     "n"};

/// As the four bytes of an integer or a real in a grid.
const std::vector<std::uint32_t> kAwkwardItems{0,          1,          8192,       8193,
                                               99998,      0x7FFFFFFF, 0x80000000, 0x7F800000,
                                               0xFF800000, 0xFF7FFFFF, 0x81818181};

class Mutator {
public:
    explicit Mutator(unsigned seed) : random_(seed) {}

    template <typename Items>
    auto& pick(Items& items) {
        return *std::next(items.begin(), static_cast<std::ptrdiff_t>(below(items.size())));
    }

    std::size_t below(std::size_t limit) { return random_() % limit; }

    void damage(std::string& bytes, const std::string& name) {
        if (bytes.empty()) return;
        const std::size_t at =
            below(below(2) == 0 ? bytes.size() : std::min<std::size_t>(bytes.size(), 120));
        switch (below(10)) {
            case 0: bytes.resize(at); break;
            case 1: bytes[at] = static_cast<char>(random_()); break;
            case 2:
                bytes.insert(at, repeated(bytes.substr(at, 1 + below(20)), 1 << below(11)));
                break;
            default: replaceValue(bytes, name, at);
        }
    }

private:
    void replaceValue(std::string& bytes, const std::string& name, std::size_t at) {
        if (name == "grid") {
            const auto* item = reinterpret_cast<const char*>(&pick(kAwkwardItems));
            bytes.replace(at, 4, item, 4);
        } else if (name.ends_with("/header")) {
            const std::size_t end = bytes.find('\r', below(bytes.size()));
            const std::string field = "     " + pick(kAwkwardWords);
            if (end != std::string::npos && end >= 5)
                bytes.replace(end - 5, 5, field, field.size() - 5);
        } else {
            const std::size_t start = bytes.find_last_of(" \n", at) + 1;
            bytes.replace(start, bytes.find_first_of(" \n", start) - start, pick(kAwkwardWords));
        }
    }

    std::mt19937 random_;
};

/// A name that starts with a separator would lead a program out of its sandbox.
bool leavesSandbox(const std::string& answers) {
    for (std::size_t at = 0; at + 1 < answers.size(); ++at) {
        const bool startsWord = at == 0 || answers[at - 1] == '\n' || answers[at - 1] == ' ';
        if (startsWord && (answers[at] == '/' || answers[at] == '\\') && answers[at + 1] != '\n')
            return true;
    }
    return answers.find("..") != std::string::npos;
}

/// Gives false for a find, and then keeps its files in the current directory.
bool survives(const Scenario& scenario, const Files& files) {
    const Sandbox box(files);
    const Result run =
        box.runExactly(scenario.program, files.at("answers"), {.fileSizeLimit = 1 << 22});
    const bool unharmed = std::ranges::all_of(
        files, [&](const auto& file) { return box.read(file.first) == file.second; });
    if (run.status <= 2 && unharmed) return true;

    const std::string kept =
        scenario.program + "-" + box.path(".").parent_path().filename().string();
    std::filesystem::copy(Sandbox(files).path("."), kept, std::filesystem::copy_options::recursive);
    std::cout << kept << ": exit status " << run.status << '\n' << run.errors;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zeltik_fuzz SECONDS SEED\n";
        return 2;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(std::stoi(argv[1]));
    Mutator mutator(std::stoi(argv[2]));

    int runs = 0;
    int finds = 0;
    while (std::chrono::steady_clock::now() < end) {
        const Scenario& scenario = mutator.pick(scenarios());
        Files files = scenario.files();
        files["answers"] = scenario.answerFile();
        for (std::size_t changes = 1 + mutator.below(4); changes > 0; --changes) {
            auto& [name, bytes] = mutator.pick(files);
            mutator.damage(bytes, name);
        }
        if (leavesSandbox(files["answers"])) continue;
        ++runs;
        if (!survives(scenario, files)) ++finds;
    }
    std::cout << runs << " runs, " << finds << " finds\n";
    return finds == 0 ? 0 : 1;
}
