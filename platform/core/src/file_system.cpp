/*
 * File operations on paths that nativePath first translates for the POSIX calls; a path it rejects
 * makes them fail. Writing and copying both end in replaceWhole, which prepares a temporary file
 * and then puts it in place, so a reader does not meet a half-written target.
 */
#include "core/file_system.h"

#include "core/native_path.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qnd {

namespace {

bool statPath(const Qnd_String& path, struct stat& info) {
    std::string native;
    return nativePath(path, native) && stat(native.c_str(), &info) == 0;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        // write() may take fewer bytes than asked, so the loop goes on from done; an interrupted
        // call is repeated.
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Writes bytes to a temporary file beside native and renames it into place; with
// keepTime the file then carries that modification time.
bool replaceWhole(const std::string& native, const std::string& bytes, const timespec* keepTime,
                  bool failIfExists) {
    // Same folder as the target, because neither rename() nor link() works across file systems.
    std::string temp = native + ".XXXXXX";
    int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    // mkstemp creates the file readable by its owner only, so the mode is widened here.
    bool ok = writeAll(fd, bytes) && fchmod(fd, 0644) == 0;
    if (ok && keepTime) {
        // Set after the writing, which would otherwise update the modification time again.
        timespec times[2] = {*keepTime, *keepTime};
        ok = futimens(fd, times) == 0;
    }
    // close() stands first so that it runs even when ok is already false; its own failure also
    // counts.
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        // link() refuses an existing target, which makes failIfExists race-free.
        ok = failIfExists ? ::link(temp.c_str(), native.c_str()) == 0
                          : std::rename(temp.c_str(), native.c_str()) == 0;
    }
    // After a successful link() the file has two names and the temporary one must go; after
    // rename() it is already gone.
    if (!ok || failIfExists)
        ::unlink(temp.c_str());
    return ok;
}

} // namespace

bool fileExists(const Qnd_String& path) {
    struct stat info;
    return statPath(path, info);
}

bool folderExists(const Qnd_String& path) {
    struct stat info;
    return statPath(path, info) && S_ISDIR(info.st_mode);
}

bool readFileBytes(const Qnd_String& path, std::string& bytes) {
    std::string native;
    if (!nativePath(path, native))
        return false;
    // Without O_NONBLOCK, opening a named pipe would wait for a writer; it is refused
    // below as no regular file.
    int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info;
    std::string content;
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    char buffer[65536];
    while (ok) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // The caller's bytes change only after a complete read.
    if (ok)
        bytes.swap(content);
    return ok;
}

bool writeFileBytes(const Qnd_String& path, const std::string& bytes) {
    std::string native;
    struct stat info;
    if (!nativePath(path, native) || (stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode)))
        return false;
    return replaceWhole(native, bytes, nullptr, false);
}

bool copyFile(const Qnd_String& source, const Qnd_String& target, bool failIfExists) {
    std::string from, to, bytes;
    struct stat info;
    if (!nativePath(source, from) || !nativePath(target, to) || stat(from.c_str(), &info) != 0 ||
        !S_ISREG(info.st_mode) || !readFileBytes(source, bytes))
        return false;
    struct stat existing;
    // Spares the writing when the target is already there; a target that appears later is still
    // caught by link().
    if (stat(to.c_str(), &existing) == 0 && (failIfExists || S_ISDIR(existing.st_mode)))
        return false;
    return replaceWhole(to, bytes, &info.st_mtim, failIfExists);
}

} // namespace qnd

bool deleteFile(const Qnd_String& path) {
    std::string native;
    struct stat info;
    // lstat() looks at a symbolic link itself, so a link to a folder or to nothing can be deleted,
    // while a real folder is refused.
    return qnd::nativePath(path, native) && lstat(native.c_str(), &info) == 0 &&
           !S_ISDIR(info.st_mode) && ::unlink(native.c_str()) == 0;
}

bool ObjectExportGetFileTime(const Qnd_String& path, std::time_t& time) {
    struct stat info;
    if (!qnd::statPath(path, info))
        return false;
    time = info.st_mtime;
    return true;
}

bool ObjectExportCreateDirectory(const Qnd_String& folder) {
    std::string native;
    if (!qnd::nativePath(folder, native))
        return false;
    // Each prefix ending at a separator is made in turn; existing ones are fine.
    for (std::size_t at = 1; at <= native.size(); ++at) {
        // For "/a/b" this makes "/a" at 2 and "/a/b" at 4; starting at 1 skips the empty part
        // before the leading slash.
        if (at == native.size() || native[at] == '/') {
            std::string part = native.substr(0, at);
            struct stat info;
            if (stat(part.c_str(), &info) == 0) {
                if (!S_ISDIR(info.st_mode))
                    return false;
            } else if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) {
                return false;
            }
        }
    }
    return true;
}
