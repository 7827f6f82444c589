#pragma once
// CButtonST: a push button that shows an icon or a bitmap instead of (or beside) its
// caption, flat or raised, with a tooltip. It is a CButton: dialogs subclass their
// template's button with it (SubclassDlgItem) and clicks arrive as BN_CLICKED as usual.
// The look is kept as state that a renderer draws and tests read (state()).
//
// Icons are given by resource id (loaded at once from the first module of the resource
// chain that holds the icon, the current resource module first; that module is kept)
// or by handle. Pictures given to the button belong to it from then on: it destroys
// its icons and deletes its bitmaps when they are replaced and when it is destroyed.
#include "win/button.h"
#include "win/cstring.h"

#define BTNST_OK 0
#define BTNST_INVALIDINDEX 1
#define BTNST_INVALIDRESOURCE 2

class CButtonST : public CButton {
public:
    // The colour slots of OffsetColor and SetColor.
    // Where the picture goes beside the caption (SetAlign).
    enum { ST_ALIGN_HORIZ = 0, ST_ALIGN_VERT = 1, ST_ALIGN_HORIZ_RIGHT = 2 };

    enum {
        BTNST_COLOR_BK_IN = 0,
        BTNST_COLOR_FG_IN,
        BTNST_COLOR_BK_OUT,
        BTNST_COLOR_FG_OUT,
        BTNST_COLOR_BK_FOCUS,
        BTNST_COLOR_FG_FOCUS,
        BTNST_MAX_COLORS
    };

    struct State {
        bool flat = true;
        bool flatFocus = false;
        bool border = true;
        bool transparent = false;
        // Draw the picture in its colours while the button is disabled (not greyed).
        bool colorWhenDisabled = false;
        CString tooltip;
        bool tooltipActive = false;
        int iconIn = 0, iconOut = 0; // resource ids, 0 for none
        HINSTANCE iconModule = nullptr;
        // The icons shown: loaded from iconIn and iconOut, or given by handle.
        HICON iconHandleIn = nullptr, iconHandleOut = nullptr;
        HBITMAP bitmapIn = nullptr, bitmapOut = nullptr;
        COLORREF transparentIn = 0, transparentOut = 0;
        COLORREF colors[BTNST_MAX_COLORS] = {};
        int align = ST_ALIGN_HORIZ;
        int repaints = 0; // how often a change asked for a repaint
    };

    CButtonST();
    ~CButtonST() override;

    const State& state() const { return state_; }

    void SetFlat(BOOL flat = TRUE, BOOL repaint = TRUE);
    void DrawFlatFocus(BOOL draw, BOOL repaint = FALSE);
    void DrawBorder(BOOL draw = TRUE, BOOL repaint = TRUE);
    void DrawTransparent(BOOL repaint = FALSE);
    void DrawDisabledInColor(BOOL inColor = TRUE);

    // The tooltip shows the text; activate switches it on.
    void SetTooltipText(LPCTSTR text, BOOL activate = TRUE);
    void ActivateTooltip(BOOL active = TRUE);

    // Icon resources of the current resource chain: shown normally (in) and while the
    // mouse is over the button (out; 0 shows the first one). Replaces any pictures.
    // BTNST_INVALIDRESOURCE when an icon named is in no module (the button then shows
    // what did load).
    DWORD SetIcon(int iconIn, int iconOut = 0);
    // The button takes the icons over; the same handle given again survives.
    DWORD SetIcon(HICON iconIn, HICON iconOut = nullptr);
    // Bitmaps with the colour drawn as transparent; the button takes them over.
    // Replaces any icons.
    DWORD SetBitmaps(HBITMAP bitmapIn, COLORREF transparentIn, HBITMAP bitmapOut = nullptr,
                     COLORREF transparentOut = 0);

    // One of the ST_ALIGN values; BTNST_INVALIDINDEX (nothing changed) for another.
    DWORD SetAlign(BYTE align, BOOL repaint = TRUE);

    DWORD SetColor(BYTE index, COLORREF color, BOOL repaint = TRUE);
    DWORD GetColor(BYTE index, COLORREF* color) const;
    // Adds offset to each channel of the slot's colour, held to 0..255.
    DWORD OffsetColor(BYTE index, short offset, BOOL repaint = TRUE);

private:
    void repaint(BOOL yes);
    // Deletes the bitmaps and destroys the icons held (but the two named) and forgets
    // every picture.
    void dropPictures(HANDLE keep = nullptr, HANDLE keepToo = nullptr);
    State state_;
};
