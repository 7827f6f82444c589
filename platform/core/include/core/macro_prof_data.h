#pragma once
// The placement of one profile element of a macro, or the merged placement of a whole
// profile group. In a merged record a text field whose value differs between the
// profiles of the group holds the mixed-values marker (core/macro_mixed_marker.h).
#include "acad/ge_vector2d.h"
#include "acad/object_id.h"
#include "core/prof_offset_type.h"
#include "core/qnd_string.h"

class MacroProfData {
public:
    MacroProfData();
    MacroProfData(const MacroProfData& other);
    MacroProfData& operator=(const MacroProfData& other);
    virtual ~MacroProfData();

    void clearDlgReferences();
    // True when one of the five control references is ref (ref 0 matches nothing).
    bool hasCtrlRef(int ref) const;
    bool operator==(const MacroProfData& other) const = default;

    // The profile element this record describes; null in a merged group record.
    AcDbObjectId profileId;
    Qnd_String groupName;
    Qnd_String sectionName;   // a name ending in ".dwg" is a drawing-based section
    bool offsetUnset = false; // the offset stands for none of the offset types
    Qnd_ProfOffsetType offsetType = Qnd_ProfOffsetType(0);
    double xOffset = 0.0;
    double yOffset = 0.0;
    int segmentPlacement = 0; // 0 or 1: placed on one segment of the polyline
    int segmentNumber = 0;
    bool sectionPointSet = false;
    AcGeVector2d sectionPoint;
    Qnd_String rotation; // degrees as text
    int optionState = 0; // three-state
    // Empty: the world coordinate system; "xp", "yp" or "zp": an axis of the coordinate
    // system in basePlaneObject; otherwise the text of a picked plane.
    Qnd_String basePlane;
    AcDbObjectId basePlaneObject;
    int morphState = 0; // not 0: a morphed profile
    Qnd_String endSectionName;
    Qnd_String morphValue1;
    Qnd_String morphValue2;
    int morphOption = 0;
    // Control references of the section combo (template kind 13), the profile button
    // (14), the offset combo (15), the rotation combo (16) and the advanced button (17).
    int sectionComboControl = 0;
    int profileButtonControl = 0;
    int offsetComboControl = 0;
    int rotationComboControl = 0;
    int advancedButtonControl = 0;
};
