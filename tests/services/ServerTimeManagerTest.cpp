/*
 * Checks how a time source is chosen and read and how the trusted clock behaves once it has an
 * answer. Parsing and range cases call TimeSource and UnixTime directly; most clock cases give
 * ServerTimeManager a fixed time on a hand-stepped runtime, so their seconds are exact. The
 * network cases put a loopback HTTP or NTP server behind the manager and step frames with short
 * real pauses until an answer or a given clock reading, then compare the logged errors with the
 * expected tries. Each manager lives under its runtime's root and starts asking at SendRequest().
 */
#include "services/ServerTimeManager.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/net/HttpClient.h"
#include "platform/net/SntpClient.h"
#include "services/ChronyPeer.h"
#include "services/UnixTime.h"

#ifdef BRANNOK_HAVE_HTTPLIB
#include <httplib.h>
#endif

namespace Brannok {
namespace {

TEST(TimeSourceTest, ParsesEveryFormAndRejectsTheRest) {
    std::string error;
    EXPECT_EQ(TimeSource::Parse("local", error)->kind, TimeSource::Kind::Local);
    const auto fixed = TimeSource::Parse("fixed:1700000000", error);
    ASSERT_TRUE(fixed.has_value());
    EXPECT_EQ(fixed->fixedTime, 1700000000);
    // The part after the @ is the real-time clock reading at which the answer arrives, here 2.5 s.
    const auto held = TimeSource::Parse("fixed:1700000000@2.5", error);
    ASSERT_TRUE(held.has_value());
    EXPECT_EQ(held->fixedTime, 1700000000);
    EXPECT_EQ(held->answerAt, 2.5);
    // An address without a path, or with a bare slash, gets /api/ip; one with a path of its own is
    // kept as it is.
    EXPECT_EQ(TimeSource::Parse("http://127.0.0.1:8080", error)->url, "http://127.0.0.1:8080/api/ip");
    EXPECT_EQ(TimeSource::Parse("http://h/", error)->url, "http://h/api/ip");
    EXPECT_EQ(TimeSource::Parse("https://h/other/path", error)->url, "https://h/other/path");
    const auto ntp = TimeSource::Parse("ntp:127.0.0.1:5123", error);
    ASSERT_TRUE(ntp.has_value());
    EXPECT_EQ(ntp->kind, TimeSource::Kind::Ntp);
    ASSERT_EQ(ntp->servers.size(), 1u);
    EXPECT_EQ(ntp->servers[0].port, 5123);
    // Names are matched by case, a held-back reading must be finite and not negative, and port 0
    // is refused.
    for (const char* bad : {"", "fixed:", "fixed:12x", "fixed:5@", "fixed:5@-1", "fixed:5@inf", "fixed:@3",
                            "ftp://h", "http://", "Local", "ntp:", "ntp:h:0"}) {
        // Cleared each time so that the message of the last bad text cannot pass for this one's.
        error.clear();
        EXPECT_FALSE(TimeSource::Parse(bad, error).has_value()) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(UnixTimeTest, TheCommandLineAndTheServiceAcceptTheSameTimes) {
    struct Case {
        const char* value;
        // Empty when both readers must refuse the value.
        std::optional<std::int64_t> time;
    };
    // 2147483647, or 2^31 - 1, is the last value accepted; the one after it is refused rather than
    // wrapped.
    const Case cases[] = {
        {"0", 0},
        {"1700000000", 1700000000},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},  // past what the saved timestamps hold
        {"4294967296", std::nullopt},  // used to be stored as 0
        {"99999999999", std::nullopt}, // used to be stored as a 2008 date
        {"-5", std::nullopt},
        {"1.5", std::nullopt},
        {"1700000000.0", std::nullopt},
        {"1.7e9", std::nullopt},
        {"18446744073709551616", std::nullopt},
        {"\"1700000000\"", std::nullopt},
        {"null", std::nullopt},
    };
    for (const Case& c : cases) {
        std::string textError, jsonError;
        // The same characters are read once as command-line text and once as JSON, where
        // 1700000000.0 is a float and the quoted number a string; neither reader may accept what
        // the other refuses.
        const auto fromText = TimeSource::Parse(std::string("fixed:") + c.value, textError);
        const auto fromJson = UnixTime::FromJson(nlohmann::json::parse(c.value), jsonError);
        EXPECT_EQ(fromJson, c.time) << c.value;
        EXPECT_EQ(fromText.has_value(), c.time.has_value()) << c.value;
        if (c.time) {
            EXPECT_EQ(fromText->fixedTime, *c.time) << c.value;
        } else {
            EXPECT_NE(textError.find("expected a Unix time"), std::string::npos) << textError;
            EXPECT_NE(jsonError.find("expected a Unix time"), std::string::npos) << jsonError;
        }
    }
}

TEST(TimeSourceTest, TheCommandLineWinsThenTheTimeServiceThenTheNtpServers) {
    std::string error;
    // The first server keeps the default port, the second names its own; Describe() below shows a
    // port for the second alone.
    const std::vector<Net::SntpServer> pool = {{"a.example"}, {"b.example", 5123}};
    // All three sources are given here and the first wins; the next two calls blank them from the
    // front one by one.
    EXPECT_EQ(TimeSource::Choose("local", "http://time.example", pool, error)->kind, TimeSource::Kind::Local);
    EXPECT_EQ(TimeSource::Choose("", "http://time.example", pool, error)->url, "http://time.example/api/ip");
    const auto chosen = TimeSource::Choose("", "", pool, error);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->kind, TimeSource::Kind::Ntp);
    EXPECT_EQ(chosen->Describe(), "NTP servers a.example, b.example:5123");
    // Only the command line picks the local clock.
    EXPECT_FALSE(TimeSource::Choose("", "local", pool, error).has_value());
    EXPECT_NE(error.find("expected an http(s) address"), std::string::npos) << error;
}

TEST(ServerTimeManagerTest, TheClockHoldsAtTheLatestTimeASaveHasSeen) {
    Engine::Runtime runtime(true);
    Engine::LogCapture capture;
    auto& manager =
        runtime.Root().Add<ServerTimeManager>(TimeSource{TimeSource::Kind::Fixed, 1700000000, ""}, nullptr);
    // A fixed source without a hold-back answers inside SendRequest(), so the clock is set before
    // the next line.
    manager.SendRequest([] {});
    manager.KeepAtLeast(1699990000); // an older save changes nothing
    EXPECT_EQ(manager.ServerTime(), 1700000000);
    EXPECT_EQ(capture.Lines().size(), 0u);
    manager.KeepAtLeast(1700086400); // a save a day ahead: the clock holds there and runs on
    EXPECT_EQ(manager.ServerTime(), 1700086400);
    EXPECT_TRUE(capture.ContainsFragment("is earlier than the latest time the save has seen"));
    // The held time plus 2.5 s, cut to whole seconds: 1700086400 + 2 = 1700086402.
    runtime.Advance(2.5);
    EXPECT_EQ(manager.ServerTime(), 1700086402);
    EXPECT_EQ(manager.CurrentTime(), 1700000000); // the answer as it came, for a recording
}

TEST(ServerTimeManagerTest, AnAnswerLaterThanTheHeldClockTellsTheJumpAnEarlierOneHolds) {
    // One answer is an hour later than the save's time, the other 100000 s earlier.
    for (const std::int64_t answer : {std::int64_t{1700003600}, std::int64_t{1699900000}}) {
        Engine::Runtime runtime(true);
        TimeSource source{TimeSource::Kind::Fixed, answer, ""};
        // Leaves the clock running on the save's time for ten seconds before the answer comes.
        source.answerAt = 10;
        auto& manager = runtime.Root().Add<ServerTimeManager>(source, nullptr);
        std::vector<std::pair<std::int64_t, std::int64_t>> told;
        const auto subscription = manager.onTimeTrusted.Subscribe(
            [&](std::int64_t shown, std::int64_t now) { told.emplace_back(shown, now); });
        manager.SendRequest([] {});
        manager.KeepAtLeast(1700000000); // offline play goes on from the save's time
        // Just past the hold-back, so the whole seconds are 10 and the held clock shows 1700000010
        // when the answer lands.
        runtime.Advance(10.05);
        ASSERT_TRUE(manager.HasTime());
        // A later answer moves the clock from 1700000010 to 1700003600; an earlier one gives the
        // same number twice, so the listener is told of no jump.
        const std::int64_t expected = std::max<std::int64_t>(answer, 1700000010);
        EXPECT_EQ(told, (std::vector<std::pair<std::int64_t, std::int64_t>>{{1700000010, expected}}))
            << answer;
        EXPECT_EQ(manager.ServerTime(), expected);
    }
}

TEST(ServerTimeManagerTest, TimesAreComputedIn64BitsAndSavedFieldsSaturate) {
    Engine::Runtime runtime(true);
    auto& manager =
        runtime.Root().Add<ServerTimeManager>(TimeSource{TimeSource::Kind::Fixed, 2147483600, ""}, nullptr);
    manager.SendRequest([] {});
    // 2147483600 + 100 passes 2147483647, the largest 32-bit signed value: the clock goes on
    // counting while the saved form stops there.
    runtime.Advance(100.5);
    EXPECT_EQ(manager.ServerTime(), std::int64_t{2147483700});
    EXPECT_EQ(UnixTime::ToSaved(manager.ServerTime()), 2147483647);
    EXPECT_EQ(UnixTime::ToSaved(-1), 0);
}

TEST(ServerTimeManagerTest, FixedSourceAdvancesWithTruncatedRealTime) {
    Engine::Runtime runtime(true);
    auto& manager =
        runtime.Root().Add<ServerTimeManager>(TimeSource{TimeSource::Kind::Fixed, 5000, ""}, nullptr);
    int completed = 0;
    manager.SendRequest([&] { ++completed; });
    EXPECT_EQ(completed, 1);
    runtime.SetTimeScale(0); // game-time scaling does not touch the trusted clock
    // 10.6 s count as 10: the fraction is dropped, not rounded.
    runtime.Advance(10.6);
    EXPECT_EQ(manager.ServerTime(), 5010);
}

TEST(ServerTimeManagerTest, AHeldBackFixedAnswerArrivesInTheFrameTheRealTimeClockReachesItsReading) {
    Engine::Runtime runtime(true);
    TimeSource source{TimeSource::Kind::Fixed, 5000, ""};
    source.answerAt = 0.5;
    auto& manager = runtime.Root().Add<ServerTimeManager>(source, nullptr);
    int completed = 0;
    manager.SendRequest([&] { ++completed; });
    // The frame lengths are sums of powers of two, which floats hold exactly: 0.25 + 0.125 is
    // 0.375, and the next 0.125 reaches 0.5 with no rounding error.
    runtime.Frame(0.25f);
    runtime.Frame(0.125f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(manager.HasTime());
    runtime.Frame(0.125f);
    EXPECT_EQ(completed, 1);
    // The real-time reading at which the answer came, from which the elapsed seconds are counted.
    EXPECT_EQ(manager.InitializationServerTime(), 0.5);
    // 0.75 s after the answer still shows 5000; the 0.25 s that follows completes the first
    // second.
    runtime.Frame(0.75f);
    EXPECT_EQ(manager.ServerTime(), 5000);
    runtime.Frame(0.25f);
    EXPECT_EQ(manager.ServerTime(), 5001);
    EXPECT_EQ(completed, 1);
}

TEST(ServerTimeManagerTest, LocalSourceUsesTheDeviceClockAndSaysSoOnce) {
    Engine::Runtime runtime(true);
    Engine::LogCapture capture;
    auto& manager = runtime.Root().Add<ServerTimeManager>(TimeSource{}, nullptr);
    manager.SendRequest([] {});
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    // Two seconds of slack cover a second's change between the two readings.
    EXPECT_NEAR(manager.ServerTime(), now, 2);
    EXPECT_EQ(capture.Count("ServerTime: the local clock, chosen with --time-source local (untrusted)"), 1);
}

#ifdef BRANNOK_HAVE_HTTPLIB
// Drives the manual clock until the predicate holds, letting the HTTP worker run between frames.
template <class Pred> void RunUntil(Engine::Runtime& runtime, Pred done, double limitSeconds) {
    // The limit counts frame time, not real time, and running out of it is no failure in itself:
    // the callers check afterwards what they waited for.
    for (double t = 0; t < limitSeconds && !done(); t += Engine::Runtime::MANUAL_FRAME) {
        runtime.AdvanceFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// A time service on loopback answering "/api/ip" with the handler, stopped with the object.
struct TimeService {
    explicit TimeService(httplib::Server::Handler handler) {
        server.Get("/api/ip", std::move(handler));
        port = server.bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server.listen_after_bind(); });
    }
    ~TimeService() {
        server.stop();
        thread.join();
    }
    httplib::Server server;
    std::thread thread;
    int port = 0;
};

// A manager asking the service at the port, on a manual clock, with its log captured.
struct TimeClient {
    // Members are built in the order they are declared, so the runtime, the HTTP client and the
    // log capture exist before the manager is added and asks for the first time.
    explicit TimeClient(int port)
        : manager(runtime.Root().Add<ServerTimeManager>(
              TimeSource{TimeSource::Kind::Url, 0, "http://127.0.0.1:" + std::to_string(port) + "/api/ip"},
              &http)) {
        manager.SendRequest([this] { ++completed; });
    }
    // The text of every "ServerTime error: " line, in order.
    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const Engine::LogLine& line : capture.Lines()) {
            if (line.text.starts_with("ServerTime error: ")) {
                // 18 is the length of the prefix, so the bare message is left.
                errors.push_back(line.text.substr(18));
            }
        }
        return errors;
    }
    Engine::Runtime runtime{true};
    Net::HttpClient http{&runtime};
    Engine::LogCapture capture;
    ServerTimeManager& manager;
    int completed = 0;
};

TEST(ServerTimeManagerTest, RetriesEverySecondUntilTheServiceAnswersThenCompletesOnce) {
    // Both are atomic because the handler runs on the server's threads.
    std::atomic<int> requests{0};
    std::atomic<bool> up{false};
    TimeService service([&](const httplib::Request&, httplib::Response& response) {
        ++requests;
        if (!up) {
            response.status = 503;
            return;
        }
        response.set_content(R"({"abbreviation": "UTC", "unixtime": 1700000123})", "application/json");
    });
    TimeClient client(service.port);
    // Down for three seconds of real time: one failed try a second.
    RunUntil(
        client.runtime, [&] { return client.runtime.RealtimeSinceStartup() >= 2.5; }, 10);
    // The tries at 0, 1 and 2 s have failed by now, so the one at 3 s is the first to find the
    // service up: three errors, four requests.
    up = true;
    RunUntil(
        client.runtime, [&] { return client.completed > 0; }, 10);
    const double answeredAt = client.runtime.RealtimeSinceStartup();
    // The predicate never holds, so this runs the full three seconds, in which a further try would
    // raise the request count.
    RunUntil(
        client.runtime, [] { return false; }, 3);

    EXPECT_EQ(client.Errors(), std::vector<std::string>(3, "HTTP/1.1 503"));
    EXPECT_EQ(client.completed, 1);
    EXPECT_EQ(requests.load(), 4);
    EXPECT_EQ(client.manager.CurrentTime(), 1700000123);
    EXPECT_EQ(client.manager.ServerTime(),
              1700000123 + static_cast<int>(client.runtime.RealtimeSinceStartup() - answeredAt));
}

TEST(ServerTimeManagerTest, AnAnswerThatHoldsNoUnixTimeIsAnErrorRetriedEverySecond) {
    // Each a 200 answer; only the last holds a time.
    const std::vector<std::pair<std::string, std::string>> answers = {
        {"not json", "the answer is not a JSON object"},
        {"[1700000000]", "the answer is not a JSON object"},
        {R"({"abbreviation": "UTC"})", "the answer has no \"unixtime\""},
        {R"({"unixtime": 1700000000.5})", "\"unixtime\": expected a Unix time"},
        {R"({"unixtime": -5})", "\"unixtime\": expected a Unix time"},
        {R"({"unixtime": 99999999999})", "\"unixtime\": expected a Unix time"},
        {R"({"unixtime": 1700000456})", ""},
    };
    std::atomic<std::size_t> requests{0};
    TimeService service([&](const httplib::Request&, httplib::Response& response) {
        // Each request takes the next answer, and any beyond the list repeat the last, good one.
        const std::size_t n = std::min(requests++, answers.size() - 1);
        response.set_content(answers[n].first, "application/json");
    });
    TimeClient client(service.port);
    RunUntil(
        client.runtime, [&] { return client.completed > 0; }, 20);

    const std::vector<std::string> errors = client.Errors();
    // Stops here on a wrong count, since the loop pairs errors and answers by index.
    ASSERT_EQ(errors.size(), answers.size() - 1);
    for (std::size_t i = 0; i < errors.size(); ++i) {
        EXPECT_TRUE(errors[i].starts_with(answers[i].second)) << errors[i];
    }
    EXPECT_EQ(client.completed, 1);
    EXPECT_EQ(client.manager.CurrentTime(), 1700000456);
    EXPECT_GE(client.runtime.RealtimeSinceStartup(), 6.0); // one try a second
}

TEST(ServerTimeManagerTest, AServiceAnsweringATimeBefore2020IsRetried) {
    std::atomic<int> requests{0};
    TimeService service([&](const httplib::Request&, httplib::Response& response) {
        // 0 is a well-formed Unix time, so it gets through the reading and is refused for its
        // date.
        response.set_content(++requests == 1 ? R"({"unixtime": 0})" : R"({"unixtime": 1700000789})",
                             "application/json");
    });
    TimeClient client(service.port);
    RunUntil(
        client.runtime, [&] { return client.completed > 0; }, 5);
    EXPECT_EQ(client.Errors(),
              (std::vector<std::string>{"the answer 1970-01-01 00:00:00 UTC is before "
                                        "2020-01-01 00:00:00 UTC, so it is not the real time"}));
    EXPECT_EQ(client.manager.CurrentTime(), 1700000789);
}

TEST(ServerTimeManagerTest, AnUnreachableServiceIsRetriedWithTheTransportError) {
    TimeClient client(1); // nothing listens there: every connection is refused at once
    RunUntil(
        client.runtime, [&] { return client.runtime.RealtimeSinceStartup() >= 2.5; }, 5);
    EXPECT_EQ(client.completed, 0);
    EXPECT_FALSE(client.manager.HasTime());
    const std::vector<std::string> errors = client.Errors();
    EXPECT_EQ(errors.size(), 3u); // at 0 s, 1 s and 2 s
    for (const std::string& error : errors) {
        EXPECT_FALSE(error.empty());
    }
}

TEST(ServerTimeManagerTest, NtpServersAreAskedUntilOneAnswersAndATimeBefore2020IsNoAnswer) {
    const Testing::ChronyOptions past{true, "@2001-01-01 00:00:00"};
    if (!Testing::ChronyPeer::Installed(past)) {
        GTEST_SKIP() << "chronyd or faketime is not installed (scripts/setup.sh --test-peers installs them)";
    }
    Testing::ChronyPeer broken(past);
    Testing::ChronyPeer good;
    ASSERT_TRUE(broken.Ready() && good.Ready()) << broken.Output() << good.Output();
    Engine::Runtime runtime(true);
    Net::SntpClient::Options limits;
    // The floor below which an answer is not believed, handed to the client so that a 2001 time
    // counts as no answer and the next server is asked.
    limits.earliestUnixTime = static_cast<double>(UnixTime::EARLIEST_TRUSTED);
    Net::SntpClient sntp(&runtime, limits);
    Engine::LogCapture capture;
    std::string error;
    auto source = TimeSource::Parse("ntp:" + broken.Server(), error);
    // Added after the broken server, since the order of the list is the order of asking.
    source->servers.push_back(Net::SntpServer{"127.0.0.1", good.Port()});
    auto& manager = runtime.Root().Add<ServerTimeManager>(*source, nullptr, &sntp);
    int completed = 0;
    manager.SendRequest([&] { ++completed; });
    // The first try asks the broken server, whose 2001 is refused, then the good one.
    RunUntil(
        runtime, [&] { return completed > 0; }, 10);
    ASSERT_EQ(completed, 1);
    EXPECT_FALSE(capture.ContainsFragment("ServerTime error: ")); // the good server answered in the same try
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_NEAR(manager.ServerTime(), now, 2);
    EXPECT_TRUE(capture.ContainsFragment("ServerTime: " + good.Server() + " answered "));

    // The broken server alone is never believed, and it is asked again after 1, 2, 4 ... seconds.
    Engine::Runtime alone(true);
    // A runtime, client and log of its own, so the refusals counted are those of this manager
    // alone.
    Net::SntpClient aloneSntp(&alone, limits);
    Engine::LogCapture aloneCapture;
    auto& brokenOnly = alone.Root().Add<ServerTimeManager>(
        *TimeSource::Parse("ntp:" + broken.Server(), error), nullptr, &aloneSntp);
    brokenOnly.SendRequest([&] { ++completed; });
    // 8.5 s lies between the fourth try, at 0 + 1 + 2 + 4 = 7 s, and the fifth, due 8 s later at
    // 15 s.
    RunUntil(
        alone, [&] { return alone.RealtimeSinceStartup() >= 8.5; }, 30);
    EXPECT_FALSE(brokenOnly.HasTime());
    auto refusals = [&] {
        std::size_t count = 0;
        for (const Engine::LogLine& line : aloneCapture.Lines()) {
            // Both ends of the line are matched because the time of day in between depends on when
            // the server was asked.
            count +=
                line.text.starts_with("ServerTime error: " + broken.Server() + ": its time 2001-01-01") &&
                line.text.ends_with("is before 2020-01-01 00:00:00 UTC, so it is not the real time");
        }
        return count;
    };
    EXPECT_EQ(refusals(), 4u); // at 0, 1, 3 and 7 s
    brokenOnly.RetryNow();
    // The limit of 2 s ends at 10.5 s, well before the next planned try, so a fifth refusal can
    // come from RetryNow() alone.
    RunUntil(
        alone, [&] { return refusals() > 4; }, 2);
    EXPECT_LT(alone.RealtimeSinceStartup(), 9.5); // Retry asks at once, not at 15 s
}
#endif

} // namespace
} // namespace Brannok
