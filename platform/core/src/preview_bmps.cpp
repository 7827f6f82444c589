/*
 * Draws a small bar chart for each macro drawing and writes it as a bitmap beside the drawing.
 * CreatePreviewBMPs reduces a drawing's modules to pairs of type and property count, and
 * drawPreviewBmp draws the pairs as horizontal bands: the type picks the colour, the count the
 * length. A drawing that fails is reported and passed over, and the overall result is then false.
 */
#include "core/preview_bmps.h"

#include "acad/command_line.h"
#include "core/file_system.h"
#include "core/macro_module.h"
#include "core/path_names.h"
#include "macro_drawing_contents.h"
#include "win/gdi.h"

#include <algorithm>

namespace {

constexpr COLORREF kField = RGB(255, 255, 255);
constexpr COLORREF kFrame = RGB(128, 128, 128);

COLORREF moduleColour(int type) {
    switch (type) {
    case kQndBoltModuleType:
        return RGB(200, 40, 40);
    case kQndProfModuleType:
        return RGB(40, 160, 60);
    default:
        return RGB(40, 90, 200);
    }
}

} // namespace

namespace qnd {

// Width and height must be at least 1, as the frame touches the first and last row and column;
// CreatePreviewBMPs checks this.
std::string drawPreviewBmp(int width, int height, const std::vector<std::pair<int, int>>& modules) {
    win::BitmapPixels pixels(width, height, 24, kField);
    auto at = [&](int x, int y) -> COLORREF& { return pixels.at(x, y); };
    for (int x = 0; x < width; ++x) {
        at(x, 0) = kFrame;
        at(x, height - 1) = kFrame;
    }
    for (int y = 0; y < height; ++y) {
        at(0, y) = kFrame;
        at(width - 1, y) = kFrame;
    }
    // Inside the frame with a pixel of space around the bands.
    const int left = 2, top = 2, innerWidth = width - 4, innerHeight = height - 4;
    if (!modules.empty() && innerWidth > 0 && innerHeight > 0) {
        // Starts at 1 so that modules without properties do not cause a division by zero.
        int most = 1;
        for (const auto& m : modules)
            most = std::max(most, m.second);
        // With more modules than rows, each band is one pixel high and the surplus modules are not
        // drawn.
        const int count = std::min<int>(int(modules.size()), innerHeight);
        const int band = std::max(1, innerHeight / count);
        for (int i = 0; i < count; ++i) {
            // At least a quarter of the width, so that a module without properties still shows.
            // With innerWidth 60 and most 10, a count of 5 gives 30 and a count of 1 gives 15. The
            // product is formed in long long because it could overflow an int.
            const int length =
                std::max(innerWidth / 4, int((long long)innerWidth * modules[i].second / most));
            const int y0 = top + i * band;
            // A pixel between bands, when there is room for one.
            const int y1 = std::min(top + innerHeight, y0 + (band > 1 ? band - 1 : 1));
            const COLORREF colour = moduleColour(modules[i].first);
            for (int y = y0; y < y1; ++y)
                for (int x = left; x < left + std::max(1, length); ++x)
                    at(x, y) = colour;
        }
    }
    return win::encodeBmp(pixels);
}

} // namespace qnd

bool CreatePreviewBMPs(int width, int height, const Qnd_StringArray& drawings,
                       const Qnd_String& extension) {
    if (width < 1 || height < 1 || width > kMaxPreviewSide || height > kMaxPreviewSide)
        return false;
    bool all = true;
    for (int i = 0; i < drawings.length(); ++i) {
        qnd::MacroDrawingContents contents;
        Qnd_String error;
        if (!qnd::readMacroDrawingContents(drawings[i], contents, error)) {
            acutPrintf("No preview for %s: %s\n", drawings[i].c_str(), error.c_str());
            all = false;
            continue;
        }
        std::vector<std::pair<int, int>> modules;
        for (const qnd::MacroDrawingModule& m : contents.modules)
            modules.emplace_back(m.type, int(m.properties.size()));
        Qnd_String target = drawings[i];
        changeExtension(target, extension);
        if (!qnd::writeFileBytes(target, qnd::drawPreviewBmp(width, height, modules))) {
            acutPrintf("The preview %s cannot be written.\n", target.c_str());
            all = false;
        }
    }
    return all;
}
