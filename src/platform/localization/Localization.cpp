/*
 * Loads one term table per language file and turns term keys into texts with their placeholders
 * filled in. The constructor runs LoadFile on each file, sorts the languages and picks the current
 * one; after that the tables no longer change. Translate looks a term up with Find, first in the
 * current language and then in the fallback, and passes the text or the bare key to
 * ApplyParameters. FormatList is a separate step for numbered placeholders, which Translate does
 * not fill.
 */
#include "platform/localization/Localization.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/ContentError.h"
#include "platform/engine/ContentJson.h"
#include "platform/engine/Log.h"
#include "platform/engine/Prefs.h"

namespace Localization {
namespace {

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& field, const std::string& what) {
    throw std::runtime_error("Localization: " + file.string() + ": " + field + ": " + what);
}

// Expects root to be an object, which LoadFile checks first. A missing field, a value of another
// type and an empty string fail with the same message.
std::string RequireText(const nlohmann::json& root, const std::filesystem::path& file, const char* field) {
    const auto it = root.find(field);
    if (it == root.end() || !it->is_string() || it->get<std::string>().empty()) {
        Fail(file, std::string("/") + field, "expected a non-empty string");
    }
    return it->get<std::string>();
}

} // namespace

Localization::Localization(const std::filesystem::path& folder, Engine::Prefs* prefs) : _prefs(prefs) {
    if (!std::filesystem::is_directory(folder)) {
        throw std::runtime_error("Localization: " + folder.string() + ": not a folder of language files");
    }
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") {
            files.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order. Sorting by path makes it predictable which of two
    // files with the same code is reported as the duplicate.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) {
        LoadFile(file);
    }
    std::sort(_languages.begin(), _languages.end(),
              [](const LanguageInfo& a, const LanguageInfo& b) { return a.code < b.code; });

    const std::string saved = _prefs ? _prefs->GetString(PREFS_KEY) : "";
    // A saved code counts only while its table is loaded, so the choice of a language whose file
    // is gone falls through to the next cases. The last case depends on the sort above to pick the
    // lowest code.
    if (_tables.contains(saved)) {
        _current = saved;
    } else if (_tables.contains(FALLBACK_CODE)) {
        _current = FALLBACK_CODE;
    } else if (!_languages.empty()) {
        _current = _languages.front().code;
    }
}

void Localization::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    nlohmann::json root;
    try {
        root = Engine::ContentJson::Parse(text, file.string());
    } catch (const Engine::ContentError& error) {
        // The parse error is turned into the same runtime_error as the other failures, naming only
        // the first problem.
        const auto& problem = error.Problems().front();
        Fail(file, problem.pointer.empty() ? "/" : problem.pointer, problem.expectation);
    }
    if (!root.is_object()) {
        Fail(file, "/", "expected an object");
    }
    LanguageInfo info{RequireText(root, file, "code"), RequireText(root, file, "language")};
    if (const auto other = _files.find(info.code); other != _files.end()) {
        Fail(file, "/code", "language \"" + info.code + "\" is already defined by " + other->second.string());
    }
    const auto terms = root.find("terms");
    if (terms == root.end() || !terms->is_object()) {
        Fail(file, "/terms", "expected an object of term texts");
    }
    Terms table;
    for (const auto& [term, text] : terms->items()) {
        if (!text.is_string()) {
            Fail(file, "/terms/" + term, "expected a string, got " + std::string(text.type_name()));
        }
        table.emplace(term, text.get<std::string>());
    }
    // The code is copied into both maps before info is moved away. All three containers end up
    // with the same codes, which MissingTerms needs for its at() calls.
    _tables.emplace(info.code, std::move(table));
    _files.emplace(info.code, file);
    _languages.push_back(std::move(info));
}

// The returned pointer refers into _tables, and null means that either the language or the term is
// unknown.
const std::string* Localization::Find(const std::string& code, const std::string& term) const {
    const auto table = _tables.find(code);
    if (table == _tables.end()) {
        return nullptr;
    }
    const auto it = table->second.find(term);
    return it == table->second.end() ? nullptr : &it->second;
}

std::string Localization::Translate(const std::string& term) const {
    return Translate(term, {});
}

