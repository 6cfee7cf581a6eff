/*
 * Turns button clicks into exports and imports of the save and reports how each went. Both export
 * routes first get the text from ExportText, which opens the message box itself on failure, so the
 * callers just stop. A pasted text goes through OfferImport, where SaveTransfer::Read checks it
 * and UISaveReplacement either refuses it or asks before GameManager::ImportSave runs. Loading
 * files and restoring backups are handed to their own panels. The labels are built empty and get
 * their words in RefreshTexts.
 */
#include "ui/saves/UISavePanel.h"

#include <ctime>
#include <system_error>

#include "core/AntiCheatManager.h"
#include "core/GameManager.h"
#include "platform/device/DeviceServices.h"
#include "platform/engine/Button.h"
#include "platform/engine/Log.h"
#include "platform/engine/Text.h"
#include "platform/localization/Localization.h"
#include "platform/secure/AtomicFile.h"
#include "services/ServerTimeManager.h"
#include "ui/UIManager.h"
#include "ui/art/UIArt.h"
#include "ui/art/UIBuilder.h"
#include "ui/panels/UIInfoPanel.h"
#include "ui/saves/SaveTexts.h"
#include "ui/saves/UIBackupsPanel.h"
#include "ui/saves/UISaveFilesPanel.h"
#include "ui/saves/UISaveReplacement.h"

namespace Brannok::UI {

namespace {

constexpr Engine::Vec2 WINDOW_SIZE{640, 1000};
constexpr Engine::Vec2 HALF_BUTTON{270, 84};
constexpr Engine::Vec2 WIDE_BUTTON{560, 84};
constexpr float TEXT_WIDTH = 580;

// "brannok-save-20240501-143200.txt" of a Unix time (UTC), "-2" ... before the extension when taken.
std::filesystem::path NewFileName(const std::filesystem::path& folder, std::int64_t now) {
    const std::time_t time = static_cast<std::time_t>(now);
    // gmtime_r breaks the time down in UTC, so the name does not depend on the device's time zone.
    std::tm parts{};
    gmtime_r(&time, &parts);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &parts);
    std::error_code ec;
    // A second export within the same second finds its name taken: n = 1 adds no suffix, n = 2
    // tries "-2", and so on until a name is free, so an earlier export is not overwritten.
    for (int n = 1;; ++n) {
        const std::string suffix = n == 1 ? "" : "-" + std::to_string(n);
        std::filesystem::path file = folder / ("brannok-save-" + std::string(stamp) + suffix + ".txt");
        // With an error code, exists does not throw and returns false when the check fails, so the
        // loop also ends when the folder cannot be examined.
        if (!std::filesystem::exists(file, ec)) {
            return file;
        }
    }
}

} // namespace

UISavePanel::UISavePanel(Device::DeviceServices& device)
    : UITitledPanel(NAME, WINDOW_SIZE, "Saves/title"), _device(device) {
    Engine::Node& window = Window();
    _intro = &UIBuilder::AddText(window, "Intro", "", {0, 335}, {TEXT_WIDTH, 120}, 26, UIArt::TEXT_MUTED);
    _exportTitle =
        &UIBuilder::AddText(window, "ExportTitle", "", {0, 245}, {TEXT_WIDTH, 50}, 30, UIArt::GOLD, true);
    // The half buttons sit 145 either side of the centre: 270 wide, they cover -280 to -10 and 10
    // to 280, in line with the 560-wide backups button below.
    _copyButton =
        &UIBuilder::AddButton(window, "CopyButton", "", {-145, 175}, HALF_BUTTON, UIArt::BUTTON_GREEN);
    _saveFileButton =
        &UIBuilder::AddButton(window, "SaveFileButton", "", {145, 175}, HALF_BUTTON, UIArt::BUTTON_GREEN);
    _importTitle =
        &UIBuilder::AddText(window, "ImportTitle", "", {0, 85}, {TEXT_WIDTH, 50}, 30, UIArt::GOLD, true);
    _pasteButton =
        &UIBuilder::AddButton(window, "PasteButton", "", {-145, 15}, HALF_BUTTON, UIArt::BUTTON_BLUE);
    _loadFileButton =
        &UIBuilder::AddButton(window, "LoadFileButton", "", {145, 15}, HALF_BUTTON, UIArt::BUTTON_BLUE);
    _backupsButton =
        &UIBuilder::AddButton(window, "BackupsButton", "", {0, -100}, WIDE_BUTTON, UIArt::BUTTON_GREY);
    _status = &UIBuilder::AddText(window, "Status", "", {0, -215}, {TEXT_WIDTH, 100}, 26, UIArt::TEXT_LIGHT);
    _folder = &UIBuilder::AddText(window, "Folder", "", {0, -365}, {TEXT_WIDTH, 170}, 24, UIArt::TEXT_MUTED);
}

void UISavePanel::Init(GameManager& gameManager, UIManager& uiManager) {
    UITitledPanel::Init(gameManager, uiManager);
    WireButtons();
}

