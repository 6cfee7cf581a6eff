/*
 * Performs one HTTP request from start to finish on the calling thread with a curl handle of its
 * own. Perform checks the address, sets the options, runs the transfer and turns the result into
 * either a status with a body or an error text. While it runs, curl calls AppendBody for received
 * data and AbortWhenStopping for progress, which is how another thread can end it early.
 */
#include "platform/net/HttpTransfer.h"

#include <mutex>

#include <curl/curl.h>

#include "platform/net/WebUrl.h"

namespace Net {
namespace {

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Called once per received chunk. Returning a number other than the bytes given would make curl
// fail the transfer.
std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

// A nonzero result makes curl abort; without a flag the transfer runs on.
int AbortWhenStopping(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* flag = static_cast<const std::atomic<bool>*>(stop);
    return flag != nullptr && flag->load() ? 1 : 0;
}

// The header lines of the request, owned by curl's list until freed.
curl_slist* HeaderList(const HttpRequest& request) {
    curl_slist* list = nullptr;
    for (const auto& [name, value] : request.headers) {
        // curl copies the string, so the temporary may go away after the call.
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
        // curl keeps this pointer without copying the body, so the request must stay unchanged
        // until the transfer ends. The explicit size lets the body contain zero bytes.
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
}

} // namespace

HttpResponse HttpTransfer::Perform(const HttpRequest& request, const Limits& limits,
                                   const std::atomic<bool>* stop) {
    HttpResponse response;
    if (!WebUrl::IsHttp(request.url)) {
        response.error = "only http and https addresses can be fetched: " + request.url;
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
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    // Keeps curl from using signals for timeouts, which is needed when transfers run on several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.totalTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    // Progress calls are off by default, and without this line the stop flag would not be looked
    // at.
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
    // The handle refers to this list during the transfer, so it is freed only afterwards.
    curl_slist_free_all(headers);
    if (code != CURLE_OK) {
        // A transfer can break off midway, so the part received is discarded. A status such as 404
        // is not a curl error and keeps its body.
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
