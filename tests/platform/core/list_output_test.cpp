/*
 * Checks how a bill hands itself to its receiver: feed replays the stored lines in order as calls
 * on a callback, and createImage copies the picture registered for a part into a new file. The
 * recorder turns each call into a text, so a whole feed can be compared as one list. For pictures
 * the tests also look at what a failed call leaves in the output file name.
 */
#include "core/list_output.h"

#include "acad/database.h"
#include "acad/transaction.h"
#include "core/file_system.h"
#include "core/native_path.h"
#include "temp_folder_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Qnd_StringArray texts(std::initializer_list<const char*> items) {
    Qnd_StringArray out;
    for (const char* item : items)
        out.append(item);
    return out;
}

// Puts a bar between the items, so empty cells stay visible: two empty texts and "3" give "||3".
std::string joined(const Qnd_StringArray& items) {
    std::string out;
    for (int i = 0; i < items.length(); ++i)
        out += (i ? "|" : "") + items[i].str();
    return out;
}

// Writes down every call; answers failFor (by call text) with eInvalidInput.
class Recorder : public Qnd_ListOutputCallback {
public:
    std::vector<std::string> calls;
    // Left empty it matches no call, since every recorded text has at least a word in it, and the
    // recorder then accepts everything.
    std::string failFor;

    Acad::ErrorStatus onStartFeed() override { return note("start"); }
    Acad::ErrorStatus onEndFeed() override { return note("end"); }
    Acad::ErrorStatus onNewPage() override { return note("page"); }
    Acad::ErrorStatus onAddRow(const Qnd_StringArray& row) override {
        return note("row " + joined(row));
    }
    // Joins all four arguments into one text, with the flag as 1 or 0, so a mix-up of the two
    // lists or a lost number shows in the comparison.
    Acad::ErrorStatus onAddSubTotals(const Qnd_StringArray& totals, const Qnd_StringArray& second,
                                     bool flag, int number) override {
        return note("totals " + joined(totals) + " / " + joined(second) + " " +
                    (flag ? "1 " : "0 ") + std::to_string(number));
    }
    Acad::ErrorStatus onAddSeperation() override { return note("separation"); }

private:
    Acad::ErrorStatus note(const std::string& call) {
        // Records the call before answering it, so a refused call is still the last one in the
        // list.
        calls.push_back(call);
        return call == failFor ? Acad::eInvalidInput : Acad::eOk;
    }
};

TEST(ListOutput, FeedsTheBillLineByLineBetweenStartAndEnd) {
    Qnd_Bill bill;
    bill.addRow(texts({"B1", "HEA 200", "2"}));
    bill.addSeparation();
    bill.addRow(texts({"B2", "IPE 300", "1"}));
    bill.addSubTotals(texts({"", "", "3"}), texts({"Sum"}), true, 2);
    bill.addNewPage();

    Recorder all;
    EXPECT_EQ(bill.feed(all), Acad::eOk);
    EXPECT_EQ(all.calls, (std::vector<std::string>{"start", "row B1|HEA 200|2", "separation",
                                                   "row B2|IPE 300|1", "totals ||3 / Sum 1 2",
                                                   "page", "end"}));

    Recorder failing;
    failing.failFor = "row B2|IPE 300|1";
    // The callback's own error comes back from feed. Neither the lines after the failed one nor
    // the closing end call follow.
    EXPECT_EQ(bill.feed(failing), Acad::eInvalidInput);
    EXPECT_EQ(failing.calls.back(), failing.failFor) << "a failed line ends the feed";

    Qnd_ListOutputCallback base; // accepts everything
    EXPECT_EQ(bill.feed(base), Acad::eOk);
}

TEST(ListOutput, CreateImageHandsOutACopyOfThePartsPicture) {
    qnd_test::TempFolder tmp;
    tmp.write("B1.bmp", "BMpicture");
    Qnd_Bill bill;
    bill.setPartPicture("B1", tmp.module("B1.bmp").c_str());
    AcDbDatabase database;
    // createImage refuses to work without a transaction, as the null case below shows, so one is
    // open throughout.
    AcTransaction* transaction = database.transactionManager()->startTransaction();
    // v1 starts at a value of its own, to show further down that making pictures leaves it alone.
    int v1 = -1, v2 = 0, v3 = 0;
    bool f1 = true, f2 = true;

    Qnd_String file;
    ASSERT_TRUE(
        createImage(texts({"B1", "HEA 200"}), file, v1, v2, v3, f1, f2, &bill, transaction));
    std::string bytes;
    ASSERT_TRUE(qnd::readFileBytes(file, bytes));
    EXPECT_EQ(bytes, "BMpicture");
    Qnd_String second;
    // Asking again for the same part gives a second file, so a receiver can delete its picture
    // without taking it from another.
    ASSERT_TRUE(createImage(texts({"B1"}), second, v1, v2, v3, f1, f2, &bill, transaction));
    EXPECT_FALSE(second == file) << "every picture file is the receiver's own";
    EXPECT_TRUE(deleteFile(file));
    EXPECT_TRUE(deleteFile(second));
    EXPECT_EQ(v1, -1);

    // Starts with an old name to show that a failed call empties it: B2 has no picture, and the
    // caller mustn't go on with the previous file.
    file = "old";
    EXPECT_FALSE(createImage(texts({"B2"}), file, v1, v2, v3, f1, f2, &bill, transaction));
    EXPECT_TRUE(file.isEmpty());
    EXPECT_FALSE(createImage(texts({"B1"}), file, v1, v2, v3, f1, f2, nullptr, transaction));
    EXPECT_FALSE(createImage(texts({"B1"}), file, v1, v2, v3, f1, f2, &bill, nullptr));
    // Registering B1 again replaces its earlier picture. The new path leads to no file, so the
    // copy fails although the part is known.
    bill.setPartPicture("B1", tmp.module("gone.bmp").c_str());
    EXPECT_FALSE(createImage(texts({"B1"}), file, v1, v2, v3, f1, f2, &bill, transaction));
    database.transactionManager()->endTransaction();
}

} // namespace
