/*
 * Puts another save in place of the live one and turns the live state into export text. Imports
 * and backup restores both end in ReplaceGameState, which repairs the incoming state, has
 * WriteReplacement store it, and only then overwrites the live state. The clean-ups that work on
 * the live state follow, then a save that includes the clouds, then the notifications. A refused
 * or failed step comes back as false or an empty optional, with the reason in the caller's error
 * string.
 */
#include "core/AntiCheatManager.h"
#include "core/GameManager.h"
#include "core/LifetimeRecords.h"
#include "core/SaveCodec.h"
#include "mining/Pickaxe.h"
#include "platform/engine/Log.h"
#include "platform/secure/SecurePrefs.h"
#include "services/ServerTimeManager.h"
#include "services/UnixTime.h"

namespace Brannok {

namespace {

constexpr const char* CHEAT_DETECTED = "saving is off for this run because a cheat was detected";

} // namespace

std::optional<std::string> GameManager::ExportSave(std::string& error) const {
    if (_services.antiCheat.IsDetected()) {
        error = CHEAT_DETECTED;
        return std::nullopt;
    }
    // A standard exception from the export becomes the error text, so the caller only has to test
    // the optional.
    try {
        return SaveTransfer::Export(*_gameState, Secure::AntiCheatManager::Hash());
    } catch (const std::exception& e) {
        error = e.what();
    }
    return std::nullopt;
}

bool GameManager::ImportSave(const SaveTransfer::Result& checked, std::string& error) {
    if (!checked.Ok() || !checked.state) {
        error = checked.message.empty() ? "the text was not checked" : checked.message;
        return false;
    }
    if (!ReplaceGameState(*checked.state, error)) {
        return false;
    }
    Engine::Log::Info("Imported a save (" + checked.preview.Describe() + ")");
    return true;
}

bool GameManager::RestoreBackup(const SaveBackups::Backup& backup, std::string& error) {
    std::optional<Brannok::GameState> state = _backups->Read(backup, Secure::AntiCheatManager::Hash(), error);
    // Read has already filled error when it returns nothing, and the short circuit keeps the empty
    // optional from being dereferenced.
    if (!state || !ReplaceGameState(std::move(*state), error)) {
        return false;
    }
    Engine::Log::Info("Restored the backup " + backup.File.filename().string());
    return true;
}

bool GameManager::ReplaceGameState(Brannok::GameState state, std::string& error) {
    if (_services.antiCheat.IsDetected()) {
        error = CHEAT_DETECTED;
        return false;
    }
    // Repairs the incoming copy, not the live state, so the text written next is already repaired
    // and a failed write leaves the running game untouched.
    RepairLoadedState(state);
    if (!WriteReplacement(state, error)) {
        return false;
    }
    *_gameState = std::move(state);
    // The carry is leftover play time of the replaced save and must not be added to the new one's.
    _playtimeCarry = 0.0;
    _services.serverTime.KeepAtLeast(_gameState->PlayerState.LastSaveTimestamp);
    if (IsPlayingOffline()) {
        // What the new save holds was stamped before offline play goes on with it.
        BeginOfflinePlay(_gameState->PlayerState.LastSaveTimestamp >= UnixTime::EARLIEST_TRUSTED);
    }
    CheckBoostersExpired();
    DropUnknownItemsAndTasks();
    UpdateExperiencePerSecondMultiplier();
    onGameStateReplacing.Raise();
    // Set before SaveGame, so this save reaches the clouds wherever the count to three stands.
    _cloudTurnDue = true;
    SaveGame();
    RaiseStateNotifications();
    onGameStateReplaced.Raise();
    return true;
}

bool GameManager::WriteReplacement(const Brannok::GameState& state, std::string& error) {
    const std::string key = Secure::AntiCheatManager::Hash();
    // Both states are encoded before anything is written, so a compression failure leaves the
    // backups and the store as they were.
    const std::string live = SaveCodec::Encode(*_gameState, key).Base64;
    const std::string text = SaveCodec::Encode(state, key).Base64;
    if (live.empty() || text.empty()) {
        error = "the save could not be compressed";
        return false;
    }
    if (!_backups->Keep(live, _services.serverTime.ServerTime(), error)) {
        error = "the current save could not be backed up first: " + error;
        return false;
    }
    Toolkit::SecurePrefs& store = _services.prefs;
    // Remembers the old entries for the rollback below; HasKey tells a missing entry from an empty
    // one.
    const bool hadText = store.HasKey(SAVE_KEY);
    const std::string previous = store.GetString(SAVE_KEY);
    const bool hadRecords = store.HasKey(LifetimeRecords::KEY);
    const std::string previousRecords = store.GetString(LifetimeRecords::KEY);
    store.SetString(SAVE_KEY, text);
    store.SetInt(REPLACED_KEY, 1);
    // The lifetime records belong to the replaced save; the new one starts its own count.
    store.DeleteKey(LifetimeRecords::KEY);
    if (store.Save()) {
        return true;
    }
    error = store.LastError();
    // The store still holds the new values after a failed Save, and a later successful one would
    // write them, mark included. Each entry therefore goes back to what it was.
    if (hadText) {
        store.SetString(SAVE_KEY, previous);
    } else {
        store.DeleteKey(SAVE_KEY);
    }
    if (hadRecords) {
        store.SetString(LifetimeRecords::KEY, previousRecords);
    }
    store.DeleteKey(REPLACED_KEY);
    return false;
}

void GameManager::ClearReplacedMark() {
    if (_services.prefs.HasKey(REPLACED_KEY)) {
        _services.prefs.DeleteKey(REPLACED_KEY);
        _services.prefs.Save();
    }
}

// Raises the change events directly instead of going through AddMoney or AddExperience, so the
// loaded amounts are not announced as earned.
void GameManager::RaiseStateNotifications() {
    // The cave first: the mining controller then looks up its cave again before anything reads it.
    onCaveChanged.Raise();
    const PlayerState& player = _gameState->PlayerState;
    onMoneyChanged.Raise(player.Money);
    onExperienceChanged.Raise(player.Experience);
    onRebirthPointsChanged.Raise(player.RebirthPoints);
    onGraphicsQualityChanged.Raise(_gameState->GraphicsQuality);
    onKeyChanged.Raise();
    onActiveBoostersChanged.Raise();
    onStorageLevelChanged.Raise();
    onExperiencePerSecondChanged.Raise();
    // Ids are copied first: a subscriber may open a cave state, which grows the list.
    std::vector<std::string> caves;
    for (const CaveState& cave : player.CaveStates) {
        caves.push_back(cave.Id);
    }
    for (const std::string& id : caves) {
        onCaveLevelChanged.Raise(id);
    }
    if (Pickaxe != nullptr) {
        Pickaxe->onSpeedChanged.Raise();
        Pickaxe->onWealthChanged.Raise();
        Pickaxe->onExperienceChanged.Raise();
        Pickaxe->onAutoClickChanged.Raise();
    }
}

} // namespace Brannok
