// Writing a document file: following symbolic links, then replacing the file
// through a temporary one beside it, or overwriting it in place.
#include "document/DocumentFileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <vector>

namespace {

// Links followed before giving up, as many as the system follows itself.
constexpr int MaximumLinks = 40;

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// What the symbolic link at `path` holds, or false when it cannot be read.
bool ReadLink(const std::string& path, std::string& target) {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = readlink(path.c_str(), buffer.data(), buffer.size());
        if (length < 0) return false;
        if (static_cast<std::size_t>(length) < buffer.size()) {
            target.assign(buffer.data(), static_cast<std::size_t>(length));
            return true;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// Replaces `path` by the file its symbolic links lead to; a link that points
// nowhere leads to the file it names. False on a loop or an unreadable link.
bool FollowLinks(std::string& path) {
    for (int followed = 0; followed < MaximumLinks; ++followed) {
        struct stat status;
        if (lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return true;
        std::string target;
        if (!ReadLink(path, target) || target.empty()) return false;
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    return false;
}

bool WriteAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// A new file named after `target` with a random ending, made with O_EXCL so
// that nothing already there is used. It gets 0666 minus the umask, as any
// new file of the program does. -1 with errno set when none can be made.
int CreateTemporaryBeside(const std::string& target, std::string& name) {
    static const char letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, sizeof letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + ".";
        for (int i = 0; i < 6; ++i) name += letters[letter(random)];
        const int fd = open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// A rename is on disk once its folder is.
void SyncFolder(const std::string& path) {
    const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Writes the temporary file `fd` (named `temporary`), puts it on disk and
// renames it over `target`; on any failure it is removed and the target stays.
SaveProblem ReplaceThroughTemporary(int fd, const std::string& temporary, const std::string& target,
                                    const std::string& bytes, const struct stat* replaced) {
    // A replaced file keeps its permissions.
    bool written = !replaced || fchmod(fd, replaced->st_mode & 07777) == 0;
    written = written && WriteAll(fd, bytes) && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    if (!written || rename(temporary.c_str(), target.c_str()) != 0) {
        unlink(temporary.c_str());
        return SaveProblemNotWritten;
    }
    SyncFolder(target);
    return SaveProblemNone;
}

// Overwrites the existing file `target` with bytes complete in memory. It is
// not emptied first: where the disk is full, the new bytes still fit into the
// room the old ones took, and the file is cut to its new length at the end.
SaveProblem WriteInPlace(const std::string& target, const std::string& bytes) {
    const int fd = open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno == EACCES || errno == EPERM || errno == EROFS
                           ? SaveProblemNotWritable
                           : SaveProblemNotWritten;
    bool written = WriteAll(fd, bytes) &&
                   ftruncate(fd, static_cast<off_t>(bytes.size())) == 0 && fsync(fd) == 0;
    written = close(fd) == 0 && written;
    return written ? SaveProblemNone : SaveProblemDamaged;
}

}  // namespace

SaveProblem WriteDocumentFile(const std::string& path, const std::string& bytes) {
    std::string target = path;
    if (target.empty() || !FollowLinks(target)) return SaveProblemNotWritten;
    struct stat existing;
    const bool exists = stat(target.c_str(), &existing) == 0;
    if (exists) {
        if (!S_ISREG(existing.st_mode)) return SaveProblemNotWritten;
        // Renaming over a file ignores the file's own permissions.
        if (access(target.c_str(), W_OK) != 0) return SaveProblemNotWritable;
        // A new file would leave the other names with the old contents.
        if (existing.st_nlink > 1) return WriteInPlace(target, bytes);
    }
    std::string temporary;
    const int fd = CreateTemporaryBeside(target, temporary);
    if (fd < 0) {
        const bool folderRefuses = errno == EACCES || errno == EPERM;
        return exists && folderRefuses ? WriteInPlace(target, bytes) : SaveProblemNotWritten;
    }
    return ReplaceThroughTemporary(fd, temporary, target, bytes, exists ? &existing : nullptr);
}
