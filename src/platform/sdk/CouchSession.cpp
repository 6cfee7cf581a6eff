/*
 * Signs the game in to a CouchDB-compatible server and sends requests under that account with HTTP
 * basic auth. SignIn asks /_session who the credentials make it; a 401, answered by the server or
 * set by CheckSession, leads a signUp account on to Register, which stores the user document and
 * checks the session again. Success sets _signedIn and then looks for the account's own database.
 * No method clears _signedIn, so one successful sign-in lasts as long as the object. PlayerAccount
 * comes before all this: it supplies the stored or newly made password the constructor takes.
 */
#include "platform/sdk/CouchSession.h"

#include <cctype>
#include <stdexcept>

#include <sodium.h>

#include "platform/engine/Log.h"
#include "platform/net/WebUrl.h"
#include "platform/sdk/CouchAnswer.h"
#include "platform/secure/SecurePrefs.h"

namespace Sdk {

namespace {

constexpr std::size_t PASSWORD_BYTES = 32;

// Accepts exactly the form NewPassword makes: 64 lower-case hex digits for 32 bytes. The two must
// change together, or PlayerAccount would replace a password the server already knows.
bool IsValidPassword(const std::string& password) {
    return password.size() == 2 * PASSWORD_BYTES &&
           password.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string NewPassword() {
    // sodium_init returns 1 when the library is already running, so only a negative result is a
    // failure and repeated calls are fine.
    if (sodium_init() < 0) {
        throw std::runtime_error("the random source could not be started");
    }
    unsigned char bytes[PASSWORD_BYTES];
    randombytes_buf(bytes, sizeof bytes);
    // Two digits a byte plus the terminating zero that sodium_bin2hex writes: 65 characters for 32
    // bytes.
    char hex[2 * PASSWORD_BYTES + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    // A plain memset on a buffer that is about to go out of scope may be optimised away;
    // sodium_memzero is not.
    sodium_memzero(bytes, sizeof bytes);
    return hex;
}

// The text as one segment of a URL path: letters, digits and "-._~" stay, every other byte is %XX.
std::string PathSegment(const std::string& text) {
    static const char* const HEX = "0123456789ABCDEF";
    std::string segment;
    for (const char c : text) {
        // Plain char may be signed; without the cast a byte such as 0xC3 would be negative, which
        // isalnum does not allow and which would index HEX out of range.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
            segment += c;
        } else {
            // The high four bits give the first digit and the low four the second: ':' is 0x3A and
            // becomes "%3A".
            segment += '%';
            segment += HEX[byte >> 4];
            segment += HEX[byte & 0x0F];
        }
    }
    return segment;
}

} // namespace

CouchSession::CouchSession(std::string baseUrl, Account account, Options options)
    : _baseUrl(std::move(baseUrl)), _account(std::move(account)), _options(options) {
    // Request paths begin with a slash, so every trailing one is dropped here; a base ending in
    // "//" loses both and the joined URL has a single slash.
    while (!_baseUrl.empty() && _baseUrl.back() == '/') {
        _baseUrl.pop_back();
    }
}

CouchSession::Account CouchSession::PlayerAccount(Toolkit::SecurePrefs& store, const std::string& deviceId) {
    std::string password = store.GetString(PASSWORD_KEY);
    // A stored value of another form, such as 63 digits or one with upper-case letters, is
    // replaced in the store as well as in the returned account.
    if (!IsValidPassword(password)) {
        password = NewPassword();
        store.SetString(PASSWORD_KEY, password);
        // Kept at once, so a crash before the first save cannot strand the account the server is about to
        // register. A store that could not be read at start is left to the game's own first save, which
        // keeps the unreadable copy aside before replacing it.
        if (!store.LoadFailed() && !store.Save()) {
            Engine::Log::Warning("Backend: the account's password is not stored yet: " + store.LastError());
        }
    }
    return Account{deviceId, password, true};
}

bool CouchSession::MaySendCredentials() const {
    return _options.allowInsecure || Net::WebUrl::CarriesSecretsSafely(_baseUrl);
}

// Works on bytes, not characters, so the name "ab" gives "userdb-6162". Lower-case digits matter
// because CouchDB does not allow upper-case letters in database names.
std::string CouchSession::UserDatabaseName(const std::string& name) {
    static const char* const HEX = "0123456789abcdef";
    std::string database = "userdb-";
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        database += HEX[byte >> 4];
        database += HEX[byte & 0x0F];
    }
    return database;
}

// The path is appended as given, so the caller supplies the leading slash and any escaping. The
// account's name and password go with every request made here.
Net::HttpResponse CouchSession::Send(const std::string& method, const std::string& path,
                                     const std::string& body, std::size_t maxBodyBytes) const {
    Net::HttpRequest request = Net::HttpRequest::Json(method, _baseUrl + path, body);
    request.headers.emplace_back("Accept", "application/json");
    request.user = _account.name;
    request.password = _account.password;
    request.allowInsecureSecrets = _options.allowInsecure;
    request.maxBodyBytes = maxBodyBytes;
    return Net::HttpTransfer::Perform(request, _options.limits);
}

// On failure, status and transient let SignIn choose between registering, giving up and trying
// later; status is the HTTP status except where a well-formed answer names someone else.
bool CouchSession::CheckSession(std::string& error, int& status, bool& transient) const {
    const Net::HttpResponse response = Send("GET", "/_session", "", SESSION_MAX_BYTES);
    status = response.status;
    transient = CouchAnswer::IsTransient(response);
    if (!response.ok()) {
        error = CouchAnswer::Describe(response);
        return false;
    }
    const std::optional<CouchAnswer::Json> body = CouchAnswer::Object(response);
    // The default iterator only fills the branch without a body; the test below checks body first,
    // so it is never compared or dereferenced.
    const auto context = body ? body->find("userCtx") : CouchAnswer::Json::const_iterator{};
    if (!body || context == body->end() || !context->is_object()) {
        error = "the server's session answer has no userCtx object";
        transient = true; // a malformed answer, like no answer, may be gone on the next try
        return false;
    }
    const std::optional<std::string> name = CouchAnswer::String(*context, "name");
    if (name && *name == _account.name) {
        return true;
    }
    // A server that answers but does not know the account treats us as anonymous.
    status = 401;
    // Reached after a successful HTTP answer, so the 401 set above is what makes SignIn treat an
    // unknown account like a rejected one.
    error =
        name ? "the server signed the game in under another name" : "the server did not accept the account";
    return false;
}

// Called by SignIn after a 401. The request carries no user or password of its own, since the
// account does not exist yet; the new password travels in the body.
CouchSession::SignInResult CouchSession::Register() {
    SignInResult result;
    const CouchAnswer::Json user = {{"name", _account.name},
                                    {"password", _account.password},
                                    {"roles", CouchAnswer::Json::array()},
                                    {"type", "user"}};
    Net::HttpRequest request = Net::HttpRequest::Json(
        "PUT", _baseUrl + "/_users/" + PathSegment("org.couchdb.user:" + _account.name), user.dump());
    request.headers.emplace_back("Accept", "application/json");
    // Marks the body as secret because it holds the password in plain form.
    request.secretBody = true;
    request.allowInsecureSecrets = _options.allowInsecure;
    request.maxBodyBytes = SESSION_MAX_BYTES;
    const Net::HttpResponse response = Net::HttpTransfer::Perform(request, _options.limits);
    // 409 is CouchDB's answer for a document that already exists. The sign-in just failed with
    // this password, so the name is held under another one; transient stays false because a retry
    // would end the same way.
    if (response.status == 409) {
        result.error = "the account " + _account.name +
                       " exists on the server but does not accept this installation's password";
        return result;
    }
    if (!response.ok()) {
        result.error = "the server does not accept this installation's password for the account " +
                       _account.name + " and cannot register it: " + CouchAnswer::Describe(response);
        result.transient = CouchAnswer::IsTransient(response);
        return result;
    }
    int status = 0;
    // A stored user document is not yet a sign-in: ok and signedUp are set only once the server
    // recognises the new credentials.
    if (!CheckSession(result.error, status, result.transient)) {
        result.error = "registered the account, but cannot sign in: " + result.error;
        return result;
    }
    result.ok = true;
    result.signedUp = true;
    return result;
}

void CouchSession::FindUserDatabase() {
    // Cleared first, so every early way out leaves an empty name, meaning no database of its own.
    _userDatabase.clear();
    if (!_account.signUp) {
        return; // a shared account's database would be every player's
    }
    const std::string database = UserDatabaseName(_account.name);
    const Net::HttpResponse response = Send("GET", "/" + database, "", SESSION_MAX_BYTES);
    // A failed lookup is not an error: the sign-in still counts, and only the database name stays
    // empty.
    if (response.ok() && CouchAnswer::Object(response)) {
        _userDatabase = database;
    }
}

CouchSession::SignInResult CouchSession::SignIn() {
    SignInResult result;
    if (_signedIn) {
        result.ok = true;
        result.signedUp = _signedUp;
        return result;
    }
    int status = 0;
    if (CheckSession(result.error, status, result.transient)) {
        // Only a 401 leads to registration; a timeout or a server error says nothing about whether
        // the account exists. Register's result replaces the first one whole, including its error
        // text.
        result.ok = true;
    } else if (_account.signUp && status == 401) {
        result = Register();
    }
    if (result.ok) {
        _signedIn = true;
        _signedUp = result.signedUp;
        FindUserDatabase();
    }
    return result;
}

// When already signed in, error and transient are left as the caller passed them.
bool CouchSession::EnsureSignedIn(std::string& error, bool& transient) {
    if (_signedIn) {
        return true;
    }
    const SignInResult result = SignIn();
    error = result.error;
    transient = result.transient;
    return result.ok;
}

} // namespace Sdk
