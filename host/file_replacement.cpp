#include "file_replacement.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool failed(std::string& why, const char* what) {
    why = std::string(what) + ": " + std::strerror(errno);
    return false;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0)
            errno = EIO;
        if (n <= 0)
            return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// The file a path leads to, every symbolic link followed, so that the rename replaces
// the target and the link stays a link.
bool resolveTarget(const std::string& path, std::string& target, std::string& why) {
    char* resolved = ::realpath(path.c_str(), nullptr);
    if (!resolved)
        return failed(why, "the file cannot be found");
    target = resolved;
    std::free(resolved);
    return true;
}

std::string folderOf(const std::string& target) {
    const std::size_t slash = target.rfind('/');
    return slash == 0 ? "/" : target.substr(0, slash);
}

} // namespace

bool isRegularFileOrMissing(const std::string& path, std::string& why) {
    struct stat info;
    if (::stat(path.c_str(), &info) != 0)
        return true;
    if (S_ISREG(info.st_mode))
        return true;
    why = S_ISDIR(info.st_mode) ? "it is a folder" : "it is no regular file";
    return false;
}

bool replaceFileKeeping(const std::string& path, const std::string& bytes, std::string& why) {
    std::string target;
    if (!resolveTarget(path, target, why))
        return false;
    struct stat info;
    if (::stat(target.c_str(), &info) != 0)
        return failed(why, "the file cannot be found");
    if (!S_ISREG(info.st_mode)) {
        why = "the file is no regular file";
        return false;
    }
    // The rename needs only the folder to be writable: the file's own mode is asked, and
    // the user's access to it, so that a protected file is not replaced behind its back.
    if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
        (::access(target.c_str(), W_OK) != 0 && errno == EACCES)) {
        why = "the file is read-only";
        return false;
    }

    // A short name of its own, whatever the length of the file's name.
    std::string temp = folderOf(target) + "/.qndtmp-XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0)
        return failed(why, "no temporary file can be made beside it");
    bool ok = writeAll(fd, bytes) || failed(why, "writing failed");
    if (ok && (info.st_uid != ::geteuid() || info.st_gid != ::getegid())) {
        // Only the administrator may give a file away; anyone else keeps it as theirs.
        if (::fchown(fd, info.st_uid, info.st_gid) != 0 && errno != EPERM)
            ok = failed(why, "its owner cannot be kept");
    }
    // After the owner: changing the owner clears the set-id bits.
    ok = ok && (::fchmod(fd, info.st_mode & 07777) == 0 || failed(why, "its mode cannot be kept"));
    ok = ok && (::fsync(fd) == 0 || failed(why, "writing failed"));
    if (::close(fd) != 0 && ok)
        ok = failed(why, "writing failed");
    ok = ok && (std::rename(temp.c_str(), target.c_str()) == 0 ||
                failed(why, "the new file cannot be put in its place"));
    if (!ok) {
        const int kept = errno;
        ::unlink(temp.c_str());
        errno = kept;
        return false;
    }
    // The rename itself lasts once the folder is on disk too.
    const int folder = ::open(folderOf(target).c_str(), O_RDONLY | O_DIRECTORY);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}
