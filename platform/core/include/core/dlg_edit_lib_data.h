#pragma once
// DlgEditLibData: the section library as its editor edits it: the groups and types of
// sections, and the lists of files that the editor offers. A plain value, copied into
// the editor and back when the user confirms.
#include "core/qnd_array.h"
#include "core/qnd_string_array.h"
#include "core/section_group_array.h"
#include "core/section_type.h"

class DlgEditLibData {
public:
    DlgEditLibData();
    DlgEditLibData(const DlgEditLibData& other) = default;
    DlgEditLibData& operator=(const DlgEditLibData& other) = default;
    virtual ~DlgEditLibData() = default;

    // Fills the three lists from the folders, each sorted ignoring case:
    //   drawingNames  the template drawings of the library's "prof\" ("Gusset.dwg")
    //   tableNames    the value tables there, without ".pr" ("HEA")
    //   imageNames    the bitmaps of the installation folder's "icons\", without
    //                 ".bmp" ("ProfSectionI-big")
    // A folder that cannot be read leaves its list empty.
    void GetAvailableFiles();

    Qnd_StringArray drawingNames;
    Qnd_StringArray tableNames;
    Qnd_StringArray imageNames;
    SectionGroupArray groups;
    Qnd_Array<SectionType> types;
};
