/*
 * Builds the sample records that tests copy, compare and search, with fixed values so that two
 * calls give equal records. Small helpers fill one cell, pattern direction or profile each;
 * makeSampleTab puts them together into a bolt tab, and makeSampleMacroData adds a profile tab and
 * the fields around the tabs. Control references are handed out by hand: positive numbers from
 * 33000 for template controls, negative ones for grid rows and 0 for unbound. The lookup tests
 * name these numbers, so moving one means changing the tests too.
 */
#include "macro_records_support.h"

namespace {

// setFromOldId hands back the id it has set, which allows the call on a temporary.
AcDbObjectId idOf(int n) {
    return AcDbObjectId().setFromOldId(n);
}

Qnd_StringArray texts(std::initializer_list<const char*> items) {
    Qnd_StringArray result;
    for (const char* item : items)
        result.append(item);
    return result;
}

MacroCell cell(int kind, const char* name, const char* value, bool readOnly, int ref) {
    MacroCell c;
    c.kind = kind;
    c.controlRef = ref;
    c.name = name;
    c.readOnly = readOnly;
    c.value = value;
    return c;
}

// The number keeps the two directions of a pattern apart: 1 gives switchState 1 and choice 0, 2
// gives switchState 2 and choice 1. Directions mixed up in a copy or a comparison then show.
MacroPatternDirection direction(int n) {
    MacroPatternDirection d;
    d.switchState = n;
    d.text1 = Qnd_String(10 * n);
    d.rows = texts({"70", "80"});
    d.text2 = "edge";
    d.choice = n - 1;
    d.flag = 1;
    return d;
}

// Id, group, rotation and references are the caller's; the other fields are the same for each
// profile. Merging two profiles of a group therefore meets a difference in the rotation and in no
// other text.
MacroProfData prof(int id, const char* group, const char* rotation, int firstRef) {
    MacroProfData p;
    p.profileId = idOf(id);
    p.groupName = group;
    p.sectionName = "HEA200";
    p.offsetUnset = true;
    p.offsetType = Qnd_ProfOffsetType(4);
    p.xOffset = 1.5;
    p.yOffset = -2.5;
    p.segmentPlacement = 1;
    p.segmentNumber = 3;
    p.sectionPointSet = true;
    p.sectionPoint = AcGeVector2d(4.0, 5.0);
    p.rotation = rotation;
    p.optionState = 2;
    p.basePlane = "xp";
    p.basePlaneObject = idOf(900);
    p.morphState = 1;
    p.endSectionName = "HEA300";
    p.morphValue1 = "10";
    p.morphValue2 = "20";
    p.morphOption = 2;
    // A profile uses five references in a row, so 33010 takes 33010 to 33014 and the next profile
    // can start at 33015. With 0 the fields keep their defaults; without this condition they would
    // become 0, 1, 2, 3 and 4 and look bound.
    if (firstRef != 0) {
        p.sectionComboControl = firstRef;
        p.profileButtonControl = firstRef + 1;
        p.offsetComboControl = firstRef + 2;
        p.rotationComboControl = firstRef + 3;
        p.advancedButtonControl = firstRef + 4;
    }
    return p;
}

} // namespace

