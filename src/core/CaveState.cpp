/*
 * Converts one cave's progress to a JSON object and back; of its fields, only the level is written
 * in the requested form.
 */
#include "core/CaveState.h"

namespace Brannok {

Json CaveState::ToJson(JsonForm form) const {
    Json j = Json::object();
    j["Id"] = Id;
    j["Level"] = RecordJson::Write(Level, form);
    j["DifficultyMultiplier"] = RecordJson::Write(DifficultyMultiplier);
    j["PrizeCount"] = PrizeCount;
    j["MaxDepth"] = MaxDepth;
    j["CurrentDepth"] = CurrentDepth;
    return j;
}

// The keys repeat those in ToJson and in CaveState::Fields, so a renamed or added field has to
// change in all three places.
CaveState CaveState::FromJson(const Json& j) {
    RecordJson::RequireObject(j, "CaveState");
    CaveState state;
    RecordJson::Read(j, "Id", state.Id);
    RecordJson::Read(j, "Level", state.Level);
    RecordJson::Read(j, "DifficultyMultiplier", state.DifficultyMultiplier);
    RecordJson::Read(j, "PrizeCount", state.PrizeCount);
    RecordJson::Read(j, "MaxDepth", state.MaxDepth);
    RecordJson::Read(j, "CurrentDepth", state.CurrentDepth);
    return state;
}

} // namespace Brannok
