// The drawing file, JSON in UTF-8 (texts are Windows-1252 in memory and converted at
// this edge). One object holds the format version and the drawing's objects, each with
// its id (a whole number above 0, unique in the file) and its class:
//
// {
//   "drawing": 1,
//   "objects": [
//     {"id": 1, "class": "profile", "section": "IPE200", "material": "S235"},
//     {"id": 2, "class": "pattern", "name": "Row", "secondDirection": true,
//      "nrBolts1": 3, "nrBolts2": 2, "reverseStart1": false, "reverseStart2": true},
//     {"id": 3, "class": "macro", "name": "EndPlate", "baseProfiles": [1],
//      "generalVariables": [{"name": "gen_Gap", "value": 5}],
//      "modules": [
//        {"kind": "plain", "name": "P1", "group": "Plates",
//         "variables": [{"name": "W", "value": 10, "shown": true, "editable": true,
//                        "flexFixGroup": "gaps", "flexFixState": 0}],
//         "cuts": [{"name": "Notch", "type": 1, "offsets": [0, 5, 0, 0, 0, 0, 0, 0, 0]}]},
//        {"kind": "bolt", "name": "B1", "group": "", "variables": [], "cuts": [],
//         "patterns": [2], "diameter": "20", "holeTolerance": "2"},
//        {"kind": "profile", "name": "S1", "group": "", "variables": [], "cuts": [],
//         "placements": [{"member": "Stiffener", "profile": 1}]}]}
//   ]
// }
//
// A profile may hold its cuts, "cuts": [{"name": "Notch", "type": 1}]; a profile
// without the field has none.
//
// A drawing's levels are one object of the class "levels" (a drawing without one has no
// levels; files written before levels existed load as such):
//     {"id": 4, "class": "levels", "levels": [
//       {"name": "Ground", "reference": "", "value": 0, "realValue": 0}]}
// "reference" names the level that "value" is measured from, empty for the world.
//
// Every field shown is required and of the type shown. "flexFixGroup" is empty for a
// variable without flex/fix button; "flexFixState" is 0 free, 1 fixed. A cut's "type"
// is its cut type and "offsets" its nine offsets by offset type. A macro's base
// profiles and a placement's profile name profile objects of the file, a bolt module's
// patterns name pattern objects. Objects are written in id order.
//
// A macro may also hold "groupTabs", the caption and template of its module groups'
// tabs in the macro dialog: [{"group": "Plates", "label": "Plate", "template":
// "Plates/EndPlate"}], each field a text; files without it still load, and it is
// written only when a group has such a record.
//
// A macro may carry its settings (macro_settings_json.h).
// Also optional, and written only when not empty: a profile's "placement" (offset type,
// offsets, rotation, base plane and its object, segment, option and morph fields, as
// writePlacement lists them, all required once the record is there), a profile
// module's "segmentedProfiles" ([{"name", "secondText", "clearance",
// "breakAtEveryPoint", "points": [{"number", "value"}]}]), and the objects of the
// classes "coordsys" (with its "name") and "plane" (with its "text").
// So are a bolt module's "boltSettings" (assembly, lengths, options, nuts and washers,
// "slots" and "holeColumns", as writeBoltSettings lists them), a pattern's
// "properties" (its two "directions" and four "options"), a module's "arrays" (as
// writeArrays lists them) and its group's "block" (a drawing name). Mixed states of a
// dialog never reach the file: three-state fields are 0 or 1 there.
#include "core/drawing_file.h"

#include "core/coord_sys.h"
#include "core/cp1252.h"
#include "core/db_levels.h"
#include "core/db_pattern.h"
#include "core/db_profile.h"
#include "core/drawing_macro.h"
#include "core/file_system.h"
#include "core/prof_placement_update.h"
#include "json_whole_number.h"
#include "macro_settings_json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

using Json = nlohmann::ordered_json;
// Written into each file and the only version the reader accepts. An added optional field can keep
// this number; raising it makes the reader refuse files that carry 1.
constexpr int kFormatVersion = 1;

// A fault in the file's content, said in the file's own terms.
struct ContentError {
    std::string message;
};

// Does not return, so callers go straight on as if the value were good. The exception is caught in
// readDrawingText, which hands on the message. The place comes first, as in: the drawing file,
// object 3, module 1: lacks "name".
[[noreturn]] void fail(const std::string& where, const std::string& what) {
    throw ContentError{where + ": " + what};
}

// The typed readers below go through here, so a missing field is reported as missing and not as
// one of the wrong type. The reference points into the parsed document and is valid only as long
// as that lives.
const Json& field(const Json& object, const char* name, const std::string& where) {
    if (!object.is_object())
        fail(where, "is no object");
    auto it = object.find(name);
    if (it == object.end())
        fail(where, std::string("lacks \"") + name + "\"");
    return *it;
}

Qnd_String text(const Json& object, const char* name, const std::string& where) {
    const Json& value = field(object, name, where);
    std::string bytes;
    // The type is tested first, because get on a value of another type throws an exception that
    // carries no place. Text that cannot be converted fails the load instead of being altered.
    if (!value.is_string() || !qnd::utf8ToCp1252(value.get<std::string>(), bytes))
        fail(where, std::string("\"") + name + "\" is no text of the Windows-1252 code page");
    return Qnd_String(bytes);
}

double number(const Json& object, const char* name, const std::string& where) {
    const Json& value = field(object, name, where);
    // Whole numbers pass too: 5 and 5.0 are both read as the double 5.
    if (!value.is_number())
        fail(where, std::string("\"") + name + "\" is no number");
    return value.get<double>();
}

int integer(const Json& object, const char* name, const std::string& where) {
    const Json& value = field(object, name, where);
    // The test looks at how the number is written: 3 passes, 3.0 is a floating-point value and is
    // refused.
    if (!value.is_number_integer())
        fail(where, std::string("\"") + name + "\" is no whole number");
    // The range must be tested before get, which converts without complaint: 4294967297 would come
    // out as 1 in a 32-bit int.
    if (!qnd::fitsInt(value))
        fail(where, std::string("\"") + name + "\" is outside the range of a whole number");
    return value.get<int>();
}

// A whole number that must be one of first..last.
int integerIn(const Json& object, const char* name, int first, int last, const std::string& where) {
    const int value = integer(object, name, where);
    // The wording follows the range: 0 and 1 give "must be 0 or 1", while -1 and 1 give "must be
    // -1 to 1".
    if (value < first || value > last)
        fail(where, std::string("\"") + name + "\" must be " + std::to_string(first) +
                        (last == first + 1 ? " or " : " to ") + std::to_string(last));
    return value;
}

bool boolean(const Json& object, const char* name, const std::string& where) {
    const Json& value = field(object, name, where);
    // The numbers 0 and 1 do not stand for false and true. Fields that hold them as numbers are
    // read with integerIn.
    if (!value.is_boolean())
        fail(where, std::string("\"") + name + "\" is neither true nor false");
    return value.get<bool>();
}

const Json& list(const Json& object, const char* name, const std::string& where) {
    const Json& value = field(object, name, where);
    if (!value.is_array())
        fail(where, std::string("\"") + name + "\" is no list");
    return value;
}

// Indices count from 0 in the code and from 1 in messages: index 0 of "object" becomes "the
// drawing file, object 1". Calls nest, so a place grows by one step at each level.
std::string item(const std::string& where, const char* name, std::size_t index) {
    return where + ", " + name + " " + std::to_string(index + 1);
}

