/*
 * Checks the settings of a macro and moves them between a caller and the macro object in the
 * working drawing. check compares the lengths of lists that belong together and gives the first
 * mismatch as text. SetMacroSettings stores nothing until check is satisfied, then opens the
 * object for writing. GetMacroSettings copies the stored settings out and adds what is not stored,
 * the module groups of the macro. Both open the object through a guard that closes it on each way
 * out.
 */
#include "core/macro_settings_data.h"

#include "acad/database.h"
#include "acad/working_database.h"
#include "core/drawing_macro.h"

#include <set>
#include <string>

namespace {

// "names" against each array that runs parallel to it.
class ParallelCheck {
public:
    ParallelCheck(const char* namesField, int count) : mNames(namesField), mCount(count) {}
    template <typename Array> void operator()(const char* field, const Array& array) {
        // Keeps the first mismatch and ignores later ones. With three axisNames and two axisMode
        // entries the text is "axisMode has 2 entries where axisNames has 3".
        if (mError.empty() && array.length() != mCount)
            mError = std::string(field) + " has " + std::to_string(array.length()) +
                     " entries where " + mNames + " has " + std::to_string(mCount);
    }
    const std::string& error() const { return mError; }

private:
    std::string mNames;
    int mCount;
    std::string mError;
};

// Tests the four groups in turn and stops at the first with an error; an empty string means that
// all fit. Lengths are compared only within a group, so axes and sizes may differ in number.
std::string checkFilters(const MacroSettingsFilterPart& f) {
    ParallelCheck axis("axisNames", f.axisNames.length());
    axis("axisActive", f.axisActive);
    axis("axisMode", f.axisMode);
    axis("axisValue1", f.axisValue1);
    axis("axisValue2", f.axisValue2);
    if (!axis.error().empty())
        return axis.error();
    // Entries are counted from 1 in the message, so index 0 is reported as entry 1.
    for (int i = 0; i < f.axisMode.length(); ++i)
        if (f.axisMode[i] != 0 && f.axisMode[i] != 1)
            return "axisMode entry " + std::to_string(i + 1) + " is " +
                   std::to_string(f.axisMode[i]) + ", not 0 or 1";
    ParallelCheck section("sectionAngleNames", f.sectionAngleNames.length());
    section("sectionAngleActive", f.sectionAngleActive);
    section("sectionAnglePairs", f.sectionAnglePairs);
    if (!section.error().empty())
        return section.error();
    ParallelCheck path("pathNames", f.pathNames.length());
    path("pathActive", f.pathActive);
    path("pathValue1", f.pathValue1);
    path("pathValue2", f.pathValue2);
    if (!path.error().empty())
        return path.error();
    ParallelCheck size("sizeNames", f.sizeNames.length());
    size("sizeActive", f.sizeActive);
    size("sizeValue1", f.sizeValue1);
    size("sizeValue2", f.sizeValue2);
    size("sizeValue3", f.sizeValue3);
    size("sizeValue4", f.sizeValue4);
    return size.error();
}

// The macro object of the working drawing, open while this lives.
class OpenSettingsMacro {
public:
    OpenSettingsMacro(AcDbObjectId id, AcDb::OpenMode mode) {
        AcDbDatabase* database = acdbCurDwg();
        if (!database || database->openObject(mObject, id, mode) != Acad::eOk) {
            // Set back to null so that the destructor does not close an object that was not
            // opened.
            mObject = nullptr;
            return;
        }
        // An object of another class leaves mMacro null but stays in mObject, so it is still
        // closed.
        mMacro = dynamic_cast<Qnd_DbMacro*>(mObject);
    }
    ~OpenSettingsMacro() {
        if (mObject)
            mObject->close();
    }
    // A copy would close the same object a second time.
    OpenSettingsMacro(const OpenSettingsMacro&) = delete;
    OpenSettingsMacro& operator=(const OpenSettingsMacro&) = delete;
    Qnd_DbMacro* get() const { return mMacro; }

private:
    AcDbObject* mObject = nullptr;
    Qnd_DbMacro* mMacro = nullptr;
};

} // namespace

// Empty means valid. Once error is filled the later steps are skipped, so the caller gets the
// first problem only.
Qnd_String MacroSettingsData::check() const {
    std::string error = checkFilters(filterPart);
    // Fewer values than names is accepted here; only a value without a name is an error.
    if (error.empty() && optionsPart.settingValues.length() > optionsPart.settingNames.length())
        error = "settingValues has more entries than settingNames";
    if (error.empty()) {
        ParallelCheck values("valueKeys", valuesPart.valueKeys.length());
        values("valueEntries", valuesPart.valueEntries);
        values("valuePositions", valuesPart.valuePositions);
        error = values.error();
    }
    for (int i = 0; error.empty() && i < valuesPart.valuePositions.length(); ++i)
        if (valuesPart.valuePositions[i] < 0)
            error = "valuePositions entry " + std::to_string(i + 1) + " is negative";
    if (error.empty() && mappingPart.targets.length() != mappingPart.sheetNames.length())
        error = "the mapping targets do not match its spreadsheets";
    if (error.empty()) {
        ParallelCheck images("imageEntries", imageEntries.length());
        images("imageLists", imageLists);
        images("imageTemplates", imageTemplates);
        error = images.error();
    }
    return Qnd_String(error);
}

// The caller must have the object open for writing, otherwise nothing is stored.
bool Qnd_DbMacro::setSettings(const MacroSettingsData& settings) {
    if (!isWriteEnabled())
        return false;
    mSettings = settings;
    // The stored copy drops what belongs to a running session: the pointer to the caller's
    // candidates, the group names, which GetMacroSettings works out anew, and the change mark.
    mSettings->mappingPart.candidates = nullptr;
    mSettings->mappingPart.moduleNames = Qnd_StringArray();
    mSettings->mappingChanged = false;
    return true;
}

// False has two meanings: the macro could not be opened and settings is untouched, or it has no
// stored settings. In the second case the caller's values stay, but moduleNames is filled all the
// same.
bool GetMacroSettings(AcDbObjectId macroId, MacroSettingsData& settings) {
    OpenSettingsMacro open(macroId, AcDb::kForRead);
    if (!open.get() || !open.get()->macro())
        return false;
    // Saved first because the assignment below overwrites the whole record, and the stored one has
    // no candidates.
    TsSSMapping* candidates = settings.mappingPart.candidates;
    const MacroSettingsData* stored = open.get()->settings();
    if (stored)
        settings = *stored;
    settings.mappingPart.candidates = candidates;
    settings.mappingPart.moduleNames = Qnd_StringArray();
    const Qnd_Macro* macro = open.get()->macro();
    std::set<std::string> seen;
    for (int i = 0; i < macro->moduleCount(); ++i) {
        const Qnd_String& group = macro->moduleAt(i)->moduleGroup();
        std::string key = group.str();
        // Only A to Z are lowered, for the key alone. Groups "End" and "END" give one entry in the
        // spelling met first, while names that differ in the case of an accented letter stay
        // apart.
        for (char& c : key)
            c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
        if (seen.insert(key).second)
            settings.mappingPart.moduleNames.append(group);
    }
    return stored != nullptr;
}

bool SetMacroSettings(AcDbObjectId macroId, const MacroSettingsData& settings) {
    // Checked before the object is opened, so invalid settings never reach the drawing.
    if (!settings.check().isEmpty())
        return false;
    OpenSettingsMacro open(macroId, AcDb::kForWrite);
    return open.get() && open.get()->setSettings(settings);
}
