// The resizer: each kind of side rule, rules relative to another control, the way back
// to the first size, a missing control and the minimum client area.
#include <gtest/gtest.h>

#include <functional>

#include "core/resizer.h"
#include "dialog_support.h"
#include "win/scripted_user.h"

using coretest::controlRect;

namespace {

constexpr UINT kDialog = 9601;
constexpr UINT kStretch = 101, kCorner = 102, kHalf = 103, kBeside = 104, kDown = 105;

// The rules under test, with what each does when the client area doubles both ways.
struct Case {
    // One rule for each side follows nID, in the order left, top, right, bottom. The middle number
    // of a side rule names the control it is measured from, and is 0 where no control is named.
    CResizer::CBorderInfo rule;
    const char* meaning;
    // grown is the width and height added to the client area, not its new size. Results written as
    // 2 * r.right or 2 * r.top hold only when the client area exactly doubles.
    std::function<CRect(const CRect& first, const CSize& grown)> expected;
};

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {{kStretch, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {1, 0, 4}},
         "every side keeps its distance to the dialog's side: stretches",
         [](const CRect& r, const CSize& g) {
             return CRect(r.left, r.top, r.right + g.cx, r.bottom + g.cy);
         }},
        {{kCorner, {1, 0, 3}, {1, 0, 4}, {3, 0, 3}, {4, 0, 4}},
         "near sides follow the far sides of the dialog at its size: moves with the corner",
         [](const CRect& r, const CSize& g) {
             return CRect(r.left + g.cx, r.top + g.cy, r.right + g.cx, r.bottom + g.cy);
         }},
        {{kHalf, {1, 0, 1}, {1, 0, 2}, {2, 0, 3}, {4, 0, 4}},
         "proportional right side: stays at the same fraction of the width",
         [](const CRect& r, const CSize&) { return CRect(r.left, r.top, 2 * r.right, r.bottom); }},
        {{kBeside, {1, kStretch, 3}, {1, 0, 2}, {3, 0, 0}, {4, 0, 0}},
         "follows the right side of the stretched control, keeping its size",
         [](const CRect& r, const CSize& g) {
             // The left side hangs on kStretch's right side, which itself moves by g.cx, so both
             // sides shift by that much and the width stays.
             return CRect(r.left + g.cx, r.top, r.right + g.cx, r.bottom);
         }},
        {{kDown, {1, 0, 1}, {2, 0, 2}, {1, 0, 1}, {4, 0, 0}},
         "proportional top side measured from the dialog's top, keeping the height",
         [](const CRect& r, const CSize&) {
             // Only the top doubles; the bottom is the new top plus the old height. A control from
             // 95 to 105 goes to 190 and 200, not to 190 and 210.
             return CRect(r.left, 2 * r.top, r.right, 2 * r.top + r.Height());
         }},
    };
    return all;
}

class ResizerTest : public ::testing::Test {
protected:
    void SetUp() override {
        coretest::registerDialog(kDialog, {{kStretch, "Edit", 10, 10, 100, 40},
                                           {kCorner, "Button", 150, 100, 40, 14},
                                           {kHalf, "Edit", 10, 60, 90, 30},
                                           {kBeside, "Button", 120, 10, 30, 14},
                                           {kDown, "Static", 10, 95, 60, 10}});
        ASSERT_TRUE(dlg.Create(kDialog));
        dlg.GetClientRect(&client);
        dlg.GetWindowRect(&window);
        // Measured before any resize: the expectations start from these rectangles, not from the
        // numbers in the template.
        for (const Case& c : cases())
            first[c.rule.nID] = controlRect(dlg, c.rule.nID);
        // Keeps the order of cases(), so rules[0] is the kStretch row that a later test picks by
        // index.
        for (const Case& c : cases())
            rules.push_back(c.rule);
    }
    void TearDown() override { dlg.DestroyWindow(); }

    // The deltas count from the window size measured in SetUp, not from the current one, so calls
    // do not add up and (0, 0) leads back to the first size. The client area changes by the same
    // dx and dy because the frame around it keeps its thickness.
    void resizeClientBy(int dx, int dy) {
        dlg.SetWindowPos(nullptr, 0, 0, window.Width() + dx, window.Height() + dy,
                         SWP_NOMOVE | SWP_NOZORDER);
    }

    win::ScriptedUser user;
    CDialog dlg;
    CRect client, window;
    std::map<UINT, CRect> first;
    std::vector<CResizer::CBorderInfo> rules;
};

TEST_F(ResizerTest, EachKindPlacesItsSideWhenTheDialogGrows) {
    CResizer resizer;
    ASSERT_TRUE(resizer.Init(&dlg, nullptr, rules.data(), static_cast<int>(rules.size()), false));
    // Adding the client size once more doubles the client area: a right side at 100 of 200 must
    // end at 200 of 400, as the kHalf row expects.
    CSize grown(client.Width(), client.Height());
    resizeClientBy(grown.cx, grown.cy);
    ASSERT_TRUE(resizer.Move());
    for (const Case& c : cases())
        EXPECT_EQ(controlRect(dlg, c.rule.nID), c.expected(first[c.rule.nID], grown)) << c.meaning;
}

TEST_F(ResizerTest, ShrinkingBackToTheFirstSizeRestoresEveryControlExactly) {
    CResizer resizer;
    ASSERT_TRUE(resizer.Init(&dlg, nullptr, rules.data(), static_cast<int>(rules.size()), false));
    // Proportional sides may need rounding at the first two sizes. The last one is the starting
    // size again, so an error carried from one Move() to the next would show.
    for (auto [dx, dy] : {std::pair{173, 41}, std::pair{-37, -29}, std::pair{0, 0}}) {
        resizeClientBy(dx, dy);
        ASSERT_TRUE(resizer.Move());
    }
    for (const Case& c : cases())
        EXPECT_EQ(controlRect(dlg, c.rule.nID), first[c.rule.nID]) << c.meaning;
}

