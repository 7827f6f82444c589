// Replays the fuzzer's seed corpus through the fuzz target's own entry, so that
// every test run checks the seeds without a fuzzer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../fuzz/formula_parser_fuzz.cpp"

namespace {

TEST(FormulaParserFuzzTest, SeedCorpusRunsClean) {
    const std::filesystem::path corpus =
        std::filesystem::path(QND_SOURCE_DIR) / "fuzz" / "corpus" / "formula";
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                         bytes.size()),
                  0);
        ++seeds;
    }
    EXPECT_GT(seeds, 0);
}

// Inputs the fuzzer is meant to survive, beyond the seeds.
TEST(FormulaParserFuzzTest, HostileInputsAreRefusedOrSurvived) {
    const std::string inputs[] = {
        "@" + std::string(20000, '('),
        "@" + std::string(10000, '-') + "1",
        "@SUM(A1:XFD1048576)",
        std::string("@\"\0\"", 4),
        "@1.7976931348623157E308",
        "@4.9E-324*2",
        "1R[1048575]C",
    };
    for (const std::string& s : inputs)
        EXPECT_EQ(LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(s.data()), s.size()),
                  0);
}

} // namespace