// Ids in the file are the database's old ids, taken over unchanged. The writer puts them out with
// asOldId, which makes the two directions match.
AcDbObjectId objectId(std::int64_t number) {
    AcDbObjectId id;
    id.setFromOldId(number);
    return id;
}

// An id that must name an object of the class.
AcDbObjectId reference(const Json& value, const char* name, const char* className,
                       const std::map<std::int64_t, std::string>& classes,
                       const std::string& where) {
    // A value that is no whole number is treated like an unknown id, so both give the same
    // message. Only the class recorded in the map is checked; the object itself may not have been
    // built yet, as it can stand later in the file.
    auto it = value.is_number_integer() ? classes.find(value.get<std::int64_t>()) : classes.end();
    if (it == classes.end() || it->second != className)
        fail(where, std::string("\"") + name + "\" names no " + className + " of the file");
    return objectId(it->first);
}

// Keeps the order of the file and any repeated id. One entry that names no object of the class
// fails the whole list.
AcArray<AcDbObjectId> references(const Json& object, const char* name, const char* className,
                                 const std::map<std::int64_t, std::string>& classes,
                                 const std::string& where) {
    AcArray<AcDbObjectId> ids;
    for (const Json& value : list(object, name, where))
        ids.append(reference(value, name, className, classes, where));
    return ids;
}

Json utf8(const Qnd_String& value) {
    return qnd::cp1252ToUtf8(value.str());
}

Json utf8Texts(const Qnd_StringArray& values) {
    // Started as an array so that an empty list is written as []. A value left unset would be
    // written as null, which list() refuses when the file is read again.
    Json result = Json::array();
    for (const Qnd_String& value : values)
        result.push_back(utf8(value));
    return result;
}

// The optional placement of a profile: every field must be there once the record is.
void readPlacement(const Json& json, MacroProfData& placement, const std::string& where) {
    // Without the record the placement keeps the defaults it was built with. writePlacement leaves
    // the record out for just that case, so both sides must keep the same idea of a default.
    if (!json.contains("placement"))
        return;
    const Json& p = field(json, "placement", where);
    const std::string at = where + ", placement";
    placement.offsetUnset = boolean(p, "offsetUnset", at);
    // Stored as the number of the enumerator, so the values of Qnd_ProfOffsetType are part of the
    // file format: renumbering them would change the meaning of saved drawings.
    placement.offsetType = static_cast<Qnd_ProfOffsetType>(integer(p, "offsetType", at));
    placement.xOffset = number(p, "x", at);
    placement.yOffset = number(p, "y", at);
    placement.segmentPlacement = integer(p, "segmentPlacement", at);
    placement.segmentNumber = integer(p, "segmentNumber", at);
    placement.sectionPointSet = boolean(p, "sectionPointSet", at);
    placement.sectionPoint =
        AcGeVector2d(number(p, "sectionPointX", at), number(p, "sectionPointY", at));
    placement.rotation = text(p, "rotation", at);
    placement.optionState = integer(p, "optionState", at);
    placement.basePlane = text(p, "basePlane", at);
    // Read as a plain number and not through reference(), so this id is not tied to a class.
    placement.basePlaneObject.setFromOldId(integer(p, "basePlaneObject", at));
    placement.morphState = integer(p, "morphState", at);
    placement.endSectionName = text(p, "endSection", at);
    placement.morphValue1 = text(p, "morphValue1", at);
    placement.morphValue2 = text(p, "morphValue2", at);
    placement.morphOption = integer(p, "morphOption", at);
}

void writePlacement(const MacroProfData& placement, Json& json) {
    if (isDefaultPlacement(placement))
        return;
    // One value that differs from the default is enough to write the whole record, because
    // readPlacement demands each field. A field added here must be read there under the same name,
    // and files already saved without it would no longer load if it were required.
    json["placement"] = {{"offsetUnset", placement.offsetUnset},
                         {"offsetType", static_cast<int>(placement.offsetType)},
                         {"x", placement.xOffset},
                         {"y", placement.yOffset},
                         {"segmentPlacement", placement.segmentPlacement},
                         {"segmentNumber", placement.segmentNumber},
                         {"sectionPointSet", placement.sectionPointSet},
                         {"sectionPointX", placement.sectionPoint.x},
                         {"sectionPointY", placement.sectionPoint.y},
                         {"rotation", utf8(placement.rotation)},
                         {"optionState", placement.optionState},
                         {"basePlane", utf8(placement.basePlane)},
                         {"basePlaneObject", placement.basePlaneObject.asOldId()},
                         {"morphState", placement.morphState},
                         {"endSection", utf8(placement.endSectionName)},
                         {"morphValue1", utf8(placement.morphValue1)},
                         {"morphValue2", utf8(placement.morphValue2)},
                         {"morphOption", placement.morphOption}};
}

// The optional segmented profiles of a profile module.
void readSegmentedProfs(const Json& json, Qnd_ProfModule& prof, const std::string& where) {
    if (!json.contains("segmentedProfiles"))
        return;
    // Entries are appended in the order of the file to a module that readModule has just made, so
    // nothing from before can be mixed in.
    const Json& entries = list(json, "segmentedProfiles", where);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::string at = item(where, "segmented profile", i);
        MacroProfSegmentedData entry;
        entry.name = text(entries[i], "name", at);
        entry.secondText = text(entries[i], "secondText", at);
        entry.clearance = number(entries[i], "clearance", at);
        entry.breakAtEveryPoint = boolean(entries[i], "breakAtEveryPoint", at);
        const Json& points = list(entries[i], "points", at);
        for (std::size_t k = 0; k < points.size(); ++k) {
            const std::string pointAt = item(at, "point", k);
            // Number and value are appended together, so that the two arrays keep the same length
            // and index k means one point in both.
            entry.pointNumbers.append(integer(points[k], "number", pointAt));
            entry.pointValues.append(number(points[k], "value", pointAt));
        }
        prof.segmentedProfs.append(entry);
    }
}

void writeSegmentedProfs(const Qnd_ProfModule& prof, Json& json) {
    if (prof.segmentedProfs.length() == 0)
        return;
    json["segmentedProfiles"] = Json::array();
    for (int i = 0; i < prof.segmentedProfs.length(); ++i) {
        const MacroProfSegmentedData& entry = prof.segmentedProfs[i];
        // Pushing a list of two name and value pairs onto an array adds one object with two
        // fields, not two entries.
        Json points = Json::array();
        // Stops at the shorter of the two arrays, since a point needs both parts: 3 numbers and 2
        // values are written as 2 points.
        for (int k = 0; k < entry.pointNumbers.length() && k < entry.pointValues.length(); ++k)
            points.push_back({{"number", entry.pointNumbers[k]}, {"value", entry.pointValues[k]}});
        json["segmentedProfiles"].push_back({{"name", utf8(entry.name)},
                                             {"secondText", utf8(entry.secondText)},
                                             {"clearance", entry.clearance},
                                             {"breakAtEveryPoint", entry.breakAtEveryPoint},
                                             {"points", points}});
    }
}

