#pragma once
// The drawing of two end plates (macros 10 and 11, module group "Plate" with W, H and T,
// bolt group "B1"; base profiles 1, 2 and 3, 4) and a cleat (macro 12, group "Angle"),
// loaded as the working drawing for one test, with a fresh editor view and command line.
#include "acad/ac_array.h"
#include "acad/database.h"
#include "acad/object_id.h"
#include "win/scripted_user.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace qnd_test {

class TwoMacroDrawing : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    static AcDbObjectId id(int n) { return AcDbObjectId().setFromOldId(n); }
    static AcArray<AcDbObjectId> ids(std::initializer_list<int> numbers);
    // The user's pick of the object of that number.
    static win::PickAnswer pick(int object);
    // A variable of a module of a macro as the drawing holds it now.
    double variable(int macro, const char* module, const char* name);
    void setVariable(int macro, const char* module, const char* name, double value);
    std::vector<long long> baseProfiles(int macro);

    AcDbDatabase db;
};

} // namespace qnd_test
