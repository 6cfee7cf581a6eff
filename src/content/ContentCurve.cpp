/*
 * Turns a JSON array of keyframes into a tween curve, keeping file order and using 0 for tangents
 * that are left out.
 */
#include "content/ContentCurve.h"

#include <utility>
#include <vector>

#include "platform/engine/JsonReader.h"

namespace Brannok {

Tween::AnimationCurve ReadContentCurve(Engine::JsonReader& parent, std::string_view key) {
    std::vector<Tween::Keyframe> keys;
    for (auto& keyReader : parent.Array(key, 1)) {
        Tween::Keyframe frame;
        frame.time = keyReader.Float("time");
        frame.value = keyReader.Float("value");
        frame.inTangent = keyReader.OptionalFloat("inTangent", 0);
        frame.outTangent = keyReader.OptionalFloat("outTangent", 0);
        // Comes after the four reads, because a key nobody asked for counts as unknown.
        keyReader.RejectUnknownKeys();
        keys.push_back(frame);
    }
    return Tween::AnimationCurve(std::move(keys));
}

} // namespace Brannok
