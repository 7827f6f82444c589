/*
 * Turns the text of a macro script into the list of steps the dialog plays. Each line is split
 * into words, its action decides how many words it must have, and its texts are converted to
 * Windows-1252 before the step is appended. Reading stops at the first fault; steps from earlier
 * lines stay in the array, so the caller must not use it after a failure.
 */
#include "macro_script.h"

#include "core/cp1252.h"

#include <sstream>
#include <vector>

namespace {

// The words of a line; false for a quote that is not closed.
bool splitWords(const std::string& line, std::vector<std::string>& words) {
    // A quoted word has no escapes and ends at the next quote, so "a"b gives the two words a and
    // b. A quote inside an unquoted word is an ordinary character. Empty quotes give an empty
    // word, which lets set enter an empty value.
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        if (line[i] == '"') {
            const std::size_t end = line.find('"', i + 1);
            if (end == std::string::npos)
                return false;
            word = line.substr(i + 1, end - i - 1);
            i = end + 1;
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t')
                word += line[i++];
        }
        words.push_back(word);
    }
    return true;
}

} // namespace

bool readMacroScript(const std::string& text, Qnd_Array<TsHostMacroStep>& steps,
                     std::string& error) {
    std::istringstream in(text);
    std::string line;
    int number = 0;
    bool ended = false;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the carriage return of a CRLF line, which would otherwise become part of
        // the last word.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::vector<std::string> words;
        if (!splitWords(line, words))
            return fail("a quote is not closed");
        if (words.empty() || words[0][0] == '#')
            continue;
        // Tested after blank lines and comments are skipped, so those may still follow ok or
        // cancel.
        if (ended)
            return fail("nothing may follow ok or cancel");
        const std::string& action = words[0];
        // The count includes the action itself, so 0 is free to mean unknown. The message
        // subtracts it again: set has 3 here and "takes 2 words".
        const std::size_t wanted = action == "set"                        ? 3
                                   : action == "tab"                      ? 2
                                   : action == "ok" || action == "cancel" ? 1
                                                                          : 0;
        if (wanted == 0)
            return fail("unknown action " + action);
        if (words.size() != wanted)
            return fail(action + " takes " + std::to_string(wanted - 1) + " word" +
                        (wanted == 2 ? "" : "s"));
        TsHostMacroStep step;
        step.action = action.c_str();
        step.line = number;
        std::string bytes;
        if (wanted > 1) {
            if (words[1].empty() || !qnd::utf8ToCp1252(words[1], bytes))
                return fail("no name of the Windows-1252 code page: " + words[1]);
            step.item = bytes.c_str();
        }
        if (wanted > 2) {
            if (!qnd::utf8ToCp1252(words[2], bytes))
                return fail("no text of the Windows-1252 code page: " + words[2]);
            step.value = bytes.c_str();
        }
        ended = wanted == 1;
        steps.append(step);
    }
    return true;
}
