#pragma once

namespace Brannok {

// What a named pool does when every object it may hold is in use.
enum class PoolReuse {
    Skip,        // hands out nothing; the caller skips the sound, effect or flight
    ReuseOldest, // takes back the object handed out longest ago and hands it out again, restarted
};

} // namespace Brannok
