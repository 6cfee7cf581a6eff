#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Engine {

// Finds out which OpenGL renderer a window would get, without loading OpenGL into this process: a short
// child process opens a hidden OpenGL window and reports the renderer's name. Loading a software
// rasteriser (and LLVM with it) would otherwise stay in memory for the whole run.
class OpenGlProbe {
public:
    // The GL_RENDERER name a window would get, or none when no OpenGL context can be made (or the child
    // does not answer within a few seconds).
    static std::optional<std::string> RendererName();
    // True for Mesa's software rasterisers (llvmpipe, softpipe, swrast).
    static bool IsSoftwareRasteriser(std::string_view rendererName);
    // True when the machine has a graphics device OpenGL could draw with: a kernel DRM node (every Mesa
    // hardware driver draws through one) or NVIDIA's own driver. Without one, any OpenGL is a software
    // rasteriser and the probe need not run.
    static bool HasGraphicsDevice(const std::string& devices = "/dev");
};

} // namespace Engine
