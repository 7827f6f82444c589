/*
 * Converts macro settings to and from a JSON object. Reading goes through small helpers that fetch
 * a field by name, test its type and throw a SettingsError naming the place; readMacroSettingsJson
 * catches it and returns its text. Writing sets the same keys without tests. Texts are
 * Windows-1252 in the settings and UTF-8 in the JSON, converted at this border in both directions.
 * A new field needs a line in the reader and in the writer, under the same key.
 */
#include "macro_settings_json.h"

#include "core/cp1252.h"
#include "json_whole_number.h"

#include <cstdint>

namespace {

using Json = nlohmann::ordered_json;

// Thrown only through fail and caught in readMacroSettingsJson, so it stays inside this file.
struct SettingsError {
    std::string message;
};

// Being noreturn, it lets the helpers go on after a failed test as if the test had held; field,
// for one, dereferences its iterator right after.
[[noreturn]] void fail(const std::string& what) {
    throw SettingsError{what};
}

// The result refers into object and lives no longer than it does. A missing key is an error, not a
// default, so each key that is read must be present.
const Json& field(const Json& object, const char* name) {
    auto it = object.find(name);
    if (it == object.end())
        fail(std::string("lacks \"") + name + "\"");
    return *it;
}

const Json& list(const Json& object, const char* name) {
    const Json& value = field(object, name);
    if (!value.is_array())
        fail(std::string("\"") + name + "\" is no list");
    return value;
}

// Turns a zero-based index into a place for people: index 2 of "sizeNames" becomes "sizeNames"
// entry 3.
std::string entry(const char* name, std::size_t index) {
    return std::string("\"") + name + "\" entry " + std::to_string(index + 1);
}

// Fails for a value that is no string and also for a string with a character that the code page
// lacks, such as a Greek omega, rather than storing a changed text.
Qnd_String textValue(const Json& value, const std::string& where) {
    std::string bytes;
    if (!value.is_string() || !qnd::utf8ToCp1252(value.get<std::string>(), bytes))
        fail(where + " is no text of the Windows-1252 code page");
    return Qnd_String(bytes);
}

// The test must come before get<int>, which converts a number that is too large or has a fraction
// without complaint.
int intValue(const Json& value, const std::string& where) {
    if (!qnd::fitsInt(value))
        fail(where + " is no whole number");
    return value.get<int>();
}

// Whole numbers are accepted too, so 5 and 5.0 read alike.
double doubleValue(const Json& value, const std::string& where) {
    if (!value.is_number())
        fail(where + " is no number");
    return value.get<double>();
}

// Only true and false count; 0 and 1 are refused.
bool boolValue(const Json& value, const std::string& where) {
    if (!value.is_boolean())
        fail(where + " is neither true nor false");
    return value.get<bool>();
}

// One bad entry fails the whole list, which keeps positions in step with the lists that run
// parallel to it.
Qnd_StringArray texts(const Json& object, const char* name) {
    Qnd_StringArray out;
    const Json& values = list(object, name);
    for (std::size_t i = 0; i < values.size(); ++i)
        out.append(textValue(values[i], entry(name, i)));
    return out;
}

// Takes the list itself and a ready description of it, which serves the nested lists: a bad number
// there is reported as "sectionAnglePairs" entry 2, value 1.
AcArray<double> doubles(const Json& values, const std::string& where) {
    AcArray<double> out;
    for (std::size_t i = 0; i < values.size(); ++i)
        out.append(doubleValue(values[i], where + ", value " + std::to_string(i + 1)));
    return out;
}

// A call with a string literal as second argument picks this overload, since the other would need
// a conversion to std::string.
AcArray<double> doubles(const Json& object, const char* name) {
    return doubles(list(object, name), std::string("\"") + name + "\"");
}

AcArray<int> ints(const Json& object, const char* name) {
    AcArray<int> out;
    const Json& values = list(object, name);
    for (std::size_t i = 0; i < values.size(); ++i)
        out.append(intValue(values[i], entry(name, i)));
    return out;
}

AcArray<bool> bools(const Json& object, const char* name) {
    AcArray<bool> out;
    const Json& values = list(object, name);
    for (std::size_t i = 0; i < values.size(); ++i)
        out.append(boolValue(values[i], entry(name, i)));
    return out;
}

// Starts as an array, so no texts give [] rather than null, which the reader would refuse as no
// list.
Json textsJson(const Qnd_StringArray& values) {
    Json out = Json::array();
    for (int i = 0; i < values.length(); ++i)
        out.push_back(qnd::cp1252ToUtf8(values[i].str()));
    return out;
}

template <typename T> Json valuesJson(const AcArray<T>& values) {
    Json out = Json::array();
    for (int i = 0; i < values.length(); ++i)
        out.push_back(values.valueAt(i));
    return out;
}

} // namespace

