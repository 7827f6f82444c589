#pragma once
// SectionGroupArray: the section groups of the library, each with an id that stays
// with it (section types name their group by it), an enabled flag, an image and its
// name in each library language (column order of MacroLangs::GetAllLanguages). Indexes
// are positions 0 .. length() - 1; an index outside them is refused and changes nothing.
// A plain value.
#include "acad/ac_array.h"
#include "core/qnd_string_array.h"

#include <vector>

class SectionGroupArray {
public:
    SectionGroupArray() = default;
    SectionGroupArray(const SectionGroupArray& other) = default;
    SectionGroupArray& operator=(const SectionGroupArray& other) = default;
    virtual ~SectionGroupArray() = default;

    int length() const { return int(mGroups.size()); }
    // The name in the user-interface language (the first name when there is none for
    // it); empty for a bad index.
    Qnd_String getName(int index) const;
    long getId(int index) const;
    bool getEnabled(int index) const;
    Qnd_String getImage(int index) const;
    Qnd_StringArray getLangs(int index) const;
    bool setEnabled(int index, bool enabled);
    bool setImage(int index, const char* image);
    bool setLangs(int index, const Qnd_StringArray& names);
    // A group with the given id (a new one for -1: one above every id in use), appended;
    // its position.
    int append(const Qnd_StringArray& names, bool enabled, const Qnd_String& image, long id = -1);
    // A new enabled group without image, named "New group" (text 758) in every language,
    // appended; its position.
    int appendNewGrp();
    bool removeAt(int index);
    // Every group's name and id, in group order.
    void namesOfAllGroups(Qnd_StringArray& names, AcArray<long>& ids) const;

private:
    struct Group {
        long id = 0;
        bool enabled = true;
        Qnd_String image;
        Qnd_StringArray names;
    };
    bool valid(int index) const { return index >= 0 && index < length(); }
    std::vector<Group> mGroups;
};
