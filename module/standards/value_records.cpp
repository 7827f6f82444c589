/*
 * Converts between the grid's value records and plain numbers or texts, for custom functions that
 * read arguments and leave a result. The readers check status and type before they touch the
 * value, since the type tells which member of Val is in use.
 */
#include "standards/value_records.h"

#include "core/global_strings.h"

bool argIsError(const SS_VALUE& arg) {
    return arg.Status == SS_VALUE_STATUS_ERROR;
}

bool argNumber(const SS_VALUE& arg, double& number) {
    if (arg.Status != SS_VALUE_STATUS_OK)
        return false;
    if (arg.Type == SS_VALUE_TYPE_LONG)
        number = arg.Val.Long;
    else if (arg.Type == SS_VALUE_TYPE_DOUBLE)
        number = arg.Val.Double;
    else
        return false;
    return true;
}

bool argText(const SS_VALUE& arg, Qnd_String& text) {
    text.setEmpty();
    if (arg.Status != SS_VALUE_STATUS_OK || arg.Type != SS_VALUE_TYPE_STR)
        return false;
    if (!getGlobalStr(arg.Val.hText, text))
        return false;
    stripQuotes(text);
    return true;
}

void stripQuotes(Qnd_String& text) {
    if (text.startsWith("\"", true))
        text.removeAt(0, 1);
    // This test sees the text already shortened, so a text of just one double quote loses it once
    // and ends up empty.
    if (text.endsWith("\"", true))
        text.removeAt(text.length() - 1, 1);
}

void setErrorResult(SS_VALUE& result) {
    result.Status = SS_VALUE_STATUS_ERROR;
    result.Type = SS_VALUE_TYPE_LONG;
    result.Val.Long = 0;
}

void setNumberResult(SS_VALUE& result, double number) {
    result.Status = SS_VALUE_STATUS_OK;
    result.Type = SS_VALUE_TYPE_DOUBLE;
    result.Val.Double = number;
}

bool setTextResult(SS_VALUE& result, const Qnd_String& text) {
    // Starting from the error result leaves a complete record on each path, also for an empty text
    // or a failed allocation.
    setErrorResult(result);
    if (text.isEmpty())
        return true;
    HGLOBAL handle = setGlobalStr(text);
    if (!handle)
        return false;
    result.Status = SS_VALUE_STATUS_OK;
    result.Type = SS_VALUE_TYPE_STR;
    result.Val.hText = handle;
    return true;
}
