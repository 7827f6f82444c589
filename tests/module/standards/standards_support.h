#pragma once
// The drawing of tests/fixtures/standards/end_plate.json, loaded and opened in a
// transaction, with the macro data its dialog would show, and a library folder of its
// own for the mapping files a test writes.
#include "acad/database.h"
#include "core/drawing_macro.h"
#include "core/macro_data.h"
#include "standards/dlg_standards_data.h"

#include <ostream>
#include <string>

// Texts in test messages as their bytes.
inline void PrintTo(const Qnd_String& text, std::ostream* out) {
    *out << '"' << text.str() << '"';
}

namespace standards_test {

// The macro's modules: the group Plates (P1, P2, P3 with W = 100, 110, 120), the bolt
// module B1 (patterns Row with two directions and Single) and the profile module S1
// (member Stiffener). Base profiles 0 IPE200 (S235) and 1 HEA300 (S355).
class EndPlate {
public:
    EndPlate();
    ~EndPlate();

    Qnd_Macro& macro() { return *dbMacro->macroWrite(); }
    // A record for the macro, in module-group mode when a group is given.
    TsDlgStandardsData record(const char* moduleGroup = "");
    // Value of a variable of a module straight from the model.
    double variable(const char* module, const char* name);

    AcDbDatabase db;
    AcTransaction* transaction = nullptr;
    Qnd_DbMacro* dbMacro = nullptr;
    MacroData macroData;
};

// A fresh library folder for the scope, put into the settings and taken out again.
class LibraryFolder {
public:
    LibraryFolder();
    ~LibraryFolder();
    LibraryFolder(const LibraryFolder&) = delete;
    LibraryFolder& operator=(const LibraryFolder&) = delete;

    // The bytes of a file below the standards folder ("Plates/EndPlate.map"); empty when
    // it is missing.
    std::string read(const std::string& relative) const;
    void write(const std::string& relative, const std::string& bytes) const;

private:
    std::string mNative;
    std::string mPrevious;
};

} // namespace standards_test
