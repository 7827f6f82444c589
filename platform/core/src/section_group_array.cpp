/*
 * Keeps a list of section groups, each with an id, an enabled flag, an image and names by
 * language. Callers address groups by position; a bad position gives an empty value, false or -1.
 * Removing a group shifts the positions behind it, while the ids stay, so an id is the steadier
 * reference.
 */
#include "core/section_group_array.h"

#include "core/macro_langs.h"
#include "core/section_type.h"

Qnd_String SectionGroupArray::getName(int index) const {
    if (!valid(index) || mGroups[index].names.isEmpty())
        return Qnd_String();
    const Qnd_StringArray& names = mGroups[index].names;
    const int language = currentLanguageIndex();
    // A group with no entry for the current language falls back to its first name.
    return language < names.length() ? names[language] : names[0];
}

long SectionGroupArray::getId(int index) const {
    return valid(index) ? mGroups[index].id : -1;
}

bool SectionGroupArray::getEnabled(int index) const {
    return valid(index) && mGroups[index].enabled;
}

Qnd_String SectionGroupArray::getImage(int index) const {
    return valid(index) ? mGroups[index].image : Qnd_String();
}

Qnd_StringArray SectionGroupArray::getLangs(int index) const {
    return valid(index) ? mGroups[index].names : Qnd_StringArray();
}

bool SectionGroupArray::setEnabled(int index, bool enabled) {
    if (!valid(index))
        return false;
    mGroups[index].enabled = enabled;
    return true;
}

bool SectionGroupArray::setImage(int index, const char* image) {
    if (!valid(index))
        return false;
    // A null image is stored as an empty one.
    mGroups[index].image = image ? image : "";
    return true;
}

bool SectionGroupArray::setLangs(int index, const Qnd_StringArray& names) {
    if (!valid(index))
        return false;
    mGroups[index].names = names;
    return true;
}

int SectionGroupArray::append(const Qnd_StringArray& names, bool enabled, const Qnd_String& image,
                              long id) {
    // A negative id asks for a new one, one above the highest held: ids 0, 4 and 2 give 5, and an
    // empty list gives 0. Other ids are stored as given.
    if (id < 0) {
        id = 0;
        for (const Group& group : mGroups)
            id = group.id >= id ? group.id + 1 : id;
    }
    mGroups.push_back(Group{id, enabled, image, names});
    return length() - 1;
}

int SectionGroupArray::appendNewGrp() {
    Qnd_StringArray names;
    dialStringAllLangs(758, names);
    return append(names, true, Qnd_String());
}

bool SectionGroupArray::removeAt(int index) {
    if (!valid(index))
        return false;
    mGroups.erase(mGroups.begin() + index);
    return true;
}

void SectionGroupArray::namesOfAllGroups(Qnd_StringArray& names, AcArray<long>& ids) const {
    // Both lists are emptied and refilled together, so entry i of each belongs to group i.
    names = Qnd_StringArray();
    ids.setLogicalLength(0);
    for (int i = 0; i < length(); ++i) {
        names.append(getName(i));
        ids.append(mGroups[i].id);
    }
}