// Returns an empty string on success and otherwise the first problem found. Keys that are not
// asked for are ignored.
std::string readMacroSettingsJson(const Json& json, MacroSettingsData& settings) {
    // Everything is read into this local record, so a failure halfway leaves the caller's settings
    // unchanged.
    MacroSettingsData read;
    try {
        // Tested first so that a list or a bare number is called no object, instead of being said
        // to lack its first field.
        if (!json.is_object())
            fail("is no object");
        MacroSettingsFilterPart& f = read.filterPart;
        f.axisFiltersOn = boolValue(field(json, "axisFiltersOn"), "\"axisFiltersOn\"");
        f.sizeFiltersOn = boolValue(field(json, "sizeFiltersOn"), "\"sizeFiltersOn\"");
        f.axisNames = texts(json, "axisNames");
        f.axisActive = bools(json, "axisActive");
        f.axisMode = ints(json, "axisMode");
        f.axisValue1 = doubles(json, "axisValue1");
        f.axisValue2 = doubles(json, "axisValue2");
        f.sectionAngleNames = texts(json, "sectionAngleNames");
        f.sectionAngleActive = bools(json, "sectionAngleActive");
        const Json& pairs = list(json, "sectionAnglePairs");
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const std::string where = entry("sectionAnglePairs", i);
            // The type is tested here because the overload of doubles used below takes any value
            // and does not ask whether it is a list. The number of values in an entry is not
            // limited.
            if (!pairs[i].is_array())
                fail(where + " is no list");
            f.sectionAnglePairs.append(doubles(pairs[i], where));
        }
        f.pathNames = texts(json, "pathNames");
        f.pathActive = bools(json, "pathActive");
        f.pathValue1 = doubles(json, "pathValue1");
        f.pathValue2 = doubles(json, "pathValue2");
        f.sizeNames = texts(json, "sizeNames");
        f.sizeActive = bools(json, "sizeActive");
        f.sizeValue1 = doubles(json, "sizeValue1");
        f.sizeValue2 = doubles(json, "sizeValue2");
        f.sizeValue3 = doubles(json, "sizeValue3");
        f.sizeValue4 = doubles(json, "sizeValue4");
        MacroSettingsOptionsPart& o = read.optionsPart;
        o.firstChoice = intValue(field(json, "firstChoice"), "\"firstChoice\"");
        o.secondChoice = intValue(field(json, "secondChoice"), "\"secondChoice\"");
        o.numberChoice = intValue(field(json, "numberChoice"), "\"numberChoice\"");
        o.settingNames = texts(json, "settingNames");
        o.settingValues = doubles(json, "settingValues");
        MacroSettingsValuesPart& v = read.valuesPart;
        v.firstText = textValue(field(json, "firstText"), "\"firstText\"");
        v.secondText = textValue(field(json, "secondText"), "\"secondText\"");
        v.valueKeys = texts(json, "valueKeys");
        v.valueEntries = texts(json, "valueEntries");
        v.valuePositions = ints(json, "valuePositions");
        read.mappingPart.sheetNames = texts(json, "mappingSheets");
        read.mappingPart.targets = texts(json, "mappingTargets");
        read.imageEntries = texts(json, "imageEntries");
        const Json& lists = list(json, "imageLists");
        for (std::size_t i = 0; i < lists.size(); ++i) {
            // Only the shape is tested here; whether there are as many lists as imageEntries is
            // left to check.
            if (!lists[i].is_array())
                fail(entry("imageLists", i) + " is no list");
            Qnd_StringArray names;
            for (std::size_t k = 0; k < lists[i].size(); ++k)
                names.append(textValue(lists[i][k],
                                       entry("imageLists", i) + ", name " + std::to_string(k + 1)));
            read.imageLists.append(names);
        }
        read.imageTemplates = texts(json, "imageTemplates");
    } catch (const SettingsError& e) {
        // Other exceptions are not caught and pass on to the caller.
        return e.message;
    }
    // Comes after all fields are in, because it compares lists with each other: three axisNames
    // with two axisMode entries read without error above and are refused here.
    const Qnd_String problem = read.check();
    if (!problem.isEmpty())
        return problem.str();
    // Replaces the whole record. The mapping candidates, the module names and the change mark are
    // not in the JSON, so they take the values of a fresh MacroSettingsData.
    settings = read;
    return std::string();
}

