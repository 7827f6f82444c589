#pragma once
// CFileDialog: the common dialog for a file to open or a name to save under. The caller
// may set m_ofn before DoModal: the filter (pairs of description and pattern, each
// ended by a NUL, the list by a second NUL), the title, the default extension, the
// flags and its own file name buffer (lpstrFile, nMaxFile), which holds the path the
// dialog starts from and receives the choice.
//
// The person answers through the scripted user's file dialog (win::askFileDialog),
// which sees the open flag, the default extension, the first filter entry, the title,
// the path in the buffer, the flags and the buffer's size. As the system's dialog does,
// a name chosen without extension gets the default extension, and a choice that does
// not fit the buffer is no choice: DoModal gives IDCANCEL and the buffer is unchanged.
#include "win/cstring.h"
#include "win/types.h"

#include <string>

class CWnd;

#define OFN_READONLY 0x00000001
#define OFN_OVERWRITEPROMPT 0x00000002
#define OFN_HIDEREADONLY 0x00000004
#define OFN_NOCHANGEDIR 0x00000008
#define OFN_PATHMUSTEXIST 0x00000800
#define OFN_FILEMUSTEXIST 0x00001000

struct OPENFILENAME {
    DWORD lStructSize = sizeof(OPENFILENAME);
    HWND hwndOwner = nullptr;
    HINSTANCE hInstance = nullptr;
    LPCTSTR lpstrFilter = nullptr;
    DWORD nFilterIndex = 1;
    LPTSTR lpstrFile = nullptr;
    DWORD nMaxFile = 0;
    LPCTSTR lpstrInitialDir = nullptr;
    LPCTSTR lpstrTitle = nullptr;
    DWORD Flags = 0;
    WORD nFileOffset = 0;
    WORD nFileExtension = 0;
    LPCTSTR lpstrDefExt = nullptr;
};

class CFileDialog {
public:
    // filter in MFC's form: "Text files (*.txt)|*.txt||"; fileName starts the dialog.
    explicit CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension = nullptr,
                         LPCTSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                         LPCTSTR filter = nullptr, CWnd* parent = nullptr);
    virtual ~CFileDialog() = default;
    CFileDialog(const CFileDialog&) = delete;
    CFileDialog& operator=(const CFileDialog&) = delete;

    // IDOK with the choice in the file name buffer, IDCANCEL otherwise.
    virtual INT_PTR DoModal();
    // The chosen path, its last component and that component's extension.
    CString GetPathName() const;
    CString GetFileName() const;
    CString GetFileExt() const;

    OPENFILENAME m_ofn;

private:
    bool mOpen;
    std::string mFilter; // the constructor's filter with NULs for the bars
    std::string mDefExt;
    char mFileName[260] = {};
};
