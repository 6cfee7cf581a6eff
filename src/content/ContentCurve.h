#pragma once

#include <string_view>

#include "platform/tween/AnimationCurve.h"

namespace Engine {
class JsonReader;
}

namespace Brannok {

// Reads a designer curve written as an array of keys ({"time", "value", optional "inTangent" and
// "outTangent"}, at least one), recording every problem on the reader.
Tween::AnimationCurve ReadContentCurve(Engine::JsonReader& parent, std::string_view key);

} // namespace Brannok
