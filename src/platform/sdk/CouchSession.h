#pragma once

#include <cstddef>
#include <string>

#include "platform/net/HttpTransfer.h"

namespace Toolkit {
class SecurePrefs;
}

namespace Sdk {

// The game's connection to a CouchDB-compatible server (Apache CouchDB, a CouchDB cluster behind one
// address, pouchdb-server) and the account it signs in with. A per-player account is registered in the
// server's `_users` database on first contact and then signed in with HTTP basic auth on every request,
// which any node of a cluster checks on its own (no session cookie to share between nodes). A configured
// shared account is only signed in. Where the server keeps a per-user database for the account
// (CouchDB's couch_peruser: "userdb-" + the name in hex), UserDatabase() names it.
//
// Credentials travel only over https or to this machine unless the options allow plain http; the
// password never appears in an error text or a log line. Every call blocks on the network, so the session
// is used from one worker thread only.
class CouchSession {
public:
    // The preferences key of a per-player account's password in the encrypted store.
    static constexpr const char* PASSWORD_KEY = "backend_password";
    // Largest answer of a sign-in request.
    static constexpr std::size_t SESSION_MAX_BYTES = 64 * 1024;

    // Who the game is on the server.
    struct Account {
        std::string name;     // the CouchDB user name
        std::string password; // its password; never logged
        bool signUp = false;  // a per-player account: registered on first contact
    };
    // How requests are made.
    struct Options {
        Net::HttpTransfer::Limits limits; // time and size limits of every request
        bool allowInsecure = false;       // credentials may go over plain http to another machine
    };
    // Outcome of a sign-in.
    struct SignInResult {
        bool ok = false;        // the server knows the account and accepted its password
        bool signedUp = false;  // the account was registered by this run
        std::string error;      // why it failed
        bool transient = false; // the server could not be reached or was busy: trying later may help
    };

    // Talks to the server at baseUrl (http or https, no trailing slash needed) as the account.
    CouchSession(std::string baseUrl, Account account, Options options);

    // The per-player account of this installation: the name is the device id, the password is random and
    // kept in the encrypted store (made and stored there on the first call).
    static Account PlayerAccount(Toolkit::SecurePrefs& store, const std::string& deviceId);

    // Signs in (GET /_session); a per-player account the server does not know yet is registered first
    // (PUT /_users/org.couchdb.user:NAME). Once signed in, further calls answer at once.
    SignInResult SignIn();
    // Signs in unless already signed in; false with the reason when that fails, and with transient set
    // when trying later may help.
    bool EnsureSignedIn(std::string& error, bool& transient);
    // One request to a path of the server ("/users/abc") with the account's credentials; the answer body
    // is limited to maxBodyBytes (0: the options' limit).
    Net::HttpResponse Send(const std::string& method, const std::string& path, const std::string& body = "",
                           std::size_t maxBodyBytes = 0) const;

    // The server's address without a trailing slash.
    const std::string& BaseUrl() const { return _baseUrl; }
    // The account's name.
    const std::string& Name() const { return _account.name; }
    // The account's own database where the server keeps one, found at sign-in; empty otherwise.
    const std::string& UserDatabase() const { return _userDatabase; }
    // True once signed in.
    bool IsSignedIn() const { return _signedIn; }
    // True when credentials may be sent to the server (https, this machine, or allowed by the options).
    bool MaySendCredentials() const;
    // The name of a user's per-user database: "userdb-" followed by the name's bytes in lower-case hex.
    static std::string UserDatabaseName(const std::string& name);

private:
    // Asks the server who the credentials make us; true when it is the account.
    bool CheckSession(std::string& error, int& status, bool& transient) const;
    SignInResult Register();
    void FindUserDatabase();

    std::string _baseUrl;
    Account _account;
    Options _options;
    bool _signedIn = false;
    bool _signedUp = false; // the account was registered by this run
    std::string _userDatabase;
};

} // namespace Sdk
