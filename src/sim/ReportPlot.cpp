#include "sim/ReportPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/engine/FontCache.h"
#include "sim/SimulationReport.h"
#include "ui/art/PixelCanvas.h"

namespace Brannok {

namespace {

using UI::PixelCanvas;

constexpr float LEFT = 110;
constexpr float RIGHT = ReportPlot::WIDTH - 90;
constexpr float TOP = ReportPlot::PLOT_TOP;
constexpr float BOTTOM = ReportPlot::HEIGHT - 80;

const Engine::Color BACKGROUND{1, 1, 1, 1};
const Engine::Color AXIS{0.2f, 0.2f, 0.22f, 1};
const Engine::Color GRID{0.88f, 0.88f, 0.9f, 1};
const Engine::Color TEXT{0.1f, 0.1f, 0.12f, 1};
constexpr Engine::Color MONEY = ReportPlot::MONEY;
constexpr Engine::Color EXPERIENCE = ReportPlot::EXPERIENCE;
constexpr Engine::Color CAVE = ReportPlot::CAVE_LEVEL;
const Engine::Color REBIRTH{0.75f, 0.3f, 0.75f, 1};

// Where on the canvas game time and values go.
struct Scale {
    double hours = 1;   // right end of the time axis
    double decades = 2; // top of the log axis, in powers of ten
    double caves = 1;   // top of the cave axis

    float X(double minutes) const {
        return LEFT + static_cast<float>(minutes / 60.0 / hours) * (RIGHT - LEFT);
    }
    float LogY(double value) const {
        const double decade = std::log10(std::max(value, 1.0));
        return BOTTOM - static_cast<float>(decade / decades) * (BOTTOM - TOP);
    }
    float CaveY(double cave) const { return BOTTOM - static_cast<float>(cave / caves) * (BOTTOM - TOP); }
};

// "1", "10", ..., "1K", "10K", ..., "1M", ... for a power of ten.
std::string DecadeLabel(int decade) {
    static const char* suffixes[] = {"", "K", "M", "B"};
    const int group = std::min(decade / 3, 3);
    std::string label = "1";
    label.append(static_cast<std::size_t>(decade - 3 * group), '0');
    return label + suffixes[group];
}

// The smallest of the usual steps of hours (a quarter, a half, 1, 2, 3, 6, 12 hours, then days) that
// gives at most `most` steps over the span.
double TickStep(double hours, int most) {
    for (double step : {0.25, 0.5, 1.0, 2.0, 3.0, 6.0, 12.0}) {
        if (hours / step <= most) {
            return step;
        }
    }
    double days = 1;
    while (hours / (24.0 * days) > most) {
        days *= 2;
    }
    return 24.0 * days;
}

// A number without trailing zeros ("1.5", "12").
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

void FillRect(PixelCanvas& canvas, float x0, float y0, float x1, float y1, Engine::Color color) {
    canvas.FillRoundedRect(x0, y0, x1, y1, 0, color, color);
}

void Line(PixelCanvas& canvas, float x0, float y0, float x1, float y1, Engine::Color color, float width) {
    canvas.FillCapsule({x0, y0}, {x1, y1}, width, color);
}

// Text drawn with the game's font; anchored by its left, centre or right edge and its vertical centre,
// or turned a quarter to the left (reading upwards) around its centre.
class Writer {
public:
    enum class Align { Left, Centre, Right, Upwards };

    explicit Writer(PixelCanvas& canvas) : _canvas(canvas) {}

