/*
 * Builds the surroundings of the standards tests: a drawing read from a fixture with its macro
 * opened for writing, dialog data put together by hand to match it, and a temporary library folder
 * set in the global settings. Both classes work by scope, with destructors that end the
 * transaction or put the old folder back. A record made by an EndPlate carries its transaction and
 * must not be used after it.
 */
#include "standards_support.h"

#include "core/drawing_file.h"
#include "core/qnd_settings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace standards_test {

namespace {

MacroTabData tab(const char* name, int kind) {
    MacroTabData t;
    t.name = name;
    t.kind = kind;
    return t;
}

MacroPatternProps pattern(const char* name, const char* value, const char* count) {
    MacroPatternProps p;
    p.name = name;
    p.value = value;
    p.count = count;
    return p;
}

} // namespace

EndPlate::EndPlate() {
    Qnd_String error;
    const Qnd_String path = (std::string(QND_FIXTURES_DIR) + "/standards/end_plate.json").c_str();
    EXPECT_TRUE(readDrawingFile(path, db, error)) << error.c_str();
    transaction = db.transactionManager()->startTransaction();
    AcDbObject* object = nullptr;
    EXPECT_EQ(transaction->getObject(object, AcDbObjectId().setFromOldId(10), AcDb::kForWrite),
              Acad::eOk);
    // The cast gives null if object 10 of the fixture is no macro, and macro() follows the pointer
    // unchecked.
    dbMacro = dynamic_cast<Qnd_DbMacro*>(object);

    MacroTabData plates = tab("Plates", MacroTabData::kGeneral);
    MacroFlexFixGroup gaps;
    gaps.name = "gaps";
    MacroFlexFixEntry w;
    w.name = "W";
    w.state = MacroFlexFixEntry::kFree;
    gaps.entries.append(w);
    plates.flexFixGroups.append(gaps);
    macroData.tabs.append(plates);

    MacroTabData bolts = tab("B1", MacroTabData::kBolt);
    bolts.boltData.diameter = "20";
    bolts.boltData.holeTolerance = "2";
    bolts.patterns.append(pattern("Row", "3", "2"));
    bolts.patterns.append(pattern("Single", "4", ""));
    macroData.tabs.append(bolts);

    MacroTabData stiffeners = tab("S1", MacroTabData::kProfile);
    MacroProfData stiffener;
    stiffener.groupName = "Stiffener";
    stiffener.sectionName = "FL10";
    stiffeners.profData.append(stiffener);
    macroData.tabs.append(stiffeners);
}

EndPlate::~EndPlate() {
    // Runs before the members are destroyed, so the database still exists when its transaction
    // ends.
    db.transactionManager()->endTransaction();
}

TsDlgStandardsData EndPlate::record(const char* moduleGroup) {
    TsDlgStandardsData data;
    // "Plates" gives the key "Module.Plates"; an empty group gives the plain key "K". The pointer
    // is read at once and must not be null.
    const Qnd_String key = *moduleGroup ? Qnd_String("Module.") + moduleGroup : Qnd_String("K");
    EXPECT_EQ(data.initialize(dbMacro, "Plates\\EndPlate", key, &macroData), Acad::eOk);
    data.transaction = transaction;
    return data;
}

double EndPlate::variable(const char* module, const char* name) {
    // Neither lookup is checked, so the module and the variable must exist.
    return macro().findModule(module)->findVariable(name)->value;
}

LibraryFolder::LibraryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qndlib-XXXXXX").string();
    // mkdtemp writes the chosen name over the X's in place, so the pattern must be writable and is
    // copied to mNative only afterwards.
    if (!mkdtemp(pattern.data()))
        ADD_FAILURE() << "cannot make a temporary folder";
    mNative = pattern;
    std::filesystem::create_directories(mNative + "/Connection Standards/Plates");
    mPrevious = gSettings.libDir().str();
    gSettings.setLibDir(mNative);
}

LibraryFolder::~LibraryFolder() {
    std::string previous = mPrevious;
    // Turns the saved path back to forward slashes, the form in which the constructor passed its
    // own folder to setLibDir.
    for (char& c : previous) {
        if (c == '\\')
            c = '/';
    }
    gSettings.setLibDir(previous);
    // With an error code, remove_all reports a file system failure there and does not throw out of
    // the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(mNative, ignored);
}

std::string LibraryFolder::read(const std::string& relative) const {
    std::ifstream in(mNative + "/Connection Standards/" + relative, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

void LibraryFolder::write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::path path = mNative + "/Connection Standards/" + relative;
    // Needed first because opening a stream for writing does not create folders.
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace standards_test
