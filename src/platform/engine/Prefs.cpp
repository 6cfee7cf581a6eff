/*
 * Keeps the JSON object inherited from PrefsValues in step with one file. The constructor loads it
 * once; after that the setters change only memory until Save dumps the whole object. The
 * _loadFailed flag links the two: a failed load raises it, and Save then copies the unreadable
 * file aside before replacing it.
 */
#include "platform/engine/Prefs.h"

#include <stdexcept>

#include "platform/engine/Log.h"
#include "platform/secure/AtomicFile.h"

namespace Engine {
namespace {

constexpr const char* LOG_PREFIX = "Prefs: ";

} // namespace

Prefs::Prefs(std::filesystem::path file) : PrefsValues("Prefs"), _file(std::move(file)) {
    Load();
}

void Prefs::Load() {
    if (!std::filesystem::exists(_file)) {
        return;
    }
    std::string text, error;
    if (Toolkit::AtomicFile::Read(_file, text, error)) {
        // Parsing with exceptions off turns a syntax error into a discarded value, so broken text
        // and valid JSON such as [1] both end in the failure path.
        auto values = nlohmann::json::parse(text, nullptr, false);
        if (!values.is_discarded() && values.is_object()) {
            _values = std::move(values);
            return;
        }
        error = "not a JSON object";
    }
    _loadFailed = true;
    Log::Error(std::string(LOG_PREFIX) + "cannot read " + _file.string() + " (" + error +
               "); using defaults, the file is kept until the next save");
}

bool Prefs::Save() {
    std::error_code fsError;
    if (_file.has_parent_path()) {
        std::filesystem::create_directories(_file.parent_path(), fsError);
    }
    if (_loadFailed && std::filesystem::exists(_file)) {
        std::filesystem::path aside = _file;
        aside += ".corrupt";
        std::filesystem::copy_file(_file, aside, std::filesystem::copy_options::overwrite_existing, fsError);
        if (fsError) {
            Log::Error(std::string(LOG_PREFIX) + "cannot keep " + aside.string() + ": " + fsError.message() +
                       "; not saving over the unreadable file");
            return false;
        }
    }
    std::string error;
    if (!Toolkit::AtomicFile::Write(_file, _values.dump(2) + "\n", error)) {
        Log::Error(std::string(LOG_PREFIX) + "save failed, previous file kept: " + error);
        return false;
    }
    // Cleared only after a successful write; until then the next Save makes the copy again.
    _loadFailed = false;
    return true;
}

} // namespace Engine
