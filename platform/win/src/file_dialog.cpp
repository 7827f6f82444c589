/*
 * Presents the file dialog as a request to win::askFileDialog. The constructor points m_ofn into
 * buffers owned by the object, and DoModal builds the request from m_ofn, so changes made there in
 * between take effect. On success the chosen path goes back into lpstrFile, which the getters
 * read; before that they report the initial name.
 */
#include "win/file_dialog.h"

#include "win/cwnd.h"
#include "win/scripted_user.h"

#include <cstring>

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExtension, LPCTSTR fileName,
                         DWORD flags, LPCTSTR filter, CWnd* parent)
    : mOpen(openFileDialog != FALSE) {
    m_ofn.hwndOwner = parent ? parent->GetSafeHwnd() : nullptr;
    m_ofn.Flags = flags;
    m_ofn.lpstrFile = mFileName;
    m_ofn.nMaxFile = sizeof mFileName;
    if (defaultExtension) {
        mDefExt = defaultExtension;
        m_ofn.lpstrDefExt = mDefExt.c_str();
    }
    if (fileName) {
        std::strncpy(mFileName, fileName, sizeof mFileName - 1);
        mFileName[sizeof mFileName - 1] = '\0';
    }
    if (filter) {
        mFilter = filter;
        // "Text|*.txt|" becomes Text, NUL, *.txt, NUL; the NUL added below then closes the list
        // with the double NUL that lpstrFilter requires.
        for (char& c : mFilter) {
            if (c == '|')
                c = '\0';
        }
        mFilter.push_back('\0');
        m_ofn.lpstrFilter = mFilter.c_str();
    }
}

INT_PTR CFileDialog::DoModal() {
    win::FileDialogRequest request;
    request.open = mOpen;
    request.flags = m_ofn.Flags;
    request.bufferSize = m_ofn.nMaxFile;
    if (m_ofn.lpstrDefExt)
        request.extension = m_ofn.lpstrDefExt;
    if (m_ofn.lpstrTitle)
        request.title = m_ofn.lpstrTitle;
    if (m_ofn.lpstrFilter) {
        // The first pair: description, NUL, pattern, NUL.
        request.filter = m_ofn.lpstrFilter;
        request.pattern = m_ofn.lpstrFilter + request.filter.size() + 1;
    }
    if (m_ofn.lpstrFile && m_ofn.nMaxFile > 0)
        request.initialPath.assign(m_ofn.lpstrFile, strnlen(m_ofn.lpstrFile, m_ofn.nMaxFile));
    std::string chosen;
    if (!win::askFileDialog(request, chosen) || chosen.empty())
        return IDCANCEL;
    // Only a dot within the file name counts as an extension: "C:\dir.x\a" with default "txt" has
    // its name at 9, finds no dot from there and becomes "C:\dir.x\a.txt".
    std::size_t nameStart = chosen.find_last_of("\\/");
    nameStart = nameStart == std::string::npos ? 0 : nameStart + 1;
    if (!request.extension.empty() && chosen.find('.', nameStart) == std::string::npos)
        chosen += "." + request.extension;
    // A path that doesn't fit with its NUL counts as cancelled, and the buffer keeps its old
    // content.
    if (!m_ofn.lpstrFile || chosen.size() + 1 > m_ofn.nMaxFile)
        return IDCANCEL;
    std::memcpy(m_ofn.lpstrFile, chosen.c_str(), chosen.size() + 1);
    m_ofn.nFileOffset = static_cast<WORD>(nameStart);
    std::size_t dot = chosen.find_last_of('.');
    m_ofn.nFileExtension =
        static_cast<WORD>(dot != std::string::npos && dot >= nameStart ? dot + 1 : chosen.size());
    return IDOK;
}

CString CFileDialog::GetPathName() const {
    if (!m_ofn.lpstrFile || m_ofn.nMaxFile == 0)
        return CString();
    return CString(m_ofn.lpstrFile, static_cast<int>(strnlen(m_ofn.lpstrFile, m_ofn.nMaxFile)));
}

CString CFileDialog::GetFileName() const {
    std::string path = GetPathName().GetString();
    std::size_t slash = path.find_last_of("\\/");
    return CString(slash == std::string::npos ? path.c_str() : path.c_str() + slash + 1);
}

// Gives the part after the last dot, without the dot: "gz" for "a.tar.gz".
CString CFileDialog::GetFileExt() const {
    std::string name = GetFileName().GetString();
    std::size_t dot = name.find_last_of('.');
    return CString(dot == std::string::npos ? "" : name.c_str() + dot + 1);
}