MacroTabData makeSampleTab(bool withRefs) {
    // Each reference of the tab goes through here, so the two variants differ in their references
    // alone and can be compared to check the clearing of references.
    auto ref = [&](int value) { return withRefs ? value : 0; };
    MacroTabData tab;
    tab.kind = MacroTabData::kBolt;
    tab.name = "Plate";
    tab.label = "Base plate";
    tab.templateName = "\\lib\\Templates\\plate.dlg";
    tab.hasBlock = true;
    tab.blockName = "Stiffener";
    tab.blockControl = ref(33030);

    tab.cells.append(cell(MacroCell::kNumber, "Length", "200", false, ref(33000)));
    tab.cells.append(cell(MacroCell::kText, "Mark", "P1", true, ref(-1)));
    tab.cells.append(cell(MacroCell::kCheckBox, "Welded", "1", false, ref(33001)));

    MacroPatternProps pattern;
    pattern.valueControl = ref(33002);
    pattern.countControl = ref(33003);
    pattern.propertiesControl = ref(-2);
    pattern.name = "Bolts";
    pattern.value = "3";
    pattern.count = "2";
    pattern.hasProperties = 2;
    pattern.firstDirection = direction(1);
    pattern.secondDirection = direction(2);
    pattern.option1 = 1;
    pattern.option2 = -1;
    pattern.option3 = 1;
    pattern.option4 = 1;
    tab.patterns.append(pattern);

    MacroBoltData& bolt = tab.boltData;
    bolt.assembly = "8.8";
    bolt.diameter = "20";
    bolt.holeTolerance = "2";
    bolt.penetrationLength = "5";
    bolt.addedLength = "1";
    bolt.assemblyControl = ref(33004);
    bolt.diameterControl = ref(33005);
    bolt.holeToleranceControl = ref(33006);
    bolt.penetrationLengthControl = ref(33007);
    bolt.addedLengthControl = ref(33008);
    bolt.advancedButtonControl = ref(33009);
    bolt.shopBolted = 1;
    bolt.countersunk = 2;
    bolt.flipOrientation = 1;
    bolt.tapped = 2;
    bolt.nut1 = 1;
    bolt.nut2 = -1;
    bolt.washer1 = 1;
    bolt.washer2 = 2;
    bolt.washers = -1;
    bolt.optionCount = 1;
    bolt.option = 1;
    // The two rounds give unlike items: holes with active 1 and 2 and kind -1 and 0, then one
    // active and one inactive column.
    for (int i = 1; i <= 2; ++i) {
        MacroSlottedHole hole;
        hole.active = i;
        hole.kind = i - 2;
        hole.extraValue = Qnd_String(i);
        hole.length = "10";
        hole.radius = "5";
        hole.angle = "45";
        bolt.slottedHoles.append(hole);
        MacroHoleColumn column;
        column.active = i == 1;
        column.value = Qnd_String(50 * i);
        bolt.holeColumns.append(column);
    }

    tab.profData.append(prof(101, "Beam", "0", ref(33010)));
    tab.profData.append(prof(102, "Column", "90", ref(33015)));
    // This profile shares its group with the first one but has another rotation and no controls.
    // Searching from a start, merging a group and looking for reference 0 depend on that.
    tab.profData.append(prof(103, "Beam", "90", 0));

    MacroProfSegmentedData segmented;
    segmented.name = "Rail";
    segmented.secondText = "polyline 1";
    segmented.clearance = 12.5;
    segmented.breakAtEveryPoint = true;
    segmented.pointNumbers.append(1);
    segmented.pointNumbers.append(4);
    segmented.pointValues.append(0.5);
    segmented.pointValues.append(7.25);
    tab.segmentedProfs.append(segmented);

    DynArrayData array;
    array.templateName = "row";
    array.arrayType = 2;
    array.name = "Holes";
    array.value18 = "18";
    array.value21 = "21";
    array.value22 = "22";
    array.value20 = "20";
    array.value19 = "X";
    array.secondDimName = "Y";
    array.thirdDimName = "Z";
    array.option = 1;
    array.valueE = "E";
    array.valueF = "F";
    array.alternate = -1;
    array.skipCount = "1";
    for (int i = 0; i < 2; ++i) {
        EntryProps entry;
        entry.choice = i;
        entry.enabled = i == 0;
        entry.value = Qnd_String(100 + i);
        // The two entries take 33025 and 33026; 33024 between them and the array's own controls
        // belongs to the cut below.
        entry.controlRef = ref(33025 + i);
        entry.action = TsEntryAction(i);
        array.entries.append(entry);
    }
    // Two fields share the grid row -3, so a search for it ends at the same array whichever field
    // it looks at.
    array.value18Control = ref(-3);
    array.buttonControl = ref(-3);
    array.value19Control = ref(33020);
    array.value20Control = ref(33021);
    array.value21Control = ref(33022);
    array.value22Control = ref(33023);
    tab.arrays.append(array);

    MacroCutData cut;
    cut.name = "Notch";
    cut.value = 15;
    cut.controlRef = ref(33024);
    tab.cuts.append(cut);

    MacroFlexFixGroup group;
    group.name = "Gaps";
    MacroFlexFixEntry entry;
    entry.name = "gap1";
    entry.state = MacroFlexFixEntry::kFree;
    group.entries.append(entry);
    // The same entry is changed and appended again; the list holds copies, so gap1 keeps its own
    // name and state.
    entry.name = "gap2";
    entry.state = MacroFlexFixEntry::kFixed;
    group.entries.append(entry);
    entry.name = "gap3";
    // State 2 is neither free nor fixed, which gives the button tests a third case.
    entry.state = 2;
    group.entries.append(entry);
    tab.flexFixGroups.append(group);
    return tab;
}

MacroData makeSampleMacroData() {
    MacroData data;
    data.objectIds.append(idOf(7));
    data.macroIds.append(idOf(11));
    data.macroIds.append(idOf(12));
    data.title = "Base plate connection";
    data.groupNames = texts({"Plates", "Beams"});
    data.firstFilterItems = texts({"All", "Left"});
    data.firstFilterIndex = 1;
    data.macroNames = texts({"M1", "M2"});
    data.secondFilterItems = texts({"Any", "Top"});
    data.secondFilterIndex = 1;
    data.tabs.append(makeSampleTab(true));
    // The second tab's profile takes 33040 to 33044, clear of the first tab, whose highest
    // reference is 33030. The start tab and start group set below name this tab and its group
    // "Brace".
    MacroTabData members;
    members.kind = MacroTabData::kProfile;
    members.name = "Members";
    members.label = "Members";
    members.profData.append(prof(201, "Brace", "180", 33040));
    data.tabs.append(members);
    data.startTabName = "Members";
    data.openAdvancedAtStart = true;
    data.startGroupName = "Brace";
    data.temporary = true;
    data.closing = true;
    data.busy = true;
    return data;
}
