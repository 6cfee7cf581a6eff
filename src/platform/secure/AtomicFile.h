#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Toolkit {

// Whole-file writes that never leave a torn file, and reads that never take more than they are given
// room for. A write goes to a temporary of its own beside the target (`<name>.<random>.tmp`, made with
// O_EXCL | O_NOFOLLOW, so a file or link planted there is never written through), is flushed to disk
// and renamed over the target, then the directory is flushed.
class AtomicFile {
public:
    // The most a plain Read takes: far above any file of the game's own.
    static constexpr std::size_t DEFAULT_MAX_BYTES = 64 * 1024 * 1024;
    // The end of every temporary's name.
    static constexpr std::string_view TEMPORARY_SUFFIX = ".tmp";

    // Whether a read goes through a symbolic link at the path.
    enum class Links { Follow, Refuse };
    // What a bounded read found.
    enum class ReadResult {
        Read,     // the whole file is in `bytes`
        Missing,  // nothing at the path
        TooLarge, // more than the bound (a device or pipe that never ends counts too)
        Refused,  // a symbolic link where none is taken, or a folder
        Failed,   // it could not be opened or read
    };

    // What CreateNew did.
    enum class CreateResult {
        Created, // the file is there with the bytes
        Exists,  // something was at the path already; nothing was changed
        Failed,  // it could not be made (`error` says why); nothing was changed
    };

    // Replaces the file's contents; on failure returns false with the reason in `error` and leaves any
    // old file as it was (and no temporary behind).
    static bool Write(const std::filesystem::path& path, std::string_view bytes, std::string& error);
    // Makes a file that must not exist yet, whole at once: the bytes go to a flushed temporary that is
    // then linked to the path, so no reader ever sees part of it, and of two processes making the same
    // file at the same moment exactly one succeeds and the other finds the first one's file.
    static CreateResult CreateNew(const std::filesystem::path& path, std::string_view bytes,
                                  std::string& error);
    // Reads a whole file of at most DEFAULT_MAX_BYTES; false with the reason in `error` otherwise.
    static bool Read(const std::filesystem::path& path, std::string& bytes, std::string& error);
    // Reads at most maxBytes from whatever is at the path (a file, a device, a pipe): anything longer is
    // TooLarge after reading one byte past the bound. `error` says why for every result but Read.
    static ReadResult ReadUpTo(const std::filesystem::path& path, std::size_t maxBytes, std::string& bytes,
                               std::string& error, Links links = Links::Follow);
    // True for a name Write gives its temporaries, `<name>.<16 hex digits>.tmp`.
    static bool IsTemporary(const std::filesystem::path& file);
    // Deletes the temporaries an interrupted write left in the folder (and, with recursive, in its
    // sub-folders); only while no other process may be writing there. Returns how many went.
    static int RemoveLeftovers(const std::filesystem::path& dir, bool recursive = false);
};

} // namespace Toolkit
