// The one-row section editor driven as a person uses it: a new section made from an
// example row by typing its values, or named freely, and put at its sorted place.
#include "seclib/dlg_edit_lib_simple.h"

#include "core/dial_string.h"
#include "frame/module_entry.h"
#include "res/dlg_edit_lib_simple_res.h"
#include "win/module_state.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

Qnd_StringArray array(const Texts& texts) {
    Qnd_StringArray out;
    for (const std::string& text : texts)
        out.append(Qnd_String(text));
    return out;
}

Texts texts(const Qnd_StringArray& array) {
    Texts out;
    for (const Qnd_String& text : array)
        out.push_back(text.str());
    return out;
}

// A rectangular tube table: system name, flag, four languages, h, b, t, r.
Qnd_ProfValuesTable tubes(const std::vector<Texts>& rows, const char* type = "10") {
    Qnd_ProfValuesTable table;
    table.tableName = "RHS";
    table.sectionType = type;
    table.columnNames =
        array({"SysName", "I/O", "English", "German", "French", "Dutch", "h", "b", "t", "r"});
    for (const Texts& row : rows)
        table.rows.append(array(row));
    return table;
}

// The names are built from h, b and t alone: 100, 50, 5 and 8 give "100x50x5", "RHS100x50x5",
// "QRR100x50x5" and "Koker100x50x5". The r of 8 appears only as the last value. A flag of "0"
// makes the row inactive.
Texts tube(const std::string& h, const std::string& b, const std::string& t, const std::string& r,
           const char* flag = "1") {
    const std::string sys = h + "x" + b + "x" + t;
    return {sys, flag, "RHS" + sys, "QRR" + sys, "RHS" + sys, "Koker" + sys, h, b, t, r};
}

class DlgEditLibSimpleTest : public ::testing::Test {
protected:
    void SetUp() override {
        instance = win::createModuleHandle("qndss.so");
        ASSERT_TRUE(DllMain(instance, DLL_PROCESS_ATTACH, nullptr));
        // Dialog templates and strings are looked up through the current resource handle, so it
        // must point at the module while a test runs. TearDown sets it back to the application's.
        AfxSetResourceHandle(instance);
    }
    void TearDown() override {
        EXPECT_TRUE(user.unexpected().empty()) << user.unexpected().front();
        DllMain(instance, DLL_PROCESS_DETACH, nullptr);
        win::freeModuleHandle(instance);
        AfxSetResourceHandle(win::applicationInstance());
    }
    HINSTANCE instance = nullptr;
    win::ScriptedUser user;
};

// Value fields count from 1: for the tube columns 1 is h, 2 is b, 3 is t and 4 is r. There is no
// fifth value, so field 5 is hidden.
int field(int i) {
    return DlgEditLibSimple::valueEditId(i);
}

TEST_F(DlgEditLibSimpleTest, NewTubeNamedFromItsValuesAtItsSortedPlace) {
    Qnd_ProfValuesTable table = tubes({tube("80", "40", "4", "6"), tube("100", "50", "5", "8", "0"),
                                       tube("150", "100", "6", "9")});
    int row = -1;
    user.onModal(IDD_DLG_EDIT_LIB_SIMPLE, [](win::ModalDriver& d) {
        EXPECT_EQ(d.text(IDC_EDIT_LIB_SIMPLE_NAME), "RHS100x50x5");
        EXPECT_FALSE(d.enabled(IDC_EDIT_LIB_SIMPLE_NAME));
        EXPECT_EQ(d.checked(IDC_EDIT_LIB_SIMPLE_BUILT), BST_CHECKED);
        EXPECT_EQ(d.text(DlgEditLibSimple::valueLabelId(1)),
                  std::string("A. ") + dialString(736) + ":");
        EXPECT_EQ(d.text(field(4)), "8");
        EXPECT_FALSE(d.visible(field(5)));
        auto& dlg = *static_cast<DlgEditLibSimple*>(d.dialog());
        // The name has three parts, 100, 50 and 5, and each is tied to the value index it equals:
        // 0, 1 and 2. The r of 8 matches no part, so typing h, b and t below rebuilds the name
        // while typing r leaves it alone.
        ASSERT_EQ(dlg.namePositions().length(), 3);
        EXPECT_EQ(dlg.namePositions()[0], 0);
        EXPECT_EQ(dlg.namePositions()[2], 2);
        d.type(field(1), "120");
        d.type(field(2), "60");
        d.type(field(3), "6");
        d.type(field(4), "10");
        EXPECT_EQ(d.text(IDC_EDIT_LIB_SIMPLE_NAME), "RHS120x60x6");
        d.click(IDOK);
    });
    // The example row is found by its system name, and an inactive row can serve as the example
    // too.
    ASSERT_TRUE(StartDlgEditLibSimple("100x50x5", table, row));
    ASSERT_EQ(table.rows.length(), 4);
    // The new row sorts after 100x50x5 and before 150x100x6, at index 2. Each language keeps the
    // prefix of the example row, and the flag is "1" although the example's was "0".
    EXPECT_EQ(texts(table.rows[2]),
              (Texts{"120x60x6", "1", "RHS120x60x6", "QRR120x60x6", "RHS120x60x6", "Koker120x60x6",
                     "120", "60", "6", "10"}));
    EXPECT_EQ(row, 1); // the inactive 100x50x5 does not count
}

