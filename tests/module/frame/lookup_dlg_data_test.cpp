/*
 * Checks the defaults of the look-up record and then that copy construction and assignment both
 * reproduce its texts, lists and choices. The source is filled with non-default values before it
 * is copied.
 */
#include "frame/lookup_dlg_data.h"

#include <gtest/gtest.h>

namespace {

TEST(LookUpDlgData, DefaultsAndCopies) {
    TsLookUpDlgData data;
    EXPECT_EQ(data.choice1398, 2);
    EXPECT_EQ(data.choice1393, 0);
    EXPECT_EQ(data.radio1396, 0); // radio button 1396 chosen
    EXPECT_FALSE(data.check1394);
    EXPECT_EQ(data.exitKind, 0);
    EXPECT_TRUE(data.text1.isEmpty() && data.list5.isEmpty());

    // The pointers let one loop fill the numbered members. Each gets its own value: for i = 2,
    // text3 is built from 3 and list3 receives an entry built from 30, so a copy that mixed up two
    // members would not match.
    Qnd_String* texts[] = {&data.text1, &data.text2, &data.text3, &data.text4, &data.text5};
    Qnd_StringArray* lists[] = {&data.list1, &data.list2, &data.list3, &data.list4, &data.list5};
    for (int i = 0; i < 5; ++i) {
        *texts[i] = Qnd_String(i + 1);
        lists[i]->append(Qnd_String(10 * (i + 1)));
    }
    data.choice1398 = 1;
    data.choice1393 = 2;
    data.radio1396 = 1;
    data.check1394 = true;
    data.exitKind = 2;

    TsLookUpDlgData copy(data);
    TsLookUpDlgData assigned;
    assigned = data;
    for (const TsLookUpDlgData* c : {&copy, &assigned}) {
        // Listed in the same order as above, because the loop pairs copy and source by index.
        const Qnd_String* copiedTexts[] = {&c->text1, &c->text2, &c->text3, &c->text4, &c->text5};
        const Qnd_StringArray* copiedLists[] = {&c->list1, &c->list2, &c->list3, &c->list4,
                                                &c->list5};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(*copiedTexts[i], *texts[i]) << i;
            EXPECT_EQ(*copiedLists[i], *lists[i]) << i;
        }
        EXPECT_EQ(c->choice1398, 1);
        EXPECT_EQ(c->choice1393, 2);
        EXPECT_EQ(c->radio1396, 1);
        EXPECT_TRUE(c->check1394);
        EXPECT_EQ(c->exitKind, 2);
    }
}

} // namespace
