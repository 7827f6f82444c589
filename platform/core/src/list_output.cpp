/*
 * Records a bill as a sequence of lines, replays it to a receiver, and copies part pictures to
 * temporary bitmap files. The add methods append to mLines, and feed later turns each line into
 * the matching callback in the same order. Pictures are kept apart from the lines, keyed by mark,
 * and createImage looks one up by the first text of a row. The dialog functions at the end share
 * two variables that hold the open state and size code.
 */
#include "core/list_output.h"

#include "core/file_system.h"
#include "core/native_path.h"

#include <filesystem>
#include <string>
#include <unistd.h>

Qnd_ListOutputCallback::~Qnd_ListOutputCallback() = default;

// The default handlers accept their event and return eOk, so a receiver that ignores an event does
// not stop the feed.
Acad::ErrorStatus Qnd_ListOutputCallback::onStartFeed() {
    return Acad::eOk;
}
Acad::ErrorStatus Qnd_ListOutputCallback::onEndFeed() {
    return Acad::eOk;
}
Acad::ErrorStatus Qnd_ListOutputCallback::onNewPage() {
    return Acad::eOk;
}
Acad::ErrorStatus Qnd_ListOutputCallback::onAddRow(const Qnd_StringArray&) {
    return Acad::eOk;
}
Acad::ErrorStatus Qnd_ListOutputCallback::onAddSubTotals(const Qnd_StringArray&,
                                                         const Qnd_StringArray&, bool, int) {
    return Acad::eOk;
}
Acad::ErrorStatus Qnd_ListOutputCallback::onAddSeperation() {
    return Acad::eOk;
}

void Qnd_Bill::addRow(const Qnd_StringArray& texts) {
    // kind is left at its default, which has to be kRow for feed to pass the line to onAddRow.
    Line line;
    line.texts = texts;
    mLines.push_back(line);
}

void Qnd_Bill::addSubTotals(const Qnd_StringArray& totals, const Qnd_StringArray& secondTexts,
                            bool flag, int number) {
    mLines.push_back(Line{kSubTotals, totals, secondTexts, flag, number});
}

void Qnd_Bill::addNewPage() {
    mLines.push_back(Line{kNewPage, {}, {}, false, 0});
}

void Qnd_Bill::addSeparation() {
    mLines.push_back(Line{kSeparation, {}, {}, false, 0});
}

// Each mark has at most one picture: setting it again replaces the file instead of adding a second
// entry, which partPicture would never reach.
void Qnd_Bill::setPartPicture(const Qnd_String& mark, const Qnd_String& bitmapFile) {
    for (auto& picture : mPictures)
        if (picture.first == mark) {
            picture.second = bitmapFile;
            return;
        }
    mPictures.emplace_back(mark, bitmapFile);
}

bool Qnd_Bill::partPicture(const Qnd_String& mark, Qnd_String& bitmapFile) const {
    // Cleared first, so an unknown mark leaves an empty name and not the caller's old one.
    bitmapFile.setEmpty();
    for (const auto& picture : mPictures)
        if (picture.first == mark) {
            bitmapFile = picture.second;
            return true;
        }
    return false;
}

Acad::ErrorStatus Qnd_Bill::feed(Qnd_ListOutputCallback& receiver) const {
    Acad::ErrorStatus es = receiver.onStartFeed();
    // The first status other than eOk ends the loop, and a failing onStartFeed means that no line
    // is sent at all.
    for (std::size_t i = 0; es == Acad::eOk && i < mLines.size(); ++i) {
        const Line& line = mLines[i];
        switch (line.kind) {
        case kRow:
            es = receiver.onAddRow(line.texts);
            break;
        case kSubTotals:
            es = receiver.onAddSubTotals(line.texts, line.secondTexts, line.flag, line.number);
            break;
        case kNewPage:
            es = receiver.onNewPage();
            break;
        case kSeparation:
            es = receiver.onAddSeperation();
            break;
        }
    }
    // onEndFeed is called only after every line was accepted; otherwise the receiver's own error
    // goes back to the caller.
    return es == Acad::eOk ? receiver.onEndFeed() : es;
}

bool createImage(const Qnd_StringArray& texts, Qnd_String& file, int&, int&, int&, bool&, bool&,
                 Qnd_Bill* bill, AcTransaction* transaction) {
    file.setEmpty();
    Qnd_String picture;
    // texts must be checked for emptiness before texts[0] is read, and the order of these tests
    // ensures that.
    if (!bill || !transaction || texts.isEmpty() || !bill->partPicture(texts[0], picture))
        return false;
    // A name of this process's own, so that two bills written at once never share one.
    static unsigned counter = 0;
    // With an error code, a missing temporary folder gives false instead of an exception.
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error)
        return false;
    // The process id separates running programs and the counter separates calls: the first two
    // pictures of process 4711 are qndpart-4711-1.bmp and qndpart-4711-2.bmp.
    std::string name =
        "qndpart-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + ".bmp";
    Qnd_String target = qnd::modulePath((folder / name).string(), false);
    if (!qnd::copyFile(picture, target, false))
        return false;
    // file is filled only once the copy exists, so it stays empty on every failure.
    file = target;
    return true;
}

namespace {
bool gBmpDialogOpen = false;
int gBmpDialogSizeCode = 0;
} // namespace

void initBMPDialog(int sizeCode) {
    gBmpDialogOpen = true;
    gBmpDialogSizeCode = sizeCode;
}

// The size code is kept, so bmpDialogSizeCode still gives the last one after closing.
void closeBMPDialog() {
    gBmpDialogOpen = false;
}

namespace qnd {

bool bmpDialogOpen() {
    return gBmpDialogOpen;
}

int bmpDialogSizeCode() {
    return gBmpDialogSizeCode;
}

} // namespace qnd
