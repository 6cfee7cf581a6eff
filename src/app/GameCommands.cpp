/*
 * Gives driver scripts a view of the live game state and a way to test and save it. A field is
 * read by turning the state into plain JSON, walking a dotted path through it and printing the
 * value found as text. Comparisons work on that text, as numbers where both sides allow it.
 * Failures are thrown as ScriptDriver::Failure.
 */
#include "app/GameCommands.h"

#include <charconv>
#include <optional>

#include "app/ScriptDriver.h"
#include "core/GameManager.h"
#include "core/SaveCodec.h"

namespace Brannok {

namespace {

const GameManager& RequireState(const GameManager& manager) {
    if (!manager.HasGameState()) {
        throw ScriptDriver::Failure("the game has not loaded its state yet");
    }
    return manager;
}

// Goes one level down: by key in an object, by index in an array. The result refers into the given
// node, so the tree must stay alive. The full path serves only the error message.
const Json& Step(const Json& node, const std::string& segment, const std::string& path) {
    if (node.is_object()) {
        const auto it = node.find(segment);
        if (it != node.end()) {
            return *it;
        }
    } else if (node.is_array()) {
        std::size_t index = 0;
        const auto [ptr, error] = std::from_chars(segment.data(), segment.data() + segment.size(), index);
        // The whole segment must be a number within bounds, so "2x", "-1" and an index equal to
        // the size all fail.
        if (error == std::errc() && ptr == segment.data() + segment.size() && index < node.size()) {
            return node[index];
        }
    }
    throw ScriptDriver::Failure("no field \"" + segment + "\" in " + path);
}

std::string Print(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number_float()) {
        // Saved floats are single precision; print them the way the game holds them.
        char buffer[32];
        // The cast drops digits that widening added: 0.1 held as a float becomes
        // 0.10000000149011612 as a double, but prints as 0.1 again.
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value.get<double>()));
        return std::string(buffer, result.ptr);
    }
    return value.dump();
}

std::optional<double> Number(const std::string& text) {
    double value = 0;
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || ptr != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

// Two numbers compare by value, so "1.0" equals "1". Otherwise only equality and inequality work,
// on the exact text; ordering text or using an unknown operator throws.
bool GameCommands::Compare(const std::string& actual, const std::string& op, const std::string& expected) {
    const std::optional<double> a = Number(actual);
    const std::optional<double> b = Number(expected);
    if (a && b) {
        if (op == "==")
            return *a == *b;
        if (op == "!=")
            return *a != *b;
        if (op == "<")
            return *a < *b;
        if (op == "<=")
            return *a <= *b;
        if (op == ">")
            return *a > *b;
        if (op == ">=")
            return *a >= *b;
    } else if (op == "==" || op == "!=") {
        // For "a" != "b" both brackets are false, so they agree and the result is true.
        return (actual == expected) == (op == "==");
    }
    throw ScriptDriver::Failure("cannot compare \"" + actual + "\" " + op + " \"" + expected + "\"");
}

std::string GameCommands::ReadField(const GameManager& manager, const std::string& path) {
    // The path walk points into this local tree, so the value has to be printed before returning.
    const Json view = RequireState(manager).GameState().ToJson(JsonForm::Plain);
    const Json* node = &view;
    std::size_t start = 0;
    // For "a.b" the start goes 0, 2, 4 and stops past the size of 3. Allowing start to equal the
    // size means "a." still looks up an empty last segment instead of ignoring the dot.
    while (start <= path.size()) {
        const std::size_t dot = std::min(path.find('.', start), path.size());
        node = &Step(*node, path.substr(start, dot - start), path);
        start = dot + 1;
    }
    return Print(*node);
}

// The handlers keep a reference to the manager, so it must outlive the driver's use of them.
void GameCommands::Register(ScriptDriver& driver, GameManager& manager) {
    driver.RegisterCommand("dump-state", [&manager](const ScriptDriver::Command& command) {
        const Brannok::GameState& state = RequireState(manager).GameState();
        if (command.args.empty()) {
            return SaveCodec::ToText(state);
        }
        if (command.args[0] != "plain") {
            throw ScriptDriver::Failure("usage: dump-state [plain]");
        }
        return state.ToJson(JsonForm::Plain).dump();
    });
    driver.RegisterCommand("state", [&manager](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 1, "state FIELD.PATH");
        return ReadField(manager, command.args[0]);
    });
    driver.RegisterCommand("expect-state", [&manager](const ScriptDriver::Command& command) {
        ScriptDriver::Need(command, 3, "expect-state FIELD.PATH OP VALUE");
        const std::string actual = ReadField(manager, command.args[0]);
        const std::string expected = command.RestAfter(2);
        if (!Compare(actual, command.args[1], expected)) {
            throw ScriptDriver::Failure(command.args[0] + " is " + actual + ", expected " + command.args[1] +
                                        " " + expected);
        }
        return actual;
    });
    driver.RegisterCommand("save", [&manager](const ScriptDriver::Command&) {
        // Called only for its check, so that saving without a loaded state fails the command.
        RequireState(manager);
        manager.SaveGame();
        return std::string();
    });
}

} // namespace Brannok
