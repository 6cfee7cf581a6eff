/*
 * Sends each log line, under one process-wide mutex, to stderr and to the registered captures. The
 * level shortcuts all go through Write, which walks a shared list that captures join on
 * construction and leave on destruction.
 */
#include "platform/engine/Log.h"

#include <algorithm>
#include <iostream>
#include <mutex>

namespace Engine {
namespace {

// Built on first call, so logging works even from another file's static initializer.
std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<LogCapture*>& Captures() {
    static std::vector<LogCapture*> captures;
    return captures;
}

bool& Echo() {
    static bool echo = true;
    return echo;
}

const char* Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Error:
        return "error: ";
    default:
        return "";
    }
}

} // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(LogMutex());
    if (Echo()) {
        std::cerr << Prefix(level) << text << '\n';
    }
    // The prefix is not stored: stderr shows "warning: x" where a capture holds "x".
    for (LogCapture* capture : Captures()) {
        // Relies on the declared order of LogLevel: a capture from Warning up skips Info.
        if (level >= capture->_lowest) {
            capture->_lines.push_back({level, std::string(text)});
        }
    }
}

void Log::SetEcho(bool echo) {
    std::lock_guard lock(LogMutex());
    Echo() = echo;
}

LogCapture::LogCapture(LogLevel lowest) : _lowest(lowest) {
    std::lock_guard lock(LogMutex());
    Captures().push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    // Leaving under the lock keeps Write from reaching a destroyed capture.
    std::erase(Captures(), this);
}

bool LogCapture::Contains(std::string_view text) const {
    return Count(text) > 0;
}

bool LogCapture::ContainsFragment(std::string_view fragment) const {
    return std::any_of(_lines.begin(), _lines.end(),
                       [&](const LogLine& line) { return line.text.find(fragment) != std::string::npos; });
}

// Compares whole texts: "disk" does not count "disk full", which ContainsFragment would find.
int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(_lines.begin(), _lines.end(), [&](const LogLine& line) { return line.text == text; }));
}

} // namespace Engine
