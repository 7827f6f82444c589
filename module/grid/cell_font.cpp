/*
 * Creates the GDI font during construction; the CFont base releases it.
 */
#include "grid/cell_font.h"

CellFont::CellFont(const Qnd_String& face, int height, int weight) {
    CreateFont(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, 1, 2, 1, 0, 0, face.c_str());
}
