/*
 * Runs one HTTP request from start to finish on the calling thread and turns it into an
 * HttpResponse. Perform first refuses addresses and secrets that may not go out, before any curl
 * handle exists, then sets up a fresh handle, blocks in curl_easy_perform and sorts the outcome
 * into too large, transport error or status. While it blocks, curl calls back into AppendBody to
 * collect the body and into AbortWhenStopping to see whether the caller wants to give up.
 */
#include "platform/net/HttpTransfer.h"

#include <algorithm>
#include <mutex>

#include <curl/curl.h>

#include "platform/net/WebUrl.h"

namespace Net {
namespace {

// call_once also makes a second thread wait until the first has finished the global setup, so no
// transfer begins on a half-initialised library.
void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Where the answer's body goes: appended until it would pass the limit, then the transfer stops.
struct BodySink {
    std::string* body = nullptr;
    std::size_t limit = 0;
    bool exceeded = false;
};

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* userData) {
    auto* sink = static_cast<BodySink*>(userData);
    const std::size_t bytes = size * count;
    // The body never grows past the limit, so this subtraction cannot wrap below zero, while
    // adding the sizes could overflow. With a limit of 10 and 8 bytes stored, a chunk of 3 exceeds
    // the 2 left and none of it is stored.
    if (bytes > sink->limit - sink->body->size()) {
        sink->exceeded = true;
        return 0; // anything but the byte count aborts the transfer
    }
    sink->body->append(data, bytes);
    return bytes;
}

// A nonzero result makes curl abort the transfer. A null flag, the default in Perform, means the
// transfer cannot be stopped from outside.
int AbortWhenStopping(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* flag = static_cast<const std::atomic<bool>*>(stop);
    return flag != nullptr && flag->load() ? 1 : 0;
}

// The header lines of the request, owned by curl's list until freed.
curl_slist* HeaderList(const HttpRequest& request) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) {
        // curl copies each line into the list, so the temporary string may die here.
        list = curl_slist_append(list, (name + ": " + value).c_str());
    }
    return list;
}

void SetMethodAndBody(CURL* curl, const HttpRequest& request) {
    if (request.method == "GET") {
        return;
    }
    curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    if (request.method == "PUT" || request.method == "POST") {
        // curl keeps only this pointer, so the request must stay unchanged until the transfer
        // ends. The explicit size below lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
}

} // namespace

// The request can only lower the limit: against 32 MiB, a request for 1 MiB gets 1 MiB, one for 64
// MiB gets 32 MiB, and 0 gets 32 MiB.
std::size_t HttpTransfer::BodyLimit(const HttpRequest& request, const Limits& limits) {
    return request.maxBodyBytes == 0 ? limits.maxBodyBytes
                                     : std::min(request.maxBodyBytes, limits.maxBodyBytes);
}

HttpResponse HttpTransfer::Perform(const HttpRequest& request, const Limits& limits,
                                   const std::atomic<bool>* stop) {
    HttpResponse response;
    if (!WebUrl::IsHttp(request.url)) {
        response.error = "only http and https addresses can be fetched: " + request.url;
        return response;
    }
    if (request.CarriesSecrets() && !request.allowInsecureSecrets &&
        !WebUrl::CarriesSecretsSafely(request.url)) {
        response.error = "credentials are sent only over https or to this machine, not to http://" +
                         WebUrl::Host(request.url);
        return response;
    }
    InitCurlOnce();
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "cannot start a transfer";
        return response;
    }
    char detail[CURL_ERROR_SIZE] = {};
    curl_slist* headers = HeaderList(request);
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    // A redirect could take the credentials elsewhere: requests that carry them go only where they were sent.
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.CarriesSecrets() ? 0L : 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for its timeouts, which would be unsound in a process with
    // several threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    BodySink sink{&response.body, BodyLimit(request, limits)};
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    // Ends the transfer early when the server announces a larger size; the sink catches answers
    // whose length is not known in advance.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(sink.limit));
    // curl calls the progress function only when this is off, so the stop flag depends on it.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, stop);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    if (!request.user.empty()) {
        curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
        curl_easy_setopt(curl, CURLOPT_USERNAME, request.user.c_str());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, request.password.c_str());
    }
    SetMethodAndBody(curl, request);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    // The handle refers to this list and does not own it, so it is freed only after the handle is
    // gone.
    curl_slist_free_all(headers);
    // Tested before the general error, because a stop by the sink also shows up as a failed code
    // and would otherwise be reported as a plain write error.
    if (sink.exceeded || code == CURLE_FILESIZE_EXCEEDED) {
        response.body = std::string();
        response.tooLarge = true;
        response.error = "the answer is larger than " + std::to_string(sink.limit) + " bytes";
        return response;
    }
    if (code != CURLE_OK) {
        // Part of a body may already have arrived; it is dropped, and status stays 0 so the caller
        // sees no half answer.
        response.body.clear();
        response.error = curl_easy_strerror(code);
        if (detail[0] != '\0') {
            response.error += std::string(" (") + detail + ")";
        }
        return response;
    }
    response.status = static_cast<int>(status);
    return response;
}

} // namespace Net
