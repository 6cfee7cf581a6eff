#include "app/ProcessSafety.h"

#include <csignal>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace Brannok {

void ProcessSafety::Apply() {
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
#if !defined(__SANITIZE_ADDRESS__)
    // Also no dump through a core pipe, which ignores the limit. Leak checking needs the process to stay
    // dumpable (it attaches to its own threads), so sanitizer builds keep the zero limit only.
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
#endif
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace Brannok
