#pragma once
// Helpers of the designer's tests: a library folder of its own for one test (the
// settings are restored when it ends), BMP files made from pixels, and a host dialog
// that hands its painting, mouse and Tab key to a template as the designer and the
// macro pages do.
#include <string>
#include <vector>

#include "designer/dlg_designer_data.h"
#include "win/afxwin.h"
#include "win/gdi.h"

namespace designer_test {

class TempLibrary {
public:
    TempLibrary();
    ~TempLibrary();
    TempLibrary(const TempLibrary&) = delete;
    TempLibrary& operator=(const TempLibrary&) = delete;

    // The template root in module form, with its trailing backslash.
    std::string root() const;
    // A file below the template root ("Sub/Name.txt").
    void write(const std::string& relative, const std::string& bytes) const;
    std::string read(const std::string& relative) const;
    bool exists(const std::string& relative) const;
    const std::string& native() const { return mNative; }

private:
    std::string mNative;
    std::string mOldLibrary;
};

// The bytes of a 24-bit BMP file of these pixels.
std::string bmpBytes(const win::BitmapPixels& pixels);

constexpr UINT kHostDialog = 9851;

// A host of 300 by 200 dialog units with no controls of its own.
class HostDialog : public CDialog {
public:
    HostDialog();
    Qnd_DlgDesignerData data;
    std::vector<Qnd_TabMsgHandle> tabResults;

    BOOL PreTranslateMessage(MSG* msg) override;
    BOOL OnEraseBkgnd(CDC* dc);
    void OnLButtonDown(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()
};

} // namespace designer_test
