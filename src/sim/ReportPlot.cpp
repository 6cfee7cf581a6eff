/*
 * Paints a chart of a simulation report on a software canvas and saves it as a PNG. Write turns an
 * empty report away, builds one PlotScale from the report and the plot edges, and hands it to the
 * drawing helpers, so the axes, rebirth marks and curves share one mapping from data to pixels.
 * Painting order is stacking order: the grid goes down first, then the rebirth marks, the curves
 * and the legend. Exceptions while drawing and failures while saving both come back as false with
 * a text in error.
 */
#include "sim/ReportPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <functional>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "sim/PlotScale.h"
#include "sim/PlotText.h"
#include "sim/SimulationReport.h"
#include "ui/art/PixelCanvas.h"

namespace Brannok {

namespace {

using UI::PixelCanvas;

// Plot edges in canvas pixels, with y growing downwards: x runs from 110 to 1110 and y from 86 to
// 620. The margins around them hold the tick labels and axis titles.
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

// "1", "10", ..., "1K", "10K", ..., "1M", ... for a power of ten.
std::string DecadeLabel(int decade) {
    static const char* suffixes[] = {"", "K", "M", "B"};
    // Decade 4 is in group 1 and gets 4 - 3 = 1 zero, which gives "10K". The group stops at 3, the
    // last suffix, so decade 12 reads "1000B" instead of running past the array.
    const int group = std::min(decade / 3, 3);
    std::string label = "1";
    label.append(static_cast<std::size_t>(decade - 3 * group), '0');
    return label + suffixes[group];
}

// The smallest of the usual steps of hours (a quarter, a half, 1, 2, 3, 6, 12 hours, then days) that
// gives at most `most` steps over the span.
double TickStep(double hours, int most) {
    // Steps are tried from fine to coarse and the first that fits wins: 30 hours with at most 12
    // steps rejects 2 (15 steps) and takes 3 (10 steps). A span of 0 takes 0.25, so the result is
    // above zero and a loop adding it moves on.
    for (double step : {0.25, 0.5, 1.0, 2.0, 3.0, 6.0, 12.0}) {
        if (hours / step <= most) {
            return step;
        }
    }
    double days = 1;
    // Whole days double until they fit: 1000 hours gives 41.7, 20.8 and then 10.4 steps, so the
    // result is 4 days, or 96 hours.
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

// Draws the grid and tick labels first and the three axis lines last, so the axes cover the ends
// of the grid lines.
void DrawAxes(PixelCanvas& canvas, PlotText& text, const PlotScale& scale) {
    for (int decade = 0; decade <= static_cast<int>(scale.decades); ++decade) {
        const float y = scale.LogY(std::pow(10.0, decade));
        Line(canvas, LEFT, y, RIGHT, y, GRID, 1.0f);
        text.Draw(DecadeLabel(decade), LEFT - 10, y, 16, TEXT, PlotText::Align::Right);
    }
    const double hourStep = TickStep(scale.hours, 12);
    // The small tolerance keeps the last tick when the span falls a rounding error short of a
    // whole step.
    for (double hour = 0; hour <= scale.hours + 1e-9; hour += hourStep) {
        // The scale's X takes minutes, as the report rows do, while the ticks count hours.
        const float x = scale.X(hour * 60.0);
        Line(canvas, x, TOP, x, BOTTOM, GRID, 1.0f);
        text.Draw(Number(hour), x, BOTTOM + 18, 16, TEXT, PlotText::Align::Centre);
    }
    // Above 12 caves every second one is labelled to keep the numbers apart: 15 caves give 0, 2,
    // ..., 14.
    const int caveStep = scale.caves > 12 ? 2 : 1;
    for (int cave = 0; cave <= static_cast<int>(scale.caves); cave += caveStep) {
        const float y = scale.CaveY(cave);
        Line(canvas, RIGHT, y, RIGHT + 6, y, AXIS, 1.5f);
        text.Draw(std::to_string(cave), RIGHT + 12, y, 16, CAVE, PlotText::Align::Left);
    }
    Line(canvas, LEFT, BOTTOM, RIGHT, BOTTOM, AXIS, 2.0f);
    Line(canvas, LEFT, TOP, LEFT, BOTTOM, AXIS, 2.0f);
    Line(canvas, RIGHT, TOP, RIGHT, BOTTOM, AXIS, 2.0f);
    text.Draw("game time (hours)", (LEFT + RIGHT) / 2, BOTTOM + 52, 18, TEXT, PlotText::Align::Centre);
    text.Draw("money and experience held (log scale)", 30, (TOP + BOTTOM) / 2, 18, TEXT,
              PlotText::Align::Upwards);
    text.Draw("cave level (player level)", ReportPlot::WIDTH - 22, (TOP + BOTTOM) / 2, 18, CAVE,
              PlotText::Align::Upwards);
}

// Joins neighbouring rows with lines; y turns a row into a canvas height, so one function serves
// the money, experience and cave curves. With fewer than two rows there is no pair to join and
// nothing is drawn.
void DrawSeries(PixelCanvas& canvas, const SimulationReport& report,
                const std::function<float(const ReportRow&)>& y, const PlotScale& scale, Engine::Color color,
                bool steps) {
    const auto& rows = report.Rows();
    for (std::size_t i = 1; i < rows.size(); ++i) {
        const float x0 = scale.X(rows[i - 1].minute);
        const float x1 = scale.X(rows[i].minute);
        if (steps) {
            // A level holds until the row where it changes, so the line stays at the old height up
            // to the new minute and then goes straight up or down. A slope would show levels the
            // player never had.
            Line(canvas, x0, y(rows[i - 1]), x1, y(rows[i - 1]), color, 3.0f);
            Line(canvas, x1, y(rows[i - 1]), x1, y(rows[i]), color, 3.0f);
        } else {
            Line(canvas, x0, y(rows[i - 1]), x1, y(rows[i]), color, 2.0f);
        }
    }
}

void DrawRebirths(PixelCanvas& canvas, const SimulationReport& report, const PlotScale& scale) {
    for (const Milestone& milestone : report.Milestones()) {
        // Matches any milestone whose name contains "rebirth", so a new milestone with that word
        // in its name is marked too.
        if (milestone.name.find("rebirth") == std::string::npos) {
            continue;
        }
        const float x = scale.X(milestone.seconds / 60.0);
        // Dashes of 6 pixels with gaps of 6. The min keeps the last dash inside the plot if the
        // sizes change; now it starts at 614 and ends exactly at 620.
        for (float y = TOP; y < BOTTOM; y += 12) {
            Line(canvas, x, y, x, std::min(y + 6, BOTTOM), REBIRTH, 1.5f);
        }
    }
}

void DrawLegend(PixelCanvas& canvas, PlotText& text, const std::string& strategyName) {
    text.Draw("Balance simulation: " + strategyName + " strategy", (LEFT + RIGHT) / 2, 26, 24, TEXT,
              PlotText::Align::Centre, true);
    const struct {
        const char* label;
        Engine::Color color;
    } entries[] = {{"money", MONEY}, {"experience", EXPERIENCE}, {"cave level", CAVE}, {"rebirth", REBIRTH}};
    constexpr float ENTRY_WIDTH = 170;
    // Centres four entries of 170 pixels: from the middle, 610, back by 340 to 270. The factor 2
    // is half the number of entries and must change with it.
    float x = (LEFT + RIGHT) / 2 - ENTRY_WIDTH * 2;
    const float y = 60;
    for (const auto& entry : entries) {
        Line(canvas, x, y, x + 36, y, entry.color, 4.0f);
        text.Draw(entry.label, x + 46, y, 17, TEXT, PlotText::Align::Left);
        x += ENTRY_WIDTH;
    }
}

bool SavePng(const PixelCanvas& canvas, const std::filesystem::path& file, std::string& error) {
    // This format keeps a pixel in four bytes with red, green and blue in the low 24 bits, which
    // is why the rows below are written as Uint32.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, canvas.Width(), canvas.Height(), 24, SDL_PIXELFORMAT_RGB888);
    if (surface == nullptr) {
        error = std::string("cannot make the plot's picture: ") + SDL_GetError();
        return false;
    }
    SDL_LockSurface(surface);
    for (int y = 0; y < canvas.Height(); ++y) {
        // The pitch is in bytes and may be larger than the pixels of a row, so the row's start is
        // found on a byte pointer before the cast.
        auto* line = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < canvas.Width(); ++x) {
            const Engine::Color c = canvas.At(x, y);
            // Clamping comes before scaling, since a value above 1 would spill into the bits of
            // the neighbouring channel. 0.2 becomes 51 and 1 becomes 255.
            const auto channel = [](float v) {
                return static_cast<Uint32>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
            };
            line[x] = channel(c.r) << 16 | channel(c.g) << 8 | channel(c.b);
        }
    }
    SDL_UnlockSurface(surface);
    const bool saved = IMG_SavePNG(surface, file.c_str()) == 0;
    // Freed before the result is looked at, so the surface is released on success and on failure
    // alike.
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
    // PlotText throws when no font is found; catching here turns that into the false result
    // callers expect, and no file is written.
    try {
        PlotText text(canvas);
        const PlotScale scale = PlotScale::Of(report, LEFT, RIGHT, TOP, BOTTOM);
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
