#include "spread/picture.h"

#include <fstream>
#include <iterator>

namespace spread {

Picture::Picture(std::string bytes, void* handle, Release release)
    : bytes_(std::move(bytes)), handle_(handle), release_(std::move(release)) {}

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

std::shared_ptr<const Picture> Picture::fromHandle(void* handle, Release release,
                                                   std::string bytes) {
    return std::shared_ptr<const Picture>(
        new Picture(std::move(bytes), handle, std::move(release)));
}

} // namespace spread
