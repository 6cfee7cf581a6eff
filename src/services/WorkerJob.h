#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/BackgroundWorker.h"

namespace Brannok {

// Runs slow work (a request to the backend's server) on the worker and hands its result to a continuation
// on the main thread; without a worker both run at once. Whatever the work throws becomes a Result whose
// `error` names it, so no exception ever leaves the worker thread. Result is one of the stores' outcome
// records, each with an `error` text.
class WorkerJob {
public:
    // Queues work and then; `then` always runs exactly once unless the worker is destroyed first.
    template <class Result>
    static void Run(Engine::BackgroundWorker* worker, std::function<Result()> work,
                    std::function<void(Result)> then) {
        if (worker == nullptr) {
            then(Guarded(work));
            return;
        }
        worker->Run([work = std::move(work), then = std::move(then)]() -> std::function<void()> {
            auto result = std::make_shared<Result>(Guarded(work));
            return [then, result] { then(std::move(*result)); };
        });
    }

private:
    template <class Result> static Result Guarded(const std::function<Result()>& work) {
        try {
            return work();
        } catch (const std::exception& error) {
            return Failed<Result>(std::string("unexpected failure: ") + error.what());
        } catch (...) {
            return Failed<Result>("unexpected failure");
        }
    }

    template <class Result> static Result Failed(std::string why) {
        Result result;
        result.error = std::move(why);
        return result;
    }
};

} // namespace Brannok
