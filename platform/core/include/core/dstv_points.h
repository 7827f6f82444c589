#pragma once
// DlgDstvPoints: the groups of DSTV weld point definitions. Each group is a file
// <name>.dat in the library folder's "DSTV Points\" folder; the name of the standard
// group's file is kept on the one line of "Standard.cfg" in the same folder, so that
// it travels with the groups.
//
// A group file is empty (a group without points) or starts with the line
// "DSTVPOINTS<TAB>1", followed by one line per point of thirteen tab-separated fields:
// name, by extent (0/1), side 1, side 2, by intersection (0/1), middle (0/1), start
// direction, view plate, mark plate, minimum distance, full hole (0/1), thickness
// based (0/1), hole size. Sides are 0 to 3, plates 0 to 4. A file with another first
// line, a line of another form or a value out of range does not read.
#include "core/dstv_point_info.h"
#include "core/qnd_array.h"
#include "core/qnd_string_array.h"

class DlgDstvPoints {
public:
    // The folder of the group files, with a trailing backslash.
    Qnd_String getDstvPointsFolder() const;
    // The group names (file names without ".dat"), sorted ignoring case; false when the
    // folder cannot be read (no names then).
    bool getAllDstvPointsFiles(Qnd_StringArray& names) const;
    // The standard group's file name ("Main.dat"); empty when none was chosen.
    Qnd_String getStandardDstvPointsFile() const;
    // Makes the group the standard one; false when it cannot be written.
    bool setStandardDstvPointsFile(const Qnd_String& name) const;
    // The group's points; false (points emptied) when the file is missing or does not
    // read.
    bool readFromFile(const Qnd_String& name, Qnd_Array<Qnd_DstvPointInfo>& points) const;
    bool writeToFile(const Qnd_String& name, const Qnd_Array<Qnd_DstvPointInfo>& points) const;
};