struct TubeCase {
    const char* fourth;
    bool passes;
};

TEST_F(DlgEditLibSimpleTest, RectangularTubeRule) {
    // With t fixed at 5, the cases show the rule: r may be 0, or it must be greater than t. So 6
    // passes, while 5, equal to t, and 3 fail.
    const TubeCase cases[] = {{"0", true}, {"6", true}, {"5", false}, {"3", false}};
    for (const TubeCase& c : cases) {
        SCOPED_TRACE(c.fourth);
        DlgEditLibSimple dlg;
        dlg.table = tubes({});
        EXPECT_EQ(dlg.checkRectTube(array(tube("100", "50", "5", c.fourth))), c.passes);
        // The rule holds only for section type "10", which tubes() sets by default. With type 8 or
        // a drawing as the type, the same four rows pass.
        dlg.table.sectionType = "8";
        EXPECT_TRUE(dlg.checkRectTube(array(tube("100", "50", "5", c.fourth))));
        dlg.table.sectionType = "Tube.dwg";
        EXPECT_TRUE(dlg.checkRectTube(array(tube("100", "50", "5", c.fourth))));
    }
}

TEST_F(DlgEditLibSimpleTest, ABrokenTubeRuleOrATakenNameKeepsTheDialogOpen) {
    Qnd_ProfValuesTable table = tubes({tube("80", "40", "4", "6"), tube("100", "50", "5", "8")});
    const Qnd_ProfValuesTable before = table;
    // 7 is a marker that no result would give here; finding it unchanged after Cancel shows that
    // row is written only on success.
    int row = 7;
    user.onModal(IDD_DLG_EDIT_LIB_SIMPLE, [&](win::ModalDriver& d) {
        // r becomes 4 while t is still 5, which breaks the tube rule. The message appears, and the
        // typed values stay so they can be corrected.
        d.type(field(4), "4");
        d.click(IDOK);
        EXPECT_TRUE(d.isOpen());
        ASSERT_EQ(user.messageBoxes().size(), 1u);
        EXPECT_EQ(user.messageBoxes()[0].caption, dialString(1098));
        EXPECT_EQ(user.messageBoxes()[0].icon, UINT(MB_ICONEXCLAMATION));
        // The values of the other row: its name is taken.
        d.type(field(1), "80");
        d.type(field(2), "40");
        d.type(field(3), "4");
        d.type(field(4), "6");
        // These values satisfy the tube rule (r 6 is greater than t 4), so OK gets as far as the
        // name check and stops there with a different message.
        d.click(IDOK);
        EXPECT_TRUE(d.isOpen());
        ASSERT_EQ(user.messageBoxes().size(), 2u);
        EXPECT_EQ(user.messageBoxes()[1].caption, dialString(856));
        d.click(IDCANCEL);
    });
    EXPECT_FALSE(StartDlgEditLibSimple("100x50x5", table, row));
    EXPECT_EQ(row, 7);
    EXPECT_EQ(table.rows.length(), before.rows.length());
}

