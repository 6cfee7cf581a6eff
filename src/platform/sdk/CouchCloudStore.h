#pragma once

#include <cstddef>
#include <string>

#include "platform/sdk/CloudStore.h"

namespace Sdk {

class CouchSession;

// The cloud JSON database on a CouchDB-compatible server, through the session's account. Path
// "Users/abc" is document "abc" of database "users" (the first segment in lower case), or of the
// account's own database where the server keeps one; an object value is the document itself, any other
// value is kept in the document's field "value" ("Settings/AppVersion" is {"value": "1.2.0"} in database
// "settings"). Writes carry the revision last read as `_rev`; the server's 409 comes back as a conflict.
// The databases are made by the operator (scripts/backend-setup.sh), never by the game. Every answer is
// type-checked: a revision that is not a string, a document that is not an object or an answer over its
// size limit is a failed call with a reason. Every call blocks until the server answers or a limit
// passes, so it is used from the session's worker thread.
class CouchCloudStore : public CloudStore {
public:
    // Largest answer to a document read of "Settings": the published version is one short string.
    static constexpr std::size_t SETTINGS_MAX_BYTES = 4096;
    // Largest answer to a write or an added document: the server's short acknowledgement.
    static constexpr std::size_t ACK_MAX_BYTES = 64 * 1024;

    // Works through the session, which must outlive the store.
    explicit CouchCloudStore(CouchSession& session);

    // Signs the session's account in (registering a per-player account on first contact).
    SignInResult SignIn() override;
    // GET of the document; 404 is a completed read without a value.
    ReadResult Read(const std::string& path) override;
    // PUT of the document with the revision as `_rev`.
    WriteResult Write(const std::string& path, const std::string& json, const std::string& revision) override;
    // POST of the object to the collection's database.
    WriteResult Add(const std::string& collection, const std::string& json) override;

    // The address of a path's document, or empty when the path is not "Segment/document-id" with a
    // database segment of letters and a document id of letters, digits, '_' and '-' that starts with a
    // letter or digit.
    std::string DocumentUrl(const std::string& path) const;
    // The server path ("/users/abc") of a path's document, or empty when the path is refused.
    std::string DocumentPath(const std::string& path) const;
    // True for a document id the store accepts (see DocumentUrl).
    static bool IsDocumentId(const std::string& id);

private:
    CouchSession& _session;
};

} // namespace Sdk
