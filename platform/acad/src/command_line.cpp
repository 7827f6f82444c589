/*
 * Gathers what is written to the command line, and the commands and prompts posted to it, in one
 * process-wide state that other code can read back and clear. Posted commands are only recorded
 * here, not run. Text is also copied to standard output while echo is on.
 */
#include "acad/command_line.h"

#include <cstdarg>
#include <cstdio>

namespace {

struct CommandLineState {
    std::string text;
    bool echo = false;
    std::vector<std::string> commands;
    int prompts = 0;
};

CommandLineState& state() {
    static CommandLineState s;
    return s;
}

} // namespace

int acutPrintf(const char* format, ...) {
    if (!format)
        return 0;
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring pass uses up args, so the writing pass needs its own copy.
    va_copy(again, args);
    int size = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (size < 0) {
        va_end(again);
        return 0;
    }
    // One byte more for the terminator, dropped again below: "%d" with 42 measures 2, takes a
    // 3-byte buffer and appends 2 characters.
    std::string out(static_cast<std::size_t>(size) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), format, again);
    va_end(again);
    out.pop_back();
    state().text += out;
    if (state().echo) {
        std::fwrite(out.data(), 1, out.size(), stdout);
        std::fflush(stdout);
    }
    return size;
}

void acedPostCommand(const char* command) {
    state().commands.emplace_back(command ? command : "");
}

void acedPostCommandPrompt() {
    ++state().prompts;
}

namespace acad {

const std::string& commandLine() {
    return state().text;
}

void clearCommandLine() {
    state().text.clear();
}

void setCommandLineEcho(bool on) {
    state().echo = on;
}

const std::vector<std::string>& postedCommands() {
    return state().commands;
}

int postedPromptCount() {
    return state().prompts;
}

void clearPosted() {
    state().commands.clear();
    state().prompts = 0;
}

} // namespace acad
