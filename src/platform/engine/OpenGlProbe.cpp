/*
 * Learns the renderer name by forking: the child creates a hidden OpenGL window and writes the
 * name into a pipe, while the parent waits a limited time, reads it and reaps the child. An empty
 * answer, whatever its cause, becomes nullopt. The other two checks need no child: one looks for
 * device files under a directory, the other searches a renderer name for known software
 * rasterisers.
 */
#include "platform/engine/OpenGlProbe.h"

#include <algorithm>
#include <cctype>
#include <csignal>
#include <filesystem>

#include <SDL.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace Engine {
namespace {

constexpr int ANSWER_MILLISECONDS = 5000;
constexpr std::size_t MAX_NAME = 256;
constexpr unsigned GL_RENDERER_ENUM = 0x1F01;

// Runs in the child: writes the renderer name to the pipe and ends the process.
[[noreturn]] void ReportRenderer(int out) {
    // Stays empty when any step fails, which then shows as a pipe closed without data and exit
    // code 1.
    std::string name;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        SDL_GLContext context = window != nullptr ? SDL_GL_CreateContext(window) : nullptr;
        using GetString = const unsigned char* (*)(unsigned);
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        if (context != nullptr && getString != nullptr) {
            if (const unsigned char* text = getString(GL_RENDERER_ENUM)) {
                name = reinterpret_cast<const char*>(text);
            }
        }
    }
    if (!name.empty()) {
        [[maybe_unused]] const ssize_t written = write(out, name.data(), std::min(name.size(), MAX_NAME));
    }
    // _exit skips the exit handlers and stdio buffers copied from the parent, which would
    // otherwise run or be flushed twice.
    _exit(name.empty() ? 1 : 0);
}

} // namespace

std::optional<std::string> OpenGlProbe::RendererName() {
    int ends[2];
    if (pipe(ends) != 0) {
        return std::nullopt;
    }
    const pid_t child = fork();
    if (child < 0) {
        close(ends[0]);
        close(ends[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(ends[0]);
        ReportRenderer(ends[1]);
    }
    // The parent must drop its own write end, or read would never see end of file after the child
    // exits.
    close(ends[1]);
    std::string name;
    pollfd wait{ends[0], POLLIN, 0};
    // A child that exits without writing also wakes poll, since the closed pipe reports a hang-up;
    // read then returns 0 and the name stays empty.
    if (poll(&wait, 1, ANSWER_MILLISECONDS) > 0) {
        char buffer[MAX_NAME];
        for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0 && name.size() < MAX_NAME;) {
            name.append(buffer, static_cast<std::size_t>(n));
        }
    } else {
        kill(child, SIGKILL);
    }
    close(ends[0]);
    int status = 0;
    // Reaps the child on both paths, so no zombie is left behind.
    waitpid(child, &status, 0);
    if (name.empty()) {
        return std::nullopt;
    }
    return name;
}

bool OpenGlProbe::HasGraphicsDevice(const std::string& devices) {
    std::error_code ec;
    const std::filesystem::path root(devices);
    if (std::filesystem::exists(root / "nvidiactl", ec)) {
        return true;
    }
    // A missing dri directory sets ec instead of throwing, so the loop is skipped and the answer
    // is false.
    for (std::filesystem::directory_iterator it(root / "dri", ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("card") || name.starts_with("renderD")) {
            return true;
        }
    }
    return false;
}

bool OpenGlProbe::IsSoftwareRasteriser(std::string_view rendererName) {
    std::string lower(rendererName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // A substring match is enough because the name may carry more text, as in "llvmpipe (LLVM
    // ...)".
    for (const char* rasteriser : {"llvmpipe", "softpipe", "swrast"}) {
        if (lower.find(rasteriser) != std::string::npos) {
            return true;
        }
    }
    return false;
}

} // namespace Engine
