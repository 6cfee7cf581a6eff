#pragma once

#include "app/AppOptions.h"

namespace Engine {
class Audio;
class Node;
class RenderDevice;
class Runtime;
} // namespace Engine

namespace Brannok {

class ScriptDriver;
class SessionRecorder;

// What a running app hands to the code that starts the game scene: the runtime and its canvas, the
// render device, the audio service, the options, the script driver when a script is being run and the
// session recorder when the run is recorded.
struct AppContext {
    const AppOptions& options;
    Engine::Runtime& runtime;
    Engine::Node& canvas;         // the 720 x 1280 node named "Canvas" under the root
    Engine::RenderDevice* device; // null only in unit tests
    Engine::Audio& audio;
    ScriptDriver* script = nullptr;      // set when --script runs, so game code can RegisterCommand
    SessionRecorder* recorder = nullptr; // set when --record writes the session down
};

} // namespace Brannok
