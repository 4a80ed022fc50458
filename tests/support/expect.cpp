// Verdicts on a run that show its screen when they fail.
#include "tests/support/expect.h"

#include <iomanip>
#include <sstream>

namespace zeltik::test {
namespace {

testing::AssertionResult verdict(bool holds, const Result& run) {
    return testing::AssertionResult(holds) << "exit status " << run.status << "\n"
                                           << run.screen << run.errors;
}

}  // namespace

std::string errorStop(int code) {
    std::ostringstream text;
    text << std::setw(11) << code << "\nSTOPPED AT ERROR - EXIT SUBROUTINE\n";
    return text.str();
}

testing::AssertionResult succeeded(const Result& run) {
    return verdict(run.status == 0 && run.errors.empty(), run);
}

testing::AssertionResult failedWith(const Result& run, const std::string& ending) {
    return verdict(run.status == 2 && run.screen.ends_with(ending), run);
}

testing::AssertionResult refused(const Result& run, const std::string& words) {
    const std::size_t lastLine = run.screen.rfind('\n', run.screen.size() - 2);
    return verdict(run.status == 2 && run.screen.find(words, lastLine) != std::string::npos, run);
}

testing::AssertionResult hadSystemError(const Result& run, int status) {
    const std::string start = "run-time error F" + std::to_string(status) + ": ";
    return verdict(run.status == 1 && run.errors.starts_with(start), run);
}

Picture outputOf(const Sandbox& box, const std::string& program, const std::string& answers) {
    EXPECT_TRUE(succeeded(box.run(program, answers))) << answers;
    Picture output = box.image("out");
    std::filesystem::remove_all(box.path("out"));
    return output;
}

void expectRefusals(const Sandbox& box, const std::string& program,
                    const std::vector<Refusal>& refusals) {
    for (const auto& [answers, words] : refusals) {
        EXPECT_TRUE(refused(box.run(program, answers), words)) << answers;
        EXPECT_FALSE(box.has("out")) << answers;
    }
}

}  // namespace zeltik::test
