#pragma once
// CBitmapPickerCombo: a drop-down list whose entries each show a picture beside their
// name, as choices that are told apart by their look (cut types) are offered. Entries
// keep the order in which they are added, so an entry's index is its meaning.
#include "core/qnd_string_array.h"
#include "win/combo_box.h"
#include "win/gdi.h"

#include <vector>

class CBitmapPickerCombo : public CComboBox {
public:
    CBitmapPickerCombo() = default;
    CBitmapPickerCombo(const CBitmapPickerCombo&) = delete;
    CBitmapPickerCombo& operator=(const CBitmapPickerCombo&) = delete;
    ~CBitmapPickerCombo() override;

    // One entry per name, in order, with the bitmap file of the same index (a module
    // path); an entry whose picture is missing or does not load keeps its place with no
    // picture, so that the entries after it do not shift. The number of entries added.
    int AddAllImages(const Qnd_StringArray& files, const Qnd_StringArray& names);
    // Null for an entry without picture or an index outside the list.
    HBITMAP GetImage(int index) const;

private:
    std::vector<HBITMAP> mImages;
};