void readModuleContent(const Json& json, Qnd_Module& module, const std::string& where) {
    // These are the fields that the three kinds of module share. readModule calls this after it
    // has read the kind's own fields and before the definition, which needs the variables to be
    // complete.
    module.setName(text(json, "name", where));
    module.setGroupName(text(json, "group", where));
    const Json& variables = list(json, "variables", where);
    for (std::size_t i = 0; i < variables.size(); ++i) {
        const std::string at = item(where, "variable", i);
        Qnd_ConstrVariable variable;
        variable.name = text(variables[i], "name", at);
        variable.value = number(variables[i], "value", at);
        variable.shown = boolean(variables[i], "shown", at);
        variable.editable = boolean(variables[i], "editable", at);
        variable.flexFixGroup = text(variables[i], "flexFixGroup", at);
        // The flex/fix state is limited to 0 and 1 here, and a variable without a button has to
        // carry it as well, since the field is required.
        variable.flexFixState = integerIn(variables[i], "flexFixState", 0, 1, at);
        module.variables.append(variable);
    }
    const Json& cuts = list(json, "cuts", where);
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const std::string at = item(where, "cut", i);
        Qnd_CutConstraint cut;
        cut.name = text(cuts[i], "name", at);
        cut.cutType = integer(cuts[i], "type", at);
        // In the file the type counts from 0, as in the stored cut, so the highest legal value is
        // kCutTypeCount - 1. The cut dialog's record counts from 1 instead.
        if (cut.cutType < 0 || cut.cutType >= kCutTypeCount)
            fail(at, "\"type\" is no cut type");
        const Json& offsets = list(cuts[i], "offsets", at);
        // The length is checked before the loop indexes the list, because reading past the end of
        // a constant JSON array is undefined. Position k holds the offset of type k, so the order
        // of the offset types is part of the format.
        if (offsets.size() != kCutOffsetTypeCount)
            fail(at, "\"offsets\" must hold nine numbers");
        for (int k = 0; k < kCutOffsetTypeCount; ++k) {
            if (!offsets[k].is_number())
                fail(at, "\"offsets\" must hold nine numbers");
            cut.offsets[k] = offsets[k].get<double>();
        }
        module.cuts.append(cut);
    }
}

// The optional "definition" of a module, what the definition editor edits:
//   "definition": {
//     "geometry": [{"object": 1, "kind": "Line", "name": "L1", "nameTag": "",
//                   "flexibility": 0, "constrained": 0, "key": 1}],
//     "constraints": [{"id": 1, "kind": "Distance", "objects": [1, 4], "cuts": false,
//                      "details": [0, 1], "value": "25", "variable": "d1", "choice": 0,
//                      "choices": [], "checks": [false, false], "pictures": [],
//                      "options": [], "flipped": false}],
//     "variableTypes": [0, 3],
//     "dimensions": [{"name": "D1", "value": "100"}],
//     "equations": ["W = d1 * 2"]}
// Every field shown is required. A geometry "object" names any object of the file and
// a constraint's "objects" name geometry objects of the same module; "flexibility" is 0
// to 2, each of "variableTypes" 0 to 7 and there is one per variable of the module;
// "details" are 0 to 3 and constraint ids are unique in the module. A module without
// it (every drawing written before definitions existed) has an empty definition, and
// an empty definition is not written.
Qnd_StringArray texts(const Json& object, const char* name, const std::string& where) {
    Qnd_StringArray result;
    const Json& values = list(object, name, where);
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string bytes;
        if (!values[i].is_string() || !qnd::utf8ToCp1252(values[i].get<std::string>(), bytes))
            fail(where,
                 std::string("\"") + name + "\" must hold texts of the Windows-1252 code page");
        result.append(Qnd_String(bytes));
    }
    return result;
}

// An empty list is accepted, and one bad entry fails the whole list. Length and the meaning of the
// values are left to the caller, as with the four pattern options and the variable types.
AcArray<int> integers(const Json& object, const char* name, const std::string& where) {
    AcArray<int> result;
    const Json& values = list(object, name, where);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (!qnd::fitsInt(values[i]))
            fail(where, std::string("\"") + name + "\" must hold whole numbers");
        result.append(values[i].get<int>());
    }
    return result;
}

// The optional bolt settings of a bolt module: every field must be there once the
// record is.
void readBoltSettings(const Json& json, Qnd_BoltSettings& settings, const std::string& where) {
    // A bolt module without the record keeps the settings it was built with, which is what
    // writeBoltSettings counts on when it leaves out settings that are default.
    if (!json.contains("boltSettings"))
        return;
    const std::string at = where + ", bolt settings";
    const Json& b = field(json, "boltSettings", where);
    settings.assembly = text(b, "assembly", at);
    settings.penetrationLength = text(b, "penetrationLength", at);
    settings.addedLength = text(b, "addedLength", at);
    settings.shopBolted = integerIn(b, "shopBolted", 0, 1, at);
    settings.countersunk = integerIn(b, "countersunk", 0, 1, at);
    settings.flipOrientation = integerIn(b, "flipOrientation", 0, 1, at);
    settings.tapped = integerIn(b, "tapped", 0, 1, at);
    // The nut and washer fields accept -1 besides 0 and 1. The four switches above and the option
    // below do not.
    settings.nut1 = integerIn(b, "nut1", -1, 1, at);
    settings.nut2 = integerIn(b, "nut2", -1, 1, at);
    settings.washer1 = integerIn(b, "washer1", -1, 1, at);
    settings.washer2 = integerIn(b, "washer2", -1, 1, at);
    settings.washers = integerIn(b, "washers", -1, 1, at);
    settings.optionCount = integer(b, "optionCount", at);
    settings.option = integerIn(b, "option", 0, 1, at);
    const Json& slots = list(b, "slots", at);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const std::string slotAt = item(at, "slot", i);
        MacroSlottedHole slot;
        slot.active = integerIn(slots[i], "active", 0, 1, slotAt);
        slot.kind = integer(slots[i], "kind", slotAt);
        slot.extraValue = text(slots[i], "extraValue", slotAt);
        slot.length = text(slots[i], "length", slotAt);
        slot.radius = text(slots[i], "radius", slotAt);
        slot.angle = text(slots[i], "angle", slotAt);
        // Adds to the list and does not clear it first, so the settings passed in must be fresh.
        // The same holds for the hole columns below.
        settings.slottedHoles.append(slot);
    }
    const Json& columns = list(b, "holeColumns", at);
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const std::string columnAt = item(at, "hole column", i);
        MacroHoleColumn column;
        column.active = boolean(columns[i], "active", columnAt);
        column.value = text(columns[i], "value", columnAt);
        settings.holeColumns.append(column);
    }
}

void writeBoltSettings(const Qnd_BoltSettings& settings, Json& json) {
    // The test covers the whole record: one changed field brings out all of them, as the reader
    // takes no partial record.
    if (settings.isDefault())
        return;
    // Both lists are written even when they have no entries, because the reader requires them once
    // the record is present.
    Json slots = Json::array();
    for (int i = 0; i < settings.slottedHoles.length(); ++i) {
        const MacroSlottedHole& slot = settings.slottedHoles[i];
        slots.push_back({{"active", slot.active},
                         {"kind", slot.kind},
                         {"extraValue", utf8(slot.extraValue)},
                         {"length", utf8(slot.length)},
                         {"radius", utf8(slot.radius)},
                         {"angle", utf8(slot.angle)}});
    }
    Json columns = Json::array();
    for (int i = 0; i < settings.holeColumns.length(); ++i)
        columns.push_back({{"active", settings.holeColumns[i].active},
                           {"value", utf8(settings.holeColumns[i].value)}});
    json["boltSettings"] = {{"assembly", utf8(settings.assembly)},
                            {"penetrationLength", utf8(settings.penetrationLength)},
                            {"addedLength", utf8(settings.addedLength)},
                            {"shopBolted", settings.shopBolted},
                            {"countersunk", settings.countersunk},
                            {"flipOrientation", settings.flipOrientation},
                            {"tapped", settings.tapped},
                            {"nut1", settings.nut1},
                            {"nut2", settings.nut2},
                            {"washer1", settings.washer1},
                            {"washer2", settings.washer2},
                            {"washers", settings.washers},
                            {"optionCount", settings.optionCount},
                            {"option", settings.option},
                            {"slots", slots},
                            {"holeColumns", columns}};
}

