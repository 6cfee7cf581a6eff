/*
 * Keeps dated copies of the save as files in one folder and reads them back. The file names are
 * the only index: each operation lists the folder afresh, takes time and sequence from the names
 * and sorts them oldest first, so no list is held between calls. After a save, the policy is asked
 * whether a backup is due, the new file is written, and only then are old ones pruned. Reading
 * goes by the first bytes of a file: export text goes to SaveTransfer, anything else is unsealed
 * with the store's key, decoded and checked for range.
 */
#include "core/SaveBackups.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "core/SaveCodec.h"
#include "core/SaveTransfer.h"
#include "core/SaveValidator.h"
#include "platform/engine/Log.h"
#include "platform/secure/AtomicFile.h"
#include "platform/secure/SecurePrefs.h"
#include "services/UnixTime.h"

namespace Brannok {

namespace {

constexpr std::string_view STEM = "game_state-";
constexpr std::string_view EXTENSION = ".bak";
constexpr std::string_view TEMPORARY = ".tmp";

// Accepts only text that is a number from end to end: empty text, trailing characters, a negative
// value or one too large for 64 bits gives nothing. Leading zeros pass here; Parse refuses them by
// rebuilding the name.
std::optional<std::int64_t> Digits(std::string_view text) {
    std::int64_t value = 0;
    const auto [end, code] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || code != std::errc() || end != text.data() + text.size() || value < 0) {
        return std::nullopt;
    }
    return value;
}

// Compares sequences as numbers, so within one second "-10" sorts after "-2", which comparing the
// names as text would reverse.
bool Older(const SaveBackups::Backup& a, const SaveBackups::Backup& b) {
    return a.Time != b.Time ? a.Time < b.Time : a.Sequence < b.Sequence;
}

// Keeps the order of the entries, because callers match the policy's answer to the backups by
// index.
std::vector<std::int64_t> TimesOf(const std::vector<SaveBackups::Backup>& entries) {
    std::vector<std::int64_t> times;
    std::transform(entries.begin(), entries.end(), std::back_inserter(times),
                   [](const SaveBackups::Backup& b) { return b.Time; });
    return times;
}

std::string Named(const SaveBackups::Backup& backup) {
    return backup.File.filename().string() + " (" + UnixTime::ToUtcText(backup.Time) + ")";
}

} // namespace

SaveBackups::SaveBackups(std::filesystem::path dir, const Toolkit::SecurePrefs& store)
    : _dir(std::move(dir)), _store(store) {}

std::string SaveBackups::FileName(std::int64_t time, int sequence) {
    const std::string suffix = sequence > 1 ? "-" + std::to_string(sequence) : "";
    return std::string(STEM) + std::to_string(time) + suffix + std::string(EXTENSION);
}

std::optional<SaveBackups::Backup> SaveBackups::Parse(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    // The length test comes first so that the stem and extension cannot overlap and something is
    // left between them: "game_state-.bak" has exactly 11 + 4 characters and is refused.
    if (name.size() <= STEM.size() + EXTENSION.size() || name.rfind(STEM, 0) != 0 ||
        name.compare(name.size() - EXTENSION.size(), EXTENSION.size(), EXTENSION) != 0) {
        return std::nullopt;
    }
    const std::string_view middle =
        std::string_view(name).substr(STEM.size(), name.size() - STEM.size() - EXTENSION.size());
    // For "game_state-1700000000-3.bak" the middle is "1700000000-3", giving time 1700000000 and
    // sequence 3. Without a dash the whole middle is the time and the sequence is 1.
    const std::size_t dash = middle.find('-');
    const std::optional<std::int64_t> time = Digits(middle.substr(0, dash));
    const std::optional<std::int64_t> sequence =
        dash == std::string_view::npos ? std::optional<std::int64_t>(1) : Digits(middle.substr(dash + 1));
    // Rebuilding the name admits a single spelling for each backup: "-1", "-02" or a time with
    // leading zeros does not come back the same and is refused. The upper bound is tested before
    // the cast, so the sequence fits an int.
    if (!time || !sequence || *sequence < 1 || *sequence > 1'000'000 ||
        FileName(*time, static_cast<int>(*sequence)) != name) {
        return std::nullopt;
    }
    return Backup{file, *time, static_cast<int>(*sequence)};
}

std::vector<SaveBackups::Backup> SaveBackups::Entries() const {
    std::vector<Backup> entries;
    std::error_code code;
    // With the error code passed, a folder that does not exist yet gives an empty list instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(_dir, code)) {
        if (auto backup = Parse(entry.path()); backup && entry.is_regular_file(code)) {
            entries.push_back(std::move(*backup));
        }
    }
    std::sort(entries.begin(), entries.end(), Older);
    return entries;
}

std::optional<SaveBackups::Backup> SaveBackups::Find(const std::string& name) const {
    const std::filesystem::path fileName = std::filesystem::path(name).filename();
    for (const Backup& backup : Entries()) {
        if (backup.File.filename() == fileName) {
            return backup;
        }
    }
    return std::nullopt;
}

std::string SaveBackups::Describe(const Listed& listed) {
    // An empty layer equals none of the three values below, so this default stands for a backup
    // that no layer keeps.
    const char* layer = "pruned next";
    if (listed.Layer == BackupPolicy::Layer::Recent) {
        layer = "recent";
    } else if (listed.Layer == BackupPolicy::Layer::Daily) {
        layer = "daily";
    } else if (listed.Layer == BackupPolicy::Layer::Weekly) {
        layer = "weekly";
    }
    return listed.Backup.File.filename().string() + "  " + UnixTime::ToUtcText(listed.Backup.Time) + "  " +
           layer + "  " + (listed.Preview ? listed.Preview->Describe() : "unreadable: " + listed.Problem);
}

