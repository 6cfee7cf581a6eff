#pragma once

#include <functional>
#include <string>

#include "platform/engine/Event.h"

namespace Device {

// The few phone services the game asks the device for: the clipboard, vibration and opening links.
class DeviceServices {
public:
    // Hands a checked web address to the desktop; true when it was handed over.
    using UrlLauncher = std::function<bool(const std::string& url)>;

    // Opens links with the desktop's `xdg-open`.
    DeviceServices();
    // Opens links with the given launcher (tests record instead of opening a browser).
    explicit DeviceServices(UrlLauncher launcher);

    // The clipboard's text: SDL's clipboard while SDL video runs, else this object's own copy.
    std::string ClipboardText() const;
    // Puts text on the clipboard (SDL's while video runs, else this object's own copy).
    void SetClipboardText(const std::string& text);

    // Vibrates for the milliseconds: rumble on the first opened game controller, otherwise raises
    // onCanvasShake so the app shakes the canvas instead. Zero or less does nothing. The game checks its
    // own vibration setting before calling.
    void Vibrate(int milliseconds);

    // Opens an http(s) address in the browser; other addresses are refused with a warning (false).
    bool OpenUrl(const std::string& url);

    // Starts `xdg-open` with the address as its single argument (never through a shell) and does not
    // wait for the browser; true when the program was started.
    static bool LaunchWithXdgOpen(const std::string& url);

    // Raised with the duration in milliseconds when no controller can rumble.
    Engine::Event<int> onCanvasShake;

private:
    UrlLauncher _launcher;
    std::string _clipboard;
};

} // namespace Device
