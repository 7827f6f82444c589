/*
 * Holds a dialog template as a list of controls whose edges are fractions of the picture size,
 * reads and writes that list as a property file, and looks controls up by index, id, type or
 * contents. Reading appends the controls one by one, and appending hands out ids between firstId
 * and lastId, so that range has to be set before a file is read. Saving first takes the rectangles
 * back from the live windows, then writes the list and brings the picture along to a new name. The
 * pixel getters and setters convert through the current picture size.
 */
#include "designer/dlg_designer_data.h"

#include <cmath>
#include <set>
#include <vector>

#include "core/file_system.h"
#include "core/path_names.h"
#include "core/properties_list.h"
#include "designer/control_rect.h"
#include "designer/control_tracker.h"
#include "designer/template_file.h"
#include "win/icon.h"

Qnd_DlgDesignerData::Qnd_DlgDesignerData() = default;

Qnd_DlgDesignerData::Qnd_DlgDesignerData(const Qnd_DlgDesignerData&) : Qnd_DlgDesignerData() {}

// Assignment leaves the target as it is, with its own controls, windows and picture; it does not
// empty it.
Qnd_DlgDesignerData& Qnd_DlgDesignerData::operator=(const Qnd_DlgDesignerData&) {
    return *this;
}

Qnd_DlgDesignerData::~Qnd_DlgDesignerData() {
    // The windows go first: removeAllDrawnCtrls still needs the tracker to forget the records, and
    // the buttons may still show flexIcon.
    removeAllDrawnCtrls();
    if (flexIcon)
        DestroyIcon(flexIcon);
    flexIcon = nullptr;
    delete tracker;
    freePicture();
}

// The size drops to 0 together with the bitmaps, so that pixelsToFactor returns 0 and the edge
// setters leave the controls alone once there is no picture.
void Qnd_DlgDesignerData::freePicture() {
    image.DeleteObject();
    imageMask.DeleteObject();
    imageWidth = 0;
    imageHeight = 0;
}

bool Qnd_DlgDesignerData::getNameFromFile(const Qnd_String& path, Qnd_String& nameOut) const {
    return templateNameOfPath(path, nameOut);
}

bool Qnd_DlgDesignerData::readFromFile(const Qnd_String& pathIn, bool withPicture) {
    // The file is read where its name points, as the system resolves "." and "..".
    const Qnd_String path = normaliseTemplatePath(pathIn);
    if (!qnd::fileExists(path))
        return false;
    Qnd_String newName;
    Qnd_PropertiesList list;
    // A file that cannot be read (a folder, a locked file) keeps the template open
    // before, as a missing one does: it is no empty template.
    if (!getNameFromFile(path, newName) || !list.readFromFile(path))
        return false;
    name = newName;
    int count = 0;
    list.getInt("nrOfControls", count);
    // A count of -3 becomes 0 and one of 5000 becomes 1000, so a damaged file cannot make the loop
    // run on.
    count = std::max(0, std::min(count, kMaxTemplateControls));
    // The old controls must be gone before the first append, or their ids would still count as
    // held.
    controls.setLogicalLength(0);
    for (int i = 0; i < count; ++i) {
        Qnd_DesignerControl control;
        control.getFromPropList(list, i);
        append(control);
    }
    if (withPicture) {
        Qnd_String picture = path;
        changeExtension(picture, "bmp");
        // A template without a picture must not show the one opened before.
        if (qnd::fileExists(picture))
            attachBitmap(picture);
        else
            freePicture();
    }
    return true;
}

void Qnd_DlgDesignerData::writeToFile(const Qnd_String& pathIn) {
    const Qnd_String path = normaliseTemplatePath(pathIn);
    // The old name is kept because it is needed below to find the picture that belongs to the
    // template so far.
    const Qnd_String oldName = name;
    Qnd_String newName;
    if (!getNameFromFile(path, newName))
        return;
    name = newName;
    Qnd_String picture = path;
    changeExtension(picture, "bmp");
    const Qnd_String oldPicture = getDesignerRootFolder() + oldName + ".bmp";
    // Saving under a new name copies the picture there; the comparison keeps a save under the same
    // name from copying the file onto itself.
    if (!oldName.isEmpty() && oldPicture.compare(picture, false) != 0)
        qnd::copyFile(oldPicture, picture, false);
    // Controls may have been moved since they were drawn, so their fractions are refreshed here.
    // Where the windows cannot be read, the stored fractions are written.
    getSizeFromAllControls();
    Qnd_PropertiesList list;
    list.setInt("nrOfControls", controls.length());
    for (int i = 0; i < controls.length(); ++i)
        controls[i].setToPropList(list, i);
    list.writeToFile(path);
}

int Qnd_DlgDesignerData::append(Qnd_DesignerControl& control) {
    // A control beyond a full range is kept with id 0, so that a template read and
    // saved again loses none of its controls.
    std::set<int> held;
    for (int i = 0; i < controls.length(); ++i)
        held.insert(controls[i].id);
    // The wide type lets the candidate step past lastId without overflow. With a range of 100 to
    // 102 and ids 100 and 102 held, the loop stops at 101; with all three held it ends at 103 and
    // the id becomes 0.
    long long candidate = firstId;
    while (candidate <= lastId && held.count(static_cast<int>(candidate)))
        ++candidate;
    const int id = candidate <= lastId ? static_cast<int>(candidate) : 0;
    control.id = id;
    controls.append(control);
    return id;
}

