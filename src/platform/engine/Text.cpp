/*
 * Turns a label's string into placed, coloured runs and draws them. Spans are cut into pieces, a
 * breaker packs the pieces into lines no wider than the box, and neighbouring pieces of one colour
 * are joined into runs. Choosing the font size repeats that breaking at several candidate sizes
 * until the lines fit the box. Two mutable caches carry the work between const calls: one holds
 * the broken lines for a single set of inputs, the other the chosen size, so drawing an unchanged
 * label again needs no measuring.
 */
#include "platform/engine/Text.h"

#include <algorithm>
#include <optional>

#include "platform/engine/RichText.h"

namespace Engine {
namespace {

// A word, a run of spaces or a line break, in one colour.
struct Piece {
    std::string text;
    std::optional<Color> color;
    bool space = false;
    bool lineBreak = false;
};

struct BrokenLine {
    std::vector<Piece> pieces;
    // Sum of the placed pieces' widths. Spaces at the end of a line are never placed, so they do
    // not push centred or right-aligned text aside.
    float width = 0;
};

// "a  b\nc" in one span gives "a", "  ", "b", a break and "c". A piece never crosses from one span
// into the next, so it has a single colour.
std::vector<Piece> SplitPieces(const std::vector<RichText::Span>& spans) {
    std::vector<Piece> pieces;
    for (const RichText::Span& span : spans) {
        std::size_t i = 0;
        while (i < span.text.size()) {
            const char c = span.text[i];
            if (c == '\n') {
                pieces.push_back({"", span.color, false, true});
                ++i;
                continue;
            }
            const bool space = c == ' ';
            std::size_t j = i;
            // The character at i satisfies this test itself, so j moves at least one byte and the
            // outer loop cannot stall. Anything but ' ' and '\n', a tab included, counts as part
            // of a word.
            while (j < span.text.size() && span.text[j] != '\n' && (span.text[j] == ' ') == space) {
                ++j;
            }
            pieces.push_back({span.text.substr(i, j - i), span.color, space, false});
            i = j;
        }
    }
    return pieces;
}

// Length in bytes of the UTF-8 code point starting at text[i].
std::size_t CodePointLength(const std::string& text, std::size_t i) {
    std::size_t j = i + 1;
    // Continuation bytes have the form 10xxxxxx. For "é" (C3 A9) the loop steps over A9 and the
    // length is 2; the result is at least 1 even for malformed bytes.
    while (j < text.size() && (static_cast<unsigned char>(text[j]) & 0xC0) == 0x80) {
        ++j;
    }
    return j - i;
}

class LineBreaker {
public:
    LineBreaker(RenderDevice& device, float fontSize, bool bold, float maxWidth, bool wrap)
        : _device(device), _fontSize(fontSize), _bold(bold), _maxWidth(maxWidth), _wrap(wrap) {
        // There is always an open last line, so _lines.back() is valid, and an empty text still
        // yields one line.
        _lines.emplace_back();
    }

    void Add(const Piece& piece) {
        if (piece.lineBreak) {
            NewLine();
        } else if (piece.space) {
            // Spaces wait here until a word follows on the same line; a line break or the end of
            // the text drops them.
            _pendingSpaces.push_back(piece);
        } else {
            AddWord(piece);
        }
    }

    // Moves the lines out, so the breaker is finished after this call.
    std::vector<BrokenLine> Finish() { return std::move(_lines); }

private:
    float Width(const std::string& text) const { return _device.MeasureText(text, _fontSize, _bold).x; }

    void NewLine() {
        _pendingSpaces.clear();
        _lines.emplace_back();
    }

    void AddWord(const Piece& word) {
        float spaces = 0;
        for (const Piece& s : _pendingSpaces) {
            spaces += Width(s.text);
        }
        const float width = Width(word.text);
        BrokenLine& line = _lines.back();
        // With a limit of 100, a line of 60, a space of 5 and a word of 40 make 105, so the word
        // wraps. The first word of a line is accepted here whatever its width.
        const bool fits = line.pieces.empty() || line.width + spaces + width <= _maxWidth;
        if (_wrap && !fits) {
            // This can reallocate _lines and leave the reference `line` dangling, which is why the
            // code below asks for _lines.back() again.
            NewLine();
            spaces = 0;
        }
        if (_wrap && width > _maxWidth && _lines.back().pieces.empty()) {
            AddSplitWord(word);
            return;
        }
        Place(word, spaces, width);
    }

