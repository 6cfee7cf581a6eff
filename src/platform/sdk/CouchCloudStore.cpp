/*
 * Maps slash-separated paths and JSON values onto CouchDB documents and carries them over a
 * signed-in session. A call first checks its path and JSON, then makes sure the session is signed
 * in, and only then sends, so bad input costs no network traffic. Reading strips the server's own
 * fields and hands the revision back separately; writing puts that revision into the document
 * again. A caller therefore reads, keeps the revision and passes it to its next write. Writes and
 * additions share one interpretation of the server's answer.
 */
#include "platform/sdk/CouchCloudStore.h"

#include <algorithm>
#include <cctype>

#include "platform/sdk/CouchAnswer.h"
#include "platform/sdk/CouchSession.h"

namespace Sdk {
namespace {

using Json = CouchAnswer::Json;

constexpr const char* VALUE_FIELD = "value";
constexpr const char* USERS_DATABASE = "users";

// Letters only, so the name can go into a request path without escaping. all_of is true for an
// empty text, hence the separate test.
bool IsDatabaseSegment(const std::string& segment) {
    return !segment.empty() &&
           std::all_of(segment.begin(), segment.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The stored value of a document: the document without its own fields, or its "value" field.
std::string ValueOf(Json document) {
    // Works on its own copy, so the caller's document keeps its _rev. erase returns the next
    // element, which is why the loop header doesn't advance the iterator.
    for (auto it = document.begin(); it != document.end();) {
        it = it.key().starts_with('_') ? document.erase(it) : std::next(it);
    }
    // Undoes the wrapping done by Write: {"_id": "AppVersion", "_rev": "1-a", "value": "1.2.0"}
    // gives the JSON text "1.2.0" with its quotes. An object that has other members beside "value"
    // is returned whole.
    if (document.size() == 1 && document.contains(VALUE_FIELD)) {
        return document[VALUE_FIELD].dump();
    }
    return document.dump();
}

// The body limit of a read of the database: the version document is tiny, a saved game may be large.
std::size_t ReadLimit(const std::string& database) {
    return database == "settings" ? CouchCloudStore::SETTINGS_MAX_BYTES : 0;
}

// A write's outcome from the server's answer, which must be {"ok": true, "rev": "<string>"}.
CloudStore::WriteResult WriteOutcome(const Net::HttpResponse& response, bool needsRevision) {
    CloudStore::WriteResult result;
    // A conflict counts as transient too, since IsTransient includes 409. Repeating the write with
    // the same revision would meet the same conflict, so the caller has to read again first.
    result.conflict = response.status == 409;
    result.transient = CouchAnswer::IsTransient(response);
    if (!response.ok()) {
        result.error = result.conflict ? "the stored copy is newer" : CouchAnswer::Describe(response);
        return result;
    }
    const std::optional<Json> answer = CouchAnswer::Object(response);
    const std::optional<std::string> revision = answer ? CouchAnswer::String(*answer, "rev") : std::nullopt;
    if (needsRevision && !revision) {
        // Stored or not, the copy's revision is unknown: the next write finds it out through a conflict.
        result.error = "the server's answer carries no revision string";
        result.transient = true;
        return result;
    }
    result.ok = true;
    result.revision = revision.value_or("");
    return result;
}

} // namespace

CouchCloudStore::CouchCloudStore(CouchSession& session) : _session(session) {}

// The accepted characters need no escaping in a request path, and a slash is not among them.
// CouchLeaderboards applies the same rule to its joined player and board ids.
bool CouchCloudStore::IsDocumentId(const std::string& id) {
    // Letters, digits, '_' and '-', starting with a letter or digit (ids starting with '_' are the server's).
    return !id.empty() && id.size() <= 200 && std::isalnum(static_cast<unsigned char>(id.front())) != 0 &&
           std::all_of(id.begin(), id.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-'; });
}

// Splits at the first slash; a second one would land in the id and be refused there. "Users/abc"
// gives database "users" and id "abc", so "/users/abc", or the same id in the account's own
// database if the session names one. Only the database is put in lower case; the id keeps its
// case.
std::string CouchCloudStore::DocumentPath(const std::string& path) const {
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) {
        return {};
    }
    const std::string database = path.substr(0, slash);
    const std::string id = path.substr(slash + 1);
    if (!IsDatabaseSegment(database) || !IsDocumentId(id)) {
        return {};
    }
    const std::string name = Lower(database);
    if (name == USERS_DATABASE && !_session.UserDatabase().empty()) {
        return "/" + _session.UserDatabase() + "/" + id;
    }
    return "/" + name + "/" + id;
}

std::string CouchCloudStore::DocumentUrl(const std::string& path) const {
    const std::string documentPath = DocumentPath(path);
    return documentPath.empty() ? std::string() : _session.BaseUrl() + documentPath;
}

CloudStore::SignInResult CouchCloudStore::SignIn() {
    const CouchSession::SignInResult signIn = _session.SignIn();
    SignInResult result;
    result.ok = signIn.ok;
    result.error = signIn.error;
    // The name is filled in after a failed sign-in as well, so only ok tells whether it succeeded.
    result.displayName = _session.Name() + (signIn.signedUp ? ", registered now" : "");
    return result;
}

CloudStore::ReadResult CouchCloudStore::Read(const std::string& path) {
    ReadResult result;
    const std::string documentPath = DocumentPath(path);
    if (documentPath.empty()) {
        result.error = "invalid path \"" + path + "\"";
        return result;
    }
    if (!_session.EnsureSignedIn(result.error, result.transient)) {
        return result;
    }
    const Net::HttpResponse response =
        _session.Send("GET", documentPath, "", ReadLimit(Lower(path.substr(0, path.find('/')))));
    // Tested before the general failure check, because a document that doesn't exist yet is a
    // normal result. Value and revision stay empty, and a following Write with that empty revision
    // creates the document.
    if (response.status == 404) {
        result.ok = true;
        return result;
    }
    result.transient = CouchAnswer::IsTransient(response);
    if (!response.ok()) {
        result.error = CouchAnswer::Describe(response);
        return result;
    }
    const std::optional<Json> document = CouchAnswer::Object(response);
    if (!document) {
        result.error = "the stored document is not a JSON object";
        result.transient = true;
        return result;
    }
    const std::optional<std::string> revision = CouchAnswer::String(*document, "_rev");
    // A missing _rev is accepted as an empty revision, but one of another type fails the read.
    // Passing it on as empty would make the next write look like the creation of a new document.
    if (document->contains("_rev") && !revision) {
        result.error = "the stored document's _rev is not a string";
        result.transient = true;
        return result;
    }
    result.revision = revision.value_or("");
    result.value = ValueOf(*document);
    result.ok = true;
    return result;
}

CloudStore::WriteResult CouchCloudStore::Write(const std::string& path, const std::string& json,
                                               const std::string& revision) {
    WriteResult result;
    const std::string documentPath = DocumentPath(path);
    // With exceptions off, malformed text gives a discarded value, which is tested below. Numbers,
    // strings, arrays and null are valid here, unlike in Add.
    Json value = Json::parse(json, nullptr, false);
    if (documentPath.empty() || value.is_discarded()) {
        result.error = documentPath.empty() ? "invalid path \"" + path + "\"" : "the value is not valid JSON";
        return result;
    }
    if (!_session.EnsureSignedIn(result.error, result.transient)) {
        return result;
    }
    // A CouchDB document must be an object, so 5 is sent as {"value": 5} and an array is wrapped
    // in the same way.
    Json document = value.is_object() ? std::move(value) : Json{{VALUE_FIELD, std::move(value)}};
    // The id comes from the path and the revision from the argument. Copies left in the caller's
    // JSON must not compete with them, least of all an old _rev when the argument is empty.
    document.erase("_id");
    document.erase("_rev");
    if (!revision.empty()) {
        document["_rev"] = revision;
    }
    // The revision is required here because the caller needs it for its next write to this path.
    return WriteOutcome(_session.Send("PUT", documentPath, document.dump(), ACK_MAX_BYTES), true);
}

CloudStore::WriteResult CouchCloudStore::Add(const std::string& collection, const std::string& json) {
    WriteResult result;
    const Json value = Json::parse(json, nullptr, false);
    if (!IsDatabaseSegment(collection) || !value.is_object()) {
        result.error = "expected a collection name and a JSON object";
        return result;
    }
    if (!_session.EnsureSignedIn(result.error, result.transient)) {
        return result;
    }
    // POST to the database itself lets the server choose the id. A missing revision doesn't fail
    // the call, since nothing here writes to that document again.
    return WriteOutcome(_session.Send("POST", "/" + Lower(collection), value.dump(), ACK_MAX_BYTES), false);
}

} // namespace Sdk
