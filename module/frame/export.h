#pragma once
// The export mark of the module. The module is built with hidden visibility, as a DLL
// exports nothing by default: its launchers, records and classes that other modules
// call carry QND_EXPORT. The host entry points carry the host's ACRX_EXPORT.
#ifndef QND_EXPORT
#define QND_EXPORT __attribute__((visibility("default")))
#endif
