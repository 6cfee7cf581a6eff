/*
 * Stores JSON documents on a server over HTTP, turning a two-part path into a database and a
 * document id. Read, Write and Add check their input before a request goes out, then pass through
 * Send, which attaches the credentials; the two writing calls go by way of SendCreatingDatabase,
 * so a missing database is made on demand. Replies are parsed with exceptions off, and an HTTP
 * failure becomes one line of text in the result. The revision Read returns is what a caller hands
 * to Write to replace that same document.
 */
#include "platform/sdk/CouchCloudStore.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

namespace Sdk {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* VALUE_FIELD = "value";

// Letters only, so the segment can go into a URL without escaping: "Users" passes, "user_data" and
// "" do not.
bool IsDatabaseSegment(const std::string& segment) {
    return !segment.empty() &&
           std::all_of(segment.begin(), segment.end(), [](unsigned char c) { return std::isalpha(c) != 0; });
}

// Letters, digits, '_' and '-', starting with a letter or digit (ids starting with '_' are the server's).
bool IsDocumentId(const std::string& id) {
    // The empty check has to come first, as front() on an empty string is undefined. The cast
    // keeps negative char values out of isalnum, which does not accept them.
    return !id.empty() && id.size() <= 200 && std::isalnum(static_cast<unsigned char>(id.front())) != 0 &&
           std::all_of(id.begin(), id.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0 || c == '_' || c == '-'; });
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The failure as one short line: the transport error, or the status with the server's reason.
std::string Describe(const Net::HttpResponse& response) {
    if (!response.error.empty()) {
        return response.error;
    }
    std::string text = "HTTP " + std::to_string(response.status);
    // The body may be empty or not JSON at all. Parsing then gives a discarded value, for which
    // is_object() is false, and the text stays at "HTTP 502", say. A 404 with {"reason":
    // "missing"} gives "HTTP 404: missing".
    const Json body = Json::parse(response.body, nullptr, false);
    if (body.is_object() && body.contains("reason") && body["reason"].is_string()) {
        text += ": " + body["reason"].get<std::string>();
    }
    return text;
}

// The stored value of a document: the document without its own fields, or its "value" field.
std::string ValueOf(Json document) {
    // The document was passed by value, so erasing fields here leaves the caller's copy whole.
    document.erase("_id");
    document.erase("_rev");
    // Undoes the wrapping done in Write: once the server's fields are gone, {"value": 7} comes
    // back as 7. An object with further fields is returned whole.
    if (document.size() == 1 && document.contains(VALUE_FIELD)) {
        return document[VALUE_FIELD].dump();
    }
    return document.dump();
}

} // namespace

CouchCloudStore::CouchCloudStore(std::string baseUrl, std::string user, std::string password,
                                 Net::HttpTransfer::Limits limits)
    : _baseUrl(std::move(baseUrl)), _user(std::move(user)), _password(std::move(password)), _limits(limits) {
    // DatabaseUrl and SignIn add their own slash, so every trailing one is dropped here.
    while (!_baseUrl.empty() && _baseUrl.back() == '/') {
        _baseUrl.pop_back();
    }
}

std::string CouchCloudStore::DocumentUrl(const std::string& path) const {
    // Splits at the first slash only. In "Users/a/b" the id becomes "a/b", which IsDocumentId
    // refuses because of the slash.
    const std::size_t slash = path.find('/');
    if (slash == std::string::npos) {
        return {};
    }
    const std::string database = path.substr(0, slash);
    const std::string id = path.substr(slash + 1);
    if (!IsDatabaseSegment(database) || !IsDocumentId(id)) {
        return {};
    }
    // Only the database is lowered, since CouchDB refuses capitals in database names; the id keeps
    // its case, so "Users/Abc" and "Users/abc" are different documents.
    return DatabaseUrl(Lower(database)) + "/" + id;
}

Net::HttpResponse CouchCloudStore::Send(const std::string& method, const std::string& url,
                                        const std::string& body) const {
    Net::HttpRequest request = Net::HttpRequest::Json(method, url, body);
    request.headers.emplace_back("Accept", "application/json");
    request.user = _user;
    request.password = _password;
    return Net::HttpTransfer::Perform(request, _limits);
}

bool CouchCloudStore::EnsureDatabase(const std::string& database, std::string& error) const {
    const Net::HttpResponse response = Send("PUT", DatabaseUrl(database), "");
    // 412: it exists already.
    if (response.ok() || response.status == 412) {
        return true;
    }
    error = Describe(response);
    return false;
}

