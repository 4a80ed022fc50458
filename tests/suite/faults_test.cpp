// Every program through a good run, and then through each way of breaking it.
#include <set>

#include "tests/support/expect.h"
#include "tests/support/scenarios.h"

namespace zeltik::test {
namespace {

// Takes each scenario through a run that must succeed and keeps its results, then breaks one
// condition at a time: the answers, an input image, a name already in use, the space for files or
// the closing of them. Each broken run goes through the same checks, whose rule is that existing
// files keep their bytes and that a run reports success only with the whole results. The last
// tests compare the scenarios with the programs that were built and give those that read images
// samples or widths they may have to refuse.
const std::string kLog = "ZELTIK.LOG";
const std::string kPrinter = "ZELTIK.PRN";

/// The files that a run should leave, without the log, whose times differ from run to run.
Files resultsIn(const Sandbox& box) {
    Files files = box.files();
    files.erase(kLog);
    return files;
}

// The log and the printer file may grow, but what they held must still stand at their beginning.
// Any other earlier file must be there unchanged, and at() throws if it is gone.
void expectUnharmed(const Files& before, const Files& after) {
    for (const auto& [name, bytes] : before) {
        const bool appendedTo = name == kLog || name == kPrinter;
        EXPECT_TRUE(appendedTo ? after.at(name).starts_with(bytes) : after.at(name) == bytes)
            << name;
    }
}

class Faults : public testing::TestWithParam<Scenario> {
protected:
    void SetUp() override {
        start_ = GetParam().files();
        // An earlier log and an earlier page are there from the start, so each run also shows
        // whether it adds to them or overwrites them.
        start_.insert({{kLog, " an earlier run\r\n"}, {kPrinter, "an earlier page\r\n"}});
        const Sandbox box(start_);
        // An assertion here ends the set-up, so no test body compares against results of a run
        // that failed.
        ASSERT_TRUE(succeeded(box.run(GetParam().program, GetParam().answers)));
        expectUnharmed(start_, box.files());
        good_ = resultsIn(box);
    }

    /// Runs from `files`, and checks what must hold however the run ends.
    Result attempt(const Files& files, const std::string& answers,
                   const Conditions& conditions = {}) const {
        const Sandbox box(files);
        Result run = box.runExactly(GetParam().program, answers, conditions);
        // The programs end with 0, 1 or 2, so a higher status means that the run broke down in
        // some other way, such as a crash.
        EXPECT_LE(run.status, 2) << run.errors;
        expectUnharmed(files, box.files());

        const Files results = resultsIn(box);
        EXPECT_TRUE(run.status != 0 || results == good_) << "success without the whole results";
        for (const std::string& output : GetParam().outputs) {
            // Without a data file the creation failed, perhaps in the middle of the header.
            const std::string data = output + "/data";
            // Header word 24 is the number of records. While it is 0 the image admits to being
            // unfinished, and its data may be cut short. An image that was there before the run is
            // not judged here.
            if (!results.contains(data) || files.contains(data) || box.word(output, 24) == 0)
                continue;
            // Once the header counts records, the data must be complete, even if the run failed
            // later for another reason.
            EXPECT_TRUE(results.at(data) == good_.at(data)) << output << " counts missing records";
        }
        return run;
    }