// The optional properties of a pattern: its two directions and four options.
void readPatternProperties(const Json& json, Qnd_Pattern& pattern, const std::string& where) {
    // Drawings without the record leave both directions and the four options as the new pattern
    // has them.
    if (!json.contains("properties"))
        return;
    const std::string at = where + ", properties";
    const Json& p = field(json, "properties", where);
    const Json& directions = list(p, "directions", at);
    // Exactly two, because the loop below reads both entries by index and pairs them with the two
    // targets.
    if (directions.size() != 2)
        fail(at, "\"directions\" must hold two directions");
    // Pointers to the members let one loop fill both: the first entry of the file goes to
    // direction1, the second to direction2.
    MacroPatternDirection* targets[] = {&pattern.direction1, &pattern.direction2};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string dirAt = item(at, "direction", i);
        MacroPatternDirection& d = *targets[i];
        d.switchState = integerIn(directions[i], "switch", 0, 1, dirAt);
        d.text1 = text(directions[i], "text1", dirAt);
        d.rows = texts(directions[i], "rows", dirAt);
        d.text2 = text(directions[i], "text2", dirAt);
        d.choice = integer(directions[i], "choice", dirAt);
        if (d.choice < 0)
            fail(dirAt, "\"choice\" must be 0 or above");
        d.flag = integerIn(directions[i], "flag", 0, 1, dirAt);
    }
    const AcArray<int> options = integers(p, "options", at);
    // The length comes first, since the code below reads indices 0 to 3 without another test. A
    // list such as [0, 1, 0] fails here.
    if (options.length() != 4)
        fail(at, "\"options\" must hold four whole numbers");
    for (int k = 0; k < 4; ++k) {
        if (options[k] != 0 && options[k] != 1)
            fail(at, "\"options\" must hold 0 or 1 each");
    }
    // Assigned only after all four have passed, in the order in which writePatternProperties lists
    // them.
    pattern.option1 = options[0];
    pattern.option2 = options[1];
    pattern.option3 = options[2];
    pattern.option4 = options[3];
}

void writePatternProperties(const Qnd_Pattern& pattern, Json& json) {
    // A freshly built pattern serves as the measure for the directions, so the test follows the
    // class if its defaults change. The options are compared with 0 directly.
    const Qnd_Pattern plain;
    if (pattern.direction1 == plain.direction1 && pattern.direction2 == plain.direction2 &&
        pattern.option1 == 0 && pattern.option2 == 0 && pattern.option3 == 0 &&
        pattern.option4 == 0)
        return;
    Json directions = Json::array();
    for (const MacroPatternDirection* d : {&pattern.direction1, &pattern.direction2})
        directions.push_back({{"switch", d->switchState},
                              {"text1", utf8(d->text1)},
                              {"rows", utf8Texts(d->rows)},
                              {"text2", utf8(d->text2)},
                              {"choice", d->choice},
                              {"flag", d->flag}});
    // Directions and options go out together even when only one of them differs, because the
    // reader requires both parts of the record.
    json["properties"] = {{"directions", directions},
                          {"options", Json::array({pattern.option1, pattern.option2,
                                                   pattern.option3, pattern.option4})}};
}

// The optional dynamic arrays of a module.
void readArrays(const Json& json, Qnd_Module& module, const std::string& where) {
    // A module without the field has no arrays, and writeArrays leaves the field out when the list
    // is empty.
    if (!json.contains("arrays"))
        return;
    const Json& arrays = list(json, "arrays", where);
    for (std::size_t i = 0; i < arrays.size(); ++i) {
        const std::string at = item(where, "array", i);
        const Json& a = arrays[i];
        DynArrayData array;
        array.name = text(a, "name", at);
        array.templateName = text(a, "template", at);
        // One of four types, 0 to 3; a number beyond that fails the load with the place of the
        // array.
        array.arrayType = integerIn(a, "type", 0, 3, at);
        array.value18 = text(a, "value18", at);
        array.value19 = text(a, "value19", at);
        array.value20 = text(a, "value20", at);
        array.value21 = text(a, "value21", at);
        array.value22 = text(a, "value22", at);
        array.secondDimName = text(a, "secondDimension", at);
        array.thirdDimName = text(a, "thirdDimension", at);
        array.option = integerIn(a, "option", 0, 1, at);
        array.valueE = text(a, "valueE", at);
        array.valueF = text(a, "valueF", at);
        array.alternate = integerIn(a, "alternate", 0, 1, at);
        array.skipCount = text(a, "skipCount", at);
        // The list is required even for an array without entries, which is written as [] and read
        // back as such.
        const Json& entries = list(a, "entries", at);
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const std::string entryAt = item(at, "entry", k);
            EntryProps entry;
            entry.choice = integer(entries[k], "choice", entryAt);
            entry.enabled = boolean(entries[k], "enabled", entryAt);
            entry.value = text(entries[k], "value", entryAt);
            // The action is kept as its enumerator's number, so the order of TsEntryAction must
            // not change while saved files are to keep their meaning.
            entry.action = static_cast<TsEntryAction>(integer(entries[k], "action", entryAt));
            array.entries.append(entry);
        }
        module.arrays.append(array);
    }
}

void writeArrays(const Qnd_Module& module, Json& json) {
    if (module.arrays.length() == 0)
        return;
    json["arrays"] = Json::array();
    for (int i = 0; i < module.arrays.length(); ++i) {
        const DynArrayData& a = module.arrays[i];
        // Declared inside the loop, so each array starts with a list of its own and cannot take
        // over entries of the one before it.
        Json entries = Json::array();
        for (int k = 0; k < a.entries.length(); ++k)
            entries.push_back({{"choice", a.entries[k].choice},
                               {"enabled", a.entries[k].enabled},
                               {"value", utf8(a.entries[k].value)},
                               {"action", static_cast<int>(a.entries[k].action)}});
        json["arrays"].push_back({{"name", utf8(a.name)},
                                  {"template", utf8(a.templateName)},
                                  {"type", a.arrayType},
                                  {"value18", utf8(a.value18)},
                                  {"value19", utf8(a.value19)},
                                  {"value20", utf8(a.value20)},
                                  {"value21", utf8(a.value21)},
                                  {"value22", utf8(a.value22)},
                                  {"secondDimension", utf8(a.secondDimName)},
                                  {"thirdDimension", utf8(a.thirdDimName)},
                                  {"option", a.option},
                                  {"valueE", utf8(a.valueE)},
                                  {"valueF", utf8(a.valueF)},
                                  {"alternate", a.alternate},
                                  {"skipCount", utf8(a.skipCount)},
                                  {"entries", entries}});
    }
}

