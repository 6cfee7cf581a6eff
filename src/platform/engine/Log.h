#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Severity of a log line.
enum class LogLevel { Info, Warning, Error };

// One captured log line.
struct LogLine {
    LogLevel level;
    std::string text;
};

// Process-wide log: lines go to stderr (unless silenced) and to any capture, so tests can read them.
class Log {
public:
    // Writes an informational line.
    static void Info(std::string_view text);
    // Writes a warning line.
    static void Warning(std::string_view text);
    // Writes an error line.
    static void Error(std::string_view text);
    // Writes a line of the given level.
    static void Write(LogLevel level, std::string_view text);
    // Turns echoing to stderr on or off (captures still receive every line).
    static void SetEcho(bool echo);
};

// Collects every log line written while it lives, from the given level up (so a long run can keep only
// its errors); used by tests to check messages word for word.
class LogCapture {
public:
    explicit LogCapture(LogLevel lowest = LogLevel::Info);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Every line captured so far.
    const std::vector<LogLine>& Lines() const { return _lines; }
    // True when some captured line equals the text exactly.
    bool Contains(std::string_view text) const;
    // True when some captured line contains the fragment.
    bool ContainsFragment(std::string_view fragment) const;
    // Number of lines equal to the text.
    int Count(std::string_view text) const;
    // Forgets the lines captured so far.
    void Clear() { _lines.clear(); }

private:
    friend class Log;
    LogLevel _lowest;
    std::vector<LogLine> _lines;
};

} // namespace Engine
