// The pool of hidden standards hosts.
#include "frame/ss_dlgs_mgr.h"

#include "acad/main_window.h"
#include "res/dlg_standards_host_res.h"
#include "standards/dlg_standards_host.h"
#include "win/resources.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// One test replaces the host's dialog template under the same id. Registering the real one before
// and after keeps that change from reaching other tests, even if the test stops halfway.
class HostPool : public ::testing::Test {
protected:
    void SetUp() override { registerDlgStandardsHostResource(nullptr); }
    void TearDown() override { registerDlgStandardsHostResource(nullptr); }
};

// A host in use is not handed out twice, so a nested take makes a second one. Once both are
// released, two more takes return the same two pointers and the count stays at 2.
TEST_F(HostPool, NestedTakesGetTheirOwnHostsAndReleasedOnesAreTakenAgain) {
    TsSSDlgsMgr pool;
    void* parent = pool.getDlg();
    void* child = pool.getDlg();
    ASSERT_NE(parent, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_NE(parent, child);
    EXPECT_EQ(pool.releaseDlg(child), Acad::eOk);
    EXPECT_EQ(pool.releaseDlg(parent), Acad::eOk);
    EXPECT_EQ(pool.freeCount(), 2);
    EXPECT_EQ(pool.getDlg(), parent);
    EXPECT_EQ(pool.getDlg(), child);
    EXPECT_EQ(pool.dlgCount(), 2);
}

TEST_F(HostPool, AHostIsHiddenBelowTheMainWindowWithItsSheet) {
    CWnd main;
    ASSERT_TRUE(
        main.CreateEx(0, "Static", "main", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr));
    // Set before the pool makes a host, because the host's window gets this one as its parent.
    acad::setMainWindow(main.GetSafeHwnd());
    {
        // The inner scope ends the pool, and with it its hosts, before their parent window is
        // destroyed.
        TsSSDlgsMgr pool;
        auto* host = static_cast<DlgStandardsHost*>(pool.getDlg());
        ASSERT_NE(host, nullptr);
        EXPECT_TRUE(IsWindow(host->GetSafeHwnd()));
        EXPECT_EQ(GetParent(host->GetSafeHwnd()), main.GetSafeHwnd());
        EXPECT_FALSE(IsWindowVisible(host->GetSafeHwnd()));
        EXPECT_EQ(GetParent(host->sheet.GetSafeHwnd()), host->GetSafeHwnd());
        EXPECT_EQ(host->GetDlgItem(IDC_STANDARDS_HOST_GRID), &host->sheet)
            << "the sheet took the placeholder's place";
    }
    // The main window is global state; resetting it keeps later tests from using a destroyed
    // handle.
    acad::setMainWindow(nullptr);
    main.DestroyWindow();
}

TEST_F(HostPool, OnlyItsOwnHostsCanBeGivenBack) {
    TsSSDlgsMgr pool;
    TsSSDlgsMgr other;
    void* foreign = other.getDlg();
    // An address that is no host at all. Like a host of another pool and a null pointer, it must
    // be refused by comparison with the pool's own hosts.
    int local = 0;
    for (void* dlg : {foreign, static_cast<void*>(&local), static_cast<void*>(nullptr)})
        EXPECT_EQ(pool.releaseDlg(dlg), Acad::eInvalidInput);
    // The refusal changed nothing for the real owner, which still takes its host back.
    EXPECT_EQ(other.releaseDlg(foreign), Acad::eOk);
}

TEST_F(HostPool, AHostWithoutItsWindowIsNotKept) {
    win::DialogTemplate broken;
    broken.id = IDD_DLG_STANDARDS_HOST;
    broken.cx = 260;
    broken.cy = 207;
    broken.style = WS_POPUP;
    // The unknown window class makes the dialog's creation fail. The pool must then return null
    // and keep no entry for the failed host.
    broken.items = {{IDC_STANDARDS_HOST_GRID, "NoSuchClass", "", 7, 7, 246, 173, WS_CHILD}};
    win::registerDialogTemplate(nullptr, broken);
    TsSSDlgsMgr pool;
    EXPECT_EQ(pool.getDlg(), nullptr);
    EXPECT_EQ(pool.dlgCount(), 0);

    registerDlgStandardsHostResource(nullptr);
    // The same pool recovers as soon as the template is good again.
    EXPECT_NE(pool.getDlg(), nullptr);
    EXPECT_EQ(pool.dlgCount(), 1);
}

TEST_F(HostPool, CopiesNeverShareHosts) {
    auto pool = std::make_unique<TsSSDlgsMgr>();
    auto* host = static_cast<DlgStandardsHost*>(pool->getDlg());
    ASSERT_NE(host, nullptr);
    // Kept apart from the host, since the host pointer may not be used once the pool is gone.
    HWND window = host->GetSafeHwnd();
    {
        // Both copies end with this block, so their destructors run while the original pool still
        // has its host in use.
        TsSSDlgsMgr copy(*pool);
        TsSSDlgsMgr assigned;
        assigned.getDlg();
        assigned = *pool;
        EXPECT_EQ(copy.dlgCount(), 0);
        EXPECT_EQ(assigned.dlgCount(), 1) << "keeps its own host";
        EXPECT_EQ(copy.releaseDlg(host), Acad::eInvalidInput);
    }
    EXPECT_TRUE(IsWindow(window)) << "the copies destroyed none of the pool's hosts";
    EXPECT_EQ(pool->releaseDlg(host), Acad::eOk);
    pool.reset();
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(HostPool, DestroyAllEmptiesThePool) {
    TsSSDlgsMgr pool;
    HWND first = static_cast<DlgStandardsHost*>(pool.getDlg())->GetSafeHwnd();
    // Neither host is released, so destroyAll has to destroy hosts that are still taken, and the
    // pool must be usable afterwards.
    pool.getDlg();
    pool.destroyAll();
    EXPECT_EQ(pool.dlgCount(), 0);
    EXPECT_EQ(pool.freeCount(), 0);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_NE(pool.getDlg(), nullptr);
    EXPECT_EQ(pool.dlgCount(), 1);
}

} // namespace
