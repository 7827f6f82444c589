// The look-up, image selection and CIS/2 option dialogs, driven as a person uses them:
// what each gives back, the picture list on BMP fixtures and the section-name file.
#include "project/dlg_cis2.h"
#include "project/dlg_lookup.h"
#include "project/dlg_select_image.h"

#include "../seclib/temp_library_support.h"
#include "core/native_path.h"
#include "core/section_translation.h"
#include "project_test_support.h"
#include "res/dlg_lookup_image_cis2_res.h"
#include "win/list_view.h"

namespace {

using project_test::comboEntries;
using Texts = std::vector<std::string>;

// Builds the path of a fixture picture from the directory the build passes in as a macro. The file
// need not be a loadable picture.
Qnd_String picture(const char* name) {
    return qnd::modulePath(std::string(QND_FIXTURES_DIR) + "/module/project/images/" + name, false);
}

// The picture list as a control, for what the driver has no call for: item texts, image indexes
// and the image list. The cast is unchecked.
CListCtrl* pictures(win::ModalDriver& d) {
    return static_cast<CListCtrl*>(CWnd::FromHandle(d.item(IDC_SELECT_IMAGE_LIST)));
}

class LookUpTest : public project_test::ModuleTest {
protected:
    TsLookUpDlgData data;
};

TEST_F(LookUpTest, OpensWithTheDefaultsAndKeepsTheTickOfADisabledCheck) {
    data.list1.append("Beam");
    data.list1.append("Column");
    data.text1 = "Column";
    // The text fields accept entries that are not in their lists, and such a text must survive
    // both opening and OK.
    data.text2 = "not listed";
    data.check1394 = true;
    user.onModal(IDD_DLG_LOOKUP, [](win::ModalDriver& d) {
        EXPECT_EQ(comboEntries(d, IDC_LOOKUP_CHOICE1), (Texts{"Equal", "Less", "Greater"}));
        EXPECT_EQ(d.text(IDC_LOOKUP_CHOICE1), "Greater");
        EXPECT_EQ(d.text(IDC_LOOKUP_CHOICE2), "Name");
        EXPECT_EQ(d.text(IDC_LOOKUP_LABEL2), "Profile");
        EXPECT_EQ(d.text(IDC_LOOKUP_TEXT1), "Column");
        EXPECT_EQ(d.text(IDC_LOOKUP_TEXT2), "not listed");
        EXPECT_EQ(d.checked(IDC_LOOKUP_RADIO1), BST_CHECKED);
        EXPECT_TRUE(d.enabled(IDC_LOOKUP_CHECK));
        // The check belongs to the first radio button. Choosing the second disables it without
        // removing its tick, and OK still hands that tick back.
        d.click(IDC_LOOKUP_RADIO2);
        EXPECT_FALSE(d.enabled(IDC_LOOKUP_CHECK));
        EXPECT_EQ(d.checked(IDC_LOOKUP_CHECK), BST_CHECKED);
        d.type(IDC_LOOKUP_TEXT3, "S355");
        d.select(IDC_LOOKUP_CHOICE2, "Weight");
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgLookUp(data));
    EXPECT_EQ(data.exitKind, 0);
    // The radio choice is given back as an index from 0, so the second button is 1.
    EXPECT_EQ(data.radio1396, 1);
    EXPECT_TRUE(data.check1394);
    EXPECT_EQ(data.text1, "Column");
    EXPECT_EQ(data.text2, "not listed");
    EXPECT_EQ(data.text3, "S355");
    EXPECT_EQ(data.choice1393, 2);
    // Entry 2 of Equal, Less, Greater, which is the default and was not touched.
    EXPECT_EQ(data.choice1398, 2);
}

TEST_F(LookUpTest, ShowAllStoresLikeOkWithResultTwoAndCancelNothing) {
    data.choice1398 = 5; // out of range: nothing selected, given back as -1
    user.onModal(IDD_DLG_LOOKUP, [](win::ModalDriver& d) {
        EXPECT_EQ(d.text(IDC_LOOKUP_CHOICE1), "");
        d.type(IDC_LOOKUP_TEXT5, "6000");
        d.click(IDC_LOOKUP_SHOW_ALL);
    });
    ASSERT_TRUE(StartDlgLookUp(data));
    // Show all hands the fields back just as OK does, and this value alone tells the caller which
    // button was used: OK gives 0.
    EXPECT_EQ(data.exitKind, 2);
    EXPECT_EQ(data.text5, "6000");
    EXPECT_EQ(data.choice1398, -1);

    // The second run uses the same record. Cancel leaves it untouched, so the 2 from the first run
    // remains, and the exit kind means something only when the start function returned true.
    user.onModal(IDD_DLG_LOOKUP, [](win::ModalDriver& d) {
        d.type(IDC_LOOKUP_TEXT5, "1");
        d.click(IDCANCEL);
    });
    EXPECT_FALSE(StartDlgLookUp(data));
    EXPECT_EQ(data.text5, "6000");
    EXPECT_EQ(data.exitKind, 2);
}

class SelectImageTest : public project_test::ModuleTest {
protected:
    TsSelectImageDlgData data;
    void SetUp() override {
        ModuleTest::SetUp();
        data.title = "Choose a plate";
        data.images.append(picture("beam.bmp"));
        data.images.append(picture("column.bmp"));
    }
};

TEST_F(SelectImageTest, ADoubleClickOnAPictureEndsOnEmptySpaceNot) {
    user.onModal(IDD_DLG_SELECT_IMAGE, [](win::ModalDriver& d) {
        CString caption;
        d.dialog()->GetWindowText(caption);
        EXPECT_EQ(caption, "Choose a plate");
        CListCtrl* list = pictures(d);
        // A failed ASSERT in a script leaves the script and not the test, so the checks after the
        // dialog still run.
        ASSERT_EQ(list->GetItemCount(), 2);
        // Items are labelled with the file name without folder and extension, and the same short
        // name is given back as the selection.
        EXPECT_EQ(list->GetItemText(0, 0), "beam");
        EXPECT_EQ(list->GetItemText(1, 0), "column");
        int cx = 0, cy = 0;
        // The image list takes its size from the first picture, here 4 by 3.
        ASSERT_TRUE(ImageList_GetIconSize(list->GetImageListHandle(LVSIL_NORMAL), &cx, &cy));
        EXPECT_EQ(cx, 4) << "the first picture's size";
        EXPECT_EQ(cy, 3);
        EXPECT_EQ(list->GetItemImage(1), 1);
        // With nothing selected, OK must not close the dialog, because there would be no picture
        // to give back.
        d.click(IDOK);
        EXPECT_TRUE(d.isOpen()) << "nothing chosen";
        // Item -1 stands for a double click beside the pictures. It has to be told apart from a
        // hit, or it would end the dialog without a choice.
        d.doubleClick(IDC_SELECT_IMAGE_LIST, -1);
        EXPECT_TRUE(d.isOpen());
        d.doubleClick(IDC_SELECT_IMAGE_LIST, 1);
        EXPECT_FALSE(d.isOpen());
    });
    ASSERT_TRUE(StartDlgSelectImage(data));
    EXPECT_EQ(data.selection, "column");
}

TEST_F(SelectImageTest, AFirstPictureThatDoesNotLoadStillListsThePictures) {
    // Put in front because the first picture sets the image size. When it does not load, no image
    // list is made, so even the good pictures get image index -1. Their names are still listed and
    // can be chosen.
    data.images.insertAt(0, picture("broken.bmp"));
    user.onModal(IDD_DLG_SELECT_IMAGE, [](win::ModalDriver& d) {
        CListCtrl* list = pictures(d);
        ASSERT_EQ(list->GetItemCount(), 3);
        EXPECT_EQ(list->GetImageListHandle(LVSIL_NORMAL), nullptr);
        EXPECT_EQ(list->GetItemImage(1), -1);
        d.doubleClick(IDC_SELECT_IMAGE_LIST, 0);
    });
    ASSERT_TRUE(StartDlgSelectImage(data));
    EXPECT_EQ(data.selection, "broken");
}

TEST_F(SelectImageTest, WithoutPicturesOnlyCancelEnds) {
    data.images = Qnd_StringArray();
    // An earlier selection must survive, since with no pictures neither OK nor a double click can
    // end the dialog.
    data.selection = "old";
    user.onModal(IDD_DLG_SELECT_IMAGE, [](win::ModalDriver& d) {
        EXPECT_EQ(pictures(d)->GetItemCount(), 0);
        d.click(IDOK);
        d.doubleClick(IDC_SELECT_IMAGE_LIST, -1);
        EXPECT_TRUE(d.isOpen());
        d.click(IDCANCEL);
    });
    EXPECT_FALSE(StartDlgSelectImage(data));
    EXPECT_EQ(data.selection, "old");
}

TEST_F(SelectImageTest, TheListFollowsTheSizeWhichIsRemembered) {
    // Shared by both scripts through references: the first run stores the width it reached, the
    // second compares its opening width with it.
    int width = 0;
    user.onModal(IDD_DLG_SELECT_IMAGE, [&width](win::ModalDriver& d) {
        CRect before;
        ::GetWindowRect(d.item(IDC_SELECT_IMAGE_LIST), &before);
        CRect frame;
        d.dialog()->GetWindowRect(&frame);
        d.resize(frame.Width() + 100, frame.Height() + 40);
        CRect after;
        ::GetWindowRect(d.item(IDC_SELECT_IMAGE_LIST), &after);
        // The whole growth of the window goes to the list. Only widths and heights are compared,
        // so the position on the screen does not matter.
        EXPECT_EQ(after.Width(), before.Width() + 100);
        EXPECT_EQ(after.Height(), before.Height() + 40);
        d.dialog()->GetWindowRect(&frame);
        width = frame.Width();
        // Far below the minimum, so the window stops at its smallest width of 50 instead of 10.
        d.resize(10, 10);
        d.dialog()->GetWindowRect(&frame);
        EXPECT_EQ(frame.Width(), 50) << "the smallest track size";
        // The size at closing is what gets remembered, so the width is set back before the dialog
        // ends. Cancel keeps it as well.
        d.resize(width, 300);
        d.click(IDCANCEL);
    });
    StartDlgSelectImage(data);
    user.onModal(IDD_DLG_SELECT_IMAGE, [&width](win::ModalDriver& d) {
        CRect frame;
        d.dialog()->GetWindowRect(&frame);
        EXPECT_EQ(frame.Width(), width);
        d.click(IDCANCEL);
    });
    StartDlgSelectImage(data);
}

class Cis2Test : public project_test::ModuleTest {
protected:
    seclib_test::TempLibrary library;
    TsDlgCis2Data data;
};

TEST_F(Cis2Test, TheDesignModelDisablesTheDependentOptionsWhichOkStillReads) {
    // Set apart from the default path so that the radio pair has to show the record's value even
    // while it is disabled.
    data.option3 = true;
    user.onModal(IDD_DLG_CIS2, [](win::ModalDriver& d) {
        EXPECT_EQ(d.checked(IDC_CIS2_OPTION1_TRUE), BST_CHECKED);
        EXPECT_EQ(d.checked(IDC_CIS2_OPTION1_FALSE), BST_UNCHECKED);
        EXPECT_EQ(d.checked(IDC_CIS2_OPTION3_TRUE), BST_CHECKED);
        EXPECT_EQ(d.checked(IDC_CIS2_OPTION3_FALSE), BST_UNCHECKED);
        // Option 1 starts as true, which greys these five controls. The section names button does
        // not depend on it.
        for (int id : {IDC_CIS2_OPTION2, IDC_CIS2_OPTION4, IDC_CIS2_OPTION5, IDC_CIS2_OPTION3_FALSE,
                       IDC_CIS2_OPTION3_TRUE})
            EXPECT_FALSE(d.enabled(id)) << id;
        EXPECT_TRUE(d.enabled(IDC_CIS2_SECTION_NAMES));
        d.click(IDC_CIS2_OPTION1_FALSE);
        EXPECT_TRUE(d.enabled(IDC_CIS2_OPTION4));
        // The dependent options can be changed only while option 1 is false. Switching it back to
        // true greys them again, yet OK reads their state, so option 4 comes back true and option
        // 3 false.
        d.click(IDC_CIS2_OPTION4);
        d.click(IDC_CIS2_OPTION3_FALSE);
        d.click(IDC_CIS2_OPTION1_TRUE);
        EXPECT_FALSE(d.enabled(IDC_CIS2_OPTION4));
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgCis2Info(data));
    EXPECT_TRUE(data.option1);
    // Options 2 and 5 were not touched and return with their defaults.
    EXPECT_TRUE(data.option2);
    EXPECT_FALSE(data.option3);
    EXPECT_TRUE(data.option4);
    EXPECT_FALSE(data.option5);
}

TEST_F(Cis2Test, TheSectionNamesAreEditedIntoTheirFileWhateverTheDialogEndsWith) {
    user.onModal(IDD_DLG_SECTION_TRANSLATION, [](win::ModalDriver& d) {
        EXPECT_EQ(d.text(IDC_TRANSLATION_NAME_LABEL), "Section");
        EXPECT_EQ(d.text(IDC_TRANSLATION_TEXT_LABEL), "CIS/2 name");
        d.type(IDC_TRANSLATION_NAME, "IPE200");
        d.type(IDC_TRANSLATION_TEXT, "IPE 200");
        d.click(IDC_TRANSLATION_SET);
        d.type(IDC_TRANSLATION_NAME, "HEA100");
        d.type(IDC_TRANSLATION_TEXT, "HE 100 A");
        d.click(IDC_TRANSLATION_SET);
        // Selecting a row fills in its name, so just the text is typed. Set then replaces the pair
        // with that name: IPE200 keeps its first place and no third line appears.
        d.select(IDC_TRANSLATION_LIST, 0);
        d.type(IDC_TRANSLATION_TEXT, "IPE200");
        d.click(IDC_TRANSLATION_SET);
        d.click(IDOK);
    });
    user.onModal(IDD_DLG_CIS2, [](win::ModalDriver& d) {
        d.click(IDC_CIS2_SECTION_NAMES);
        // The name editor saved the file on its own OK, so cancelling the options dialog does not
        // undo it.
        d.click(IDCANCEL);
    });
    EXPECT_FALSE(StartDlgCis2Info(data));
    EXPECT_EQ(library.read("CIS2ProfNames.dat"), "IPE200\tIPE200\r\nHEA100\tHE 100 A\r\n");
    Qnd_StringArray names, translations;
    // Reads the file back through the program's own reader, which must accept what the editor
    // wrote: a name, a tab and the translation on each line.
    ASSERT_TRUE(readSectionTranslation("CIS2ProfNames.dat", names, translations));
    ASSERT_EQ(names.length(), 2);
    EXPECT_EQ(translations[1], "HE 100 A");
}

TEST_F(Cis2Test, AnUnreadableSectionNameFileOpensNoEditorAndIsKept) {
    // The second line has no tab, and that one line makes the whole file unreadable. Opening the
    // editor with the good line alone would drop the other on saving, so it stays closed and the
    // bytes stay the same.
    library.write("CIS2ProfNames.dat", "IPE200\tIPE 200\r\nno tab here\r\n");
    user.onModal(IDD_DLG_CIS2, [](win::ModalDriver& d) {
        d.click(IDC_CIS2_SECTION_NAMES);
        d.click(IDOK);
    });
    ASSERT_TRUE(StartDlgCis2Info(data));
    EXPECT_EQ(user.modalDialogs(), (std::vector<UINT>{IDD_DLG_CIS2}));
    EXPECT_EQ(library.read("CIS2ProfNames.dat"), "IPE200\tIPE 200\r\nno tab here\r\n");
}

} // namespace