    void Draw(const std::string& text, float x, float y, int size, Engine::Color color, Align align,
              bool bold = false) {
        TTF_Font* font = _fonts.Get(size, bold);
        SDL_Surface* rendered =
            font != nullptr ? TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}) : nullptr;
        if (rendered == nullptr) {
            return;
        }
        SDL_Surface* pixels = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(rendered);
        if (pixels == nullptr) {
            return;
        }
        const int w = pixels->w;
        const int h = pixels->h;
        const bool upwards = align == Align::Upwards;
        const float left = upwards                 ? x - h / 2.0f
                           : align == Align::Left  ? x
                           : align == Align::Right ? x - w
                                                   : x - w / 2.0f;
        const float top = upwards ? y - w / 2.0f : y - h / 2.0f;
        SDL_LockSurface(pixels);
        for (int row = 0; row < h; ++row) {
            const auto* line = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(pixels->pixels) +
                                                               row * pixels->pitch);
            for (int column = 0; column < w; ++column) {
                const float coverage = static_cast<float>(line[column] >> 24) / 255.0f;
                const int px = upwards ? static_cast<int>(left) + row : static_cast<int>(left) + column;
                const int py =
                    upwards ? static_cast<int>(top) + (w - 1 - column) : static_cast<int>(top) + row;
                _canvas.Blend(px, py, color, coverage);
            }
        }
        SDL_UnlockSurface(pixels);
        SDL_FreeSurface(pixels);
    }

private:
    PixelCanvas& _canvas;
    Engine::FontCache _fonts;
};

Scale ScaleOf(const SimulationReport& report) {
    Scale scale;
    int most = 1;
    int highestLevel = 1;
    for (const ReportRow& row : report.Rows()) {
        most = std::max({most, row.money, row.experience});
        highestLevel = std::max(highestLevel, row.level);
    }
    scale.hours = std::max(report.Rows().back().minute / 60.0, 1.0 / 60.0);
    scale.decades = std::max(2.0, std::ceil(std::log10(static_cast<double>(most)) + 0.05));
    scale.caves = highestLevel + 1;
    return scale;
}

void DrawAxes(PixelCanvas& canvas, Writer& text, const Scale& scale) {
    for (int decade = 0; decade <= static_cast<int>(scale.decades); ++decade) {
        const float y = scale.LogY(std::pow(10.0, decade));
        Line(canvas, LEFT, y, RIGHT, y, GRID, 1.0f);
        text.Draw(DecadeLabel(decade), LEFT - 10, y, 16, TEXT, Writer::Align::Right);
    }
    const double hourStep = TickStep(scale.hours, 12);
    for (double hour = 0; hour <= scale.hours + 1e-9; hour += hourStep) {
        const float x = scale.X(hour * 60.0);
        Line(canvas, x, TOP, x, BOTTOM, GRID, 1.0f);
        text.Draw(Number(hour), x, BOTTOM + 18, 16, TEXT, Writer::Align::Centre);
    }
    const int caveStep = scale.caves > 12 ? 2 : 1;
    for (int cave = 0; cave <= static_cast<int>(scale.caves); cave += caveStep) {
        const float y = scale.CaveY(cave);
        Line(canvas, RIGHT, y, RIGHT + 6, y, AXIS, 1.5f);
        text.Draw(std::to_string(cave), RIGHT + 12, y, 16, CAVE, Writer::Align::Left);
    }
    Line(canvas, LEFT, BOTTOM, RIGHT, BOTTOM, AXIS, 2.0f);
    Line(canvas, LEFT, TOP, LEFT, BOTTOM, AXIS, 2.0f);
    Line(canvas, RIGHT, TOP, RIGHT, BOTTOM, AXIS, 2.0f);
    text.Draw("game time (hours)", (LEFT + RIGHT) / 2, BOTTOM + 52, 18, TEXT, Writer::Align::Centre);
    text.Draw("money and experience held (log scale)", 30, (TOP + BOTTOM) / 2, 18, TEXT,
              Writer::Align::Upwards);
    text.Draw("cave level (player level)", ReportPlot::WIDTH - 22, (TOP + BOTTOM) / 2, 18, CAVE,
              Writer::Align::Upwards);
}

