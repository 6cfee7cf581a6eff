#pragma once

namespace Engine {

// How the window draws: with the graphics card through OpenGL (accelerated), with SDL's software renderer
// into the window's own pixels (software), or whichever suits the machine (auto: software where the only
// OpenGL renderer is itself a software rasteriser, which costs more memory and time than drawing directly).
enum class RendererChoice { Auto, Accelerated, Software };

} // namespace Engine
