/*
 * Builds the text of a grid file from rows of cell texts, gathers message box texts, and holds the
 * standards messages setting at a chosen value for a scope.
 */
#include "evaluation_support.h"

#include "core/document_settings.h"

#include <algorithm>

namespace standards_test {

namespace {

// The file writes a backslash doubled; the texts here hold no other byte it escapes.
std::string escaped(const std::string& text) {
    std::string out;
    for (char ch : text)
        out += ch == '\\' ? std::string("\\\\") : std::string(1, ch);
    return out;
}

} // namespace

std::string sheetFile(const SheetText& rows) {
    // Rows may differ in length, so the widest sets the size; with no rows it stays 1.
    std::size_t columns = 1;
    for (const auto& row : rows)
        columns = std::max(columns, row.size());
    std::string text =
        "QNDSHEET\t1\nsize\t" + std::to_string(columns) + "\t" + std::to_string(rows.size()) + "\n";
    // Cells are written column by column, counted from 1: {{A}, {B, C}} gives size 2 2, then cells
    // 1 1, 1 2 and 2 2, and the missing one is skipped.
    for (std::size_t c = 0; c < columns; ++c) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            if (c < rows[r].size() && !rows[r][c].empty())
                text += "cell\t" + std::to_string(c + 1) + "\t" + std::to_string(r + 1) +
                        "\t-1\t-1\t0\t" + escaped(rows[r][c]) + "\n";
        }
    }
    return text + "end\n";
}

std::vector<std::string> boxTexts(const win::ScriptedUser& user) {
    std::vector<std::string> texts;
    for (const win::MessageBoxCall& box : user.messageBoxes())
        texts.push_back(box.text);
    return texts;
}

StandardsMessages::StandardsMessages(bool on)
    : mPrevious(Qnd_DocSettings::current().standardsMessages()) {
    Qnd_DocSettings::current().setStandardsMessages(on);
}

StandardsMessages::~StandardsMessages() {
    Qnd_DocSettings::current().setStandardsMessages(mPrevious);
}

} // namespace standards_test
