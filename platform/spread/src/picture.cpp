#include "spread/picture.h"

#include "win/icon.h"

#include <fstream>
#include <iterator>

namespace spread {

Picture::Picture(std::string bytes, void* handle, Release release)
    : bytes_(std::move(bytes)), handle_(handle), release_(std::move(release)) {
    win::BitmapPixels decoded;
    if (win::decodeBmp(reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size(),
                       decoded))
        pixels_ = std::move(decoded);
}

Picture::~Picture() {
    if (handle_ && release_)
        release_(handle_);
}

std::shared_ptr<const Picture> Picture::fromFile(const std::string& nativePath) {
    std::ifstream in(nativePath, std::ios::binary);
    if (!in)
        return nullptr;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return nullptr;
    return fromBytes(std::move(bytes));
}

std::shared_ptr<const Picture> Picture::fromBytes(std::string bytes) {
    return std::shared_ptr<const Picture>(new Picture(std::move(bytes), nullptr, nullptr));
}

std::shared_ptr<const Picture> Picture::fromBitmap(HBITMAP bitmap, bool deleteHandle) {
    const win::BitmapPixels* pixels = win::bitmapPixels(bitmap);
    if (!pixels)
        return nullptr;
    Release release;
    if (deleteHandle)
        release = [](void* h) { DeleteObject(h); };
    return fromHandle(bitmap, std::move(release), encodeBmp(*pixels));
}

std::shared_ptr<const Picture> Picture::fromIcon(HICON icon, bool deleteHandle) {
    const win::BitmapPixels* pixels = win::iconPixels(icon);
    if (!pixels)
        return nullptr;
    Release release;
    if (deleteHandle)
        release = [](void* h) { DestroyIcon(static_cast<HICON>(h)); };
    return fromHandle(icon, std::move(release), encodeBmp(*pixels));
}

std::shared_ptr<const Picture> Picture::fromHandle(void* handle, Release release,
                                                   std::string bytes) {
    return std::shared_ptr<const Picture>(
        new Picture(std::move(bytes), handle, std::move(release)));
}

namespace {

void put16(std::string& out, unsigned v) {
    out += char(v & 0xFF);
    out += char((v >> 8) & 0xFF);
}

void put32(std::string& out, unsigned long v) {
    put16(out, unsigned(v & 0xFFFF));
    put16(out, unsigned((v >> 16) & 0xFFFF));
}

} // namespace

std::string encodeBmp(const win::BitmapPixels& pixels) {
    const unsigned long width = unsigned(pixels.width()), height = unsigned(pixels.height());
    const unsigned long stride = (width * 3 + 3) / 4 * 4;
    const unsigned long headers = 14 + 40, image = stride * height;
    std::string out;
    out.reserve(headers + image);
    out += "BM";
    put32(out, headers + image);
    put32(out, 0);
    put32(out, headers);
    put32(out, 40);
    put32(out, width);
    put32(out, height); // positive: rows bottom-up
    put16(out, 1);
    put16(out, 24);
    put32(out, 0); // no compression
    put32(out, image);
    put32(out, 2835); // 72 dots per inch
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (unsigned long y = height; y-- > 0;) {
        for (unsigned long x = 0; x < width; ++x) {
            COLORREF c = pixels.at(int(x), int(y));
            out += char(GetBValue(c));
            out += char(GetGValue(c));
            out += char(GetRValue(c));
        }
        out.append(stride - width * 3, '\0');
    }
    return out;
}

} // namespace spread
