#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Brannok::Testing {

// While it lives, this process (and every process it starts) may not make a file longer than the bytes
// given, as `ulimit -f` does. With ignoreSignal a write past it fails with EFBIG instead of raising
// SIGXFSZ: a disk that fills up, on any machine and for root too. Without, the signal keeps its default
// (ending the process), as in a shell.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes, bool ignoreSignal = true) {
        getrlimit(RLIMIT_FSIZE, &_previous);
        _previousHandler = std::signal(SIGXFSZ, ignoreSignal ? SIG_IGN : SIG_DFL);
        rlimit limit = _previous;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_previous);
        std::signal(SIGXFSZ, _previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit _previous{};
    void (*_previousHandler)(int) = nullptr;
};

} // namespace Brannok::Testing
