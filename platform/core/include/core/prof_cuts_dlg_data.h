#pragma once
// The cuts of a profile of the drawing, as the profile cuts dialog shows them: one
// description per cut, a preview of a cut drawn in the drawing, removing a cut, and
// picking another profile. Previews belong to the drawing's view, not to the record:
// they stay drawn until removed, whichever copy of the record drew them.
#include "acad/object_id.h"
#include "acad/transaction.h"
#include "core/qnd_string_array.h"

#include <vector>

struct Qnd_CutPreview {
    AcDbObjectId profile;
    Qnd_String cut; // the cut's name
};

class DlgProfCutsData {
public:
    // The descriptions of the profile's cuts, in cut order ("Notch (type 1)"); none for
    // a profile that cannot be opened.
    void getCutDescs(Qnd_StringArray& texts) const;
    // Draws the cut's preview (once, however often asked); false for no such cut.
    bool drawCutPreview(int index);
    bool removeCutPreview(int index);
    // Removes every preview drawn.
    bool removeAllCutPreviews();
    // Removes the cut from the profile, and its preview; false for no such cut.
    bool removeCut(int index);
    // Lets the user pick a profile in the drawing; true when one was picked, which the
    // record then shows. A cancelled pick, or one of an object that is no profile,
    // keeps the profile.
    bool selectOtherProf();

    AcTransaction* transaction = nullptr;
    AcDbObjectId profileId;
};

namespace qnd {

// The previews drawn in the drawing, in the order drawn.
const std::vector<Qnd_CutPreview>& cutPreviews();
void clearCutPreviews();

} // namespace qnd
