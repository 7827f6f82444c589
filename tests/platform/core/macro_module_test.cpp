/*
 * Checks lookups in a macro's modules: by group, by position in a group, and by name for the
 * variables and cuts inside them. Names match ignoring case, and failures come back as error
 * codes. Most tests work on the three modules that plates() builds, each with a variable W of
 * 12.5.
 */
#include "core/macro_module.h"

#include "core/drawing_macro.h"

#include <gtest/gtest.h>

namespace {

Qnd_Module* module(const char* name, const char* group) {
    auto* m = new Qnd_Module;
    m->setName(name);
    m->setGroupName(group);
    Qnd_ConstrVariable w;
    w.name = "W";
    w.value = 12.5;
    m->variables.append(w);
    return m;
}

// P1 and P2 are in one group whose name is spelled in different case, with Rib between them. Rib
// has no group and is therefore reached by its own name.
Qnd_Macro plates() {
    Qnd_Macro macro;
    macro.addModule(module("P1", "Plates"));
    macro.addModule(module("Rib", ""));
    macro.addModule(module("P2", "plates"));
    return macro;
}

TEST(MacroModule, GroupsModulesByGroupNameOrOwnName) {
    struct Case {
        const char* group;
        Acad::ErrorStatus result;
        std::vector<const char*> names;
    };
    const Case cases[] = {
        {"PLATES", Acad::eOk, {"P1", "P2"}},
        {"rib", Acad::eOk, {"Rib"}},
        {"P1", Acad::eInvalidInput, {}}, // a module with a group is reached by its group only
        {"", Acad::eOk, {}},             // the macro's own properties: no module
        {"Bolts", Acad::eInvalidInput, {}},
    };
    const Qnd_Macro macro = plates();
    for (const Case& c : cases) {
        Qnd_StringArray names;
        // The list must be cleared even when the call fails, as the length is compared with 0 for
        // those cases too.
        names.append("stale");
        EXPECT_EQ(getModNamesOfGroup(&macro, c.group, names), c.result) << c.group;
        ASSERT_EQ(names.length(), static_cast<int>(c.names.size())) << c.group;
        for (int i = 0; i < names.length(); ++i)
            EXPECT_EQ(names[i], Qnd_String(c.names[i])) << c.group;
    }
    Qnd_StringArray names;
    EXPECT_EQ(getModNamesOfGroup(nullptr, "Plates", names), Acad::eInvalidInput);
}

TEST(MacroModule, OpensAModuleAtItsIndexInItsGroup) {
    Qnd_Macro macro = plates();
    Qnd_Module* found = nullptr;
    // The index counts within the group, not within the macro: P2 is third in the macro but second
    // in "Plates", so 1 finds it and 0 is refused.
    EXPECT_EQ(openModule(&macro, "p2", found, 1), Acad::eOk);
    EXPECT_EQ(found, macro.findModuleWrite("P2"));
    EXPECT_EQ(openModule(&macro, "P2", found, 0), Acad::eInvalidInput);
    EXPECT_EQ(openModule(&macro, "P3", found, 0), Acad::eInvalidInput);
    EXPECT_FALSE(macro.addModule(module("p1", ""))) << "names are unique ignoring case";
}

TEST(MacroModule, ReadsAndWritesConstraintVariablesAsText) {
    Qnd_Macro macro = plates();
    Qnd_Module* p1 = macro.findModuleWrite("P1");
    Qnd_String value;
    // The last argument gives the direction: true reads the variable into the text, false writes
    // the text to the variable.
    EXPECT_EQ(getSetConstrVarValue(p1, "w", value, true), Acad::eOk);
    EXPECT_EQ(value, Qnd_String("12.5"));
    value = "7.125";
    EXPECT_EQ(getSetConstrVarValue(p1, "W", value, false), Acad::eOk);
    // 7.125 has an exact binary form, so comparing for equality is sound here.
    EXPECT_EQ(p1->findVariable("W")->value, 7.125);
    EXPECT_EQ(getSetConstrVarValue(p1, "H", value, true), Acad::eInvalidInput);

    Qnd_Macro copy = macro;
    EXPECT_TRUE(copy == macro);
    copy.findModuleWrite("P1")->findVariable("W")->value = 1;
    EXPECT_EQ(p1->findVariable("W")->value, 7.125) << "copies hold modules of their own";
    EXPECT_FALSE(copy == macro);
}

TEST(CutConstraint, OffersTheOffsetsOfItsType) {
    Qnd_Module plate;
    Qnd_CutConstraint cut;
    cut.name = "Notch";
    cut.cutType = 1; // polyline: offset and polyline offset
    plate.cuts.append(cut);
    Qnd_CutConstraint* found = nullptr;
    ASSERT_EQ(getCutConstraint(&plate, "NOTCH", found), Acad::eOk);
    double value = 4.5;
    EXPECT_EQ(getSetCutValue(&plate, found, kCutPolyOffset, value, false), Acad::eOk);
    // Cleared first, so the 4.5 expected below can only come from the cut itself.
    value = 0;
    EXPECT_EQ(getSetCutValue(&plate, found, kCutPolyOffset, value, true), Acad::eOk);
    EXPECT_EQ(value, 4.5);
    // A polyline cut has no radius, so the write is refused although the cut belongs to the plate.
    EXPECT_EQ(getSetCutValue(&plate, found, kCutRadius, value, false), Acad::eInvalidInput);
    // Equal in content but not an element of the plate's list. The cut is recognised by its
    // address, so a copy is refused.
    Qnd_CutConstraint stranger = cut;
    EXPECT_EQ(getSetCutValue(&plate, &stranger, kCutOffset, value, true), Acad::eInvalidInput);

    AcArray<TsCutOffsetType> offsets;
    // One past the last type, as types run from 0 to kCutTypeCount - 1.
    EXPECT_EQ(getCutOffsets(kCutTypeCount, offsets), Acad::eInvalidInput);
    for (int type = 0; type < kCutTypeCount; ++type) {
        ASSERT_EQ(getCutOffsets(type, offsets), Acad::eOk);
        EXPECT_FALSE(offsets.isEmpty()) << "cut type " << type;
    }
}

} // namespace
