#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/DrawCommand.h"
#include "platform/engine/SoftwareCanvas.h"

namespace Engine {

// Works out which parts of the canvas a frame changes, from its draw commands and the last frame's: a frame
// drawn on top of the last one only needs those parts drawn again. The two lists are lined up in drawing
// order; a command with no equal partner (new, gone, moved or changed) marks the pixels it covers in
// either frame. Pixels outside the marks are covered by the same commands in the same order in both
// frames, so they keep their colour. The marks are merged into a few boxes; when they cover most of the
// canvas, the whole canvas is one box.
class DamageTracker {
public:
    // Most boxes a frame is redrawn in.
    static constexpr std::size_t MAX_BOXES = 8;

    // Starts collecting a frame cleared to the colour (0x00RRGGBB), on a canvas of the size.
    void Begin(std::uint32_t clear, const PixelBox& canvas);
    // Adds the frame's next command.
    void Add(const DrawCommand& command) { _frame.push_back(command); }
    // The frame's commands so far, in drawing order.
    const std::vector<DrawCommand>& Commands() const { return _frame; }
    // The boxes the frame changes since the last finished one (the whole canvas for a first frame, a new
    // clear colour or after Forget), and keeps the frame to compare the next one with.
    std::vector<PixelBox> Finish();
    // Makes the next frame redraw the whole canvas (the pixels can no longer be trusted).
    void Forget() { _known = false; }

private:
    // Marks a command's pixels as changed.
    void Mark(const DrawCommand& command);
    // Merges overlapping and nearby boxes, then the closest pairs until at most MAX_BOXES remain.
    void Merge();

    std::vector<DrawCommand> _frame;
    std::vector<DrawCommand> _last;
    std::vector<PixelBox> _changed;
    PixelBox _canvas;
    std::uint32_t _clear = 0;
    std::uint32_t _lastClear = 0;
    bool _known = false;    // the canvas holds the last finished frame
    bool _finished = false; // the frame being collected was finished
};

} // namespace Engine
