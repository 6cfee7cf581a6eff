/*
 * Lists the text files of the exports folder as rows, reading and checking each one while the list
 * is built. ListFiles clears the old rows, collects files through TextFiles, keeps the newest and
 * passes each through Check. A refused file gets a plain row with its reason; an accepted one gets
 * a button whose action carries the checked result on to the question and the import.
 */
#include "ui/saves/UISaveFilesPanel.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <vector>

#include "core/AntiCheatManager.h"
#include "core/GameManager.h"
#include "platform/engine/Log.h"
#include "platform/secure/SecurePrefs.h"
#include "ui/UIManager.h"
#include "ui/saves/SaveTexts.h"
#include "ui/saves/UISaveReplacement.h"

namespace Brannok::UI {

namespace {

namespace fs = std::filesystem;

struct SaveFile {
    fs::path path;
    std::int64_t time = 0;
};

// The ".txt" files of the folder, newest first.
std::vector<SaveFile> TextFiles(const fs::path& folder) {
    std::vector<SaveFile> files;
    std::error_code ec;
    // The error_code overloads don't throw, so a missing folder gives an empty list. An entry
    // whose type can't be read is skipped, and increment resets ec, so only a failed step ends the
    // loop early.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() != ".txt") {
            continue;
        }
        const auto written = it->last_write_time(ec);
        const auto system = std::chrono::file_clock::to_sys(written);
        files.push_back(
            {it->path(),
             std::chrono::duration_cast<std::chrono::seconds>(system.time_since_epoch()).count()});
    }
    // Times are whole seconds, so files written within the same second tie; the path then decides,
    // which keeps their order stable between openings.
    std::sort(files.begin(), files.end(), [](const SaveFile& a, const SaveFile& b) {
        return a.time != b.time ? a.time > b.time : a.path > b.path;
    });
    return files;
}

} // namespace

UISaveFilesPanel::UISaveFilesPanel()
    : UIActionListPanel(NAME, {640, 1000}, "SaveFiles/title", "SaveFiles/empty") {}

fs::path UISaveFilesPanel::Folder(const GameManager& gameManager) {
    return gameManager.Services().prefs.DataPath().parent_path() / FOLDER;
}

SaveTransfer::Result UISaveFilesPanel::Check(const fs::path& file) {
    SaveTransfer::Result checked = SaveTransfer::ReadFile(file, Secure::AntiCheatManager::Hash());
    if (checked.problem == SaveTransfer::Problem::Unreadable) {
        Engine::Log::Warning("Can't read " + file.string() + ": " + checked.message);
    }
    return checked;
}

void UISaveFilesPanel::Open() {
    UIActionListPanel::Open();
    ListFiles();
}

void UISaveFilesPanel::ListFiles() {
    ClearActionRows();
    if (_gameManager == nullptr || !_gameManager->HasGameState()) {
        return;
    }
    const Localization::Localization& localization = _uiManager->GetLocalization();
    std::vector<SaveFile> files = TextFiles(Folder(*_gameManager));
    // Cut before the loop, so at most MAX_FILES files are read and checked.
    files.resize(std::min(files.size(), MAX_FILES));
    for (const SaveFile& file : files) {
        const std::string title = SaveTexts::DateTime(file.time);
        const std::string name = file.path.filename().string();
        SaveTransfer::Result checked = Check(file.path);
        if (!checked.Ok()) {
            AddRow(title, name + "\n" + Translate(SaveTexts::ProblemTerm(checked.problem)), false);
            continue;
        }
        // Must be built before the lambda below, whose capture moves checked away.
        const std::string detail = name + "\n" + SaveTexts::PreviewLine(localization, checked.preview);
        AddActionRow(title, detail, Translate("SaveFiles/load"), [this, checked = std::move(checked)] {
            // A click imports what was read at listing time, not the file's present content. The
            // inner lambda copies checked, so it doesn't depend on the row's closure.
            UISaveReplacement::Ask(
                *_uiManager, *_gameManager, "import_save_question", checked.preview,
                [this, checked](std::string& error) { return _gameManager->ImportSave(checked, error); });
        });
    }
}

} // namespace Brannok::UI
