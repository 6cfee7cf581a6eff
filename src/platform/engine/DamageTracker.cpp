#include "platform/engine/DamageTracker.h"

#include <algorithm>
#include <limits>

namespace Engine {
namespace {

// How far ahead the line-up looks for a command's partner before it counts the two as changed.
constexpr std::size_t LOOKAHEAD = 8;
// Boxes closer than this are merged: drawing a few pixels more costs less than another pass.
constexpr int NEAR = 16;
// Marks held before they are merged on the way.
constexpr std::size_t MAX_MARKS = 64;
// Above this share of the canvas, the whole canvas is redrawn in one pass.
constexpr double MOST_OF_THE_CANVAS = 0.6;

PixelBox Grown(const PixelBox& box, int by) {
    return {box.x0 - by, box.y0 - by, box.x1 + by, box.y1 + by};
}

// The pixels the union of two boxes adds to the two.
long Waste(const PixelBox& a, const PixelBox& b) {
    return a.Union(b).Area() - a.Area() - b.Area();
}

} // namespace

void DamageTracker::Begin(std::uint32_t clear, const PixelBox& canvas) {
    if (_finished) {
        _last.swap(_frame);
        _lastClear = _clear;
    } else {
        _known = false; // a frame that was started and never finished: its pixels are anyone's guess
    }
    _frame.clear();
    _clear = clear;
    _canvas = canvas;
    _finished = false;
}

std::vector<PixelBox> DamageTracker::Finish() {
    _changed.clear();
    if (!_known || _clear != _lastClear) {
        _changed.push_back(_canvas);
    } else {
        std::size_t i = 0, j = 0;
        const std::size_t n = _frame.size(), m = _last.size();
        while (i < n && j < m) {
            if (_frame[i] == _last[j]) {
                ++i, ++j;
                continue;
            }
            bool lined = false;
            for (std::size_t d = 1; d <= LOOKAHEAD && !lined; ++d) {
                if (j + d < m && _frame[i] == _last[j + d]) {
                    for (; d > 0; --d, ++j) {
                        Mark(_last[j]); // gone from the frame
                    }
                    lined = true;
                } else if (i + d < n && _frame[i + d] == _last[j]) {
                    for (; d > 0; --d, ++i) {
                        Mark(_frame[i]); // new in the frame
                    }
                    lined = true;
                }
            }
            if (!lined) {
                Mark(_frame[i++]);
                Mark(_last[j++]);
            }
        }
        for (; i < n; ++i) {
            Mark(_frame[i]);
        }
        for (; j < m; ++j) {
            Mark(_last[j]);
        }
        Merge();
        long area = 0;
        for (const PixelBox& box : _changed) {
            area += box.Area();
        }
        if (static_cast<double>(area) > MOST_OF_THE_CANVAS * static_cast<double>(_canvas.Area())) {
            _changed.assign(1, _canvas);
        }
    }
    _known = true;
    _finished = true;
    return _changed;
}

void DamageTracker::Mark(const DrawCommand& command) {
    const PixelBox box = command.bounds.Intersect(_canvas);
    if (box.Empty()) {
        return;
    }
    _changed.push_back(box);
    if (_changed.size() > MAX_MARKS) {
        Merge();
    }
}

void DamageTracker::Merge() {
    // Boxes that overlap or nearly touch become one, until none do.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t a = 0; a < _changed.size() && !merged; ++a) {
            for (std::size_t b = a + 1; b < _changed.size(); ++b) {
                if (!Grown(_changed[a], NEAR).Intersect(_changed[b]).Empty()) {
                    _changed[a] = _changed[a].Union(_changed[b]);
                    _changed.erase(_changed.begin() + static_cast<std::ptrdiff_t>(b));
                    merged = true;
                    break;
                }
            }
        }
    }
    // Then the pair whose union wastes least, until few enough remain.
    while (_changed.size() > MAX_BOXES) {
        std::size_t bestA = 0, bestB = 1;
        long best = std::numeric_limits<long>::max();
        for (std::size_t a = 0; a < _changed.size(); ++a) {
            for (std::size_t b = a + 1; b < _changed.size(); ++b) {
                if (const long waste = Waste(_changed[a], _changed[b]); waste < best) {
                    best = waste, bestA = a, bestB = b;
                }
            }
        }
        _changed[bestA] = _changed[bestA].Union(_changed[bestB]);
        _changed.erase(_changed.begin() + static_cast<std::ptrdiff_t>(bestB));
    }
}

} // namespace Engine
