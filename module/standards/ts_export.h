#pragma once
// The export mark of the module's exported classes and functions: the module is built
// with hidden visibility, so what other modules call must say so, as a DLL's exports do.
// The module frame defines QND_EXPORT for the whole module; until a header of it is
// included first, this gives the same mark.
#ifndef QND_EXPORT
#define QND_EXPORT __attribute__((visibility("default")))
#endif
