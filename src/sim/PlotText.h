#pragma once

#include <string>

#include "platform/engine/FontCache.h"
#include "platform/engine/Math.h"

namespace Brannok {

namespace UI {
class PixelCanvas;
}

// Labels on a chart, drawn with the game's font and blended onto a software canvas: anchored by their
// left, centre or right edge and their vertical centre, or turned a quarter to the left (reading upwards)
// around their centre.
class PlotText {
public:
    // How a label sits at its point.
    enum class Align { Left, Centre, Right, Upwards };

    // Draws on the canvas, which must outlive this; throws when no font is found.
    explicit PlotText(UI::PixelCanvas& canvas);

    // Draws one line of text at a point in a pixel size and colour; nothing when the font cannot render it.
    void Draw(const std::string& text, float x, float y, int size, Engine::Color color, Align align,
              bool bold = false);

private:
    UI::PixelCanvas& _canvas;
    Engine::FontCache _fonts;
};

} // namespace Brannok
