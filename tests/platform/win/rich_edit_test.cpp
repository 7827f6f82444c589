// The rich-edit control: lines ended by CR, LF or CRLF alike, and typing as in an edit.
#include <gtest/gtest.h>

#include "win/rich_edit.h"
#include "window_test_support.h"

using namespace wintest;

namespace {

constexpr UINT kDialog = 9331;
constexpr int kText = 10;

class RichEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(AfxInitRichEdit2());
        EXPECT_TRUE(AfxInitRichEdit2()) << "loading it again is harmless";
        registerDialog(kDialog, {item(RICHEDIT_CLASS, kText,
                                      ES_MULTILINE | ES_WANTRETURN | WS_TABSTOP, 5, 5, 120, 60)});
        ASSERT_TRUE(dlg.Create(kDialog));
        ASSERT_TRUE(edit.SubclassDlgItem(kText, &dlg));
        // Creating the dialog may leave entries behind, and the notification test compares the
        // whole log.
        log().clear();
    }
    // The window ends while both objects are alive. Without this, edit would be destructed first,
    // being declared after dlg, with its window still there.
    void TearDown() override { dlg.DestroyWindow(); }
    // Reads the text back line by line through the control's own count, so a wrong line count
    // shows up as well as wrong text.
    std::vector<std::string> lines() {
        std::vector<std::string> out;
        for (int i = 0; i < edit.GetLineCount(); ++i)
            out.push_back(edit.GetLineText(i).str());
        return out;
    }
    RecordingDialog dlg{kDialog};
    CRichEditCtrl edit;
};

TEST_F(RichEditTest, CarriageReturnLineFeedAndBothEndALine) {
    using Lines = std::vector<std::string>;
    // Only CR followed by LF counts as one end. In "a\n\rb\n\r" the order is reversed, so each
    // character ends a line of its own: a, empty, b, empty, empty.
    struct Case {
        const char* text;
        Lines lines;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\rb\n\r", {"a", "", "b", "", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
    };
    for (const Case& c : cases) {
        edit.SetWindowText(c.text);
        EXPECT_EQ(lines(), c.lines) << c.text;
    }
}

TEST_F(RichEditTest, LineQueriesNameTheLineOfACharacter) {
    // Both characters of a CRLF keep their place in the index: "one" is 0 to 2, the pair 3 and 4,
    // "two" starts at 5, its CR is 8 and "three" starts at 9.
    edit.SetWindowText("one\r\ntwo\rthree");
    EXPECT_EQ(edit.LineIndex(0), 0);
    EXPECT_EQ(edit.LineIndex(1), 5);
    EXPECT_EQ(edit.LineIndex(2), 9);
    EXPECT_EQ(edit.LineIndex(3), -1);
    // LineLength takes a character index, not a line number: 6 lies inside "two".
    EXPECT_EQ(edit.LineLength(6), 3);
    EXPECT_EQ(edit.LineLength(9), 5);
    char buffer[3] = {};
    EXPECT_EQ(edit.GetLine(2, buffer, sizeof buffer), 3) << "no more than the buffer holds";
    // The three characters fill the buffer with no room for a terminator, so the length is given
    // explicitly.
    EXPECT_EQ(std::string(buffer, 3), "thr");
    EXPECT_EQ(edit.GetLine(7, buffer, sizeof buffer), 0);
}

TEST_F(RichEditTest, SettingTheTextNotifiesAsAnEditDoes) {
    edit.SetWindowText("x");
    EXPECT_EQ(log(), (std::vector<std::string>{commandEntry(kText, EN_UPDATE),
                                               commandEntry(kText, EN_CHANGE)}));
}

} // namespace