    Files start_;
    Files good_;
};

TEST_P(Faults, AnswersThatBreakOffAreASystemError) {
    const std::string answers = GetParam().answerFile();
    // The lengths stop after each whole line: for "a\\nbc\\n" they are 0 and 2, and 5, the whole
    // text, ends the loop. The answers must end with a line break, because without one find
    // returns npos, npos + 1 is 0, and the loop would start again.
    for (std::size_t length = 0; length < answers.size(); length = answers.find('\n', length) + 1) {
        EXPECT_TRUE(hadSystemError(attempt(start_, answers.substr(0, length)), 6501)) << length;
    }
}

TEST_P(Faults, AnInputImageThatLacksItsLastByteStopsTheRun) {
    for (const std::string& input : GetParam().inputs) {
        if (!start_.contains(input + "/data")) continue;
        Files files = start_;
        // The header stays as it was and still counts the last record, so the gap shows only when
        // that record is read.
        files[input + "/data"].pop_back();
        EXPECT_TRUE(failedWith(attempt(files, GetParam().answerFile()),
                               "Error code:          -1\n" + errorStop(GetParam().codes.read)))
            << input;
    }
}

TEST_P(Faults, AnOutputThatExistsIsLeftAlone) {
    for (const std::string& output : GetParam().outputs) {
        Files files = start_;
        // A result listed under its bare name is a plain file. Otherwise the output is an image
        // made of several files, and a small one is put in its place. The check in attempt that
        // earlier files are unchanged then covers both kinds.
        if (good_.contains(output)) {
            files[output] = "precious";
        } else {
            files.merge(imageFiles(output, numbered(1, 2, 2)));
        }
        EXPECT_NE(attempt(files, GetParam().answerFile()).status, 0) << output;
    }
}

TEST_P(Faults, AFullDiskNeverPassesAsSuccess) {
    std::size_t largest = 0;
    for (const auto& [name, bytes] : good_) {
        // Only files that the run creates count, and the printer file, which was there but grows.
        if (!start_.contains(name) || name == kPrinter) largest = std::max(largest, bytes.size());
    }
    if (GetParam().program == "TMREFLECT") return;  // It writes no file.

    const auto runWithin = [&](std::size_t limit) {
        return attempt(start_, GetParam().answerFile(), {.fileSizeLimit = limit});
    };
    // The steps grow with the limit: 0, 150, 350, 616 and so on. Small limits, where headers and
    // first records fail, are tried closely without making large files slow.
    for (std::size_t limit = 0; limit < largest; limit += 150 + limit / 3) {
        EXPECT_NE(runWithin(limit).status, 0) << limit;
    }
    // One byte less than the largest file needs lets all but its last write through, which is the
    // failure easiest to miss.
    const auto lastByteFails = runWithin(largest - 1);
    EXPECT_NE(lastByteFails.status, 0);
    if (const int code = GetParam().codes.write; code != 0) {
        EXPECT_TRUE(failedWith(lastByteFails, "Error code:        6701\n" + errorStop(code)));
    }
    // With exactly the space needed the run must succeed, which shows that the failures above came
    // from the limit and nothing else.
    EXPECT_TRUE(succeeded(runWithin(largest)));
}

TEST_P(Faults, AFailureThatShowsOnlyOnClosingIsCaught) {
    const std::vector<std::string>& outputs = GetParam().outputs;
    const Sandbox box(start_);
    const Result run = box.run(GetParam().program, GetParam().answers, {.closingFails = true});
    EXPECT_THAT(run.status,
                outputs.empty() ? testing::AnyOfArray({0}) : testing::AnyOfArray({1, 2}));
    for (const std::string& output : outputs) {
        if (!box.has(output + "/header")) continue;
        EXPECT_THAT(run.screen, HasSubstr("Error code:        6702\n"));
        // The count of records must still be 0, so an image whose closing failed cannot pass for a
        // finished one.
        EXPECT_EQ(box.word(output, 24), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Suite, Faults, testing::ValuesIn(scenarios()),
                         [](const auto& instance) { return instance.param.program; });

TEST(Suite, EveryBuiltProgramHasAScenario) {
    std::set<std::string> built;
    std::set<std::string> covered;
    for (const auto& entry : std::filesystem::directory_iterator(ZELTIK_BIN)) {
        built.insert(entry.path().filename());
    }
    for (const Scenario& scenario : scenarios()) covered.insert(scenario.program);
    // Comparing both sets finds a program without a scenario as well as a scenario whose program
    // is not built.
    EXPECT_EQ(built, covered);
}

/// Gives every program that reads images its good run with inputs of another size. Those in
/// `taking` must manage; the others must refuse before they create anything.
void expectOnlyTakenBy(const std::set<std::string>& taking, int bits, int pixels) {
    for (const Scenario& scenario : scenarios()) {
        // A read code of 0 marks a program that reads no image, so other samples mean nothing to
        // it.
        if (scenario.codes.read == 0) continue;
        const Sandbox box(scenario.files());
        for (const std::string& input : scenario.inputs) {
            if (!box.has(input + "/data")) continue;
            // Bands and records are taken from the header of the input being replaced, so the
            // scenario's answers still fit and only the width of a sample or of a record can be
            // the cause of a refusal.
            box.put(input, noise(bits, box.word(input, 13), box.word(input, 24), pixels));
        }
        const Result run = box.run(scenario.program, scenario.answers);
        const bool takes = taking.contains(scenario.program);
        EXPECT_EQ(run.status, takes ? 0 : 2) << run.screen;
        // The first output stands for all: a refusal has to come before even its header exists, so
        // a refused run leaves nothing to clear away.
        EXPECT_EQ(box.has(scenario.outputs[0] + "/header"), takes) << scenario.program;
    }
}

TEST(Suite, OnlyTheCopyingProgramsTakeSamplesOfOtherWidths) {
    expectOnlyTakenBy({"IMGCLONE", "MIRROR", "CHANCULL", "INTERLACE"}, 32, 4);
}

TEST(Suite, AWindowTooWideToWidenIsRefusedByThoseThatCompute) {
    // ENDSWAP, JOINER and TURNIMG are on this list but not on the one for 32-bit samples: they
    // take a record of this length, but not samples of that size.
    expectOnlyTakenBy(
        {"IMGCLONE", "MIRROR", "CHANCULL", "INTERLACE", "ENDSWAP", "JOINER", "TURNIMG"}, 8, 8193);
}

}  // namespace
}  // namespace zeltik::test
