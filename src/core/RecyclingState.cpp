/*
 * Converts the recycling record to a JSON tree and back. Both methods and the header's field
 * visitor each spell out the keys, so a field added to one must be added to the others.
 */
#include "core/RecyclingState.h"

namespace Brannok {

Json RecyclingState::ToJson(JsonForm form) const {
    Json j = Json::object();
    // The secure numbers and the nested stack take the caller's form; the plain integers and the
    // float are written without it.
    j["LastTimestamp"] = RecordJson::Write(LastTimestamp, form);
    j["RecycleType"] = RecycleType;
    j["ResourceItem"] = ResourceItem.ToJson(form);
    j["Minerals"] = RecordJson::Write(Minerals, form);
    j["Experience"] = RecordJson::Write(Experience, form);
    j["FirstPlaceResourceRecycleTime"] = RecordJson::Write(FirstPlaceResourceRecycleTime);
    j["RewardAdsLeft"] = RewardAdsLeft;
    j["FirstWatchRewardAdTimestamp"] = FirstWatchRewardAdTimestamp;
    return j;
}

RecyclingState RecyclingState::FromJson(const Json& j) {
    RecordJson::RequireObject(j, "RecyclingState");
    // Starts from the member defaults, which the reads below fill in place.
    RecyclingState state;
    RecordJson::Read(j, "LastTimestamp", state.LastTimestamp);
    RecordJson::Read(j, "RecycleType", state.RecycleType);
    RecordJson::ReadRecord(j, "ResourceItem", state.ResourceItem);
    RecordJson::Read(j, "Minerals", state.Minerals);
    RecordJson::Read(j, "Experience", state.Experience);
    RecordJson::Read(j, "FirstPlaceResourceRecycleTime", state.FirstPlaceResourceRecycleTime);
    RecordJson::Read(j, "RewardAdsLeft", state.RewardAdsLeft);
    RecordJson::Read(j, "FirstWatchRewardAdTimestamp", state.FirstWatchRewardAdTimestamp);
    return state;
}

} // namespace Brannok
