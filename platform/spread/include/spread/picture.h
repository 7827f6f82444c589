#pragma once
// A picture held by a cell type. The grid keeps the picture's file bytes, so a picture
// cell still shows (and saves) its picture after the file it came from is gone. The
// bytes stay encoded as they came (a BMP file, say); decoding into pixels belongs to
// whoever paints. A picture made from a native handle owns that handle: the handle is
// released exactly once, when the last cell type sharing the picture goes away.
#include <functional>
#include <memory>
#include <string>

namespace spread {

class Picture {
public:
    using Release = std::function<void(void*)>;

    // The file's bytes, read now; null when the file cannot be read.
    static std::shared_ptr<const Picture> fromFile(const std::string& nativePath);
    static std::shared_ptr<const Picture> fromBytes(std::string bytes);
    // Takes ownership of the handle; `bytes` is its picture in file form, what a save
    // writes. `release` frees the handle.
    static std::shared_ptr<const Picture> fromHandle(void* handle, Release release,
                                                     std::string bytes);

    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture();

    const std::string& bytes() const { return bytes_; }
    void* handle() const { return handle_; }

private:
    Picture(std::string bytes, void* handle, Release release);

    std::string bytes_;
    void* handle_ = nullptr;
    Release release_;
};

using PicturePtr = std::shared_ptr<const Picture>;

} // namespace spread
