#pragma once
// The CAD host's command line. Everything printed is kept in a buffer that tests read
// and clear; the host also echoes it to standard output when it asks to. Posted
// commands and prompts are recorded in the order they were posted.
#include <string>
#include <vector>

// printf-like output on the command line; returns the number of bytes printed.
int acutPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Queues a command text for the command line ("CANCELCMD" and the like).
void acedPostCommand(const char* command);
// Shows the command prompt again.
void acedPostCommandPrompt();

namespace acad {

// What acutPrintf printed since the last clear.
const std::string& commandLine();
void clearCommandLine();
// When on, acutPrintf also writes to standard output (the host's choice; off by default).
void setCommandLineEcho(bool on);

// The commands posted since the last clear, in order.
const std::vector<std::string>& postedCommands();
// How many times the prompt was posted since the last clear.
int postedPromptCount();
void clearPosted();

} // namespace acad