void DrawSeries(PixelCanvas& canvas, const SimulationReport& report,
                const std::function<float(const ReportRow&)>& y, const Scale& scale, Engine::Color color,
                bool steps) {
    const auto& rows = report.Rows();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const float x0 = scale.X(rows[i - 1].minute);
        const float x1 = scale.X(rows[i].minute);
        if (steps) {
            Line(canvas, x0, y(rows[i - 1]), x1, y(rows[i - 1]), color, 3.0f);
            Line(canvas, x1, y(rows[i - 1]), x1, y(rows[i]), color, 3.0f);
        } else {
            Line(canvas, x0, y(rows[i - 1]), x1, y(rows[i]), color, 2.0f);
        }
    }
}

void DrawRebirths(PixelCanvas& canvas, const SimulationReport& report, const Scale& scale) {
    for (const Milestone& milestone : report.Milestones()) {
        if (milestone.name.find("rebirth") == std::string::npos) {
            continue;
        }
        const float x = scale.X(milestone.seconds / 60.0);
        for (float y = TOP; y < BOTTOM; y += 12) {
            Line(canvas, x, y, x, std::min(y + 6, BOTTOM), REBIRTH, 1.5f);
        }
    }
}

void DrawLegend(PixelCanvas& canvas, Writer& text, const std::string& strategyName) {
    text.Draw("Balance simulation: " + strategyName + " strategy", (LEFT + RIGHT) / 2, 26, 24, TEXT,
              Writer::Align::Centre, true);
    const struct {
        const char* label;
        Engine::Color color;
    } entries[] = {{"money", MONEY}, {"experience", EXPERIENCE}, {"cave level", CAVE}, {"rebirth", REBIRTH}};
    constexpr float ENTRY_WIDTH = 170;
    float x = (LEFT + RIGHT) / 2 - ENTRY_WIDTH * 2;
    const float y = 60;
    for (const auto& entry : entries) {
        Line(canvas, x, y, x + 36, y, entry.color, 4.0f);
        text.Draw(entry.label, x + 46, y, 17, TEXT, Writer::Align::Left);
        x += ENTRY_WIDTH;
    }
}

bool SavePng(const PixelCanvas& canvas, const std::filesystem::path& file, std::string& error) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 24, SDL_PIXELFORMAT_RGB888);
    if (surface == nullptr) {
        error = std::string("cannot make the plot's picture: ") + SDL_GetError();
        return false;
    }
    SDL_LockSurface(surface);
    for (int y = 0; y < canvas.Height(); ++y) {
        auto* line = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < canvas.Width(); ++x) {
            const Engine::Color c = canvas.At(x, y);
            const auto channel = [](float v) {
                return static_cast<Uint32>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            };
            line[x] = channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
        }
    }
    SDL_UnlockSurface(surface);
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    if (!saved) {
        error = "cannot write the plot " + file.string() + ": " + IMG_GetError();
    }
    return saved;
}

} // namespace

bool ReportPlot::Write(const SimulationReport& report, const std::string& strategyName,
                       const std::filesystem::path& file, std::string& error) {
    if (report.Rows().empty()) {
        error = "the simulation has no rows to plot";
        return false;
    }
    PixelCanvas canvas(WIDTH, HEIGHT);
    FillRect(canvas, 0, 0, WIDTH, HEIGHT, BACKGROUND);
    try {
        Writer text(canvas);
        const Scale scale = ScaleOf(report);
        DrawAxes(canvas, text, scale);
        DrawRebirths(canvas, report, scale);
        DrawSeries(
            canvas, report, [&](const ReportRow& r) { return scale.LogY(r.money); }, scale, MONEY, false);
        DrawSeries(
            canvas, report, [&](const ReportRow& r) { return scale.LogY(r.experience); }, scale, EXPERIENCE,
            false);
        DrawSeries(
            canvas, report, [&](const ReportRow& r) { return scale.CaveY(r.level); }, scale, CAVE, true);
        DrawLegend(canvas, text, strategyName);
    } catch (const std::exception& e) {
        error = std::string("cannot draw the plot: ") + e.what();
        return false;
    }
    return SavePng(canvas, file, error);
}

} // namespace Brannok