void UISavePanel::WireButtons() {
    const struct {
        Engine::Button* button;
        void (UISavePanel::*action)();
    } buttons[] = {{_copyButton, &UISavePanel::CopyToClipboard},
                   {_saveFileButton, &UISavePanel::SaveToFile},
                   {_pasteButton, &UISavePanel::PasteFromClipboard}};
    for (const auto& [button, action] : buttons) {
        // Copies the member pointer into the handler, because the local table is gone by the time
        // a click arrives.
        _clicks.Add(button->onClick.Subscribe([this, action = action] {
            _uiManager->ButtonClickSound();
            (this->*action)();
        }));
    }
    // The two list panels are looked up at click time, not here, so they must be registered by the
    // first click rather than before this wiring.
    _clicks.Add(_loadFileButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        _uiManager->Panel<UISaveFilesPanel>()->Open();
    }));
    _clicks.Add(_backupsButton->onClick.Subscribe([this] {
        _uiManager->ButtonClickSound();
        _uiManager->Panel<UIBackupsPanel>()->Open();
    }));
}

void UISavePanel::Open() {
    UITitledPanel::Open();
    // Drops the message of an earlier visit, which would otherwise look like the result of a new
    // export.
    _status->SetText("");
}

std::optional<std::string> UISavePanel::ExportText() {
    std::string error;
    std::optional<std::string> text = _gameManager->ExportSave(error);
    if (!text) {
        Engine::Log::Warning("The save cannot be exported: " + error);
        // The player's reason is chosen from the anti-cheat state, not from the error string,
        // which goes only to the log.
        const bool cheat = _gameManager->Services().antiCheat.IsDetected();
        _uiManager->InfoPanel().Open(
            "export_failed", "", "close", {}, {},
            {Translate(cheat ? "Saves/problem_cheat_detected" : "Saves/problem_not_written")});
    }
    return text;
}

void UISavePanel::CopyToClipboard() {
    if (const std::optional<std::string> text = ExportText()) {
        _device.SetClipboardText(*text);
        _status->SetText(Translate("Saves/copied"));
    }
}

void UISavePanel::SaveToFile() {
    const std::optional<std::string> text = ExportText();
    if (!text) {
        return;
    }
    const std::filesystem::path folder = UISaveFilesPanel::Folder(*_gameManager);
    std::error_code ec;
    // A folder that already exists is not an error, so `ec` stays clear on later exports.
    std::filesystem::create_directories(folder, ec);
    const std::filesystem::path file = NewFileName(folder, _gameManager->Services().serverTime.ServerTime());
    std::string error;
    // A folder error skips the write and leaves `error` empty, which is why the log takes its
    // message from `ec` in that case.
    if (ec || !Toolkit::AtomicFile::Write(file, *text + "\n", error)) {
        Engine::Log::Warning("The save cannot be written to " + file.string() + ": " +
                             (ec ? ec.message() : error));
        _uiManager->InfoPanel().Open("export_failed", "", "close", {}, {},
                                     {Translate("Saves/problem_not_written")});
        return;
    }
    Engine::Log::Info("Exported the save to " + file.string());
    _status->SetText(
        Localization::Localization::Format(Translate("Saves/saved_to_file"), file.filename().string()));
}

void UISavePanel::PasteFromClipboard() {
    OfferImport(_device.ClipboardText());
}

void UISavePanel::OfferImport(const std::string& text) {
    SaveTransfer::Result checked = SaveTransfer::Read(text, Secure::AntiCheatManager::Hash());
    if (!checked.Ok()) {
        Engine::Log::Info("The pasted text was not imported: " + checked.message);
        UISaveReplacement::Refuse(*_uiManager, SaveTexts::ProblemTerm(checked.problem));
        return;
    }
    // Copied before `checked` is moved into the callback below: Ask takes the preview by
    // reference, and one into the moved object could show emptied values.
    const SavePreview preview = checked.preview;
    UISaveReplacement::Ask(*_uiManager, *_gameManager, "import_save_question", preview,
                           [this, checked = std::move(checked)](std::string& error) {
                               return _gameManager->ImportSave(checked, error);
                           });
}

void UISavePanel::RefreshTexts() {
    UITitledPanel::RefreshTexts();
    _intro->SetText(Translate("Saves/intro"));
    _exportTitle->SetText(Translate("Saves/export_title"));
    _importTitle->SetText(Translate("Saves/import_title"));
    UIBuilder::SetLabel(*_copyButton, Translate("Saves/copy"));
    UIBuilder::SetLabel(*_saveFileButton, Translate("Saves/save_file"));
    UIBuilder::SetLabel(*_pasteButton, Translate("Saves/paste"));
    UIBuilder::SetLabel(*_loadFileButton, Translate("Saves/load_file"));
    UIBuilder::SetLabel(*_backupsButton, Translate("Saves/backups"));
    // Before a game manager is set there is no data folder to name, so the folder line keeps its
    // text.
    if (_gameManager != nullptr) {
        _folder->SetText(Localization::Localization::Format(
            Translate("Saves/folder"), UISaveFilesPanel::Folder(*_gameManager).string()));
    }
}

} // namespace Brannok::UI
