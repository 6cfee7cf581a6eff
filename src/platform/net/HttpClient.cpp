#include "platform/net/HttpClient.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <curl/curl.h>

#include "platform/engine/Runtime.h"
#include "platform/net/WebUrl.h"

namespace Net {
namespace {

struct Request {
    std::string url;
    HttpClient::Callback callback;
};

struct Finished {
    HttpClient::Callback callback;
    HttpResponse response;
};

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    return size * count;
}

int AbortWhenStopping(void* stopping, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<std::atomic<bool>*>(stopping)->load() ? 1 : 0;
}

HttpResponse Fetch(const std::string& url, const HttpClient::Options& options, std::atomic<bool>& stopping) {
    HttpResponse response;
    if (!WebUrl::IsHttp(url)) {
        response.error = "only http and https addresses can be fetched: " + url;
        return response;
    }
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "cannot start a transfer";
        return response;
    }
    char detail[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(options.totalTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, AbortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &stopping);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
    const CURLcode code = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_easy_cleanup(curl);
    if (code != CURLE_OK) {
        response.status = 0;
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

} // namespace

struct HttpClient::Impl {
    Engine::Runtime* runtime = nullptr;
    Options options;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request> queue;
    std::deque<Finished> finished;
    std::atomic<bool> stopping{false};
    std::atomic<int> inFlight{0};
    std::thread worker;

    void Run() {
        while (true) {
            Request request;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [this] { return stopping.load() || !queue.empty(); });
                if (stopping.load()) {
                    return;
                }
                request = std::move(queue.front());
                queue.pop_front();
            }
            HttpResponse response = Fetch(request.url, options, stopping);
            if (stopping.load()) {
                return;
            }
            Deliver(Finished{std::move(request.callback), std::move(response)});
        }
    }

    void Deliver(Finished done) {
        if (runtime) {
            // The posted work owns everything it needs, so it stays valid after the client is gone.
            auto shared = std::make_shared<Finished>(std::move(done));
            inFlight.fetch_sub(1);
            runtime->Post([shared] {
                if (shared->callback) {
                    shared->callback(shared->response);
                }
            });
            return;
        }
        std::lock_guard lock(mutex);
        finished.push_back(std::move(done));
    }
};

HttpClient::HttpClient(Engine::Runtime* runtime) : HttpClient(runtime, Options{}) {}

HttpClient::HttpClient(Engine::Runtime* runtime, Options options) : _impl(std::make_unique<Impl>()) {
    InitCurlOnce();
    _impl->runtime = runtime;
    _impl->options = options;
    _impl->worker = std::thread([impl = _impl.get()] { impl->Run(); });
}

HttpClient::~HttpClient() {
    {
        std::lock_guard lock(_impl->mutex);
        _impl->stopping.store(true);
    }
    _impl->wake.notify_all();
    _impl->worker.join();
}

void HttpClient::Get(const std::string& url, Callback callback) {
    {
        std::lock_guard lock(_impl->mutex);
        _impl->queue.push_back(Request{url, std::move(callback)});
        _impl->inFlight.fetch_add(1);
    }
    _impl->wake.notify_one();
}

int HttpClient::Poll() {
    std::deque<Finished> ready;
    {
        std::lock_guard lock(_impl->mutex);
        ready.swap(_impl->finished);
    }
    for (Finished& done : ready) {
        _impl->inFlight.fetch_sub(1);
        if (done.callback) {
            done.callback(done.response);
        }
    }
    return static_cast<int>(ready.size());
}

int HttpClient::InFlight() const {
    return _impl->inFlight.load();
}

} // namespace Net
