/*
 * Asks time servers one after another on a detached worker thread and hands each outcome to a
 * callback. Query puts work in a queue; Run takes it out, and Ask, AskServer and AskAddress narrow
 * it down from the server list to one name to one socket exchange, each adding its reason for
 * failure to a shared text. Deliver then posts the result to the runtime or stores it for Poll.
 * The worker shares ownership of the state with the client, and one mutex guards the queue, the
 * finished results and the stop flag.
 */
#include "platform/net/SntpClient.h"

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <ctime>
#include <deque>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/engine/Runtime.h"
#include "platform/net/SntpPacket.h"

namespace Net {
namespace {

using Clock = std::chrono::steady_clock;

// Addresses tried per server name: a pool name resolves to several; a few are enough.
constexpr int MAX_ADDRESSES = 2;
// Longest single wait, so a client being destroyed is noticed soon.
constexpr int POLL_SLICE_MS = 100;
// The first pause after a RATE kiss-of-death: the shortest poll interval NTP allows.
constexpr std::chrono::seconds FIRST_RATE_PAUSE{16};

struct QueuedQuery {
    std::vector<SntpServer> servers;
    SntpClient::Callback callback;
};

struct Finished {
    SntpClient::Callback callback;
    SntpAnswer answer;
};

// A UDP socket closed with the object.
struct Socket {
    // Stays -1 when the socket could not be created, which the destructor and AskAddress both
    // check.
    int fd = -1;
    explicit Socket(int family) : fd(socket(family, SOCK_DGRAM | SOCK_CLOEXEC, IPPROTO_UDP)) {}
    ~Socket() {
        if (fd >= 0) {
            close(fd);
        }
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
};

// Name lookups freed with the object.
struct Addresses {
    addrinfo* list = nullptr;
    ~Addresses() {
        if (list != nullptr) {
            freeaddrinfo(list);
        }
    }
};

// Two 32-bit draws fill the upper and lower half of the value. The device is per thread, so the
// workers of several clients need no lock here.
std::uint64_t Nonce() {
    static thread_local std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

std::string UtcText(double unixTime) {
    const std::time_t seconds = static_cast<std::time_t>(unixTime);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
    return text;
}

// Whole seconds are shown as such: 1000 gives "1 s", while 1500 gives "1500 ms".
std::string Millis(std::chrono::milliseconds ms) {
    if (ms.count() % 1000 == 0) {
        return std::to_string(ms.count() / 1000) + " s";
    }
    return std::to_string(ms.count()) + " ms";
}

} // namespace

struct SntpClient::Impl {
    Engine::Runtime* runtime = nullptr;
    Options options;
    // Guards queue, finished and stopping. It is not held during network work.
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<QueuedQuery> queue;
    std::deque<Finished> finished;
    bool stopping = false;
    // Only the worker reads and writes these.
    std::set<std::string> denied;
    // For each server name, when it may be asked again and how long the last pause was. Entries
    // stay after the pause has run out, so that the next RATE can double the length.
    std::map<std::string, std::pair<Clock::time_point, std::chrono::seconds>> ratePauses;

    bool Stopping() {
        std::lock_guard lock(mutex);
        return stopping;
    }

    static void Run(const std::shared_ptr<Impl>& self) {
        while (true) {
            QueuedQuery query;
            {
                std::unique_lock lock(self->mutex);
                // The condition is tested before sleeping and after each wake-up, so a query
                // queued before the worker got here is not missed and a spurious wake-up does no
                // harm.
                self->wake.wait(lock, [&] { return self->stopping || !self->queue.empty(); });
                if (self->stopping) {
                    return;
                }
                query = std::move(self->queue.front());
                self->queue.pop_front();
            }
            // Runs without the lock, so Query, Poll and the destructor do not have to wait for a
            // slow server.
            SntpAnswer answer = self->Ask(query.servers);
            std::lock_guard lock(self->mutex);
            // Checked under the lock the destructor takes: once it has run, nothing is handed back.
            if (self->stopping) {
                return;
            }
            self->Deliver(Finished{std::move(query.callback), std::move(answer)});
        }
    }

