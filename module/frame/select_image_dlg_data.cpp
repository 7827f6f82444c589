/*
 * Copies the record field by field; the copy constructor goes through the assignment, so a new
 * field must be added there only.
 */
#include "frame/select_image_dlg_data.h"

TsSelectImageDlgData::TsSelectImageDlgData() = default;

TsSelectImageDlgData::TsSelectImageDlgData(const TsSelectImageDlgData& other) {
    *this = other;
}

TsSelectImageDlgData& TsSelectImageDlgData::operator=(const TsSelectImageDlgData& other) {
    title = other.title;
    images = other.images;
    selection = other.selection;
    return *this;
}

TsSelectImageDlgData::~TsSelectImageDlgData() = default;
