// Message boxes: the result is the id of the button chosen among the buttons of the
// box's type; a box nobody answers, or answered with a button it does not have, takes
// its default button. Text, caption and icon are recorded as given.
#include <gtest/gtest.h>

#include "win/message_box.h"
#include "win/scripted_user.h"

namespace {

TEST(MessageBoxTest, TheResultIsAButtonOfTheType) {
    struct Case {
        UINT type;
        int answer; // 0: none queued
        int result;
        bool answered;
    } cases[] = {
        {MB_OK | MB_ICONASTERISK, 0, IDOK, false},
        {MB_OK | MB_ICONHAND, IDOK, IDOK, true},
        {MB_OK, IDCANCEL, IDOK, false},
        {MB_OKCANCEL | MB_ICONEXCLAMATION, IDCANCEL, IDCANCEL, true},
        {MB_OKCANCEL | MB_DEFBUTTON2, 0, IDCANCEL, false},
        {MB_YESNOCANCEL | MB_ICONQUESTION, IDNO, IDNO, true},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, 0, IDCANCEL, false},
        {MB_YESNOCANCEL, IDOK, IDYES, false},
        {MB_YESNO, IDCANCEL, IDYES, false},
        {MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION, 0, IDNO, false},
        {MB_YESNO, IDNO, IDNO, true},
    };
    for (const Case& c : cases) {
        win::ScriptedUser user;
        if (c.answer)
            user.answerMessageBox(c.answer);
        EXPECT_EQ(MessageBox(nullptr, "Text \xB0", "Caption", c.type), c.result) << c.type;
        ASSERT_EQ(user.messageBoxes().size(), 1u);
        const win::MessageBoxCall& call = user.messageBoxes()[0];
        EXPECT_EQ(call.answer, c.result) << c.type;
        EXPECT_EQ(call.answered, c.answered) << c.type;
        EXPECT_EQ(call.buttons, c.type & MB_TYPEMASK) << c.type;
        EXPECT_EQ(call.icon, c.type & MB_ICONMASK) << c.type;
        EXPECT_EQ(call.text, "Text \xB0");
        EXPECT_EQ(call.caption, "Caption");
        bool wrongAnswer = c.answer && !c.answered;
        EXPECT_EQ(user.unexpected().size(), wrongAnswer ? 1u : 0u) << c.type;
    }
}

} // namespace
