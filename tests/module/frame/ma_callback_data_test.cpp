/*
 * Checks the callback record, whose macro data is held through a pointer and is absent until
 * initDataClass() creates it. The tests cover that first creation, a repeated call, copying, and
 * assignment from another record, from an empty one and from itself. What matters throughout is
 * that each record keeps macro data of its own.
 */
#include "frame/ma_callback_data.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

MacroData macroTitled(const char* title) {
    MacroData data;
    data.title = title;
    return data;
}

TEST(MACallBackData, StartsEmpty) {
    const TsMACallBackData data;
    EXPECT_TRUE(data.groupName.isEmpty());
    EXPECT_FALSE(data.flag);
    EXPECT_EQ(data.ownerWnd, nullptr);
    EXPECT_EQ(data.macroData, nullptr);
    EXPECT_TRUE(data.moduleName.isEmpty());
    EXPECT_TRUE(data.objectIds.isEmpty());
}

TEST(MACallBackData, KeepsTheFirstCopyOfTheMacroData) {
    TsMACallBackData data;
    data.initDataClass(macroTitled("first"));
    ASSERT_NE(data.macroData, nullptr);
    // The record already has macro data, so this call changes nothing and the title stays "first".
    data.initDataClass(macroTitled("second"));
    EXPECT_EQ(data.macroData->title, Qnd_String("first"));
}

// Copies own their macro data: destroying or changing one leaves the other intact.
TEST(MACallBackData, CopiesHoldTheirOwnMacroData) {
    auto source = std::make_unique<TsMACallBackData>();
    source->groupName = "Beams";
    source->flag = true;
    // A made-up handle will do, as it is just compared and not used as a window.
    source->ownerWnd = reinterpret_cast<HWND>(0x1234);
    source->moduleName = "Stiffener";
    source->objectIds.append(AcDbObjectId());
    source->initDataClass(macroTitled("frame"));

    TsMACallBackData copy(*source);
    TsMACallBackData assigned;
    // The target already holds macro data, so the assignment has to replace it and not merely fill
    // an empty pointer.
    assigned.initDataClass(macroTitled("replaced"));
    assigned = *source;
    // The source goes before the checks, so a copy that shared its macro data would now point at
    // freed memory.
    source.reset();
    for (const TsMACallBackData* data : {&copy, &assigned}) {
        EXPECT_EQ(data->groupName, Qnd_String("Beams"));
        EXPECT_TRUE(data->flag);
        EXPECT_EQ(data->ownerWnd, reinterpret_cast<HWND>(0x1234));
        EXPECT_EQ(data->moduleName, Qnd_String("Stiffener"));
        EXPECT_EQ(data->objectIds.length(), 1);
        ASSERT_NE(data->macroData, nullptr);
        EXPECT_EQ(data->macroData->title, Qnd_String("frame"));
    }
    EXPECT_NE(copy.macroData, assigned.macroData);

    // Assigning a record without macro data drops the copy; assigning itself keeps it.
    assigned = TsMACallBackData();
    EXPECT_EQ(assigned.macroData, nullptr);
    TsMACallBackData& same = copy;
    // An assignment that released its own macro data before copying would have nothing left to
    // copy here.
    copy = same;
    ASSERT_NE(copy.macroData, nullptr);
    EXPECT_EQ(copy.macroData->title, Qnd_String("frame"));
}

} // namespace
