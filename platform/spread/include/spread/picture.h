#pragma once
// A picture held by a cell type. The grid keeps the picture's file bytes, so a picture
// cell still shows (and saves) its picture after the file it came from is gone, and
// the pixels decoded from them when the bytes are a BMP. A picture made from a native
// handle owns that handle: the handle is released exactly once, when the last cell
// type sharing the picture goes away.
#include "win/gdi.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace spread {

class Picture {
public:
    using Release = std::function<void(void*)>;

    // The file's bytes, read now; null when the file cannot be read.
    static std::shared_ptr<const Picture> fromFile(const std::string& nativePath);
    static std::shared_ptr<const Picture> fromBytes(std::string bytes);
    // The bitmap's pixels, kept as BMP bytes; with `deleteHandle` the picture owns the
    // bitmap and deletes it. Null for a handle that is no live bitmap.
    static std::shared_ptr<const Picture> fromBitmap(HBITMAP bitmap, bool deleteHandle);
    // The same for an icon, destroyed with `deleteHandle`. Null for no live icon.
    static std::shared_ptr<const Picture> fromIcon(HICON icon, bool deleteHandle);
    // Any other native handle (an icon, say): takes ownership of it; `bytes` is its
    // picture in file form, what a save writes. `release` frees the handle.
    static std::shared_ptr<const Picture> fromHandle(void* handle, Release release,
                                                     std::string bytes);

    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();

    const std::string& bytes() const { return bytes_; }
    void* handle() const { return handle_; }
    // Null when the bytes are no BMP that decodes.
    const win::BitmapPixels* pixels() const { return pixels_ ? &*pixels_ : nullptr; }

private:
    Picture(std::string bytes, void* handle, Release release);

    std::string bytes_;
    std::optional<win::BitmapPixels> pixels_;
    void* handle_ = nullptr;
    Release release_;
};

using PicturePtr = std::shared_ptr<const Picture>;

// The pixels as a 24-bit BMP file.
using win::encodeBmp;

} // namespace spread
