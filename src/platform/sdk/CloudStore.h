#pragma once

#include <optional>
#include <string>

namespace Sdk {

// A cloud JSON database addressed by slash-separated paths ("Users/<id>", "Settings/AppVersion"): sign
// in, read a path once, replace a path's value (carrying the revision last read, so a stale write is
// refused as a conflict), and add new documents to a collection ("Events"). Calls complete before they
// return, so a store that talks to a server is only used from a worker thread. A failure says whether
// trying again later may help (transient), so callers can retry what a busy or briefly unreachable
// server refused and give up on what it will always refuse.
class CloudStore {
public:
    // Outcome of a sign-in.
    struct SignInResult {
        bool ok = false;         // the store accepted this client
        std::string displayName; // who the store says we are
        std::string error;       // why it failed
    };
    // Outcome of a read.
    struct ReadResult {
        bool ok = false;                  // the read completed
        std::optional<std::string> value; // the stored JSON text; nothing when the path holds no value
        std::string revision;             // the stored copy's revision; empty for a store without them
        std::string error;                // why the read failed
        bool transient = false;           // the same read may succeed later (no or a malformed answer)
    };
    // Outcome of a write.
    struct WriteResult {
        bool ok = false;        // the value was stored
        bool conflict = false;  // refused: the stored copy is newer than the revision given
        std::string revision;   // the new revision of the stored copy
        std::string error;      // why the write failed
        bool transient = false; // the same write may succeed later (no answer, a conflict, a server error)
    };

    virtual ~CloudStore() = default;
    // Signs this client in (anonymously, or with the store's configured credentials).
    virtual SignInResult SignIn() = 0;
    // Reads the JSON text stored at the path.
    virtual ReadResult Read(const std::string& path) = 0;
    // Replaces the value at the path with the JSON text; revision is the one last read (empty when
    // nothing was read), and a store with revisions refuses a stale one as a conflict.
    virtual WriteResult Write(const std::string& path, const std::string& json,
                              const std::string& revision) = 0;
    // Adds the JSON object as a new document of the collection, under a new id.
    virtual WriteResult Add(const std::string& collection, const std::string& json) = 0;
};

} // namespace Sdk
