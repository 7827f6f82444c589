/*
 * Checks that printed text, posted commands and prompts are recorded until they are cleared.
 */
#include "acad/command_line.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLine, AcutPrintfIsCapturedUntilCleared) {
    acad::clearCommandLine();
    // The result counts the characters written: 16 before the number, 2 digits and the line end
    // make 19.
    EXPECT_EQ(acutPrintf("Result is long: %i\n", 42), 19);
    // Long enough to show that the output is not cut at a small buffer.
    acutPrintf("%s%s", "*Error* ", std::string(3000, 'x').c_str());
    EXPECT_EQ(acad::commandLine().substr(0, 28), "Result is long: 42\n*Error* x");
    EXPECT_EQ(acad::commandLine().size(), 19u + 8u + 3000u);
    acad::clearCommandLine();
    EXPECT_EQ(acad::commandLine(), "");
}

TEST(CommandLine, PostedCommandsAndPromptsAreRecorded) {
    acad::clearPosted();
    acedPostCommand("CANCELCMD");
    acedPostCommandPrompt();
    acedPostCommand("CANCELCMD");
    EXPECT_EQ(acad::postedCommands(), (std::vector<std::string>{"CANCELCMD", "CANCELCMD"}));
    EXPECT_EQ(acad::postedPromptCount(), 1);
    acad::clearPosted();
    EXPECT_TRUE(acad::postedCommands().empty());
}

} // namespace
