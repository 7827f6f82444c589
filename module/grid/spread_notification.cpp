/*
 * Copies four cell coordinates out of a grid's message record, leaving zeros when lParam is 0.
 */
#include "grid/spread_notification.h"

SpreadNotification spreadNotification(LPARAM lParam) {
    SpreadNotification record;
    if (const auto* sent = reinterpret_cast<const SSNOTIFY*>(lParam)) {
        record.col = sent->Col;
        record.row = sent->Row;
        record.newCol = sent->NewCol;
        record.newRow = sent->NewRow;
    }
    return record;
}
