#include "core/GameState.h"

#include <stdexcept>

namespace Brannok {

Json GameState::ToJson(JsonForm form) const {
    Json j = Json::object();
    j["VibrationIsOn"] = VibrationIsOn;
    j["SoundsIsOn"] = SoundsIsOn;
    j["QuickOpeningIsOn"] = QuickOpeningIsOn;
    j["IsRated"] = IsRated;
    j["ViewedVersionUpdate"] = ViewedVersionUpdate;
    j["GraphicsQuality"] = static_cast<std::int32_t>(GraphicsQuality);
    j["PlayerState"] = PlayerState.ToJson(form);
    return j;
}

GameState GameState::FromJson(const Json& j) {
    RecordJson::RequireObject(j, "GameState");
    GameState state;
    RecordJson::Read(j, "VibrationIsOn", state.VibrationIsOn);
    RecordJson::Read(j, "SoundsIsOn", state.SoundsIsOn);
    RecordJson::Read(j, "QuickOpeningIsOn", state.QuickOpeningIsOn);
    RecordJson::Read(j, "IsRated", state.IsRated);
    RecordJson::Read(j, "ViewedVersionUpdate", state.ViewedVersionUpdate);
    std::int32_t quality = static_cast<std::int32_t>(state.GraphicsQuality);
    RecordJson::Read(j, "GraphicsQuality", quality);
    if (quality != 0 && quality != 1) {
        throw std::invalid_argument("\"GraphicsQuality\": expected 0 or 1, got " + std::to_string(quality));
    }
    state.GraphicsQuality = static_cast<Brannok::GraphicsQuality>(quality);
    RecordJson::ReadRecord(j, "PlayerState", state.PlayerState);
    return state;
}

} // namespace Brannok