TEST_F(ResizerTest, ARowForAMissingControlIsReportedAndTheOthersStillWork) {
    std::vector<CResizer::CBorderInfo> withMissing = {
        {999, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {1, 0, 4}}, rules[0]};
    CResizer resizer;
    // Init() returns false because of control 999 but keeps the kStretch row, so a false result
    // does not mean that Move() will do nothing. The window handle is passed here where the other
    // tests pass the dialog.
    EXPECT_FALSE(resizer.Init(dlg.GetSafeHwnd(), nullptr, withMissing.data(), 2, false));
    resizeClientBy(30, 20);
    ASSERT_TRUE(resizer.Move());
    CRect expected = first[kStretch];
    expected.right += 30;
    expected.bottom += 20;
    EXPECT_EQ(controlRect(dlg, kStretch), expected);
}

TEST_F(ResizerTest, BelowTheMinimumClientAreaControlsStayWhereThatSizePutsThem) {
    CResizer resizer;
    // The first client area is also the minimum. With 60 by 40 less than that, Move() still
    // succeeds but places the controls as for the minimum, which means at their first rectangles.
    ASSERT_TRUE(resizer.Init(&dlg, &client, rules.data(), static_cast<int>(rules.size()), false));
    resizeClientBy(-60, -40);
    ASSERT_TRUE(resizer.Move());
    for (const Case& c : cases())
        EXPECT_EQ(controlRect(dlg, c.rule.nID), first[c.rule.nID]) << c.meaning;
}

TEST_F(ResizerTest, MoveBeforeInitOrAfterTheDialogIsGoneDoesNothing) {
    CResizer resizer;
    EXPECT_FALSE(resizer.Move());
    ASSERT_TRUE(resizer.Init(&dlg, nullptr, rules.data(), 1, false));
    // The resizer outlives its window here, and Move() has to notice that.
    dlg.DestroyWindow();
    EXPECT_FALSE(resizer.Move());
}

// Two grids sharing the height of a dialog, as the general-variables dialog lays them
// out: the upper one's bottom is proportional, the lower one starts below it, and the
// buttons keep their distance to the dialog's bottom. The resizer runs from OnSize while
// the user drags the frame.
constexpr UINT kSplit = 9602, kUpper = 1437, kLower = 1445;

// Init() runs once from OnInitDialog, and each later WM_SIZE reaches Move() through the message
// map, so the layout follows the frame without a call from the test.
class SplitDialog : public CDialog {
public:
    SplitDialog() : CDialog(kSplit) {}
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        static const CResizer::CBorderInfo rules[] = {
            {kUpper, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {2, 0, 4}},
            {kLower, {1, 0, 1}, {1, kUpper, 4}, {1, 0, 3}, {1, 0, 4}},
            {IDOK, {1, 0, 1}, {1, 0, 4}, {3, 0, 1}, {4, 0, 4}},
        };
        // The child controls exist by now, so their first places can be measured. The kLower row
        // refers to kUpper, which has its own row before it.
        resizer.Init(this, nullptr, rules, 3, false);
        return TRUE;
    }
    CResizer resizer;

protected:
    // A WM_SIZE that arrives before Init() moves no control: Move() then returns false, and the
    // result is not used.
    afx_msg void OnSize(UINT type, int cx, int cy) {
        CDialog::OnSize(type, cx, cy);
        resizer.Move();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SplitDialog, CDialog)
ON_WM_SIZE()
END_MESSAGE_MAP()

TEST(ResizerDragTest, TwoGridsShareTheHeightWhileTheUserDragsTheFrame) {
    coretest::registerDialog(kSplit, {{kUpper, "Static", 5, 5, 190, 40},
                                      {kLower, "Static", 5, 50, 190, 40},
                                      {IDOK, "Button", 5, 100, 40, 14}});
    win::ScriptedUser user;
    // Filled inside the modal callback and checked after DoModal() has returned, since the
    // controls can be measured only while the dialog is open.
    CRect upper, lower, ok, upperGrown, lowerGrown, okGrown;
    LONG gained = 0;
    user.onModal(kSplit, [&](win::ModalDriver& d) {
        CWnd& dlg = *d.dialog();
        CRect window, client;
        dlg.GetWindowRect(&window);
        dlg.GetClientRect(&client);
        upper = controlRect(dlg, kUpper);
        lower = controlRect(dlg, kLower);
        ok = controlRect(dlg, IDOK);
        gained = client.Height(); // doubles the client area's height
        d.resize(window.Width(), window.Height() + gained);
        upperGrown = controlRect(dlg, kUpper);
        lowerGrown = controlRect(dlg, kLower);
        okGrown = controlRect(dlg, IDOK);
        // Shifted back up so that the whole rectangle can be compared with the first one; a
        // changed width or height would show as well.
        okGrown.OffsetRect(0, -gained);
        d.click(IDOK);
    });
    SplitDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(upperGrown, CRect(upper.left, upper.top, upper.right, 2 * upper.bottom));
    EXPECT_EQ(lowerGrown.top - upperGrown.bottom, lower.top - upper.bottom)
        << "the lower grid keeps its gap below the upper one";
    EXPECT_EQ(lowerGrown.bottom, lower.bottom + gained)
        << "the lower grid's bottom keeps its distance to the dialog's bottom";
    EXPECT_EQ(okGrown, ok) << "the button moved down by the height gained";
    EXPECT_TRUE(user.unexpected().empty());
}

} // namespace
