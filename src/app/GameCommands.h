#pragma once

#include <string>

namespace Brannok {

class GameManager;
class ScriptDriver;

// The script driver's commands that read and save the live game state:
//   dump-state [plain] prints the saved JSON text of the state on one line; with "plain" the values as the
//                      game sees them, without the masking words (two runs that play alike print it alike)
//   state FIELD.PATH   prints one field as the game sees it (a number, a text, or the JSON of a record
//                      or list), e.g. "state PlayerState.Money", "state PlayerState.CaveStates.0.Id"
//   expect-state FIELD.PATH OP VALUE
//                      fails unless the field compares so (OP: == != < <= > >=; numbers compare as
//                      numbers, anything else as text with == and != only)
//   save               calls GameManager::SaveGame
class GameCommands {
public:
    // Adds the commands to the driver; the manager must outlive it.
    static void Register(ScriptDriver& driver, GameManager& manager);
    // The value at a dotted path of the state's plain view, as "state" prints it; throws
    // ScriptDriver::Failure naming the first unknown segment.
    static std::string ReadField(const GameManager& manager, const std::string& path);
    // True when "actual OP expected" holds; throws ScriptDriver::Failure for an unknown operator or an
    // ordering of texts.
    static bool Compare(const std::string& actual, const std::string& op, const std::string& expected);
};

} // namespace Brannok
