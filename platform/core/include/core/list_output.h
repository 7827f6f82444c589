#pragma once
// The core library's list output: a bill of materials (Qnd_Bill) fed line by line to a
// receiver derived from Qnd_ListOutputCallback, which puts the lines wherever it writes
// bills (a grid, a file). The bill also knows the parts' pictures, which createImage
// hands out as picture files for the receiver to show and delete.
#include "acad/error_status.h"
#include "core/qnd_string.h"
#include "core/qnd_string_array.h"

#include <vector>

class AcTransaction;

// Receives one bill from start to end. Every call answers eOk to go on; the base
// class accepts every line and does nothing with it.
class Qnd_ListOutputCallback {
public:
    Qnd_ListOutputCallback() = default;
    Qnd_ListOutputCallback(const Qnd_ListOutputCallback&) = default;
    Qnd_ListOutputCallback& operator=(const Qnd_ListOutputCallback&) = default;
    virtual ~Qnd_ListOutputCallback();

    virtual Acad::ErrorStatus onStartFeed();
    virtual Acad::ErrorStatus onEndFeed();
    virtual Acad::ErrorStatus onNewPage();
    // One line of the bill, a text per column.
    virtual Acad::ErrorStatus onAddRow(const Qnd_StringArray& texts);
    // The totals of the lines since the last sub-total, a text per column (empty where
    // that column has no total); second texts, flag and number are the caption line's.
    virtual Acad::ErrorStatus onAddSubTotals(const Qnd_StringArray& totals,
                                             const Qnd_StringArray& secondTexts, bool flag,
                                             int number);
    virtual Acad::ErrorStatus onAddSeperation();
};

class Qnd_Bill {
public:
    enum LineKind { kRow, kSubTotals, kNewPage, kSeparation };
    struct Line {
        LineKind kind = kRow;
        Qnd_StringArray texts;
        Qnd_StringArray secondTexts; // sub-totals only
        bool flag = false;           // sub-totals only
        int number = 0;              // sub-totals only
    };

    void addRow(const Qnd_StringArray& texts);
    void addSubTotals(const Qnd_StringArray& totals, const Qnd_StringArray& secondTexts = {},
                      bool flag = false, int number = 0);
    void addNewPage();
    void addSeparation();
    const std::vector<Line>& lines() const { return mLines; }

    // The picture of the part whose row begins with this mark (its first text): a
    // bitmap file that createImage copies for the receiver.
    void setPartPicture(const Qnd_String& mark, const Qnd_String& bitmapFile);
    // The picture file of a mark; false (empty) when the part has none.
    bool partPicture(const Qnd_String& mark, Qnd_String& bitmapFile) const;

    // Start, every line in order, end. The first call that answers other than eOk
    // stops the feed and is the result (a failed line ends the feed without its end).
    Acad::ErrorStatus feed(Qnd_ListOutputCallback& receiver) const;

private:
    std::vector<Line> mLines;
    std::vector<std::pair<Qnd_String, Qnd_String>> mPictures;
};

// Makes a picture file of the part of a bill row for the receiver, which deletes it
// when done: a copy of the bill's picture for the row's mark, in the system's
// temporary folder under a name of its own. The image values and flags say how the
// product draws the part; the copy keeps the picture as it is and leaves them as they
// are. False (file emptied) without bill, transaction or picture, or when the copy
// fails.
bool createImage(const Qnd_StringArray& texts, Qnd_String& file, int& imageValue1, int& imageValue2,
                 int& imageValue3, bool& imageFlag1, bool& imageFlag2, Qnd_Bill* bill,
                 AcTransaction* transaction);

// The picture window that shows the parts while a bill is written: opened with its
// size code, closed at the end. Opening an open window only changes its size code.
void initBMPDialog(int sizeCode);
void closeBMPDialog();

namespace qnd {

// Whether the picture window is open, and the size code it was opened with.
bool bmpDialogOpen();
int bmpDialogSizeCode();

} // namespace qnd
