#pragma once
// One tab of the macro parameter dialog: its key, caption and template, and every item
// that the tab lets the user edit. A plain value: copies are deep, every list of items
// copies each item. Names of items, groups and variables are matched ignoring case, as
// the template designer types them. Lookups report false, and leave their index alone,
// when nothing matches; a control reference of 0 matches nothing.
#include "acad/ac_array.h"
#include "acad/error_status.h"
#include "acad/object_id.h"
#include "core/macro_array_data.h"
#include "core/macro_bolt_data.h"
#include "core/macro_items.h"
#include "core/macro_prof_data.h"
#include "core/qnd_array.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

// The kinds of items of a tab, as the differences between two tabs and a lookup by
// control reference report them. The values are what the drawing functions are given:
// the property-list load leaves out the block choice (-12), and the advanced profile
// dialog reports a change of merged profile data as -13.
enum MacroItemKind : int {
    kMacroItemCell = -1,
    kMacroItemPattern = -2,
    kMacroItemBoltData = -3,
    kMacroItemArray = -4,
    kMacroItemCut = -5,
    kMacroItemFlexFix = -6,
    kMacroItemSegmentedProf = -7,
    kMacroItemBlock = -12,
    kMacroItemProfData = -13,
};

class MacroTabData {
public:
    // Kinds 0 and 3 are general tabs and behave alike.
    enum Kind { kGeneral = 0, kBolt = 1, kProfile = 2, kGeneralOther = 3 };

    MacroTabData();
    MacroTabData(const MacroTabData& other);
    MacroTabData& operator=(const MacroTabData& other);
    virtual ~MacroTabData();

    // Every control reference of the tab back to "shown nowhere".
    void removeAllDlgReferences();

    // By name.
    bool findCellWithName(const Qnd_String& name, int& index) const;
    bool findPatternWithName(const Qnd_String& name, int& index) const;
    bool findArrayWithName(const Qnd_String& name, int& index) const;
    bool findCutWithName(const Qnd_String& name, int& index) const;
    bool findFlexFixGroup(const Qnd_String& groupName, int& index) const;
    // The first profile data at or after start whose group is groupName.
    bool findProfDataWithGroup(const Qnd_String& groupName, int& index, int start = 0) const;

    // By control reference.
    bool findPatternWithBtnId(int ref, int& index) const; // the properties button
    bool findArrayWithBtnId(int ref, int& index) const;   // the array button
    // profileButton true: the profile button (kind 14), false: the advanced button (17).
    bool findProfDataWithButtonId(int ref, bool profileButton, int& index) const;
    // Any of the five references of a profile data.
    bool findProfDataWithCtrlResId(int ref, int& index) const;
    // The first item that ref points to, searched in the order cells, patterns, bolt
    // texts, profile data, arrays (with their entries), cuts, block choice; index is the
    // item's index in its list (0 for the bolt data and the block choice).
    bool findItemWithCtrlRef(int ref, MacroItemKind& kind, int& index) const;

    // The bolt data of a bolt tab; null for any other tab.
    MacroBoltData* getBoltData();
    const MacroBoltData* getBoltData() const;

    // Profile groups in the order of their first profile, each once.
    void getProfGroups(Qnd_StringArray& groups) const;
    void getProfIdsOfGroup(const Qnd_String& groupName, AcArray<AcDbObjectId>& ids) const;
    bool getProfDataIndx(AcDbObjectId profileId, int& index) const;
    // The merged record of a group: a text that differs between its profiles holds the
    // mixed-values marker; any other field that differs keeps the first profile's value.
    // Its profile id is null. False when the group has no profile.
    bool getMergedPropsOfGroup(const Qnd_String& groupName, MacroProfData& merged) const;
    // Stores an edited merged record: every field that differs from the group's current
    // merged record goes into each profile of the group, except a text that holds the
    // mixed-values marker, so that the values a group differs in are kept. Profile ids
    // and control references are never written. False when the group has no profile.
    bool setMergedPropsOfGroup(const Qnd_String& groupName, const MacroProfData& merged);
    // True when every profile group has an advanced button in the template.
    bool advBtnForEveryGroup() const;
    bool hasSegmentedProfs() const { return segmentedProfs.length() > 0; }

    // Flex/fix buttons, by variable name in any group.
    bool hasBtnFlexFix(const Qnd_String& name) const;
    // True when the variable has a flex/fix button; isFixed and isFree tell its state (both
    // false when the macros of a group differ).
    bool getFlexFixBtnStatus(const Qnd_String& name, bool& isFixed, bool& isFree) const;
    // A flex/fix button was set pressed (free) or released (fixed): the variable's entry
    // in every group, or in the named group only, takes that state. True when a state
    // changed.
    bool flexFixBtnClicked(const Qnd_String& name, bool pressed);
    bool flexFixBtnClicked(const Qnd_String& groupName, const Qnd_String& name, bool pressed);

    // What differs between this tab (before) and after, ignoring control references and
    // the tab's own key, caption and template. kinds gets each kind of item that
    // changed, once, in the order of MacroItemKind's list above; names and cellIndexes
    // get, for every changed cell, its name and index. Items present in only one of the
    // tabs count as changed. The lists are emptied first; true when anything differs.
    bool differences(const MacroTabData& after, Qnd_StringArray& names, AcArray<int>& kinds,
                     AcArray<int>& cellIndexes) const;

    bool operator==(const MacroTabData& other) const;

    int kind = kGeneral;
    Qnd_String name;         // the tab's key
    Qnd_String label;        // its caption
    Qnd_String templateName; // full path of its designer template; empty: none
    bool hasBlock = false;
    Qnd_String blockName;
    int blockControl = 0;
    Qnd_Array<MacroCell> cells;
    Qnd_Array<MacroPatternProps> patterns;
    MacroBoltData boltData;
    Qnd_Array<MacroProfData> profData;
    Qnd_Array<MacroProfSegmentedData> segmentedProfs;
    Qnd_Array<DynArrayData> arrays;
    Qnd_Array<MacroCutData> cuts;
    Qnd_Array<MacroFlexFixGroup> flexFixGroups;
};

// The number of bolts of a tab's pattern as text: the first direction is the pattern's
// value, the second its count. eInvalidInput for no tab, no such pattern, or the second
// direction of a pattern without count.
Acad::ErrorStatus getSetNrBolts(MacroTabData* tab, const Qnd_String& patternName, Qnd_String& value,
                                bool reading, bool firstDirection);
