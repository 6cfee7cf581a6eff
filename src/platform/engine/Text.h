#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/engine/RenderDevice.h"

namespace Engine {

// A label: rich text (see RichText) laid out inside the node's rect, wrapped at spaces when wider than
// the rect (a word longer than a line is split between characters), lines stacked from the top, each
// line placed by the horizontal alignment and the block by the vertical one. Explicit "\n" breaks a line.
// The broken lines are kept until the text, its style, its drawn size or its width changes, so a label
// that only moves is not measured again.
//
// The player's text size (SetSizeScale) draws every text larger, as far as it still fits its rect: the
// largest of a few sizes between the font size and the scaled size at which every line fits the width
// and the lines fit the height. A text that does not fit even at its font size is drawn at that size,
// so a larger text size never spills over anything a text at its own size does not. A text that does not
// fit at its font size (a longer language) is drawn smaller, down to MIN_READABLE_SIZE.
class Text : public Node {
public:
    // The smallest size, in canvas pixels, a text is shrunk to so that it fits its box.
    static constexpr float MIN_READABLE_SIZE = 24;
    // One run of text placed on the canvas by LayoutRuns().
    struct Run {
        std::string text;
        Vec2 topLeft;
        Color color;
    };

    // Creates an empty white text of font size 32, centred.
    explicit Text(std::string name);

    // The text as set, tags included.
    const std::string& GetText() const { return _text; }
    // Sets the text (rich-text tags allowed).
    void SetText(std::string text) { _text = std::move(text); }
    // The characters shown, without tags (what a player reads).
    std::string PlainText() const;
    // Font size in canvas units.
    float FontSize() const { return _fontSize; }
    // Sets the font size.
    void SetFontSize(float size) { _fontSize = size; }
    // True for the bold face.
    bool Bold() const { return _bold; }
    // Chooses the bold face.
    void SetBold(bool bold) { _bold = bold; }
    // Colour of text outside colour tags.
    Color GetColor() const { return _color; }
    // Sets the colour of text outside colour tags.
    void SetColor(Color color) { _color = color; }
    // Horizontal alignment of each line.
    TextAlign Alignment() const { return _align; }
    // Sets the horizontal alignment.
    void SetAlignment(TextAlign align) { _align = align; }
    // Vertical alignment of the block of lines.
    TextVAlign VerticalAlignment() const { return _valign; }
    // Sets the vertical alignment.
    void SetVerticalAlignment(TextVAlign valign) { _valign = valign; }
    // True when long lines wrap inside the rect (default); false keeps each line whole.
    bool Wrap() const { return _wrap; }
    // Turns wrapping on or off.
    void SetWrap(bool wrap) { _wrap = wrap; }
    // True when tags are understood (default); false shows them as typed.
    bool RichTextEnabled() const { return _richText; }
    // Turns tag parsing on or off.
    void SetRichTextEnabled(bool enabled) { _richText = enabled; }

    // The player's text size: how many times its font size every text is drawn at most (1 to 2).
    static float SizeScale() { return _sizeScale; }
    // Sets the player's text size, clamped to 1..2.
    static void SetSizeScale(float scale);

    // The size the text is drawn at on the device: the font size times the world scale, grown by the
    // player's text size as far as the text still fits its rect.
    float DrawnFontSize(RenderDevice& device) const;
    // Places every run of the text in canvas space with the device's measurements (colours before alpha).
    std::vector<Run> LayoutRuns(RenderDevice& device) const;
    // Draws the runs with their colours times the CanvasGroup alpha.
    void Draw(RenderDevice& device) const override;

private:
    // One run of one colour of a broken line, and its measured width.
    struct LineRun {
        std::string text;
        std::optional<Color> color; // none: the text's own colour
        float width = 0;
    };
    // One broken line.
    struct Line {
        std::vector<LineRun> runs;
        float width = 0;
    };
    // The lines for one set of inputs, and those inputs.
    struct LineLayout {
        bool valid = false;
        std::uint64_t device = 0;
        std::string text;
        float fontSize = 0;
        float width = 0;
        bool bold = false;
        bool wrap = false;
        bool richText = false;
        std::vector<Line> lines;
        float lineHeight = 0;
    };

    // The size a text-size step chose, and the inputs it was chosen for.
    struct FittedSize {
        bool valid = false;
        std::uint64_t device = 0;
        std::string text;
        float baseSize = 0;
        float scale = 1;
        Vec2 box;
        bool bold = false;
        bool wrap = false;
        bool richText = false;
        float size = 0;
    };

    // The lines for the drawn font size and the box width, broken again only when an input changed.
    const LineLayout& Lines(RenderDevice& device, float fontSize, float width) const;
    // True when the text broken at the size fits a box of the width and height.
    bool Fits(RenderDevice& device, float fontSize, Vec2 box) const;

    static inline float _sizeScale = 1.0f;
    mutable LineLayout _lines;
    mutable FittedSize _fitted;
    std::string _text;
    float _fontSize = 32;
    bool _bold = false;
    Color _color;
    TextAlign _align = TextAlign::Center;
    TextVAlign _valign = TextVAlign::Middle;
    bool _wrap = true;
    bool _richText = true;
};

} // namespace Engine
