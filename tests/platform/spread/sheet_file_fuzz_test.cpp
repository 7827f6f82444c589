// Replays the sheet file fuzzer's seed corpus through the target's own check, so that
// every test run checks the seeds without a fuzzer.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#define QND_FUZZ_REPLAY
#include "../fuzz/sheet_file_fuzz.cpp"

namespace {

int replay(const std::string& bytes) {
    return sheetfuzz::runOne(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

TEST(SheetFileFuzzTest, SeedCorpusRunsClean) {
    const auto corpus = std::filesystem::path(QND_SOURCE_DIR) / "fuzz" / "corpus" / "sheet";
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_EQ(replay(bytes), 0);
        // Every cut of a seed is refused or read whole, never half.
        for (size_t cut = 0; cut < bytes.size(); cut += 7)
            EXPECT_EQ(replay(bytes.substr(0, cut)), 0);
        ++seeds;
    }
    EXPECT_GE(seeds, 4);
}

} // namespace
