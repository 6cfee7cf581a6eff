/*
 * Performs HTTP requests one at a time on a single worker thread, in the order they were sent, and
 * passes each response to its callback. Send queues a request and wakes the worker, which runs the
 * transfer with the mutex released. With a runtime the callback is posted there; without one the
 * result waits in a second queue until Poll runs it on the calling thread. Destroying the client
 * abandons queued requests and unpolled results without calling their callbacks.
 */
#include "platform/net/HttpClient.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/engine/Runtime.h"
#include "platform/net/HttpTransfer.h"

namespace Net {
namespace {

struct Request {
    HttpRequest request;
    HttpClient::Callback callback;
};

struct Finished {
    HttpClient::Callback callback;
    HttpResponse response;
};

} // namespace

struct HttpClient::Impl {
    Engine::Runtime* runtime = nullptr;
    HttpTransfer::Limits limits;
    mutable std::mutex mutex;
    std::condition_variable wake;
    std::deque<Request> queue;
    std::deque<Finished> finished;
    std::atomic<bool> stopping{false};
    // Raised by Send and lowered when a result is posted or polled, so with a runtime it can reach
    // 0 before the last callback has run.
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
            HttpResponse response = PerformGuarded(request.request);
            // A transfer that ends during shutdown is dropped here and its callback never runs.
            if (stopping.load()) {
                return;
            }
            Deliver(Finished{std::move(request.callback), std::move(response)});
        }
    }

    // The transfer's outcome; whatever goes wrong inside it (even running out of memory) is a failed
    // request, never an exception on the worker thread.
    HttpResponse PerformGuarded(const HttpRequest& request) {
        try {
            return HttpTransfer::Perform(request, limits, &stopping);
        } catch (const std::exception& error) {
            HttpResponse failed;
            failed.error = std::string("the request failed: ") + error.what();
            return failed;
        } catch (...) {
            HttpResponse failed;
            failed.error = "the request failed";
            return failed;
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
    _impl->runtime = runtime;
    _impl->limits = HttpTransfer::Limits{options.connectTimeout, options.totalTimeout};
    // Started last, because Run reads the runtime and limits without locking.
    _impl->worker = std::thread([impl = _impl.get()] { impl->Run(); });
}

HttpClient::~HttpClient() {
    {
        // Setting the flag under the mutex keeps it from slipping between the worker's check and
        // its sleep, which would lose the wake-up and hang the join.
        std::lock_guard lock(_impl->mutex);
        _impl->stopping.store(true);
    }
    _impl->wake.notify_all();
    _impl->worker.join();
}

void HttpClient::Get(const std::string& url, Callback callback, std::size_t maxBodyBytes) {
    HttpRequest request = HttpRequest::Get(url);
    request.maxBodyBytes = maxBodyBytes;
    Send(std::move(request), std::move(callback));
}

void HttpClient::Send(HttpRequest request, Callback callback) {
    {
        std::lock_guard lock(_impl->mutex);
        _impl->queue.push_back(Request{std::move(request), std::move(callback)});
        // Counted before the lock is released, so the worker cannot finish the request and
        // subtract first.
        _impl->inFlight.fetch_add(1);
    }
    _impl->wake.notify_one();
}

int HttpClient::Poll() {
    std::deque<Finished> ready;
    {
        std::lock_guard lock(_impl->mutex);
        // Taking the whole queue lets callbacks run unlocked, so one may call Send without
        // deadlock. Results arriving meanwhile wait for the next Poll.
        ready.swap(_impl->finished);
    }
    for (Finished& done : ready) {
        // Lowered first, so with two results ready and nothing else pending, the first callback
        // sees InFlight() at 1.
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
