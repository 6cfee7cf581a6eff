#include "core/PickaxeState.h"

#include <stdexcept>

namespace Brannok {

Json PickaxeState::ToJson(JsonForm form) const {
    Json j = Json::object();
    j["DamageLevel"] = RecordJson::Write(DamageLevel, form);
    j["WealthLevel"] = RecordJson::Write(WealthLevel, form);
    j["ExperienceLevel"] = RecordJson::Write(ExperienceLevel, form);
    j["AutoClickLevel"] = RecordJson::Write(AutoClickLevel, form);
    j["MaxDamageLevel"] = RecordJson::Write(MaxDamageLevel, form);
    j["MaxWealthLevel"] = RecordJson::Write(MaxWealthLevel, form);
    j["MaxExperienceLevel"] = RecordJson::Write(MaxExperienceLevel, form);
    j["MaxAutoClickLevel"] = RecordJson::Write(MaxAutoClickLevel, form);
    Json runes = Json::array();
    for (const auto& socket : Runes) {
        runes.push_back(socket ? socket->ToJson(form) : PickaxeRuneState().ToJson(form));
    }
    j["Runes"] = std::move(runes);
    return j;
}

PickaxeState PickaxeState::FromJson(const Json& j) {
    RecordJson::RequireObject(j, "PickaxeState");
    PickaxeState state;
    RecordJson::Read(j, "DamageLevel", state.DamageLevel);
    RecordJson::Read(j, "WealthLevel", state.WealthLevel);
    RecordJson::Read(j, "ExperienceLevel", state.ExperienceLevel);
    RecordJson::Read(j, "AutoClickLevel", state.AutoClickLevel);
    RecordJson::Read(j, "MaxDamageLevel", state.MaxDamageLevel);
    RecordJson::Read(j, "MaxWealthLevel", state.MaxWealthLevel);
    RecordJson::Read(j, "MaxExperienceLevel", state.MaxExperienceLevel);
    RecordJson::Read(j, "MaxAutoClickLevel", state.MaxAutoClickLevel);
    const Json* runes = RecordJson::Find(j, "Runes");
    if (runes != nullptr && !runes->is_null()) {
        RecordJson::RequireArray(*runes, "Runes");
        if (runes->size() > state.Runes.size()) {
            throw std::invalid_argument("\"Runes\": expected at most 3 sockets, got " +
                                        std::to_string(runes->size()));
        }
        for (std::size_t i = 0; i < runes->size(); ++i) {
            const Json& socket = (*runes)[i];
            state.Runes[i] = socket.is_null() ? PickaxeRuneState() : PickaxeRuneState::FromJson(socket);
        }
    }
    return state;
}

bool PickaxeState::operator==(const PickaxeState& other) const {
    for (int i = 0; i < RUNE_SOCKETS; ++i) {
        if (Runes[i].value_or(PickaxeRuneState()) != other.Runes[i].value_or(PickaxeRuneState())) {
            return false;
        }
    }
    return DamageLevel == other.DamageLevel && WealthLevel == other.WealthLevel &&
           ExperienceLevel == other.ExperienceLevel && AutoClickLevel == other.AutoClickLevel &&
           MaxDamageLevel == other.MaxDamageLevel && MaxWealthLevel == other.MaxWealthLevel &&
           MaxExperienceLevel == other.MaxExperienceLevel && MaxAutoClickLevel == other.MaxAutoClickLevel;
}

} // namespace Brannok