const Qnd_DesignerControl* Qnd_DlgDesignerData::getControl(int index) const {
    return index >= 0 && index < controls.length() ? &controls[index] : nullptr;
}

Qnd_DesignerControl* Qnd_DlgDesignerData::getControlWrite(int index) {
    return index >= 0 && index < controls.length() ? &controls[index] : nullptr;
}

// Id 0 is refused because several controls may share it. On a miss the index keeps the value it
// had.
bool Qnd_DlgDesignerData::findCtrlFromResource(int id, int& index) const {
    if (id < 1)
        return false;
    for (int i = 0; i < controls.length(); ++i)
        if (controls[i].id == id) {
            index = i;
            return true;
        }
    return false;
}

Qnd_DesignerControl* Qnd_DlgDesignerData::getControlFromRes(int id) {
    int index = -1;
    return findCtrlFromResource(id, index) ? &controls[index] : nullptr;
}

bool Qnd_DlgDesignerData::getDynControlType(int id, Qnd_ControlType& type) const {
    int index = -1;
    if (!findCtrlFromResource(id, index))
        return false;
    type = controls[index].type;
    return true;
}

bool Qnd_DlgDesignerData::isTypeBoltCount(int id) const {
    Qnd_ControlType type;
    // The type has no value until getDynControlType succeeds, so the order of this condition
    // matters.
    return getDynControlType(id, type) && (type == 4 || type == 5);
}

bool Qnd_DlgDesignerData::findEditCtrlWithContents(const Qnd_String& text, int& index) const {
    for (int i = 0; i < controls.length(); ++i)
        if ((controls[i].type == QndCtrlValueEdit || controls[i].type == QndCtrlValueCombo) &&
            controls[i].contents.equal(text, false)) {
            index = i;
            return true;
        }
    return false;
}

// Takes the control out of the model only. Its window stays in drawnCtrls, and while the two lists
// differ in length getSizeFromControl reads no positions.
void Qnd_DlgDesignerData::removeControl(int index) {
    if (index >= 0 && index < controls.length())
        controls.removeAt(index);
}

// Lists the value edits but not the value combos, which findEditCtrlWithContents does search.
// Repeated names stay in the list.
void Qnd_DlgDesignerData::getAllCtrlNames(Qnd_StringArray& names) const {
    names.setLogicalLength(0);
    for (int i = 0; i < controls.length(); ++i)
        if (controls[i].type == QndCtrlValueEdit)
            names.append(controls[i].contents);
}

// Reports 0 by 0 until initialize has run, even if a picture is loaded.
void Qnd_DlgDesignerData::getImageSize(int& width, int& height) const {
    width = initialized ? imageWidth : 0;
    height = initialized ? imageHeight : 0;
}

// In a picture 400 pixels wide, 100 pixels give 0.25, and factorToPixels turns 0.25 back into 100.
double Qnd_DlgDesignerData::pixelsToFactor(bool horizontal, double pixels) const {
    const int size = horizontal ? imageWidth : imageHeight;
    return size > 0 ? pixels / size : 0.0;
}

double Qnd_DlgDesignerData::factorToPixels(bool horizontal, double fraction) const {
    return fraction * (horizontal ? imageWidth : imageHeight);
}

double Qnd_DlgDesignerData::getTopLeftX(const Qnd_DesignerControl& c) const {
    return factorToPixels(true, c.topLeftX);
}
double Qnd_DlgDesignerData::getTopLeftY(const Qnd_DesignerControl& c) const {
    return factorToPixels(false, c.topLeftY);
}
double Qnd_DlgDesignerData::getBottomRightX(const Qnd_DesignerControl& c) const {
    return factorToPixels(true, c.bottomRightX);
}
double Qnd_DlgDesignerData::getBottomRightY(const Qnd_DesignerControl& c) const {
    return factorToPixels(false, c.bottomRightY);
}

// Without a picture there is no scale to turn pixels into a fraction: the control
// keeps what it has.
#define QND_SET_EDGE(Name, field, horizontal)                                                      \
    void Qnd_DlgDesignerData::Name(Qnd_DesignerControl& c, double pixels) const {                  \
        if ((horizontal ? imageWidth : imageHeight) > 0)                                           \
            c.field = pixelsToFactor(horizontal, pixels);                                          \
    }
QND_SET_EDGE(setTopLeftX, topLeftX, true)
QND_SET_EDGE(setTopLeftY, topLeftY, false)
QND_SET_EDGE(setBottomRightX, bottomRightX, true)
QND_SET_EDGE(setBottomRightY, bottomRightY, false)
#undef QND_SET_EDGE

double Qnd_DlgDesignerData::getWidth(const Qnd_DesignerControl& c) const {
    return getBottomRightX(c) - getTopLeftX(c);
}

double Qnd_DlgDesignerData::getHeight(const Qnd_DesignerControl& c) const {
    return getBottomRightY(c) - getTopLeftY(c);
}

void Qnd_DlgDesignerData::setWidth(Qnd_DesignerControl& c, double pixels) const {
    setBottomRightX(c, getTopLeftX(c) + pixels);
}

// Unlike setWidth, which keeps the left edge and moves the right one, this keeps the bottom edge
// and moves the top: with the bottom at 200, a height of 30 puts the top at 170.
void Qnd_DlgDesignerData::setHeight(Qnd_DesignerControl& c, double pixels) const {
    setTopLeftY(c, getBottomRightY(c) - pixels);
}
