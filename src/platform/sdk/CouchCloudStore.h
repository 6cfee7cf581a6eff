#pragma once

#include <string>

#include "platform/net/HttpTransfer.h"
#include "platform/sdk/CloudStore.h"

namespace Sdk {

// The cloud JSON database on a CouchDB-compatible server (Apache CouchDB, a CouchDB cluster, or
// pouchdb-server) over its document API. Path "Users/abc" is document "abc" of database "users" (the
// first segment in lower case); an object value is the document itself, any other value is kept in
// the document's field "value" ("Settings/AppVersion" is {"value": "1.2.0"} in database "settings").
// Writes carry the revision last read as `_rev`, and the server's 409 comes back as a conflict. Every
// call blocks until the server answers or a limit passes, so it is used from a worker thread. The
// credentials go only into the Authorization header; no error text repeats them.
class CouchCloudStore : public CloudStore {
public:
    // Talks to the server at baseUrl (http or https, no trailing slash needed), with HTTP basic auth
    // when user is not empty.
    CouchCloudStore(std::string baseUrl, std::string user, std::string password,
                    Net::HttpTransfer::Limits limits);

    // Asks the server who we are (GET /_session) and makes sure the "users" and "events" databases exist
    // (a server that refuses to create them is not a failure: they may exist under other rights).
    SignInResult SignIn() override;
    // GET of the document; 404 is a completed read without a value.
    ReadResult Read(const std::string& path) override;
    // PUT of the document with the revision as `_rev`; a 404 for a missing database creates it once.
    WriteResult Write(const std::string& path, const std::string& json, const std::string& revision) override;
    // POST of the object to the collection's database (created when missing).
    WriteResult Add(const std::string& collection, const std::string& json) override;

    // The address of a path's document, or empty when the path is not "Segment/document-id" with a
    // database segment of letters and a document id of letters, digits, '_' and '-' that starts with a
    // letter or digit.
    std::string DocumentUrl(const std::string& path) const;

private:
    Net::HttpResponse Send(const std::string& method, const std::string& url, const std::string& body) const;
    // Sends, and on a 404 (a database not made yet) creates the database and sends once more.
    Net::HttpResponse SendCreatingDatabase(const std::string& method, const std::string& url,
                                           const std::string& body, const std::string& database) const;
    bool EnsureDatabase(const std::string& database, std::string& error) const;
    std::string DatabaseUrl(const std::string& database) const { return _baseUrl + "/" + database; }

    std::string _baseUrl;
    std::string _user;
    std::string _password;
    Net::HttpTransfer::Limits _limits;
};

} // namespace Sdk