// Must run after the module's variables have been read, since it compares the number of types with
// them; readModule therefore calls it last. It also needs the finished map of ids, because
// geometry may name objects that stand later in the file.
void readModuleDefinition(const Json& module, Qnd_Module& target,
                          const std::map<std::int64_t, std::string>& classes,
                          const std::string& moduleWhere) {
    if (!module.contains("definition"))
        return;
    const std::string where = moduleWhere + ", definition";
    const Json& json = field(module, "definition", moduleWhere);
    // Filled apart from the module and assigned only at the end, so that a fault halfway never
    // leaves a half-read definition in the target.
    Qnd_ModuleDefinition definition;
    const Json& geometry = list(json, "geometry", where);
    for (std::size_t i = 0; i < geometry.size(); ++i) {
        const std::string at = item(where, "geometry object", i);
        Qnd_DefGeometry object;
        const Json& id = field(geometry[i], "object", at);
        // Geometry may name an object of any class, so only the presence of the id counts. The
        // type test stands first because get would cut a value such as 1.5 down to 1 and might
        // then find an object.
        if (!id.is_number_integer() || !classes.count(id.get<std::int64_t>()))
            fail(at, "\"object\" names no object of the file");
        object.object = objectId(id.get<std::int64_t>());
        object.kind = text(geometry[i], "kind", at);
        object.name = text(geometry[i], "name", at);
        object.nameTag = text(geometry[i], "nameTag", at);
        object.flexibility = integer(geometry[i], "flexibility", at);
        // The legal range comes from kFlexibilityCount, but the message spells the values out, so
        // both have to change together.
        if (object.flexibility < 0 || object.flexibility >= kFlexibilityCount)
            fail(at, "\"flexibility\" is none of 0, 1 and 2");
        object.constrained = integer(geometry[i], "constrained", at);
        object.key = integer(geometry[i], "key", at);
        definition.geometry.push_back(object);
    }
    const Json& constraints = list(json, "constraints", where);
    for (std::size_t i = 0; i < constraints.size(); ++i) {
        const std::string at = item(where, "constraint", i);
        const Json& c = constraints[i];
        Qnd_DefConstraint constraint;
        constraint.id = integer(c, "id", at);
        // The constraint is not in the list yet, so the search meets only earlier ones. The
        // message names the repeated id, and its place is that of the second constraint.
        if (definition.findConstraint(constraint.id) >= 0)
            fail(at, "repeats the constraint id " + std::to_string(constraint.id));
        constraint.kind = text(c, "kind", at);
        for (const Json& id : list(c, "objects", at)) {
            // Looks in this module's own geometry, which is why the geometry must be read in full
            // before the constraints. An object that is in the file but not in that list is
            // refused too.
            if (!id.is_number_integer() ||
                definition.findGeometry(objectId(id.get<std::int64_t>())) < 0)
                fail(at, "\"objects\" names no geometry object of the module");
            constraint.objects.append(objectId(id.get<std::int64_t>()));
        }
        constraint.hasCuts = boolean(c, "cuts", at);
        constraint.details = integers(c, "details", at);
        for (int k = 0; k < constraint.details.length(); ++k) {
            // The bounds are the first and last detail kinds. A kind added after
            // kConstrDetailChecks is refused until this range is widened.
            if (constraint.details[k] < kConstrDetailValue ||
                constraint.details[k] > kConstrDetailChecks)
                fail(at, "\"details\" must hold detail kinds 0 to 3");
        }
        constraint.value = text(c, "value", at);
        constraint.variable = text(c, "variable", at);
        constraint.choice = integer(c, "choice", at);
        constraint.choices = texts(c, "choices", at);
        const Json& checks = list(c, "checks", at);
        // The size test guards the two index reads behind it, so the order of the conditions
        // matters. The first entry becomes firstCheck, the second secondCheck.
        if (checks.size() != 2 || !checks[0].is_boolean() || !checks[1].is_boolean())
            fail(at, "\"checks\" must hold two of true and false");
        constraint.firstCheck = checks[0].get<bool>();
        constraint.secondCheck = checks[1].get<bool>();
        constraint.pictures = texts(c, "pictures", at);
        constraint.options = integers(c, "options", at);
        constraint.flipped = boolean(c, "flipped", at);
        definition.constraints.push_back(constraint);
    }
    definition.variableTypes = integers(json, "variableTypes", where);
    // The types belong to the variables by position. With the variables W and H the list [0, 3]
    // fits, while [0] fails, because the second variable would have no type.
    if (definition.variableTypes.length() != target.variables.length())
        fail(where, "\"variableTypes\" must hold one type for each variable of the module");
    for (int k = 0; k < definition.variableTypes.length(); ++k) {
        if (definition.variableTypes[k] < 0 || definition.variableTypes[k] >= kVariableTypeCount)
            fail(item(where, "variable type", static_cast<std::size_t>(k)), "is none of 0 to 7");
    }
    const Json& dimensions = list(json, "dimensions", where);
    for (std::size_t i = 0; i < dimensions.size(); ++i) {
        const std::string at = item(where, "dimension", i);
        // Name and value are appended in the same step, which keeps the two lists equally long.
        // Index i means one dimension in both.
        definition.dimensionNames.append(text(dimensions[i], "name", at));
        definition.dimensionValues.append(text(dimensions[i], "value", at));
    }
    definition.equations = texts(json, "equations", where);
    target.definition = definition;
}

// Returns a new module that the caller has to own. Until the release at the end a unique_ptr holds
// it, so a fault in any of the readers called here frees the half-read module.
Qnd_Module* readModule(const Json& json, const std::map<std::int64_t, std::string>& classes,
                       const std::string& where) {
    const Qnd_String kind = text(json, "kind", where);
    std::unique_ptr<Qnd_Module> module;
    if (kind == "plain") {
        module = std::make_unique<Qnd_Module>();
    } else if (kind == "bolt") {
        // Filled through a pointer of its own type, since the base pointer does not reach the bolt
        // fields, and then moved into the common one.
        auto bolt = std::make_unique<Qnd_BoltModule>();
        bolt->patternIds = references(json, "patterns", "pattern", classes, where);
        bolt->diameter = text(json, "diameter", where);
        bolt->holeTolerance = text(json, "holeTolerance", where);
        readBoltSettings(json, bolt->settings, where);
        module = std::move(bolt);
    } else if (kind == "profile") {
        auto prof = std::make_unique<Qnd_ProfModule>();
        const Json& placements = list(json, "placements", where);
        for (std::size_t i = 0; i < placements.size(); ++i) {
            const std::string at = item(where, "placement", i);
            Qnd_ProfPlacement placement;
            placement.memberName = text(placements[i], "member", at);
            // The two equal words differ in role: the first is the field named in the message, the
            // second the class that the object must have.
            placement.profileId =
                reference(field(placements[i], "profile", at), "profile", "profile", classes, at);
            prof->placements.append(placement);
        }
        readSegmentedProfs(json, *prof, where);
        module = std::move(prof);
    } else {
        // Since fail does not return, module is set whenever the code below the branches is
        // reached.
        fail(where, "\"kind\" is none of plain, bolt and profile");
    }
    // The common fields come before the definition, which is checked against the variables read
    // here.
    readModuleContent(json, *module, where);
    readArrays(json, *module, where);
    if (json.contains("block"))
        module->blockName = text(json, "block", where);
    // Comes last because it needs module->variables complete; moved further up, it would find no
    // variables and refuse a definition that lists their types.
    readModuleDefinition(json, *module, classes, where);
    return module.release();
}