std::string Localization::Translate(const std::string& term,
                                    const std::map<std::string, std::string>& parameters) const {
    const std::string* text = Find(_current, term);
    if (!text) {
        // The insert succeeds only for a new pair of language and term, so a term missing in two
        // languages is logged once for each. Translate is const but writes to this set, so calls
        // from several threads would need a shared lock.
        if (_reportedMissing.insert(_current + "\n" + term).second) {
            Engine::Log::Warning("Localization: missing term \"" + term + "\" in language \"" + _current +
                                 "\"");
        }
        text = Find(FALLBACK_CODE, term);
    }
    if (parameters.empty()) {
        return ApplyParameters(text ? *text : term, _parameters);
    }
    auto merged = parameters;
    merged.insert(_parameters.begin(), _parameters.end()); // keeps the caller's value on a clash
    return ApplyParameters(text ? *text : term, merged);
}

bool Localization::HasTerm(const std::string& term) const {
    return Find(_current, term) || Find(FALLBACK_CODE, term);
}

void Localization::SetParameter(const std::string& name, const std::string& value) {
    _parameters[name] = value;
}

void Localization::ClearParameters() {
    _parameters.clear();
}

bool Localization::SetCurrentLanguage(const std::string& code) {
    if (!_tables.contains(code)) {
        Engine::Log::Warning("Localization: unknown language \"" + code + "\"");
        return false;
    }
    if (code == _current) {
        return true;
    }
    // The new code is set and saved before the event is raised, so handlers that translate again
    // already get the new language. Choosing the current language returned earlier, with no save
    // and no event.
    _current = code;
    if (_prefs) {
        _prefs->SetString(PREFS_KEY, code);
        _prefs->Save();
    }
    onLanguageChanged.Raise();
    return true;
}

// Works in one pass and does not scan inserted arguments again. With "{1}-{7}" and the arguments
// "a", "b", the index 1 is read, "b" is appended and i moves to 3; 7 is not below 2, so that part
// is copied character by character, giving "b-{7}".
std::string Localization::FormatList(std::string_view text, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t index = 0;
        // The end of the text stands for "no placeholder here". It is kept for ordinary characters
        // and set again when no number can be read or it overflows, so the test below fails before
        // reading past the text.
        const char* digitsEnd = text.data() + text.size();
        if (text[i] == '{') {
            const auto parsed = std::from_chars(text.data() + i + 1, text.data() + text.size(), index);
            digitsEnd = parsed.ec == std::errc() ? parsed.ptr : text.data() + text.size();
        }
        const bool placeholder =
            digitsEnd < text.data() + text.size() && *digitsEnd == '}' && index < args.size();
        if (placeholder) {
            out += args[index];
            i = static_cast<std::size_t>(digitsEnd - text.data()) + 1;
        } else {
            out += text[i++];
        }
    }
    return out;
}

// With "Hi {[N]}!" and N set to "Al", i is 3 and close is 6, so the name is the 1 character at 5;
// "Al" is appended and i moves to 8. For an unknown name or a missing "]}" only the "{" is copied,
// so a placeholder starting further on is still found.
std::string Localization::ApplyParameters(std::string_view text,
                                          const std::map<std::string, std::string>& values) {
    if (values.empty()) {
        return std::string(text);
    }
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t close =
            text.compare(i, 2, "{[") == 0 ? text.find("]}", i + 2) : std::string_view::npos;
        const auto value = close == std::string_view::npos
                               ? values.end()
                               : values.find(std::string(text.substr(i + 2, close - i - 2)));
        if (value != values.end()) {
            out += value->second;
            i = close + 2;
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::vector<std::string> Localization::MissingTerms() const {
    std::vector<std::string> lines;
    // Compares every ordered pair of languages. A term that two languages have and a third lacks
    // gives two lines for the third, one naming each table that has it.
    for (const LanguageInfo& other : _languages) {
        for (const LanguageInfo& language : _languages) {
            if (language.code == other.code) {
                continue;
            }
            for (const auto& entry : _tables.at(other.code)) {
                if (!LanguageHasTerm(language.code, entry.first)) {
                    lines.push_back(_files.at(language.code).string() + ": /terms/" + entry.first +
                                    ": missing (the " + other.name + " table has it)");
                }
            }
        }
    }
    return lines;
}

bool Localization::LanguageHasTerm(const std::string& code, const std::string& term) const {
    const auto table = _tables.find(code);
    return table != _tables.end() && table->second.contains(term);
}

} // namespace Localization
