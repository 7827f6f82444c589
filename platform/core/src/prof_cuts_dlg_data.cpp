/*
 * Lists, previews and removes the cuts of a profile. The previews are in one list shared by all
 * dialog data objects, and each is known by profile id and cut name, so it stays valid when
 * removing a cut shifts the indexes. The dialog's methods log an editor event when they add or
 * remove a preview. Cut indexes are checked against the profile as opened in the same call.
 */
#include "core/prof_cuts_dlg_data.h"

#include "acad/editor_view.h"
#include "core/db_profile.h"

#include <algorithm>

namespace {

std::vector<Qnd_CutPreview>& previews() {
    static std::vector<Qnd_CutPreview> drawn;
    return drawn;
}

std::string previewEvent(const char* what, const Qnd_CutPreview& preview) {
    return std::string(what) + " " + std::to_string(preview.profile.asOldId()) + " " +
           preview.cut.str();
}

Qnd_DbProfile* openProfile(AcTransaction* transaction, AcDbObjectId id, AcDb::OpenMode mode) {
    AcDbObject* object = nullptr;
    // Opened for reading first even when writing is asked for, so that an object of another kind
    // is not opened for writing.
    if (!transaction || transaction->getObject(object, id, AcDb::kForRead) != Acad::eOk ||
        !dynamic_cast<Qnd_DbProfile*>(object))
        return nullptr;
    if (mode == AcDb::kForWrite && transaction->getObject(object, id, AcDb::kForWrite) != Acad::eOk)
        return nullptr;
    return static_cast<Qnd_DbProfile*>(object);
}

// at is usable only when the result is true; otherwise it ends at the size of the list.
bool findPreview(const Qnd_CutPreview& preview, std::size_t& at) {
    for (at = 0; at < previews().size(); ++at)
        if (previews()[at].profile == preview.profile && previews()[at].cut == preview.cut)
            return true;
    return false;
}

} // namespace

void DlgProfCutsData::getCutDescs(Qnd_StringArray& texts) const {
    texts = Qnd_StringArray();
    const Qnd_DbProfile* profile = openProfile(transaction, profileId, AcDb::kForRead);
    if (!profile)
        return;
    for (const Qnd_ProfCut& cut : profile->cuts)
        texts.append(cut.name + " (type " + Qnd_String(cut.type) + ")");
}

bool DlgProfCutsData::drawCutPreview(int index) {
    const Qnd_DbProfile* profile = openProfile(transaction, profileId, AcDb::kForRead);
    if (!profile || index < 0 || index >= (int)profile->cuts.size())
        return false;
    const Qnd_CutPreview preview{profileId, profile->cuts[(std::size_t)index].name};
    std::size_t at = 0;
    // Asking again for a preview already drawn succeeds without a second entry or event.
    if (!findPreview(preview, at)) {
        previews().push_back(preview);
        acad::logEditorEvent(previewEvent("preview", preview));
    }
    return true;
}

bool DlgProfCutsData::removeCutPreview(int index) {
    const Qnd_DbProfile* profile = openProfile(transaction, profileId, AcDb::kForRead);
    if (!profile || index < 0 || index >= (int)profile->cuts.size())
        return false;
    const Qnd_CutPreview preview{profileId, profile->cuts[(std::size_t)index].name};
    std::size_t at = 0;
    if (!findPreview(preview, at))
        return false;
    previews().erase(previews().begin() + (std::ptrdiff_t)at);
    acad::logEditorEvent(previewEvent("unpreview", preview));
    return true;
}

bool DlgProfCutsData::removeAllCutPreviews() {
    // Takes the previews of every profile, not just this one, newest first. The event is logged
    // before pop_back because it reads the entry.
    while (!previews().empty()) {
        acad::logEditorEvent(previewEvent("unpreview", previews().back()));
        previews().pop_back();
    }
    return true;
}

bool DlgProfCutsData::removeCut(int index) {
    Qnd_DbProfile* profile = openProfile(transaction, profileId, AcDb::kForWrite);
    if (!profile || index < 0 || index >= (int)profile->cuts.size())
        return false;
    // Must come before the erase: the preview is found through the cut's name at index, and
    // afterwards that index would give the next cut. A false result only means that no preview was
    // drawn.
    removeCutPreview(index);
    profile->cuts.erase(profile->cuts.begin() + index);
    return true;
}

bool DlgProfCutsData::selectOtherProf() {
    AcDbObjectId picked;
    if (!acad::pickEntity("Select a profile:", picked))
        return false;
    // A picked object that does not open as a profile leaves the current profileId in place.
    if (!openProfile(transaction, picked, AcDb::kForRead))
        return false;
    profileId = picked;
    return true;
}

namespace qnd {

const std::vector<Qnd_CutPreview>& cutPreviews() {
    return previews();
}

// Logs no events, unlike removeAllCutPreviews.
void clearCutPreviews() {
    previews().clear();
}

} // namespace qnd