// The optional tab records of a macro's groups.
void readGroupTabs(const Json& json, Qnd_Macro& macro, const std::string& where) {
    if (!json.contains("groupTabs"))
        return;
    const Json& tabs = list(json, "groupTabs", where);
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const std::string at = item(where, "group tab", i);
        Qnd_MacroGroupTab tab;
        tab.group = text(tabs[i], "group", at);
        // Tested before the record is handed to the macro, so a second record for the same group
        // is reported as a fault of the file and does not compete with the first.
        if (macro.findGroupTab(tab.group))
            fail(at, "repeats the group " + tab.group.str());
        tab.label = text(tabs[i], "label", at);
        tab.templateName = text(tabs[i], "template", at);
        macro.setGroupTab(tab);
    }
}

void writeGroupTabs(const Qnd_Macro& macro, Json& json) {
    // Without records the field is left out altogether, which the reader takes as a macro without
    // tabs.
    if (macro.groupTabs.length() == 0)
        return;
    json["groupTabs"] = Json::array();
    for (int i = 0; i < macro.groupTabs.length(); ++i) {
        const Qnd_MacroGroupTab& tab = macro.groupTabs[i];
        json["groupTabs"].push_back({{"group", qnd::cp1252ToUtf8(tab.group.str())},
                                     {"label", qnd::cp1252ToUtf8(tab.label.str())},
                                     {"template", qnd::cp1252ToUtf8(tab.templateName.str())}});
    }
}

// Builds one object from its JSON form and leaves it outside the database; the caller owns the
// result. Each branch keeps the object in a unique_ptr until its last line, so a fault in a field
// frees it.
AcDbObject* readObject(const Json& json, const std::map<std::int64_t, std::string>& classes,
                       const std::string& where) {
    // The plain at calls rely on the first pass of readDrawingText, which has already checked that
    // the id is present and recorded its class.
    const std::string className = classes.at(json.at("id").get<std::int64_t>());
    if (className == "profile") {
        auto profile = std::make_unique<Qnd_DbProfile>();
        profile->sectionName = text(json, "section", where);
        profile->material = text(json, "material", where);
        readPlacement(json, profile->placement, where);
        // Files written before profiles held cuts have none.
        if (json.contains("cuts")) {
            const Json& cuts = list(json, "cuts", where);
            for (std::size_t i = 0; i < cuts.size(); ++i) {
                const std::string at = item(where, "cut", i);
                Qnd_ProfCut cut;
                cut.name = text(cuts[i], "name", at);
                cut.type = integer(cuts[i], "type", at);
                profile->cuts.push_back(cut);
            }
        }
        // Gives up ownership only after all fields have been read, at which point nothing in this
        // branch can fail any more.
        return profile.release();
    }
    if (className == "coordsys") {
        auto ucs = std::make_unique<Qnd_DbCoordSys>();
        ucs->name = text(json, "name", where);
        return ucs.release();
    }
    if (className == "plane") {
        auto plane = std::make_unique<Qnd_DbPlane>();
        plane->text = text(json, "text", where);
        return plane.release();
    }
    if (className == "pattern") {
        auto dbPattern = std::make_unique<Qnd_DbPattern>();
        dbPattern->setName(text(json, "name", where));
        // Points to the pattern that dbPattern holds, so the fields are filled in place and go
        // along when the object is released.
        Qnd_Pattern* pattern = dbPattern->patternWrite();
        pattern->hasSecondDirection = boolean(json, "secondDirection", where);
        pattern->nrBolts1 = integer(json, "nrBolts1", where);
        pattern->nrBolts2 = integer(json, "nrBolts2", where);
        pattern->reverseStart1 = boolean(json, "reverseStart1", where);
        pattern->reverseStart2 = boolean(json, "reverseStart2", where);
        readPatternProperties(json, *pattern, where);
        return dbPattern.release();
    }
    if (className == "levels") {
        auto dbLevels = std::make_unique<Qnd_DbLevels>();
        const Json& levels = list(json, "levels", where);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const std::string at = item(where, "level", i);
            Qnd_Level level;
            level.name = text(levels[i], "name", at);
            // The reference stays a name here and is not resolved to a level, so a level may come
            // before the one it is measured from.
            level.reference = text(levels[i], "reference", at);
            level.value = number(levels[i], "value", at);
            level.realValue = number(levels[i], "realValue", at);
            dbLevels->levels.push_back(level);
        }
        return dbLevels.release();
    }
    // What is left is taken for a macro without a test. A new class therefore needs a branch above
    // as well as a place in the list of names in readDrawingText, or its objects would be read as
    // macros.
    auto dbMacro = std::make_unique<Qnd_DbMacro>();
    Qnd_Macro* macro = dbMacro->macroWrite();
    macro->name = text(json, "name", where);
    // Each base profile must be an object of the class profile in the same file, but it may stand
    // after the macro.
    dbMacro->setBaseProfIds(references(json, "baseProfiles", "profile", classes, where));
    const Json& genVars = list(json, "generalVariables", where);
    for (std::size_t i = 0; i < genVars.size(); ++i) {
        const std::string at = item(where, "general variable", i);
        const Qnd_String name = text(genVars[i], "name", at);
        // Asked before adding, so that a repeated name is reported and does not reach a variable
        // already read.
        if (macro->hasGeneralVariable(name))
            fail(at, "repeats the general variable " + name.str());
        macro->addGeneralVariable(name, number(genVars[i], "value", at));
    }
    const Json& modules = list(json, "modules", where);
    for (std::size_t i = 0; i < modules.size(); ++i) {
        const std::string at = item(where, "module", i);
        // A module is built in full before the macro sees it. A refusal by addModule is reported
        // as a repeated name, with the place of the later module.
        if (!macro->addModule(readModule(modules[i], classes, at)))
            fail(at, "repeats a module name of the macro");
    }
    readGroupTabs(json, *macro, where);
    if (json.contains("settings")) {
        MacroSettingsData settings;
        // An empty answer means success; otherwise the text names the problem, and the place of
        // the settings is put in front of it.
        const std::string problem = readMacroSettingsJson(json.at("settings"), settings);
        if (!problem.empty())
            fail(where + ", settings", problem);
        // Called only when the field is present. A macro without it keeps no settings, and
        // writeObject then leaves the field out again.
        dbMacro->setSettings(settings);
    }
    return dbMacro.release();
}

// Line and column (both from 1) of the byte at offset in text.
void lineAndColumn(const std::string& text, std::size_t offset, int& line, int& column) {
    line = 1;
    column = 1;
    // The second condition lets an offset beyond the end stand for the end of the text, as when a
    // file breaks off too early.
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
}

Json integerList(const AcArray<int>& values) {
    Json result = Json::array();
    for (int i = 0; i < values.length(); ++i)
        result.push_back(values[i]);
    return result;
}

