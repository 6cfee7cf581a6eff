#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/engine/PrefsValues.h"

namespace Engine {

// Plain persistent preferences in one JSON file (device settings such as the language). Values live in
// memory until Save, which writes atomically. A file that cannot be read is logged, treated as empty,
// and kept: the first successful Save first copies it to `<file>.corrupt`.
class Prefs : public PrefsValues {
public:
    // Opens the preferences file; a missing file is an empty store.
    explicit Prefs(std::filesystem::path file);

    // Writes the file (creating its directory); false (logged, old file untouched) when writing fails.
    bool Save();

    // True when the file found at start-up could not be parsed (it is kept until a Save succeeds).
    bool LoadFailed() const { return _loadFailed; }

private:
    void Load();

    std::filesystem::path _file;
    bool _loadFailed = false;
};

} // namespace Engine
