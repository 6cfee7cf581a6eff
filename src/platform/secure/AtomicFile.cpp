/*
 * Writes whole files through a flushed temporary in the target's own folder, and reads files under
 * a byte bound. Write and CreateNew share WriteTemporary and differ in the last step: a rename
 * that replaces the target, or a link that refuses an existing one. Read is ReadUpTo with a fixed
 * bound and its results folded into a bool. IsTemporary recognises the names TemporaryFor builds
 * and RemoveLeftovers deletes by it, so the name format must change in both places together. No
 * state is kept between calls.
 */
#include "platform/secure/AtomicFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Toolkit {
namespace {

// Attempts at a fresh temporary name before giving up (a clash needs the same 64 random bits).
constexpr int NAME_ATTEMPTS = 4;
constexpr std::size_t READ_CHUNK = 64 * 1024;
// Hexadecimal digits of the random part of a temporary's name.
constexpr std::size_t RANDOM_DIGITS = 16;

// The default argument reads errno at the call, so a caller that makes another system call first
// must save the code and pass it on, as CreateNew does.
std::string Reason(const std::string& what, const std::filesystem::path& path, int code = errno) {
    return what + " " + path.string() + ": " + std::strerror(code);
}

// write may take fewer bytes than asked, so the loop drops the part taken and goes on: of 10 bytes
// with 4 taken, 6 remain for the next turn.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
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
    // A bare file name has an empty parent path, which open would reject, so the current folder
    // stands in for it.
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// `<path>.<16 hex digits>.tmp`: one name per write, so two writers never share a temporary.
std::filesystem::path TemporaryFor(const std::filesystem::path& path) {
    // Each byte gives two digits: 16 / 2 = 8 random bytes, and a text buffer of 2 * 8 + 1 = 17
    // characters with the closing zero.
    unsigned char random[RANDOM_DIGITS / 2];
    randombytes_buf(random, sizeof random);
    char hex[2 * sizeof random + 1];
    sodium_bin2hex(hex, sizeof hex, random, sizeof random);
    std::filesystem::path tmp = path;
    // The suffix is appended to the file name itself, which keeps the temporary in the target's
    // folder; rename and link both fail across file systems.
    tmp += std::string(".") + hex + std::string(AtomicFile::TEMPORARY_SUFFIX);
    return tmp;
}

// Creates a temporary that did not exist (never through a link); -1 with errno set when none can be made.
int CreateTemporary(const std::filesystem::path& path, std::filesystem::path& tmp) {
    // Set before anything can fail, so the caller's message has a path to name even when no
    // temporary name was drawn.
    tmp = path;
    if (sodium_init() < 0) {
        errno = EAGAIN;
        return -1;
    }
    for (int attempt = 0; attempt < NAME_ATTEMPTS; ++attempt) {
        tmp = TemporaryFor(path);
        // The owner-only mode travels with the file through the rename or link, so a replaced
        // target ends up with 0600 whatever it had before.
        const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        // Only a name clash is worth another try; an error such as a missing folder would just
        // repeat. After the last clash errno is still EEXIST.
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// Writes the bytes to a new temporary beside the path, flushed to disk; false (nothing left behind) on
// failure.
bool WriteTemporary(const std::filesystem::path& path, std::string_view bytes, std::filesystem::path& tmp,
                    std::string& error) {
    const int fd = CreateTemporary(path, tmp);
    if (fd < 0) {
        error = Reason("cannot create", tmp);
        return false;
    }
    // The flush has to come before the rename or link, or a crash could leave the final name on
    // bytes that never reached the disk.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    if (!written) {
        error = Reason("cannot write", tmp);
    }
    // close can report a delayed write error, so it counts as a failure too; when writing had
    // already failed, that first reason is kept.
    if (::close(fd) != 0 && written) {
        error = Reason("cannot close", tmp);
        ::unlink(tmp.c_str());
        return false;
    }
    if (!written) {
        ::unlink(tmp.c_str());
    }
    return written;
}

} // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    std::filesystem::path tmp;
    if (!WriteTemporary(path, bytes, tmp, error)) {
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

AtomicFile::CreateResult AtomicFile::CreateNew(const std::filesystem::path& path, std::string_view bytes,
                                               std::string& error) {
    std::filesystem::path tmp;
    if (!WriteTemporary(path, bytes, tmp, error)) {
        return CreateResult::Failed;
    }
    // link() never replaces what is at the path: it fails with EEXIST instead.
    const int linked = ::link(tmp.c_str(), path.c_str());
    // Saved at once because the unlink may change errno. After a successful link the unlink drops
    // just the second name, and the file stays at the path.
    const int code = errno;
    ::unlink(tmp.c_str());
    if (linked == 0) {
        SyncDirectory(path.parent_path());
        return CreateResult::Created;
    }
    error = Reason("cannot create", path, code);
    return code == EEXIST ? CreateResult::Exists : CreateResult::Failed;
}

bool AtomicFile::Read(const std::filesystem::path& path, std::string& bytes, std::string& error) {
    return ReadUpTo(path, DEFAULT_MAX_BYTES, bytes, error) == ReadResult::Read;
}

AtomicFile::ReadResult AtomicFile::ReadUpTo(const std::filesystem::path& path, std::size_t maxBytes,
                                            std::string& bytes, std::string& error, Links links) {
    const int flags = O_RDONLY | O_CLOEXEC | O_NOCTTY | (links == Links::Refuse ? O_NOFOLLOW : 0);
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        const int code = errno;
        error = Reason("cannot open", path, code);
        // With O_NOFOLLOW a link at the path shows up as ELOOP; when links are followed the same
        // code means too many links in a chain, which stays Failed.
        if (code == ELOOP && links == Links::Refuse) {
            error = path.string() + " is a symbolic link, and this file is only read as a file of its own";
            return ReadResult::Refused;
        }
        return code == ENOENT ? ReadResult::Missing : ReadResult::Failed;
    }
    struct stat info {};
    ReadResult result = ReadResult::Read;
    std::string content;
    // The type and size come from the open descriptor, so they describe the file being read even
    // if the path is replaced meanwhile.
    if (::fstat(fd, &info) != 0) {
        error = Reason("cannot read", path);
        result = ReadResult::Failed;
    } else if (S_ISDIR(info.st_mode)) {
        error = path.string() + " is a folder, not a file";
        result = ReadResult::Refused;
    } else if (S_ISREG(info.st_mode) && static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        result = ReadResult::TooLarge;
    } else {
        if (S_ISREG(info.st_mode)) {
            // The size is only a hint for the buffer; the loop still enforces the bound, since the
            // file may grow while it is read.
            content.reserve(static_cast<std::size_t>(info.st_size));
        }
        // One byte past the bound is enough to tell a file that is too long; a device never ends.
        std::string chunk(READ_CHUNK, '\0');
        while (content.size() <= maxBytes) {
            // With a bound of 32, a 40-byte pipe can yield at most 33 bytes, which ends the loop
            // as TooLarge; a 32-byte file leaves room to ask for 1 more and gets 0, its end.
            const std::size_t want = std::min(chunk.size(), maxBytes + 1 - content.size());
            const ssize_t n = ::read(fd, chunk.data(), want);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                error = Reason("cannot read", path);
                result = ReadResult::Failed;
                break;
            }
            if (n == 0) {
                break;
            }
            content.append(chunk.data(), static_cast<std::size_t>(n));
        }
        if (result == ReadResult::Read && content.size() > maxBytes) {
            result = ReadResult::TooLarge;
        }
    }
    ::close(fd);
    if (result == ReadResult::TooLarge) {
        error = path.string() + " is longer than " + std::to_string(maxBytes) + " bytes";
    }
    // The caller's string changes only on success; after any other result it holds what it held
    // before.
    if (result == ReadResult::Read) {
        bytes = std::move(content);
    }
    return result;
}

