#pragma once
// CImageListCtrl: a list view of pictures as thumbnails with captions. The owner sets
// the picture files, their captions and the thumbnail size, then draws. A thumbnail
// size with a side of 0 (a picture that could not be measured) draws the captions
// without pictures, so the pictures can still be chosen.
#include "core/qnd_string_array.h"
#include "win/list_view.h"

// How the list shows its pictures.
struct ImageListData {
    // Space between two thumbnails, in pixels.
    int spacing = 8;
    COLORREF background = RGB(255, 255, 255);
};

class CImageListCtrl : public CListCtrl {
public:
    // Takes the options (the defaults for null); false when the control has no window.
    bool Initialize(ImageListData* data);
    // Replaces the items with one per picture file, in order.
    void DrawThumbnails();
    // The selected picture's name: its file name without folder and extension; empty
    // when none is selected.
    Qnd_String GetSelectionName() const;
    const ImageListData& options() const { return mData; }

    Qnd_StringArray m_files;
    Qnd_StringArray m_captions; // parallel to m_files; a missing caption is the name
    int m_thumbWidth = 0;
    int m_thumbHeight = 0;

private:
    ImageListData mData;
    CImageList mImages;
};