void writeModuleDefinition(const Qnd_Module& module, Json& json) {
    const Qnd_ModuleDefinition& definition = module.definition;
    // An empty definition leaves no trace in the file, and the reader then leaves the module with
    // the empty one it was built with.
    if (definition.isEmpty())
        return;
    Json out;
    out["geometry"] = Json::array();
    for (const Qnd_DefGeometry& object : definition.geometry) {
        out["geometry"].push_back({{"object", object.object.asOldId()},
                                   {"kind", utf8(object.kind)},
                                   {"name", utf8(object.name)},
                                   {"nameTag", utf8(object.nameTag)},
                                   {"flexibility", object.flexibility},
                                   {"constrained", object.constrained},
                                   {"key", object.key}});
    }
    out["constraints"] = Json::array();
    for (const Qnd_DefConstraint& c : definition.constraints) {
        // Ids go out as plain numbers. The reader accepts them only if they are among the geometry
        // objects of this module, written just above.
        Json objects = Json::array();
        for (AcDbObjectId id : c.objects)
            objects.push_back(id.asOldId());
        out["constraints"].push_back({{"id", c.id},
                                      {"kind", utf8(c.kind)},
                                      {"objects", objects},
                                      {"cuts", c.hasCuts},
                                      {"details", integerList(c.details)},
                                      {"value", utf8(c.value)},
                                      {"variable", utf8(c.variable)},
                                      {"choice", c.choice},
                                      {"choices", utf8Texts(c.choices)},
                                      {"checks", Json::array({c.firstCheck, c.secondCheck})},
                                      {"pictures", utf8Texts(c.pictures)},
                                      {"options", integerList(c.options)},
                                      {"flipped", c.flipped}});
    }
    // One type for each variable, as the reader asks.
    AcArray<int> types;
    // The list is fitted to the variables: three variables with the types [2] are written as [2,
    // 0, 0], and types beyond the last variable are dropped. A list of another length would make
    // the file unreadable.
    for (int i = 0; i < module.variables.length(); ++i)
        types.append(i < definition.variableTypes.length() ? definition.variableTypes[i] : 0);
    out["variableTypes"] = integerList(types);
    out["dimensions"] = Json::array();
    for (int i = 0; i < definition.dimensionNames.length(); ++i) {
        // A dimension without a value gets an empty text, because the reader requires both fields.
        const Qnd_String value =
            i < definition.dimensionValues.length() ? definition.dimensionValues[i] : Qnd_String();
        out["dimensions"].push_back(
            {{"name", utf8(definition.dimensionNames[i])}, {"value", utf8(value)}});
    }
    out["equations"] = utf8Texts(definition.equations);
    json["definition"] = out;
}

Json writeModule(const Qnd_Module& module) {
    Json json;
    // The kind comes from type(), but the kind's own fields come from the casts below, so the two
    // must agree. A module that reports the bolt type without being a Qnd_BoltModule would lack
    // "patterns", and readModule would refuse it.
    const char* kind = module.type() == kQndBoltModuleType   ? "bolt"
                       : module.type() == kQndProfModuleType ? "profile"
                                                             : "plain";
    json["kind"] = kind;
    json["name"] = qnd::cp1252ToUtf8(module.name().str());
    json["group"] = qnd::cp1252ToUtf8(module.groupName().str());
    json["variables"] = Json::array();
    for (int i = 0; i < module.variables.length(); ++i) {
        const Qnd_ConstrVariable& v = module.variables[i];
        json["variables"].push_back({{"name", qnd::cp1252ToUtf8(v.name.str())},
                                     {"value", v.value},
                                     {"shown", v.shown},
                                     {"editable", v.editable},
                                     {"flexFixGroup", qnd::cp1252ToUtf8(v.flexFixGroup.str())},
                                     {"flexFixState", v.flexFixState}});
    }
    json["cuts"] = Json::array();
    for (int i = 0; i < module.cuts.length(); ++i) {
        const Qnd_CutConstraint& cut = module.cuts[i];
        Json offsets = Json::array();
        // Writes the offsets in index order and includes those that the cut type does not use,
        // because the reader demands the full number.
        for (double offset : cut.offsets)
            offsets.push_back(offset);
        json["cuts"].push_back({{"name", qnd::cp1252ToUtf8(cut.name.str())},
                                {"type", cut.cutType},
                                {"offsets", offsets}});
    }
    if (const auto* bolt = dynamic_cast<const Qnd_BoltModule*>(&module)) {
        // Set before the loop so that a bolt module without patterns still has the list that the
        // reader requires.
        json["patterns"] = Json::array();
        for (AcDbObjectId id : bolt->patternIds)
            json["patterns"].push_back(id.asOldId());
        json["diameter"] = qnd::cp1252ToUtf8(bolt->diameter.str());
        json["holeTolerance"] = qnd::cp1252ToUtf8(bolt->holeTolerance.str());
        writeBoltSettings(bolt->settings, json);
    }
    if (const auto* prof = dynamic_cast<const Qnd_ProfModule*>(&module)) {
        json["placements"] = Json::array();
        for (int i = 0; i < prof->placements.length(); ++i) {
            json["placements"].push_back(
                {{"member", qnd::cp1252ToUtf8(prof->placements[i].memberName.str())},
                 {"profile", prof->placements[i].profileId.asOldId()}});
        }
        writeSegmentedProfs(*prof, json);
    }
    writeArrays(module, json);
    // An empty block name is not written, and a module read without the field keeps its own
    // initial value.
    if (!module.blockName.isEmpty())
        json["block"] = utf8(module.blockName);
    writeModuleDefinition(module, json);
    return json;
}

// False for an object of a class the file does not hold.
bool writeObject(const AcDbObject& object, Json& json) {
    // The id is written before the class is known. When the function returns false this leaves
    // json partly filled, and writeDrawingText drops it.
    json["id"] = object.objectId().asOldId();
    // The classes are tried one after the other and the first match decides. A class derived from
    // one of them would be written as its base, so it would need a test further up.
    if (const auto* profile = dynamic_cast<const Qnd_DbProfile*>(&object)) {
        json["class"] = "profile";
        json["section"] = qnd::cp1252ToUtf8(profile->sectionName.str());
        json["material"] = qnd::cp1252ToUtf8(profile->material.str());
        writePlacement(profile->placement, json);
        // The list appears only when there are cuts, which is also the case the reader allows for
        // when the field is missing.
        if (!profile->cuts.empty()) {
            json["cuts"] = Json::array();
            for (const Qnd_ProfCut& cut : profile->cuts)
                json["cuts"].push_back(
                    {{"name", qnd::cp1252ToUtf8(cut.name.str())}, {"type", cut.type}});
        }
        return true;
    }
    if (const auto* ucs = dynamic_cast<const Qnd_DbCoordSys*>(&object)) {
        json["class"] = "coordsys";
        json["name"] = qnd::cp1252ToUtf8(ucs->name.str());
        return true;
    }
    if (const auto* plane = dynamic_cast<const Qnd_DbPlane*>(&object)) {
        json["class"] = "plane";
        json["text"] = qnd::cp1252ToUtf8(plane->text.str());
        return true;
    }
    if (const auto* dbPattern = dynamic_cast<const Qnd_DbPattern*>(&object)) {
        const Qnd_Pattern& pattern = *dbPattern->pattern();
        json["class"] = "pattern";
        json["name"] = qnd::cp1252ToUtf8(dbPattern->name().str());
        json["secondDirection"] = pattern.hasSecondDirection;
        json["nrBolts1"] = pattern.nrBolts1;
        json["nrBolts2"] = pattern.nrBolts2;
        json["reverseStart1"] = pattern.reverseStart1;
        json["reverseStart2"] = pattern.reverseStart2;
        writePatternProperties(pattern, json);
        return true;
    }
    if (const auto* dbLevels = dynamic_cast<const Qnd_DbLevels*>(&object)) {
        json["class"] = "levels";
        json["levels"] = Json::array();
        for (const Qnd_Level& level : dbLevels->levels) {
            json["levels"].push_back({{"name", qnd::cp1252ToUtf8(level.name.str())},
                                      {"reference", qnd::cp1252ToUtf8(level.reference.str())},
                                      {"value", level.value},
                                      {"realValue", level.realValue}});
        }
        return true;
    }
    // The macro is the last class tried, so a failed cast here means that none fits and the object
    // cannot be stored.
    const auto* dbMacro = dynamic_cast<const Qnd_DbMacro*>(&object);
    if (!dbMacro)
        return false;
    const Qnd_Macro& macro = *dbMacro->macro();
    json["class"] = "macro";
    json["name"] = qnd::cp1252ToUtf8(macro.name.str());
    json["baseProfiles"] = Json::array();
    for (AcDbObjectId id : dbMacro->mapBaseProfIds())
        json["baseProfiles"].push_back(id.asOldId());
    json["generalVariables"] = Json::array();
    Qnd_StringArray names;
    // The macro gives the names first, and the value is then fetched by name. The order of the
    // names here becomes the order in the file.
    macro.getGeneralVariables(names);
    for (const Qnd_String& name : names) {
        json["generalVariables"].push_back(
            {{"name", qnd::cp1252ToUtf8(name.str())}, {"value", macro.generalVariableValue(name)}});
    }
    json["modules"] = Json::array();
    // Modules keep their index order, so reading the file adds them to the macro in the same
    // order.
    for (int i = 0; i < macro.moduleCount(); ++i)
        json["modules"].push_back(writeModule(*macro.moduleAt(i)));
    writeGroupTabs(macro, json);
    // A null pointer means that the macro has no settings, and the field is left out.
    if (const MacroSettingsData* settings = dbMacro->settings())
        json["settings"] = writeMacroSettingsJson(*settings);
    return true;
}

