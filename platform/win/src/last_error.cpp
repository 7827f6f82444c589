/*
 * Keeps a separate last error code for each thread, initially ERROR_SUCCESS.
 */
#include "win/last_error.h"

namespace {

thread_local DWORD tLastError = ERROR_SUCCESS;

} // namespace

DWORD GetLastError() {
    return tLastError;
}

void SetLastError(DWORD code) {
    tLastError = code;
}
