// MacroData::changeView: the view buttons of the macro dialog turn the editor's view;
// closing the dialog brings back the view the user had.
#include "acad/editor_view.h"
#include "core/macro_data.h"

#include <vector>

namespace {

const char* directionName(Qnd_ViewDirection view) {
    switch (view) {
    case kQndViewTop:
        return "top";
    case kQndViewSide:
        return "side";
    case kQndView3D:
        return "3d";
    default:
        return nullptr;
    }
}

} // namespace

bool MacroData::changeView(const Qnd_String& tabName, Qnd_ViewDirection view) {
    if (view == kQndViewUser) {
        acad::restoreUserView();
        return true;
    }
    const char* direction = directionName(view);
    int index = 0;
    if (!direction || !findTab(tabName, index))
        return false;
    std::vector<AcDbObjectId> objects;
    for (int i = 0; i < tabs[index].profData.length(); ++i) {
        if (!tabs[index].profData[i].profileId.isNull())
            objects.push_back(tabs[index].profData[i].profileId);
    }
    if (objects.empty()) {
        for (AcDbObjectId id : macroIds)
            objects.push_back(id);
    }
    acad::setViewDirection(direction, objects);
    return true;
}