// Walks the whole tree and stops at the first infinite or undefined number. For an object the loop
// visits the field values, for an array its entries; texts, booleans and whole numbers pass, as
// they cannot be infinite.
bool allFinite(const Json& json) {
    if (json.is_number_float())
        return std::isfinite(json.get<double>());
    if (json.is_structured()) {
        for (const Json& child : json) {
            if (!allFinite(child))
                return false;
        }
    }
    return true;
}

} // namespace

// Works in two stages: the text is first turned into objects that stand apart, and the database is
// touched only when all of them are good. On false the database is unchanged and error says why.
bool readDrawingText(const std::string& fileText, AcDbDatabase& database, Qnd_String& error) {
    Json root;
    // The handlers for the two library errors stand before the one for std::exception, which is
    // their base and would otherwise take them too.
    try {
        root = Json::parse(fileText);
    } catch (const Json::parse_error& e) {
        int line = 0;
        int column = 0;
        // The library counts bytes from 1, so byte 5 is offset 4; a 0 is left alone, as taking 1
        // from it would wrap round to a huge unsigned value.
        lineAndColumn(fileText, e.byte > 0 ? e.byte - 1 : 0, line, column);
        char message[96];
        std::snprintf(message, sizeof message,
                      "line %d, column %d: the drawing file does not parse", line, column);
        error = message;
        return false;
    } catch (const Json::out_of_range&) {
        // The reader refuses a number that no double holds (1e309) with no position.
        error = "the drawing file holds a number outside the range of a double";
        return false;
    } catch (const std::exception&) {
        error = "the drawing file does not parse";
        return false;
    }
    // Owns the objects read so far, so when a later one fails, the earlier ones are freed on
    // return and do not reach the database.
    std::vector<std::pair<AcDbObjectId, std::unique_ptr<AcDbObject>>> read;
    try {
        if (integer(root, "drawing", "the drawing file") != kFormatVersion)
            fail("the drawing file", "has a format version other than 1");
        const Json& objects = list(root, "objects", "the drawing file");
        // The classes by id first, so that references may point forward.
        std::map<std::int64_t, std::string> classes;
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const std::string where = item("the drawing file", "object", i);
            // Object ids are read as int although the map holds 64 bits, so an id above the int
            // range is refused here.
            int id = integer(objects[i], "id", where);
            const std::string className = text(objects[i], "class", where).str();
            if (id < 1)
                fail(where, "\"id\" must be above 0");
            if (className != "profile" && className != "pattern" && className != "macro" &&
                className != "coordsys" && className != "plane" && className != "levels")
                fail(where,
                     "\"class\" is none of profile, pattern, macro, coordsys, plane and levels");
            // Two cases share the message: emplace fails when the id came earlier in this file,
            // and hasObject is true when the database already holds it. Reading into a filled
            // database thus works only if no id collides.
            if (!classes.emplace(id, className).second || database.hasObject(objectId(id)))
                fail(where, "repeats the id " + std::to_string(id));
        }
        // The second pass builds the objects. The map is complete by now, so a macro as object 1
        // can refer to a profile that comes as object 2.
        for (std::size_t i = 0; i < objects.size(); ++i) {
            const std::string where = item("the drawing file", "object", i);
            AcDbObject* object = readObject(objects[i], classes, where);
            read.emplace_back(objectId(objects[i].at("id").get<std::int64_t>()), object);
        }
    } catch (const ContentError& e) {
        error = e.message;
        return false;
    } catch (const std::exception&) {
        // Catches what the JSON library or an allocation throws past the checks above; such errors
        // have no place in the file to report.
        error = "the drawing file's content cannot be read";
        return false;
    }
    // All checks are behind us here. Each object is released to the database under its number from
    // the file, so the ids held by macros, modules and geometry point at the right objects.
    for (auto& [id, object] : read)
        database.addObjectWithId(object.release(), id);
    return true;
}

bool readDrawingFile(const Qnd_String& path, AcDbDatabase& database, Qnd_String& error) {
    std::string text;
    if (!qnd::readFileBytes(path, text)) {
        error = Qnd_String("the drawing file cannot be read: ") + path;
        return false;
    }
    // An unreadable file has been dealt with before this point; faults in the content get their
    // message from readDrawingText, without the path.
    return readDrawingText(text, database, error);
}

// Builds the whole document in memory and assigns text only in the last step, so on false the
// caller's text is unchanged and error names the object or the fault.
bool writeDrawingText(AcDbDatabase& database, std::string& text, Qnd_String& error) {
    Json root;
    root["drawing"] = kFormatVersion;
    root["objects"] = Json::array();
    for (AcDbObjectId id : database.objectIds()) {
        AcDbObject* object = nullptr;
        // An object that cannot be opened ends the whole write. Leaving it out would give a file
        // in which references to it no longer load.
        if (database.openObject(object, id, AcDb::kForRead) != Acad::eOk) {
            error = Qnd_String("object ") + Qnd_String(static_cast<int>(id.asOldId())) +
                    " is open for write";
            return false;
        }
        Json json;
        bool known = writeObject(*object, json);
        // Closed before the result is looked at, so the return for an unknown class does not leave
        // the object open.
        object->close();
        if (!known) {
            error = Qnd_String("object ") + Qnd_String(static_cast<int>(id.asOldId())) +
                    " is of a class the drawing file cannot hold";
            return false;
        }
        root["objects"].push_back(json);
    }
    // JSON has no form for an infinite or undefined number: it would be written as null
    // and the file could not be read again.
    if (!allFinite(root)) {
        error = "the drawing holds a number that is not finite";
        return false;
    }
    // Indents by two spaces and ends with a line break; the reader accepts any layout of the same
    // content.
    text = root.dump(2) + "\n";
    return true;
}

bool writeDrawingFile(const Qnd_String& path, AcDbDatabase& database, Qnd_String& error) {
    std::string text;
    // The text is complete before the file is touched. A drawing that cannot be written, for
    // example because of an object open for write, therefore leaves an earlier file at this path
    // as it was.
    if (!writeDrawingText(database, text, error))
        return false;
    if (!qnd::writeFileBytes(path, text)) {
        error = Qnd_String("the drawing file cannot be written: ") + path;
        return false;
    }
    return true;
}
