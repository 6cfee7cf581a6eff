#pragma once

#include <charconv>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Event.h"

namespace Engine {
class Prefs;
}

namespace Localization {

// One language the player can pick: its code ("en") and its own name ("English").
struct LanguageInfo {
    std::string code;
    std::string name;
};

// The term tables of every language, loaded from `*.json` files of one folder, each shaped
// {"language": "English", "code": "en", "terms": {"Items/I001": "Copper ore", ...}}.
//
// Texts may hold two kinds of placeholders:
// - `{0}`, `{1}` ... positional arguments, filled by Format();
// - `{[NAME]}` named parameters, filled by Translate() from its map argument first, then from the
//   values set with SetParameter(). A placeholder with no value is left as written.
class Localization {
public:
    // The code of the language every other falls back to.
    static constexpr const char* FALLBACK_CODE = "en";
    // The preferences key that keeps the player's language.
    static constexpr const char* PREFS_KEY = "language";

    // Loads every language file of the folder; the current language comes from the preferences when
    // they name a loaded language, else English, else the first loaded. Throws std::runtime_error naming
    // the file and field when a file is not valid. The preferences, if given, must outlive this object.
    explicit Localization(const std::filesystem::path& folder, Engine::Prefs* prefs = nullptr);

    // The term's text in the current language, falling back to English and then to the term key itself
    // (a missing term is logged once); named parameters are substituted.
    std::string Translate(const std::string& term) const;
    // Like Translate(term), with these named parameters taking precedence over the set ones.
    std::string Translate(const std::string& term,
                          const std::map<std::string, std::string>& parameters) const;
    // True when the current language or English has the term.
    bool HasTerm(const std::string& term) const;

    // One line per term that some language has and another lacks: "<file>: /terms/<term>: missing (the
    // <language> table has it)"; empty when every language has every term.
    std::vector<std::string> MissingTerms() const;
    // True when the language of the code has the term itself (no fallback).
    bool LanguageHasTerm(const std::string& code, const std::string& term) const;

    // Sets a named parameter used by every later translation.
    void SetParameter(const std::string& name, const std::string& value);
    // Forgets every named parameter set so far.
    void ClearParameters();

    // Every loaded language, ordered by code.
    const std::vector<LanguageInfo>& Languages() const { return _languages; }
    // The code of the current language ("" when no language is loaded).
    const std::string& CurrentLanguage() const { return _current; }
    // Switches to a loaded language, keeps the choice in the preferences and raises onLanguageChanged;
    // false (and a warning) for an unknown code.
    bool SetCurrentLanguage(const std::string& code);

    // Replaces `{0}`, `{1}` ... with the arguments (strings, numbers or bools) in order.
    template <typename... Args> static std::string Format(std::string_view text, const Args&... args) {
        return FormatList(text, {ToText(args)...});
    }
    // Replaces `{0}`, `{1}` ... with the texts of the list; an index past the list stays as written.
    static std::string FormatList(std::string_view text, const std::vector<std::string>& args);
    // Replaces `{[NAME]}` placeholders with their values from the map.
    static std::string ApplyParameters(std::string_view text,
                                       const std::map<std::string, std::string>& values);

    // Raised after the current language changed.
    Engine::Event<> onLanguageChanged;

private:
    using Terms = std::map<std::string, std::string, std::less<>>;

    template <typename T> static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            char buffer[64];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            return std::string(buffer, result.ptr);
        } else {
            return std::string(value);
        }
    }

    void LoadFile(const std::filesystem::path& file);
    const std::string* Find(const std::string& code, const std::string& term) const;

    std::map<std::string, Terms> _tables;
    std::map<std::string, std::filesystem::path> _files;
    std::vector<LanguageInfo> _languages;
    std::map<std::string, std::string> _parameters;
    std::string _current;
    Engine::Prefs* _prefs = nullptr;
    mutable std::set<std::string> _reportedMissing;
};

} // namespace Localization
