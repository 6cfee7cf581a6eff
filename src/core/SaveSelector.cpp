/*
 * Turns the stored copies of a save into at most one playable state. Each copy goes through a
 * decoder that tries its accepted forms in turn, a thrown exception moving on to the next, and the
 * decoded state then passes one range check. Select settles on one of the two cloud copies first,
 * then weighs it against the local one by play time. LocalReplacesCloud applies the same
 * comparison to a cloud write, so loading and writing agree on the winner.
 */
#include "core/SaveSelector.h"

#include "core/SaveCodec.h"
#include "core/SaveValidator.h"
#include "platform/engine/Log.h"

namespace Brannok {

using Engine::Log;

namespace {

// A copy that decoded but holds a value the game never has counts as a copy that cannot be read.
std::optional<GameState> InRange(std::optional<GameState> state, const char* copy) {
    // An empty state passes through without a second warning, because the decoder that failed has
    // already logged why.
    if (state) {
        if (const std::optional<std::string> problem = SaveValidator::FindProblem(*state)) {
            Log::Warning(std::string("The saved copy (") + copy +
                         ") holds a value out of range, so it is not " + "loaded: " + *problem);
            return std::nullopt;
        }
    }
    return state;
}

std::optional<GameState> DecodeGameServicesForms(const std::vector<std::uint8_t>& bytes,
                                                 const std::string& key) {
    try {
        return SaveCodec::DecodeMasked(std::string(bytes.begin(), bytes.end()), key);
    } catch (const std::exception&) {
        Log::Warning("Can't load cloud save data, try new format (GameServices)");
    }
    // Reached only when the masked form threw. A decode that returns ends the search, even if its
    // state then fails the range check.
    try {
        return SaveCodec::DecodeCompressed(bytes, key);
    } catch (const std::exception&) {
        Log::Warning("Can't load new save format (GameServices)");
    }
    return std::nullopt;
}

std::optional<GameState> DecodeLocalForms(const std::string& text, const std::string& key) {
    try {
        return SaveCodec::DecodePlain(text);
    } catch (const std::exception&) {
        Log::Warning("Can't load old save data, trying new (Local)");
    }
    try {
        return SaveCodec::DecodeMasked(text, key);
    } catch (const std::exception&) {
        Log::Warning("Can't load new save data, try new format (Local)");
    }
    try {
        return SaveCodec::DecodeBase64(text, key);
    } catch (const std::exception&) {
        Log::Warning("Can't load save data (Local)");
    }
    return std::nullopt;
}

} // namespace

std::optional<GameState> SaveSelector::DecodeGameServices(const std::vector<std::uint8_t>& bytes,
                                                          const std::string& key) {
    return InRange(DecodeGameServicesForms(bytes, key), "GameServices");
}

std::optional<GameState> SaveSelector::DecodeLocal(const std::string& text, const std::string& key) {
    return InRange(DecodeLocalForms(text, key), "Local");
}

std::optional<GameState> SaveSelector::DecodeBackend(const std::string& text) {
    try {
        return InRange(SaveCodec::FromText(text), "Backend");
    } catch (const std::exception&) {
        Log::Warning("Can't load cloud save (Backend)");
    }
    return std::nullopt;
}

std::optional<GameState> SaveSelector::Select(const Copies& copies, const std::string& key,
                                              std::vector<RejectedCopy>* rejected) {
    // With no list given, a failed copy is only logged. The list owns its bytes, independent of
    // Copies.
    const auto reject = [rejected](const char* copy, std::string bytes) {
        if (rejected != nullptr) {
            rejected->push_back({copy, std::move(bytes)});
        }
    };
    std::optional<GameState> cloud;
    if (copies.gameServicesData) {
        cloud = DecodeGameServices(*copies.gameServicesData, key);
        if (!cloud) {
            reject("GameServices",
                   std::string(copies.gameServicesData->begin(), copies.gameServicesData->end()));
        }
    }
    if (copies.backendAuthenticated && copies.backendData && !copies.backendData->empty()) {
        if (std::optional<GameState> backend = DecodeBackend(*copies.backendData)) {
            // The comparison is strict, so with 500 seconds in both clouds the game-services copy
            // stays. A backend copy without a current cave is passed over but not listed as
            // rejected, because it did decode.
            const bool longer =
                !cloud || backend->PlayerState.PlaytimeSeconds > cloud->PlayerState.PlaytimeSeconds;
            if (longer && !backend->PlayerState.CurrentCave.empty()) {
                cloud = std::move(backend);
            }
        } else {
            reject("Backend", *copies.backendData);
        }
    }
    if (!cloud && !copies.localKeyExists) {
        return std::nullopt;
    }
    // A key that exists with empty text gives no local state and no rejection; without a cloud
    // state the result is then empty.
    std::optional<GameState> local;
    if (!copies.localText.empty()) {
        local = DecodeLocal(copies.localText, key);
        if (!local) {
            reject("Local", copies.localText);
        }
    }
    // This must come before the play time comparison: a restored backup of 100 seconds would
    // otherwise lose to a cloud copy of 5000.
    if (local && copies.localReplacedByPlayer) {
        Log::Info("Loaded local save");
        Log::Info(
            "The local save was put in place by an import or a restore, so it wins over the cloud copies");
        return local;
    }
    // With 3600 seconds on both sides the cloud is returned. Both states have passed the range
    // check, so neither play time is negative or not a number.
    if (cloud && (!local || cloud->PlayerState.PlaytimeSeconds >= local->PlayerState.PlaytimeSeconds)) {
        Log::Info("Loaded cloud save");
        return cloud;
    }
    if (local) {
        Log::Info("Loaded local save");
    }
    return local;
}

bool SaveSelector::LocalReplacesCloud(const std::string& localJson, const std::string& cloudJson) {
    GameState local;
    try {
        local = SaveCodec::FromText(localJson);
    } catch (const std::exception&) {
        return false;
    }
    // A cloud copy out of range also comes back as nothing and yields to the local one. The strict
    // comparison mirrors the >= in Select: at equal play times the stored cloud copy stays.
    const std::optional<GameState> cloud = DecodeBackend(cloudJson);
    return !cloud || local.PlayerState.PlaytimeSeconds > cloud->PlayerState.PlaytimeSeconds;
}

} // namespace Brannok
