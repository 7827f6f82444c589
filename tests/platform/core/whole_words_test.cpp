#include "core/whole_words.h"

#include <gtest/gtest.h>

namespace {

Qnd_StringArray texts(std::initializer_list<const char*> items) {
    Qnd_StringArray array;
    for (const char* item : items)
        array.append(item);
    return array;
}

TEST(WholeWords, ReplacesNamesOnlyAsWholeWordsOutsideTexts) {
    struct Case {
        const char* text;
        bool quote;
        const char* result;
    };
    // gen_W is 100, Mat is a text, Empty has no name.
    const Case cases[] = {
        {"=gen_W+1", true, "=100+1"},
        {"=(GEN_w)*2", true, "=(100)*2"},
        {"=gen_W2+_gen_W+gen_Wb", true, "=gen_W2+_gen_W+gen_Wb"},
        {"=IF(gen_W>1,\"gen_W too big\",gen_W)", true, "=IF(100>1,\"gen_W too big\",100)"},
        {"=\"say \"\"gen_W\"\"\"&gen_W", true, "=\"say \"\"gen_W\"\"\"&100"},
        {"=Mat&\"-\"", true, "=\"S2\"\"35\"&\"-\""},
        {"=Mat", false, "=S2\"35"},
        {"=gen_W\xE9", true, "=100\xE9"},
        {"plain", true, "plain"},
    };
    const Qnd_StringArray names = texts({"gen_W", "Mat", "", "extra"});
    const Qnd_StringArray values = texts({"100", "S2\"35", "never"});
    for (const Case& c : cases) {
        Qnd_String text = c.text;
        bool changed = replaceWholeWords(text, names, values, c.quote);
        EXPECT_EQ(text.str(), c.result) << c.text;
        EXPECT_EQ(changed, text.str() != c.text) << c.text;
    }
}

TEST(WholeWords, NeverRescansAnInsertedValue) {
    Qnd_String text = "=A+A";
    EXPECT_TRUE(replaceWholeWords(text, texts({"A"}), texts({"A*A"}), false));
    EXPECT_EQ(text.str(), "=A*A+A*A");
    // A value that a number test could take for a number but a formula would read as a
    // call goes in as a text.
    text = "=g";
    replaceWholeWords(text, texts({"g"}), texts({"nan(1)"}), true);
    EXPECT_EQ(text.str(), "=\"nan(1)\"");
    text = "=g";
    replaceWholeWords(text, texts({"g"}), texts({"-1.5e3"}), true);
    EXPECT_EQ(text.str(), "=-1.5e3");
}

} // namespace