    // Places pending spaces (unless the line is empty) and then the word.
    void Place(const Piece& word, float spaces, float width) {
        BrokenLine& line = _lines.back();
        if (!line.pieces.empty()) {
            line.pieces.insert(line.pieces.end(), _pendingSpaces.begin(), _pendingSpaces.end());
            line.width += spaces;
        }
        _pendingSpaces.clear();
        line.pieces.push_back(word);
        line.width += width;
    }

    // A word wider than a whole line is cut between characters.
    void AddSplitWord(const Piece& word) {
        std::string part;
        for (std::size_t i = 0; i < word.text.size();) {
            const std::size_t n = CodePointLength(word.text, i);
            const std::string next = part + word.text.substr(i, n);
            // The check for an empty part gives each line at least one character, even when that
            // character alone exceeds the limit. With characters 30 wide and a limit of 100, three
            // go on a line, since a fourth would make 120.
            if (!part.empty() && Width(next) > _maxWidth) {
                Place({part, word.color}, 0, Width(part));
                NewLine();
                part = word.text.substr(i, n);
            } else {
                part = next;
            }
            i += n;
        }
        // The remainder stays on the open line, so following words can continue after it.
        if (!part.empty()) {
            Place({part, word.color}, 0, Width(part));
        }
    }

    RenderDevice& _device;
    float _fontSize;
    bool _bold;
    float _maxWidth;
    bool _wrap;
    std::vector<BrokenLine> _lines;
    std::vector<Piece> _pendingSpaces;
};

} // namespace

Text::Text(std::string name) : Node(std::move(name)) {}

std::string Text::PlainText() const {
    return _richText ? RichText::Strip(_text) : _text;
}

// The returned reference points into the single cache entry, so a later call with other inputs
// overwrites what it refers to. Colour and alignment are not part of the key because LayoutRuns
// applies them afterwards; any new input that affects breaking must join the comparison.
const Text::LineLayout& Text::Lines(RenderDevice& device, float fontSize, float width) const {
    LineLayout& cache = _lines;
    if (cache.valid && cache.device == device.Id() && cache.fontSize == fontSize && cache.width == width &&
        cache.bold == _bold && cache.wrap == _wrap && cache.richText == _richText && cache.text == _text) {
        return cache;
    }
    // Values are matched to fields by position, so this list must follow the field order of
    // LineLayout.
    cache = LineLayout{true, device.Id(), _text, fontSize, width, _bold, _wrap, _richText, {}, 0};
    const std::vector<RichText::Span> spans =
        _richText ? RichText::Parse(_text) : std::vector<RichText::Span>{{_text, std::nullopt}};
    LineBreaker breaker(device, fontSize, _bold, width, _wrap);
    for (const Piece& piece : SplitPieces(spans)) {
        breaker.Add(piece);
    }
    for (const BrokenLine& broken : breaker.Finish()) {
        Line& line = cache.lines.emplace_back();
        line.width = broken.width;
        // Neighbouring pieces of one colour are drawn as one run.
        std::size_t i = 0;
        while (i < broken.pieces.size()) {
            LineRun& run = line.runs.emplace_back();
            run.color = broken.pieces[i].color;
            for (; i < broken.pieces.size() && broken.pieces[i].color == run.color; ++i) {
                run.text += broken.pieces[i].text;
            }
            // Measured on the joined string, as that is what gets drawn; LayoutRuns advances x by
            // this width.
            run.width = device.MeasureText(run.text, fontSize, _bold).x;
        }
    }
    cache.lineHeight = device.MeasureText("Ag", fontSize, _bold).y;
    return cache;
}

void Text::SetSizeScale(float scale) {
    _sizeScale = std::clamp(scale, 1.0f, 2.0f);
}

bool Text::Fits(RenderDevice& device, float fontSize, Vec2 box) const {
    // Half a unit of slack: a text that exactly fills its box is not refused for a rounding error.
    constexpr float slack = 0.5f;
    const LineLayout& layout = Lines(device, fontSize, box.x);
    // Three lines of 40 need 120, which still passes in a box 119.6 high because the limit is
    // 120.1.
    if (layout.lineHeight * static_cast<float>(layout.lines.size()) > box.y + slack) {
        return false;
    }
    // Wrapping does not make this redundant: with wrapping off, or with a single character wider
    // than the box, a line can still be too wide.
    return std::all_of(layout.lines.begin(), layout.lines.end(),
                       [&](const Line& line) { return line.width <= box.x + slack; });
}

float Text::DrawnFontSize(RenderDevice& device) const {
    // Sizes tried from the largest down, as parts of the way from the font size to the scaled one.
    constexpr int steps = 4;
    // A text too long for its box (a longer language, a large number) is drawn smaller, in these steps,
    // down to this share of its size and never below the smallest readable size.
    constexpr int shrinkSteps = 5;
    constexpr float smallestShare = 0.7f;
    const float base = _fontSize * WorldScale().y;
    const Rect rect = WorldRect();
    const Vec2 box{rect.width, rect.height};
    if (_text.empty() || box.x <= 0 || box.y <= 0) {
        return base;
    }
    FittedSize& fitted = _fitted;
    if (fitted.valid && fitted.device == device.Id() && fitted.baseSize == base &&
        fitted.scale == _sizeScale && fitted.box == box && fitted.bold == _bold && fitted.wrap == _wrap &&
        fitted.richText == _richText && fitted.text == _text) {
        return fitted.size;
    }
    // Stored with the base size as its result, so the path that returns base below is cached too.
    fitted = FittedSize{true, device.Id(), _text, base, _sizeScale, box, _bold, _wrap, _richText, base};
    for (int step = steps; step > 0 && _sizeScale > 1.0f; --step) {
        // With base 32 and scale 1.5 the sizes tried are 48, 44, 40 and 36.
        const float size = base * (1.0f + (_sizeScale - 1.0f) * static_cast<float>(step) / steps);
        if (Fits(device, size, box)) {
            fitted.size = size;
            return size;
        }
    }
    if (Fits(device, base, box)) {
        return base;
    }
    // For font size 40 at world scale 1 this is 28, tried as 37.6, 35.2, 32.8, 30.4 and 28. For
    // font size 20 the floor of 24 exceeds the base, so the loop is skipped and the text keeps its
    // size.
    const float smallest = std::max(base * smallestShare, MIN_READABLE_SIZE * WorldScale().y);
    for (int step = 1; step <= shrinkSteps && smallest < base; ++step) {
        // Written before the test, so if no step fits, the smallest size remains as the result.
        fitted.size = base - (base - smallest) * static_cast<float>(step) / shrinkSteps;
        if (Fits(device, fitted.size, box)) {
            break;
        }
    }
    return fitted.size;
}

std::vector<Text::Run> Text::LayoutRuns(RenderDevice& device) const {
    const Rect rect = WorldRect();
    // DrawnFontSize runs first and may refill the line cache while trying sizes; Lines then
    // returns the layout for the chosen size.
    const LineLayout& layout = Lines(device, DrawnFontSize(device), rect.width);
    const float lineHeight = layout.lineHeight;
    const float block = lineHeight * static_cast<float>(layout.lines.size());
    float top = rect.y + rect.height;
    if (_valign == TextVAlign::Middle) {
        // y grows upwards here. With rect.y 100, height 100 and a block of 60, top is 180 and the
        // block ends at 120, leaving 20 on both sides.
        top = rect.y + (rect.height + block) * 0.5f;
    } else if (_valign == TextVAlign::Bottom) {
        top = rect.y + block;
    }
    std::vector<Run> runs;
    for (const Line& line : layout.lines) {
        float x = rect.x;
        if (_align == TextAlign::Center) {
            x = rect.x + (rect.width - line.width) * 0.5f;
        } else if (_align == TextAlign::Right) {
            x = rect.x + rect.width - line.width;
        }
        for (const LineRun& run : line.runs) {
            // A tag's colour keeps the text's own alpha, so fading the text fades its coloured parts too.
            Color drawn = run.color.value_or(_color);
            if (run.color) {
                drawn.a *= _color.a;
            }
            runs.push_back({run.text, {x, top}, drawn});
            x += run.width;
        }
        // Lines without runs also move down by the full height, which keeps blank lines visible.
        top -= lineHeight;
    }
    return runs;
}

void Text::Draw(RenderDevice& device) const {
    const float alpha = EffectiveAlpha();
    if (_text.empty() || alpha <= 0) {
        return;
    }
    const float size = DrawnFontSize(device);
    for (Run& run : LayoutRuns(device)) {
        run.color.a *= alpha;
        if (run.color.a > 0 && !run.text.empty()) {
            device.DrawText(run.text, run.topLeft, size, _bold, run.color);
        }
    }
}

} // namespace Engine
