/*
 * Builds pictures from file bytes or from a bitmap or icon handle. Each factory ends in the one
 * constructor, which keeps the bytes and tries to decode them as BMP. A picture made from a handle
 * gets BMP bytes encoded from its pixels, and a release function only if it is to own the handle.
 */
#include "spread/picture.h"

#include "win/icon.h"

#include <fstream>
#include <iterator>

namespace spread {

Picture::Picture(std::string bytes, void* handle, Release release)
    : bytes_(std::move(bytes)), handle_(handle), release_(std::move(release)) {
    // Bytes the BMP decoder refuses are no error: the picture exists and keeps them, only pixels_
    // is not filled.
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
    // A read error gives no picture rather than one with cut bytes.
    if (in.bad())
        return nullptr;
    return fromBytes(std::move(bytes));
}

std::shared_ptr<const Picture> Picture::fromBytes(std::string bytes) {
    return std::shared_ptr<const Picture>(new Picture(std::move(bytes), nullptr, nullptr));
}

std::shared_ptr<const Picture> Picture::fromBitmap(HBITMAP bitmap, bool deleteHandle) {
    const win::BitmapPixels* pixels = win::bitmapPixels(bitmap);
    // On this path the handle is not deleted, even with deleteHandle set.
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

} // namespace spread