// Writes the settings as they are, without calling check, so lists of unequal length would come
// out here and be refused on reading.
Json writeMacroSettingsJson(const MacroSettingsData& settings) {
    const MacroSettingsFilterPart& f = settings.filterPart;
    // Starts as null and becomes an object with the first key. An ordered_json keeps the keys in
    // the order of these lines.
    Json json;
    json["axisFiltersOn"] = f.axisFiltersOn;
    json["sizeFiltersOn"] = f.sizeFiltersOn;
    json["axisNames"] = textsJson(f.axisNames);
    json["axisActive"] = valuesJson(f.axisActive);
    json["axisMode"] = valuesJson(f.axisMode);
    json["axisValue1"] = valuesJson(f.axisValue1);
    json["axisValue2"] = valuesJson(f.axisValue2);
    json["sectionAngleNames"] = textsJson(f.sectionAngleNames);
    json["sectionAngleActive"] = valuesJson(f.sectionAngleActive);
    // Set before the loop so that the key exists as an empty list when there are no pairs; the
    // reader insists on it.
    json["sectionAnglePairs"] = Json::array();
    for (int i = 0; i < f.sectionAnglePairs.length(); ++i)
        json["sectionAnglePairs"].push_back(valuesJson(f.sectionAnglePairs[i]));
    json["pathNames"] = textsJson(f.pathNames);
    json["pathActive"] = valuesJson(f.pathActive);
    json["pathValue1"] = valuesJson(f.pathValue1);
    json["pathValue2"] = valuesJson(f.pathValue2);
    json["sizeNames"] = textsJson(f.sizeNames);
    json["sizeActive"] = valuesJson(f.sizeActive);
    json["sizeValue1"] = valuesJson(f.sizeValue1);
    json["sizeValue2"] = valuesJson(f.sizeValue2);
    json["sizeValue3"] = valuesJson(f.sizeValue3);
    json["sizeValue4"] = valuesJson(f.sizeValue4);
    const MacroSettingsOptionsPart& o = settings.optionsPart;
    json["firstChoice"] = o.firstChoice;
    json["secondChoice"] = o.secondChoice;
    json["numberChoice"] = o.numberChoice;
    json["settingNames"] = textsJson(o.settingNames);
    json["settingValues"] = valuesJson(o.settingValues);
    const MacroSettingsValuesPart& v = settings.valuesPart;
    json["firstText"] = qnd::cp1252ToUtf8(v.firstText.str());
    json["secondText"] = qnd::cp1252ToUtf8(v.secondText.str());
    json["valueKeys"] = textsJson(v.valueKeys);
    json["valueEntries"] = textsJson(v.valueEntries);
    json["valuePositions"] = valuesJson(v.valuePositions);
    // Of the mapping only the sheet names and targets are written. The candidates are a pointer,
    // and the module names are gathered from the macro by GetMacroSettings.
    json["mappingSheets"] = textsJson(settings.mappingPart.sheetNames);
    json["mappingTargets"] = textsJson(settings.mappingPart.targets);
    json["imageEntries"] = textsJson(settings.imageEntries);
    // Created empty first, as with the angle pairs; each inner list then stands at the position of
    // its entry in imageEntries.
    json["imageLists"] = Json::array();
    for (int i = 0; i < settings.imageLists.length(); ++i)
        json["imageLists"].push_back(textsJson(settings.imageLists[i]));
    json["imageTemplates"] = textsJson(settings.imageTemplates);
    return json;
}
