// The cladding and bracing settings dialogs: which types they offer, what they select
// from the record and what OK gives back.
#include "project/dlg_bracing.h"
#include "project/dlg_cladding.h"

#include "../seclib/temp_library_support.h"
#include "core/section_tables.h"
#include "project_test_support.h"
#include "res/dlg_cladding_bracing_res.h"
#include "seclib/prof_values_table.h"

namespace {

using project_test::comboEntries;
using Texts = std::vector<std::string>;

// Gives the selected index, or -1 when the combo has no selection. The casts are unchecked, so the
// id must belong to a combo box of the running dialog.
int selection(win::ModalDriver& d, int id) {
    return static_cast<CComboBox*>(CWnd::FromHandle(d.item(id)))->GetCurSel();
}

class CladdingTest : public project_test::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // The file has to exist before readFromFile("TST") below. Its rows also show the two
        // spellings the tests rely on: the record stores table name and SysName as "TST-200",
        // while the combo lists the English text "TST 200".
        library.write("prof/TST.pr", "1\t\r\nSysName\tI/O\tEnglish\tGerman\tFrench\tDutch\th\t\r\n"
                                     "200\t1\tTST 200\t\t\t\t200\t\r\n"
                                     "260\t1\tTST 260\t\t\t\t260\t\r\n");
        Qnd_ProfValuesTable table;
        ASSERT_TRUE(table.readFromFile("TST"));
        ASSERT_EQ(table.setToGlobals(&gSectionTables), Acad::eOk);
        data.sectionName = "TST-200";
        // A sigma purlin accepts Cleat but refuses Bolted, so of the two constraint types set
        // below the first is valid and the second is not. The tests depend on that mismatch.
        data.purlinType = kTsPurlinSigma; // types 1 and 3 only
        data.constrainType1 = kTsCladCleat;
        data.constrainType2 = kTsCladBolted;
        data.choice1 = 1;
        // With 3 as the second choice the value field starts enabled, so "150" can be edited
        // without changing a choice first.
        data.choice2 = 3;
        data.valueText = "150";
    }
    void TearDown() override {
        // gSectionTables outlives the fixture, so the table must go before the next test adds it
        // again. The lookup comes first because a failed assertion in SetUp still leads here,
        // possibly with no table added.
        int position = -1;
        if (gSectionTables.hasTable("TST", position))
            gSectionTables.removeTable(position);
        ModuleTest::TearDown();
    }
    seclib_test::TempLibrary library;
    TsCladdingDlgData data;
};

TEST(ConstraintTypeTest, PurlinTypesOfferTheirOwnTypesInOrder) {
    const struct {
        TsPurlinType purlin;
        bool flag;
        // The flag governs the "Free" entry: a C purlin gives three texts with it and only "Cleat"
        // and "Bolted" without it. The unknown purlin type 9 must give an empty list and not fall
        // back to another purlin's types.
        Texts texts;
    } cases[] = {{kTsPurlinZ, true, {"Free", "Cleat", "Bolted", "Sleeved", "Welded"}},
                 {kTsPurlinC, true, {"Free", "Cleat", "Bolted"}},
                 {kTsPurlinC, false, {"Cleat", "Bolted"}},
                 {kTsPurlinSigma, true, {"Cleat", "Sleeved"}},
                 {kTsPurlinHat, true, {"Free", "Welded"}},
                 {TsPurlinType(9), true, {}}};
    for (const auto& c : cases) {
        Qnd_StringArray texts;
        // An entry left in the array beforehand shows that the function replaces the contents; if
        // it only appended, "stale" would lead every result.
        texts.append("stale");
        constraintTypeTexts(c.purlin, c.flag, texts);
        Texts got;
        for (const Qnd_String& t : texts)
            got.push_back(t.str());
        EXPECT_EQ(got, c.texts) << c.purlin;
    }
    // Z offers the longest list of all the purlins, yet a value outside the named types is still
    // refused for it.
    EXPECT_FALSE(isValidConstrainType(kTsPurlinZ, TsCladConstrainType(5), true));
}