Net::HttpResponse CouchCloudStore::SendCreatingDatabase(const std::string& method, const std::string& url,
                                                        const std::string& body,
                                                        const std::string& database) const {
    Net::HttpResponse response = Send(method, url, body);
    std::string error;
    // If the database cannot be created, the first 404 is returned and the creation error is
    // dropped. If it already existed, EnsureDatabase still succeeds and the request goes out a
    // second time; that second answer is final, whatever its status.
    if (response.status == 404 && EnsureDatabase(database, error)) {
        response = Send(method, url, body);
    }
    return response;
}

CloudStore::SignInResult CouchCloudStore::SignIn() {
    SignInResult result;
    const Net::HttpResponse response = Send("GET", _baseUrl + "/_session", "");
    const Json body = Json::parse(response.body, nullptr, false);
    if (!response.ok() || !body.is_object()) {
        result.error = response.ok() ? "the server's answer is not a JSON object" : Describe(response);
        return result;
    }
    const auto context = body.find("userCtx");
    // CouchDB gives a null name for a session without a user, so the type is checked too. Such a
    // session still signs in, as "anonymous". The contains() test must precede the const
    // operator[], which may not be used with an absent key.
    const bool named = context != body.end() && context->is_object() && context->contains("name") &&
                       (*context)["name"].is_string();
    result.displayName = named ? (*context)["name"].get<std::string>() : "anonymous";
    // The outcome is not needed here: Write and Add try the creation again when they meet a 404.
    for (const char* database : {"users", "events"}) {
        std::string ignored;
        EnsureDatabase(database, ignored);
    }
    result.ok = true;
    return result;
}

CloudStore::ReadResult CouchCloudStore::Read(const std::string& path) {
    ReadResult result;
    const std::string url = DocumentUrl(path);
    if (url.empty()) {
        result.error = "invalid path \"" + path + "\"";
        return result;
    }
    const Net::HttpResponse response = Send("GET", url, "");
    // Must come before the ok() test below, which would turn a missing document into a failure. A
    // missing database ends here as well, so reading does not create one.
    if (response.status == 404) {
        result.ok = true;
        return result;
    }
    const Json document = Json::parse(response.body, nullptr, false);
    if (!response.ok() || !document.is_object()) {
        result.error = response.ok() ? "the stored document is not a JSON object" : Describe(response);
        return result;
    }
    result.revision = document.value("_rev", "");
    result.value = ValueOf(document);
    result.ok = true;
    return result;
}

CloudStore::WriteResult CouchCloudStore::Write(const std::string& path, const std::string& json,
                                               const std::string& revision) {
    WriteResult result;
    const std::string url = DocumentUrl(path);
    Json value = Json::parse(json, nullptr, false);
    // A literal null is valid JSON and is not discarded, so it passes and gets wrapped below.
    if (url.empty() || value.is_discarded()) {
        result.error = url.empty() ? "invalid path \"" + path + "\"" : "the value is not valid JSON";
        return result;
    }
    // A CouchDB document has to be an object, so a bare value such as 7 is sent as {"value": 7}.
    Json document = value.is_object() ? std::move(value) : Json{{VALUE_FIELD, std::move(value)}};
    // The URL names the document and the revision parameter alone decides `_rev`, so copies of
    // these fields in the caller's text must not get through. With an empty revision no `_rev` is
    // sent, and the server answers 409 if the document already exists.
    document.erase("_id");
    document.erase("_rev");
    if (!revision.empty()) {
        document["_rev"] = revision;
    }
    const Net::HttpResponse response =
        SendCreatingDatabase("PUT", url, document.dump(), Lower(path.substr(0, path.find('/'))));
    // Set before the failure return, so that the caller can tell a conflict from other errors.
    result.conflict = response.status == 409;
    const Json answer = Json::parse(response.body, nullptr, false);
    if (!response.ok() || !answer.is_object()) {
        result.error = result.conflict ? "the stored copy is newer" : Describe(response);
        return result;
    }
    // The revision to pass to the next Write of this path.
    result.revision = answer.value("rev", "");
    result.ok = true;
    return result;
}

CloudStore::WriteResult CouchCloudStore::Add(const std::string& collection, const std::string& json) {
    WriteResult result;
    const Json value = Json::parse(json, nullptr, false);
    // Unlike Write, a bare value is refused here instead of wrapped.
    if (!IsDatabaseSegment(collection) || !value.is_object()) {
        result.error = "expected a collection name and a JSON object";
        return result;
    }
    const std::string database = Lower(collection);
    // POST to the database itself leaves the choice of id to the server when the object carries no
    // `_id`.
    const Net::HttpResponse response =
        SendCreatingDatabase("POST", DatabaseUrl(database), value.dump(), database);
    if (!response.ok()) {
        result.error = Describe(response);
        return result;
    }
    result.ok = true;
    return result;
}

} // namespace Sdk
