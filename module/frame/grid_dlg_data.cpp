/*
 * Copies the grid record member by member, with the copy constructor relying on assignment.
 */
#include "frame/grid_dlg_data.h"

TsGridDlgData::TsGridDlgData() = default;

TsGridDlgData::TsGridDlgData(const TsGridDlgData& other) {
    *this = other;
}

// A field added to the record must be listed here too, or copies keep its default.
TsGridDlgData& TsGridDlgData::operator=(const TsGridDlgData& other) {
    xCount = other.xCount;
    xSpacing = other.xSpacing;
    xFirstLabel = other.xFirstLabel;
    yCount = other.yCount;
    ySpacing = other.ySpacing;
    yFirstLabel = other.yFirstLabel;
    option1380 = other.option1380;
    return *this;
}

TsGridDlgData::~TsGridDlgData() = default;