    // Must be called with the mutex held: it writes to finished, and the stop check just made by
    // Run stays valid until the handover is done.
    void Deliver(Finished done) {
        if (runtime == nullptr) {
            finished.push_back(std::move(done));
            return;
        }
        // Copies of the posted function share this one result, which lives until the last of them
        // is gone.
        auto shared = std::make_shared<Finished>(std::move(done));
        runtime->Post([shared] {
            if (shared->callback) {
                shared->callback(shared->answer);
            }
        });
    }

    // Walks the list until one server succeeds. Failures are joined as "a: no answer in 1 s; b:
    // cannot look the name up (...)", and AskAddress clears that text on success.
    SntpAnswer Ask(const std::vector<SntpServer>& servers) {
        SntpAnswer answer;
        if (servers.empty()) {
            answer.error = "no NTP server is set";
            return answer;
        }
        for (const SntpServer& server : servers) {
            const std::string name = server.ToText();
            std::string why;
            // Refusals and pauses are looked up by the server's text form, the same name that is
            // handed down to Kissed, so both must keep using it.
            if (denied.contains(name)) {
                why = "not asked again (it refused this client with a kiss-of-death)";
            } else if (const auto pause = ratePauses.find(name);
                       pause != ratePauses.end() && Clock::now() < pause->second.first) {
                why = "not asked yet (it asked this client to slow down)";
            } else if (AskServer(server, name, answer, why)) {
                return answer;
            }
            answer.error += (answer.error.empty() ? "" : "; ") + name + ": " + why;
            if (Stopping()) {
                break;
            }
        }
        return answer;
    }

    bool AskServer(const SntpServer& server, const std::string& name, SntpAnswer& answer, std::string& why) {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        // Without a socket type the lookup could list the same address once per type, and the
        // repeats would use up the MAX_ADDRESSES tries.
        hints.ai_socktype = SOCK_DGRAM;
        hints.ai_protocol = IPPROTO_UDP;
        Addresses addresses;
        const int lookup =
            getaddrinfo(server.host.c_str(), std::to_string(server.port).c_str(), &hints, &addresses.list);
        if (lookup != 0) {
            why = std::string("cannot look the name up (") + gai_strerror(lookup) + ")";
            return false;
        }
        int tried = 0;
        for (const addrinfo* address = addresses.list; address != nullptr && tried < MAX_ADDRESSES;
             address = address->ai_next, ++tried) {
            // Reasons for several addresses of one name are joined, as in "no answer in 1 s, then
            // nothing answers on that port".
            if (tried > 0) {
                why += ", then ";
            }
            if (AskAddress(*address, name, answer, why)) {
                return true;
            }
            if (Stopping()) {
                return false;
            }
        }
        return false;
    }

