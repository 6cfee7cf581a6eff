// Draws the game's icon with its own art at the sizes asked for, into a hicolor icon theme folder:
//   brannok_icons NAME FOLDER SIZE...   writes FOLDER/SIZExSIZE/apps/NAME.png for each size
// The build runs it, so the icons an installation ships are the same picture as the window's icon.
#include <charconv>
#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "platform/engine/SpriteImage.h"
#include "ui/art/UIArt.h"

namespace {

constexpr int LARGEST = 1024;

bool ParseSize(const std::string& text, int& size) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    return ec == std::errc() && end == text.data() + text.size() && size > 0 && size <= LARGEST;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: brannok_icons NAME FOLDER SIZE...\n";
        return 2;
    }
    const std::string name = argv[1];
    const std::filesystem::path folder = argv[2];
    for (int i = 3; i < argc; ++i) {
        int size = 0;
        if (!ParseSize(argv[i], size)) {
            std::cerr << "brannok_icons: a size is a whole number of pixels from 1 to " << LARGEST
                      << ", not \"" << argv[i] << "\"\n";
            return 2;
        }
        const std::string square = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path apps = folder / square / "apps";
        std::error_code ec;
        std::filesystem::create_directories(apps, ec);
        if (ec || !Engine::SpriteImage::SavePng(*Brannok::UI::UIArt::AppIcon(size), apps / (name + ".png"))) {
            std::cerr << "brannok_icons: cannot write the " << square << " icon in " << apps.string() << "\n";
            return 1;
        }
    }
    return 0;
}