TEST_F(DlgEditLibSimpleTest, ATypedNameNamesEveryLanguage) {
    Qnd_ProfValuesTable table = tubes({tube("80", "40", "4", "6", "0")});
    int row = -1;
    user.onModal(IDD_DLG_EDIT_LIB_SIMPLE, [](win::ModalDriver& d) {
        d.click(IDC_EDIT_LIB_SIMPLE_TYPED);
        EXPECT_TRUE(d.enabled(IDC_EDIT_LIB_SIMPLE_NAME));
        EXPECT_EQ(d.text(IDC_EDIT_LIB_SIMPLE_NAME), "RHS80x40x4"); // kept as it was
        // While the name is typed freely, changing a value does not rebuild it.
        d.type(field(1), "90");
        EXPECT_EQ(d.text(IDC_EDIT_LIB_SIMPLE_NAME), "RHS80x40x4");
        // Switching back to the built name uses the current values at once: h is 90 by now, so the
        // name becomes RHS90x40x4.
        d.click(IDC_EDIT_LIB_SIMPLE_BUILT);
        EXPECT_EQ(d.text(IDC_EDIT_LIB_SIMPLE_NAME), "RHS90x40x4");
        d.click(IDC_EDIT_LIB_SIMPLE_TYPED);
        d.type(IDC_EDIT_LIB_SIMPLE_NAME, "Special");
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgEditLibSimple("80x40x4", table, row));
    ASSERT_EQ(table.rows.length(), 2);
    // A typed name is stored as it is in the system name and the four languages, without the RHS,
    // QRR or Koker prefixes. The new row is active although its example was not.
    EXPECT_EQ(texts(table.rows[1]), (Texts{"Special", "1", "Special", "Special", "Special",
                                           "Special", "90", "40", "4", "6"}));
    EXPECT_EQ(row, 0); // the only active row
}

TEST_F(DlgEditLibSimpleTest, SquareNamesArePlacedAmongSquareNames) {
    // A rectangular tube sits between the two square ones on purpose. Plain ordering by size would
    // stop at 100x50x5 and put 70x70x7 at index 1; placed among the square names, it goes behind
    // 60x60x6.
    Qnd_ProfValuesTable table = tubes(
        {tube("50", "50", "5", "8"), tube("100", "50", "5", "8"), tube("60", "60", "6", "9")});
    int row = -1;
    user.onModal(IDD_DLG_EDIT_LIB_SIMPLE, [](win::ModalDriver& d) {
        auto& dlg = *static_cast<DlgEditLibSimple*>(d.dialog());
        ASSERT_EQ(dlg.namePositions().length(), 3);
        // Both parts are 50, so a search that began anew for each part would tie both to h, and
        // typing b would no longer change the name.
        EXPECT_EQ(dlg.namePositions()[0], 0); // two equal parts, two values
        EXPECT_EQ(dlg.namePositions()[1], 1);
        d.type(field(1), "70");
        d.type(field(2), "70");
        d.type(field(3), "7");
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgEditLibSimple("50x50x5", table, row));
    ASSERT_EQ(table.rows.length(), 4);
    EXPECT_EQ(table.rows[3][0].str(), "70x70x7"); // after 60x60x6
    EXPECT_EQ(row, 3);
}

TEST_F(DlgEditLibSimpleTest, AnUnusableExampleTriesTheNextRow) {
    Qnd_StringArray parts = array({"100", "50", "5"});
    AcArray<int> positions;
    // The third part, 5, is not among 100, 50 and 6. The match fails as a whole, but positions
    // still has one entry for each part, with -1 for the part not found.
    EXPECT_FALSE(DlgEditLibSimple::matchNameParts(parts, array({"100", "50", "6"}), positions));
    ASSERT_EQ(positions.length(), 3);
    EXPECT_EQ(positions[2], -1);

    Qnd_ProfValuesTable table = tubes({tube("100", "50", "5", "8")});
    // The row named as the example can no longer show how a name is built from values, so the
    // positions have to come from the row after it.
    table.rows[0][0] = "odd"; // matches no value
    table.rows.append(array(tube("120", "60", "6", "9")));
    int row = -1;
    user.onModal(IDD_DLG_EDIT_LIB_SIMPLE, [](win::ModalDriver& d) {
        auto& dlg = *static_cast<DlgEditLibSimple*>(d.dialog());
        ASSERT_EQ(dlg.namePositions().length(), 3); // from the second row
        EXPECT_EQ(dlg.namePositions()[2], 2);
        d.click(IDCANCEL);
    });
    EXPECT_FALSE(StartDlgEditLibSimple("odd", table, row));
}

TEST_F(DlgEditLibSimpleTest, NoRowAddedIsNoSuccess) {
    Qnd_ProfValuesTable table = tubes({});
    int row = 5;
    // The table has no row to serve as an example, so OK closes the dialog without adding one. The
    // result tells whether a row was added, not which button was clicked, and row keeps its 5.
    user.onModal(IDD_DLG_EDIT_LIB_SIMPLE, [](win::ModalDriver& d) { d.click(IDOK); });
    EXPECT_FALSE(StartDlgEditLibSimple("100x50x5", table, row));
    EXPECT_EQ(row, 5);
    EXPECT_EQ(table.rows.length(), 0);
}

} // namespace
