// The shared path functions as one table: each row a function, its input, and what
// comes back (the result and the changed or produced text).
#include "frame/path_functions.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Both halves are strings, so functions that give a bool, an index or nothing at all fit the same
// table. The helpers below fill it by position, result first.
struct Outcome {
    std::string result; // "true", "false" or a number
    std::string text;   // the path changed in place, or the text produced
};

// The text is passed in after the function under test has run, so it holds the changed path even
// when the function reported false.
Outcome flag(bool ok, const CString& text) {
    return {ok ? "true" : "false", text.str()};
}

using Call = std::function<Outcome(CString)>;

Call lastChar(char ch) {
    return [ch](CString s) {
        // A starting value that could not be a found index. The row for an absent character
        // expects "-7" back, which shows that a failed search leaves the caller's index alone. In
        // "a\b\c" the last backslash is at index 3, counted from 0.
        int index = -7;
        bool ok = findLastChar(s, ch, index);
        return Outcome{ok ? "true" : "false", std::to_string(index)};
    };
}
// The path comes by value, so the change in place touches the lambda's own copy and not the row's
// input.
const Call strip = [](CString s) {
    bool ok = stripExtension(s);
    return flag(ok, s);
};
Call change(const char* extension) {
    return [extension](CString s) {
        bool ok = changePathExtension(s, extension);
        return flag(ok, s);
    };
}
const Call namePart = [](CString s) {
    // The old content shows whether the output is written on failure too. Given "plan.txt", the
    // function returns false, yet "old" has to be replaced by the whole name.
    CString out = "old";
    bool ok = getFileNamePart(s, out);
    return flag(ok, out);
};
const Call folderPart = [](CString s) {
    // As in namePart, but here a path without a backslash returns false and must leave the output
    // empty instead of "old".
    CString out = "old";
    bool ok = getFolderPart(s, out);
    return flag(ok, out);
};
// The lambda keeps the pointer, not the characters, so part has to outlive the call; the rows pass
// string literals. The result is the zero-based index where the match begins: 5 for "PLAN" in
// "C:\x\plan.txt". A start before or past the text gives -1.
Call first(const char* part, bool matchCase, int start) {
    return [=](CString s) {
        return Outcome{std::to_string(findText(s, part, matchCase, start)), ""};
    };
}
// Unlike first, the result is the index just past the match, and start counts characters left off
// the end. For "B\" in "a\b\c\b\" the match covers 6 and 7, so 8 comes back. With start 2, "a\b\c"
// is searched as "a\b", whose backslash at 1 gives 2.
Call last(const char* part, bool matchCase, int start) {
    return [=](CString s) {
        return Outcome{std::to_string(findLastText(s, part, matchCase, start)), ""};
    };
}
const Call slashes = [](CString s) {
    toBackslashes(s);
    // Nothing is returned by the function, so the result column stays empty in these rows.
    return Outcome{"", s.str()};
};
const Call trailing = [](CString s) {
    addTrailingBackslash(s);
    return Outcome{"", s.str()};
};
// A trailing backslash survives the cut: "C:\a\b" becomes "C:\a", but "C:\a\b\" becomes "C:\a\".
// With no part before the last one, as in "plan" or "a\", the path stays as it is.
const Call cut = [](CString s) {
    cutLastPathPart(s);
    return Outcome{"", s.str()};
};

TEST(PathFunctions, Table) {
    const struct {
        const char* what;
        Call call;
        const char* input;
        const char* result;
        const char* text;
    } cases[] = {
        {"last char", lastChar('\\'), "a\\b\\c", "true", "3"},
        {"last char absent", lastChar('x'), "a\\b", "false", "-7"},
        {"strip", strip, "C:\\x\\plan.old.txt", "true", "C:\\x\\plan.old"},
        {"strip without point", strip, "plan", "false", "plan"},
        {"strip: point in a folder only", strip, "C:\\my.dir\\plan", "false", "C:\\my.dir\\plan"},
        {"strip: point in a folder given with slashes", strip, "C:/my.dir/plan", "false",
         "C:/my.dir/plan"},
        {"change", change("bmp"), "C:\\x\\plan.old.txt", "true", "C:\\x\\plan.old.bmp"},
        {"change without extension", change("bmp"), "plan", "true", "plan.bmp"},
        {"change: point in a folder only", change("bmp"), "C:\\my.dir\\plan", "true",
         "C:\\my.dir\\plan.bmp"},
        {"file name", namePart, "C:\\x\\plan.txt", "true", "plan.txt"},
        {"file name of a folder", namePart, "C:\\x\\", "true", ""},
        {"file name without folder", namePart, "plan.txt", "false", "plan.txt"},
        {"folder", folderPart, "C:\\x\\plan.txt", "true", "C:\\x\\"},
        {"folder without backslash", folderPart, "plan.txt", "false", ""},
        {"find ignoring case", first("PLAN", false, 0), "C:\\x\\plan.txt", "5", ""},
        {"find matching case", first("PLAN", true, 0), "C:\\x\\plan.txt", "-1", ""},
        {"find from an index", first("a", false, 2), "a\\a\\b", "2", ""},
        {"find from past the end", first("a", false, 9), "a\\a", "-1", ""},
        {"find from before the start", first("a", false, -1), "a\\a", "-1", ""},
        {"find last backslash", last("\\", false, 0), "a\\b\\c", "4", ""},
        {"find last absent", last("z", false, 0), "a\\b\\c", "-1", ""},
        {"find last of a longer part", last("B\\", false, 0), "a\\b\\c\\b\\", "8", ""},
        {"find last skipping the end", last("\\", false, 2), "a\\b\\c", "2", ""},
        {"find last matching case", last("B", true, 0), "a\\b\\c", "-1", ""},
        {"slashes", slashes, "C:/a/b\\c", "", "C:\\a\\b\\c"},
        {"trailing backslash added", trailing, "C:/a", "", "C:\\a\\"},
        {"trailing backslash kept", trailing, "C:\\a\\", "", "C:\\a\\"},
        {"trailing backslash: empty stays empty", trailing, "", "", ""},
        {"cut a file", cut, "C:\\a\\b", "", "C:\\a"},
        {"cut a folder", cut, "C:\\a\\b\\", "", "C:\\a\\"},
        {"cut with slashes", cut, "C:/a/b/", "", "C:\\a\\"},
        {"cut without backslash", cut, "plan", "", "plan"},
        {"cut the only folder", cut, "a\\", "", "a\\"},
    };
    for (const auto& c : cases) {
        // The literal turns into a fresh CString for this call, so rows do not affect one another
        // and their order is free.
        Outcome got = c.call(c.input);
        EXPECT_EQ(got.result, c.result) << c.what;
        EXPECT_EQ(got.text, c.text) << c.what;
    }
}

} // namespace