TEST_F(CladdingTest, ATypeThePurlinRefusesIsNotSelectedAndComesBackAsZero) {
    // The script has to be registered before StartDlgCladdingSettings, which runs it while the
    // dialog is open and returns only after the OK click.
    user.onModal(IDD_DLG_CLADDING, [](win::ModalDriver& d) {
        EXPECT_EQ(comboEntries(d, IDC_CLADDING_TYPE1), (Texts{"Cleat", "Sleeved"}));
        EXPECT_EQ(d.text(IDC_CLADDING_TYPE1), "Cleat");
        // Bolted is not in the sigma list, so the combo stays without a selection. The script
        // never touches it, and OK then stores kTsCladFree, although "Free" is not offered for
        // this purlin either.
        EXPECT_EQ(selection(d, IDC_CLADDING_TYPE2), -1);
        EXPECT_EQ(d.text(IDC_CLADDING_SECTION), "TST 200");
        EXPECT_EQ(d.text(IDC_CLADDING_CHOICE1), "Riveted");
        EXPECT_EQ(d.text(IDC_CLADDING_CHOICE2), "Side and end");
        EXPECT_EQ(d.text(IDC_CLADDING_TYPE1_LABEL), "Start:");
        EXPECT_TRUE(d.enabled(IDC_CLADDING_VALUE));
        d.select(IDC_CLADDING_SECTION, "TST 260");
        d.select(IDC_CLADDING_TYPE1, "Sleeved");
        d.type(IDC_CLADDING_VALUE, "175");
        d.click(IDC_CLADDING_CHECK);
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgCladdingSettings(data));
    EXPECT_EQ(data.sectionName, "TST-260");
    EXPECT_EQ(data.constrainType1, kTsCladSleeved);
    EXPECT_EQ(data.constrainType2, kTsCladFree);
    EXPECT_EQ(data.valueText, "175");
    EXPECT_TRUE(data.check);
    EXPECT_EQ(data.choice1, 1);
}

TEST_F(CladdingTest, TheValueFollowsTheSecondChoiceAndKeepsItsText) {
    const struct {
        int choice;
        // The order switches the field off, on, leaves it on and switches it off again, starting
        // from the enabled state of choice 3. The last case also decides what OK stores, which is
        // why choice2 is 2 at the end.
        bool enabled;
    } cases[] = {{0, false}, {3, true}, {4, true}, {2, false}};
    user.onModal(IDD_DLG_CLADDING, [&cases](win::ModalDriver& d) {
        for (const auto& c : cases) {
            d.select(IDC_CLADDING_CHOICE2, c.choice);
            EXPECT_EQ(d.enabled(IDC_CLADDING_VALUE), c.enabled) << c.choice;
            // Disabling the field must not clear it: "150" has to be there again when a later
            // choice enables it.
            EXPECT_EQ(d.text(IDC_CLADDING_VALUE), "150");
        }
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgCladdingSettings(data));
    EXPECT_EQ(data.choice2, 2);
}

TEST_F(CladdingTest, ChoicesOutOfRangeSelectNothingAndComeBackAsMinusOne) {
    // One value lies above the list and one below zero. Neither is kept or clamped to a neighbour:
    // both show no selection and come back as -1.
    data.choice1 = 7;
    data.choice2 = -3;
    user.onModal(IDD_DLG_CLADDING, [](win::ModalDriver& d) {
        EXPECT_EQ(selection(d, IDC_CLADDING_CHOICE1), -1);
        EXPECT_EQ(selection(d, IDC_CLADDING_CHOICE2), -1);
        EXPECT_FALSE(d.enabled(IDC_CLADDING_VALUE));
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgCladdingSettings(data));
    EXPECT_EQ(data.choice1, -1);
    EXPECT_EQ(data.choice2, -1);
}

TEST_F(CladdingTest, WithoutASelectedSectionNothingIsStored) {
    // No loaded table matches this name, so the section combo starts without a selection. OK still
    // returns true, but the whole record stays as it was, including the fields edited in the
    // script.
    data.sectionName = "NOPE-1";
    // The copy is taken after the name is changed, so the comparison covers "NOPE-1" as well.
    const TsCladdingDlgData before = data;
    user.onModal(IDD_DLG_CLADDING, [](win::ModalDriver& d) {
        d.select(IDC_CLADDING_TYPE1, "Sleeved");
        d.type(IDC_CLADDING_VALUE, "1");
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgCladdingSettings(data));
    EXPECT_EQ(data.constrainType1, before.constrainType1);
    EXPECT_EQ(data.valueText, before.valueText);
    EXPECT_EQ(data.sectionName, before.sectionName);
}

class BracingTest : public project_test::ModuleTest {
protected:
    void SetUp() override {
        ModuleTest::SetUp();
        // "IPE200" stands before "IPE" on purpose: a search by prefix would stop at index 0 for
        // "IPE", while a match of the whole text gives index 1.
        data.names.append("IPE200");
        data.names.append("IPE");
        data.names.append("HEA100");
    }
    TsBracingDlgData data;
};

TEST_F(BracingTest, NamesAreFoundByTheirWholeText) {
    const struct {
        const char* name;
        int selected;
        // Case is ignored in the search, but the list's spelling is what gets stored, so "ipe200"
        // comes back as "IPE200". An empty or unlisted name selects nothing and comes back empty.
        const char* stored;
    } cases[] = {{"IPE", 1, "IPE"}, {"ipe200", 0, "IPE200"}, {"", -1, ""}, {"UPN", -1, ""}};
    for (const auto& c : cases) {
        // OK writes into the same record in every round, so the inputs are set afresh each time.
        data.type1 = 3;
        data.name1 = c.name;
        data.name2 = "HEA100";
        user.onModal(IDD_DLG_BRACING, [&c](win::ModalDriver& d) {
            EXPECT_EQ(selection(d, IDC_BRACING_NAME1), c.selected) << c.name;
            EXPECT_EQ(d.text(IDC_BRACING_NAME2), "HEA100");
            d.click(IDOK);
        });
        ASSERT_TRUE(StartDlgBracing(data));
        EXPECT_EQ(data.name1, c.stored) << c.name;
    }
}

TEST_F(BracingTest, TypeThreeEnablesItsNameWhichIsStoredEitherWay) {
    data.type1 = 0;
    data.type2 = 3;
    data.name1 = "HEA100";
    user.onModal(IDD_DLG_BRACING, [](win::ModalDriver& d) {
        EXPECT_EQ(comboEntries(d, IDC_BRACING_TYPE1),
                  (Texts{"None", "Flat bar", "Round bar", "Section", "Cable", "Tube"}));
        EXPECT_FALSE(d.enabled(IDC_BRACING_NAME1));
        EXPECT_FALSE(d.enabled(IDC_BRACING_NAME1_LABEL));
        EXPECT_TRUE(d.enabled(IDC_BRACING_NAME2));
        d.select(IDC_BRACING_TYPE1, 3);
        EXPECT_TRUE(d.enabled(IDC_BRACING_NAME1));
        EXPECT_TRUE(d.enabled(IDC_BRACING_NAME1_LABEL));
        // The name is chosen while its combo is enabled, and the type change to 5 then disables
        // it. OK must still store "IPE", just as it keeps name1 for a type that does not use it.
        d.select(IDC_BRACING_NAME2, "IPE");
        d.select(IDC_BRACING_TYPE2, 5);
        EXPECT_FALSE(d.enabled(IDC_BRACING_NAME2));
        d.click(IDC_BRACING_CHECK);
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgBracing(data));
    EXPECT_EQ(data.type1, 3);
    EXPECT_EQ(data.name1, "HEA100");
    EXPECT_EQ(data.type2, 5);
    EXPECT_EQ(data.name2, "IPE");
    EXPECT_TRUE(data.check);
}

TEST_F(BracingTest, CancelGivesNothingBackAndOutOfRangeTypesComeBackAsMinusOne) {
    // The combo has six entries, 0 to 5, so 6 is the first value past the end. The cancelled run
    // leaves it in the record, and the second run therefore starts from it too.
    data.type1 = 6;
    user.onModal(IDD_DLG_BRACING, [](win::ModalDriver& d) {
        d.click(IDC_BRACING_CHECK);
        d.click(IDCANCEL);
    });
    EXPECT_FALSE(StartDlgBracing(data));
    EXPECT_FALSE(data.check);
    user.onModal(IDD_DLG_BRACING, [](win::ModalDriver& d) {
        EXPECT_EQ(selection(d, IDC_BRACING_TYPE1), -1);
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgBracing(data));
    EXPECT_EQ(data.type1, -1);
}

} // namespace
