/*
 * Checks the starting values of TsDlgCis2Data and that copy construction and assignment carry all
 * five options over.
 */
#include "frame/dlg_cis2_data.h"

#include <gtest/gtest.h>

namespace {

TEST(DlgCis2Data, DefaultsAndCopies) {
    TsDlgCis2Data data;
    EXPECT_TRUE(data.option1);
    EXPECT_TRUE(data.option2);
    EXPECT_FALSE(data.option3);
    EXPECT_FALSE(data.option4);
    EXPECT_FALSE(data.option5);
    // Each option is turned to the opposite of its default, so a field left out of a copy would
    // show its default and fail.
    data.option1 = false;
    data.option2 = false;
    data.option3 = true;
    data.option4 = true;
    data.option5 = true;
    TsDlgCis2Data copy(data);
    TsDlgCis2Data assigned;
    assigned = data;
    for (const TsDlgCis2Data* c : {&copy, &assigned}) {
        EXPECT_FALSE(c->option1);
        EXPECT_FALSE(c->option2);
        EXPECT_TRUE(c->option3);
        EXPECT_TRUE(c->option4);
        EXPECT_TRUE(c->option5);
    }
}

} // namespace
