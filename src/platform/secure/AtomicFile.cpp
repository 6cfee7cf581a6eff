/*
 * Replaces and reads whole files with POSIX calls. Write keeps a fixed order: fill a temporary,
 * flush it, close it, rename it over the target, flush the directory. A failure before the rename
 * completes leaves the target untouched.
 */
#include "platform/secure/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace Toolkit {
namespace {

// Reads errno, so it has to be called before close or unlink can overwrite it.
std::string Reason(const std::string& what, const std::filesystem::path& path) {
    return what + " " + path.string() + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write() may take fewer bytes than offered: if 4 of 10 go out, the loop offers the other
        // 6.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Flushes the directory entry of a rename; failure here does not undo the rename, so it is ignored.
void SyncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

} // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    std::filesystem::path tmp = path;
    // The temporary sits beside the target because rename cannot cross file systems.
    tmp += ".tmp";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Reason("cannot create", tmp);
        return false;
    }
    // Flushed before the rename; otherwise a power loss could leave the target's name on
    // incomplete data.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) {
        error = Reason("cannot write", tmp);
    }
    // close() runs after a failed write too, so the descriptor is released, but its error does not
    // replace the earlier reason.
    if (::close(fd) != 0 && written) {
        error = Reason("cannot close", tmp);
        ::unlink(tmp.c_str());
        return false;
    }
    if (!written) {
        ::unlink(tmp.c_str());
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        error = Reason("cannot rename into", path);
        ::unlink(tmp.c_str());
        return false;
    }
    SyncDirectory(path.parent_path());
    return true;
}

bool AtomicFile::Read(const std::filesystem::path& path, std::string& bytes, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = Reason("cannot open", path);
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    // An empty file sets failbit on `content`, not on `in`, and so reads as an empty string.
    if (in.bad()) {
        error = "cannot read " + path.string();
        return false;
    }
    bytes = std::move(content).str();
    return true;
}

} // namespace Toolkit