bool AtomicFile::IsTemporary(const std::filesystem::path& file) {
    // "<name>.<16 hex digits>.tmp" with a name of at least one character.
    const std::string name = file.filename().string();
    constexpr std::size_t MARK = 1 + RANDOM_DIGITS; // ".<digits>"
    // The shortest match is 1 + 17 + 4 = 22 characters: in "a.0123456789abcdef.tmp" the mark
    // starts at 22 - 4 - 17 = 1.
    if (name.size() < 1 + MARK + TEMPORARY_SUFFIX.size() || !name.ends_with(TEMPORARY_SUFFIX)) {
        return false;
    }
    const std::string_view mark =
        std::string_view(name).substr(name.size() - TEMPORARY_SUFFIX.size() - MARK, MARK);
    return mark[0] == '.' && mark.substr(1).find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

int AtomicFile::RemoveLeftovers(const std::filesystem::path& dir, bool recursive) {
    int removed = 0;
    std::error_code code;
    // A folder that cannot be opened gives an empty iteration here, so it counts as 0 removed.
    for (const auto& entry : std::filesystem::directory_iterator(dir, code)) {
        // The status is that of the entry itself, so a link to a folder is not descended into, and
        // a link with a temporary's name is removed without touching its target.
        const std::filesystem::file_status status = entry.symlink_status(code);
        if (recursive && std::filesystem::is_directory(status)) {
            removed += RemoveLeftovers(entry.path(), true);
        } else if ((std::filesystem::is_regular_file(status) || std::filesystem::is_symlink(status)) &&
                   IsTemporary(entry.path()) && std::filesystem::remove(entry.path(), code)) {
            ++removed;
        }
    }
    return removed;
}

} // namespace Toolkit