std::vector<SaveBackups::Listed> SaveBackups::List(const std::string& key, std::int64_t now) const {
    const std::vector<Backup> entries = Entries();
    const auto layers = BackupPolicy::Layers(TimesOf(entries), now);
    std::vector<Listed> listed;
    // Counts down to show the newest first while `i` still indexes both vectors; three entries are
    // visited as 2, 1, 0.
    for (std::size_t i = entries.size(); i-- > 0;) {
        Listed item{entries[i], std::nullopt, "", layers[i]};
        if (const std::optional<GameState> state = Read(entries[i], key, item.Problem)) {
            item.Preview = SavePreview::Of(*state);
        }
        listed.push_back(std::move(item));
    }
    return listed;
}

std::optional<std::filesystem::path> SaveBackups::Keep(const std::string& localText, std::int64_t now,
                                                       std::string& error) const {
    std::error_code code;
    std::filesystem::create_directories(_dir, code);
    if (code) {
        error = "cannot create " + _dir.string() + ": " + code.message();
        return std::nullopt;
    }
    int sequence = 1;
    // Takes the first free name of this second, so an existing backup is not replaced: with
    // "game_state-1700000000.bak" and its "-2" present, the new file gets "-3".
    while (std::filesystem::exists(_dir / FileName(now, sequence), code)) {
        ++sequence;
    }
    const std::filesystem::path file = _dir / FileName(now, sequence);
    // The prefix is what Read later recognises the export form by; without it the file would be
    // taken for a sealed one.
    if (!Toolkit::AtomicFile::Write(file, SaveTransfer::PREFIX + localText + "\n", error)) {
        return std::nullopt;
    }
    return file;
}

void SaveBackups::OnSaved(const std::string& localText, std::int64_t now) const {
    if (!BackupPolicy::IsDue(TimesOf(Entries()), now)) {
        return;
    }
    std::string error;
    if (!Keep(localText, now, error)) {
        Engine::Log::Warning("Backup not written, older backups kept: " + error);
        return;
    }
    Prune(now);
}

bool SaveBackups::Prune(std::int64_t now) const {
    const std::vector<Backup> entries = Entries();
    const auto layers = BackupPolicy::Layers(TimesOf(entries), now);
    bool ok = true;
    std::error_code code;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // A file that is already gone makes remove return false with no error code, which does not
        // count as a failure.
        if (!layers[i] && !std::filesystem::remove(entries[i].File, code) && code) {
            Engine::Log::Warning("Backup " + Named(entries[i]) + " not pruned: " + code.message());
            ok = false;
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(_dir, code)) {
        const std::filesystem::path& file = entry.path();
        // Removing the last extension turns "game_state-1700000000.bak.tmp" into a name Parse
        // accepts; a temporary with any other name stays. The path is copied because
        // replace_extension changes it in place. A failure to delete one does not affect the
        // result.
        if (file.extension() == TEMPORARY && Parse(std::filesystem::path(file).replace_extension())) {
            std::filesystem::remove(file, code);
        }
    }
    return ok;
}

std::optional<GameState> SaveBackups::Read(const Backup& backup, const std::string& key,
                                           std::string& error) const {
    std::string bytes;
    // Reads at most the default size limit and refuses links, so a name in the folder cannot lead
    // to a file elsewhere.
    if (Toolkit::AtomicFile::ReadUpTo(backup.File, Toolkit::AtomicFile::DEFAULT_MAX_BYTES, bytes, error,
                                      Toolkit::AtomicFile::Links::Refuse) !=
        Toolkit::AtomicFile::ReadResult::Read) {
        return std::nullopt;
    }
    if (bytes.rfind(SaveTransfer::PREFIX, 0) == 0) {
        SaveTransfer::Result read = SaveTransfer::Read(bytes, key);
        if (!read.Ok()) {
            error = read.message;
            return std::nullopt;
        }
        return std::move(read.state);
    }
    return ReadSealed(bytes, key, error);
}

// Each step needs the one before: unseal with the store's key, decode with the masking key, then
// check the ranges. Each failure sets its own reason in `error`.
std::optional<GameState> SaveBackups::ReadSealed(const std::string& sealed, const std::string& key,
                                                 std::string& error) const {
    const std::optional<std::string> text = _store.Unseal(sealed);
    if (!text) {
        error = "it cannot be opened with this installation's key (damaged, or made by another installation)";
        return std::nullopt;
    }
    // Decoding reports damage by throwing; catching it here turns it into a reason, so ReadNewest
    // can go on to an older backup.
    try {
        GameState state = SaveCodec::DecodeBase64(*text, key);
        if (const std::optional<std::string> problem = SaveValidator::FindProblemOfReplacement(state)) {
            error = "it holds a value out of range: " + *problem;
            return std::nullopt;
        }
        return state;
    } catch (const std::exception& e) {
        error = std::string("it does not decode: ") + e.what();
    }
    return std::nullopt;
}

std::optional<std::pair<SaveBackups::Backup, GameState>>
SaveBackups::ReadNewest(const std::string& key) const {
    const std::vector<Backup> entries = Entries();
    // Walks from the newest back and stops at the first that reads, so older files are opened only
    // when the newer ones fail.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        std::string error;
        if (std::optional<GameState> state = Read(*it, key, error)) {
            return std::make_pair(*it, std::move(*state));
        }
        Engine::Log::Warning("Backup " + Named(*it) + " cannot be loaded: " + error);
    }
    return std::nullopt;
}

} // namespace Brannok