    bool AskAddress(const addrinfo& address, const std::string& name, SntpAnswer& answer, std::string& why) {
        Socket udp(address.ai_family);
        // Connecting a UDP socket sends nothing. It fixes the peer, so datagrams from other
        // addresses are not received, and it lets recv report a closed port as ECONNREFUSED.
        if (udp.fd < 0 || connect(udp.fd, address.ai_addr, address.ai_addrlen) != 0) {
            why += std::string("cannot reach it (") + std::strerror(errno) + ")";
            return false;
        }
        const std::uint64_t nonce = Nonce();
        const auto request = SntpPacket::Request(nonce);
        // Taken before the send, so that the measured round trip covers the whole exchange.
        const Clock::time_point sent = Clock::now();
        if (send(udp.fd, request.data(), request.size(), 0) != static_cast<ssize_t>(request.size())) {
            why += std::string("cannot send to it (") + std::strerror(errno) + ")";
            return false;
        }
        // Fixed once for the whole wait, so stray packets cannot prolong it.
        const Clock::time_point deadline = sent + options.answerTimeout;
        while (!Stopping()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) {
                why += "no answer in " + Millis(options.answerTimeout);
                return false;
            }
            pollfd waiting{udp.fd, POLLIN, 0};
            // Waits for the time left or one slice, whichever is shorter: with 1000 ms left it
            // sleeps at most 100 ms, with 40 ms left at most 40, and then looks at the stop flag
            // again.
            const int ready =
                poll(&waiting, 1, static_cast<int>(std::min<long long>(left.count(), POLL_SLICE_MS)));
            // Covers a slice that ran out as well as a wait interrupted by a signal; the loop head
            // decides whether time remains.
            if (ready <= 0) {
                continue;
            }
            std::uint8_t buffer[512];
            const ssize_t got = recv(udp.fd, buffer, sizeof buffer, 0);
            // Read directly after recv, so the time spent checking the reply does not count as
            // network time.
            const Clock::time_point arrived = Clock::now();
            if (got < 0) {
                why += errno == ECONNREFUSED ? "nothing answers on that port"
                                             : std::string("cannot receive (") + std::strerror(errno) + ")";
                return false;
            }
            SntpPacket::Refusal refusal;
            const auto reply = SntpPacket::Read(buffer, static_cast<std::size_t>(got), nonce, refusal);
            // Such a reply passed the packet checks, but returning false lets the next address or
            // server have its turn.
            if (reply && SntpPacket::UnixSeconds(reply->transmit) < options.earliestUnixTime) {
                why += "its time " + UtcText(SntpPacket::UnixSeconds(reply->transmit)) + " is before " +
                       UtcText(options.earliestUnixTime) + ", so it is not the real time";
                return false;
            }
            if (reply) {
                const double total = std::chrono::duration<double>(arrived - sent).count();
                const double held =
                    SntpPacket::UnixSeconds(reply->transmit) - SntpPacket::UnixSeconds(reply->receive);
                answer.ok = true;
                answer.unixTime = SntpPacket::TimeAtArrival(*reply, total);
                // With 0.080 s in total and 0.020 s held by the server, the round trip is 0.060 s.
                // The inner max ignores a negative holding time, which would lengthen the trip;
                // the outer one covers a server claiming to have held the request longer than the
                // exchange took.
                answer.roundTrip = std::max(0.0, total - std::max(0.0, held));
                answer.server = name;
                answer.error.clear();
                return true;
            }
            // The real reply may still be on its way, so the wait goes on under the same deadline.
            if (refusal.stray) {
                continue;
            }
            why += refusal.reason;
            Kissed(name, refusal.kissCode, why);
            return false;
        }
        why += "stopped";
        return false;
    }

    // Remembers what a kiss-of-death asks of this client.
    void Kissed(const std::string& name, const std::string& code, std::string& why) {
        if (code == "DENY" || code == "RSTR") {
            denied.insert(name);
            why += ": it is not asked again";
        } else if (code == "RATE") {
            auto& [until, pause] = ratePauses[name];
            // A new map entry starts at zero, which marks the first RATE. With the default limit
            // the pauses run 16, 32, 64 and so on up to 1024 s.
            pause = pause.count() == 0 ? FIRST_RATE_PAUSE : std::min(pause * 2, options.maxRatePause);
            until = Clock::now() + pause;
            why += ": it is not asked again for " + std::to_string(pause.count()) + " s";
        }
    }
};

SntpClient::SntpClient(Engine::Runtime* runtime) : SntpClient(runtime, Options{}) {}

SntpClient::SntpClient(Engine::Runtime* runtime, Options options) : _impl(std::make_shared<Impl>()) {
    _impl->runtime = runtime;
    _impl->options = options;
    // The worker holds the state it shares, so a name lookup that outlasts the client ends harmlessly.
    std::thread([impl = _impl] { Impl::Run(impl); }).detach();
}

// Does not join the worker, since a name lookup cannot be interrupted. A sleeping worker is woken
// to exit, and one waiting for a reply sees the flag after its current slice.
SntpClient::~SntpClient() {
    {
        std::lock_guard lock(_impl->mutex);
        _impl->stopping = true;
        _impl->queue.clear();
        _impl->finished.clear();
    }
    _impl->wake.notify_all();
}

void SntpClient::Query(std::vector<SntpServer> servers, Callback callback) {
    {
        std::lock_guard lock(_impl->mutex);
        _impl->queue.push_back(QueuedQuery{std::move(servers), std::move(callback)});
    }
    // Notified after the lock is released, so the worker does not wake up only to block on the
    // mutex.
    _impl->wake.notify_one();
}

int SntpClient::Poll() {
    std::deque<Finished> ready;
    {
        std::lock_guard lock(_impl->mutex);
        // Takes all results out under the lock and runs the callbacks without it, so a callback
        // may call Query. Results that arrive meanwhile wait for the next Poll.
        ready.swap(_impl->finished);
    }
    for (Finished& done : ready) {
        if (done.callback) {
            done.callback(done.answer);
        }
    }
    return static_cast<int>(ready.size());
}

} // namespace Net
