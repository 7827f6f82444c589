// The report dialog shown through the scripted user, which reads its lines.
#include "core/dlg_info.h"

#include "win/afxwin.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(DlgInfoTest, ShowsTheTitleTheButtonTextAndEveryLineInOrder) {
    DlgInfoData data;
    data.title = "Import";
    data.heading = "Close";
    // Chosen for what could get lost: dashes, quotes, an empty line that must still take a row,
    // and bytes above 0x7F.
    for (const char* line : {"----", "Read \"a.shp\"", "", "\xE9t\xE9"})
        data.lines.append(line);
    win::ScriptedUser user;
    std::vector<std::string> shown;
    std::string caption;
    // The handler runs inside ExportStartDlgInfo below. It copies caption and lines into outer
    // variables, because the list box is gone once that call returns.
    user.onModal(IDD_DLG_INFO, [&](win::ModalDriver& d) {
        CString text;
        d.dialog()->GetWindowText(text);
        caption = text.GetString();
        EXPECT_EQ(d.text(IDOK), "Close");
        auto* list = static_cast<CListBox*>(d.dialog()->GetDlgItem(IDC_DLG_INFO_LINES));
        // A failing ASSERT returns from the handler only, and the test goes on after the dialog.
        ASSERT_NE(list, nullptr);
        for (int i = 0; i < list->GetCount(); ++i) {
            list->GetText(i, text);
            shown.push_back(text.GetString());
        }
        d.click(IDOK);
    });
    EXPECT_TRUE(ExportStartDlgInfo(data));
    EXPECT_EQ(caption, "Import");
    EXPECT_EQ(shown, (std::vector<std::string>{"----", "Read \"a.shp\"", "", "\xE9t\xE9"}));
    EXPECT_TRUE(user.unexpected().empty());
}

} // namespace
