/*
 * Paints a block's picture pixel by pixel from its colour, its surface and a seeded generator,
 * cuts it into Voronoi shards, and makes icons and crack overlays. MakeCut passes one Dice through
 * DrawPicture and then DrawSeeds, so adding, removing or moving a roll changes what is rolled
 * after it. CellsOf assigns pixels to the seeds at picture size; DesignDistances repeats that on
 * the design grid to get the breaking order. Icon starts a new Dice from the same seed and so
 * shows the same picture. Pieces, Icon and Cracks keep their results in static maps that drop
 * nothing.
 */
#include "mining/blocks/BlockArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "content/BlockData.h"

namespace Brannok {

namespace {

constexpr int N = BlockArt::PICTURE_PIXELS;
constexpr int D = BlockArt::DESIGN_PIXELS;
// The art was designed on a 128-pixel block; every length scales with the picture.
constexpr float K = static_cast<float>(N) / D;
// K is 300 / 128 = 2.34375, so the bevel reaches about 21 picture pixels inward, and SEAM below
// rounds 2.34 to 2 pixels.
constexpr float BEVEL = 9.0f * K;
// Half the width of the dark seam between neighbouring shards: one design pixel on each side.
constexpr int SEAM = static_cast<int>(K + 0.5f);

// A small deterministic generator, so a block looks the same on every run and machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _state(seed ^ 0x9E3779B97F4A7C15ull) {}
    std::uint64_t Next() {
        // SplitMix64: the state only steps by a constant, and the shifts and multiplications
        // scramble a copy of it. Range keeps the top 24 of the 64 bits, which a float holds
        // exactly.
        std::uint64_t z = (_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [a, b).
    float Range(float a, float b) { return a + (b - a) * static_cast<float>(Next() >> 40) / 16777216.0f; }

private:
    std::uint64_t _state;
};

// Folds the text into a seed byte by byte, XOR first and then multiply. Reading the bytes as
// unsigned gives the same seed whether or not plain char is signed.
std::uint64_t Fnv(const std::string& text) {
    std::uint64_t hash = 1469598103934665603ull;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 1099511628211ull;
    }
    return hash;
}

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

// Brightens or darkens a colour, clamping each channel, so a factor above 1 saturates instead of
// overflowing. The colour's own alpha is dropped for 1; DrawPicture sets the real cover at the
// end.
Rgba Scaled(Engine::Color c, float f) {
    return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f),
            1};
}

// Alpha is blended along with the colour, so a caller that must keep its alpha passes a second
// colour with the same alpha, as the seam darkening in MakeCut does.
Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Red goes in the highest byte and alpha in the lowest; opaque red becomes 0xFF0000FF.
std::uint32_t Pack(Rgba c) {
    auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return (byte(c.r) << 24) | (byte(c.g) << 16) | (byte(c.b) << 8) | byte(c.a);
}

// Signed distance to the rounded square the block fills (negative inside), on a picture of `side` pixels.
float SquareDistance(float x, float y, int side = N) {
    // Margin and corner are given in design pixels and scaled to the side, so the shape is the
    // same on both grids. With side 128, half is 64 - 3 - 16 = 45: the point (64, 3) gives 61 - 45
    // - 16 = 0, on the edge, and the centre gives -45 - 16 = -61.
    const float k = static_cast<float>(side) / D;
    const float margin = 3.0f * k;
    const float corner = 16.0f * k;
    const float centre = static_cast<float>(side) / 2.0f;
    const float half = centre - margin - corner;
    const float dx = std::max(std::abs(x - centre) - half, 0.0f);
    const float dy = std::max(std::abs(y - centre) - half, 0.0f);
    const float outside = std::sqrt(dx * dx + dy * dy);
    const float inside = std::min(std::max(std::abs(x - centre) - half, std::abs(y - centre) - half), 0.0f);
    return outside + inside - corner;
}

// The design pixel a picture pixel lies in.
int DesignIndex(int x, int y) {
    return (y * D / N) * D + x * D / N;
}

// Which design pixels of a sand block sparkle: one roll per design pixel inside the block, in the order
// the design rolls them, so every later draw (the shards' cut) comes out as designed.
std::vector<bool> SandSparkles(Dice& dice) {
    std::vector<bool> sparkles(D * D, false);
    for (int y = 0; y < D; ++y) {
        for (int x = 0; x < D; ++x) {
            if (SquareDistance(x + 0.5f, y + 0.5f, D) <= 0.5f) {
                sparkles[y * D + x] = dice.Next() % 9 == 0;
            }
        }
    }
    return sparkles;
}

// Smooth value noise on an 8-pixel lattice, 0..1.
class Noise {
public:
    explicit Noise(Dice& dice) {
        for (float& v : _lattice) {
            v = dice.Range(0, 1);
        }
    }
    // Blends the four lattice values around the point with smoothstep weights, so no creases show
    // at the cell borders. Coordinates must not be negative, because the cast to int truncates
    // toward zero.
    float At(float x, float y, float cell) const {
        const float fx = x / cell, fy = y / cell;
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        const float tx = fx - x0, ty = fy - y0;
        // The lattice repeats after 32 cells. The finest grain uses cells of about 8.2 pixels, so
        // the picture's far edge falls in cell 36, which reads column 4.
        auto v = [this](int i, int j) { return _lattice[((j & 31) * 32 + (i & 31))]; };
        const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
        const float top = v(x0, y0) + (v(x0 + 1, y0) - v(x0, y0)) * sx;
        const float bottom = v(x0, y0 + 1) + (v(x0 + 1, y0 + 1) - v(x0, y0 + 1)) * sx;
        return top + (bottom - top) * sy;
    }

private:
    float _lattice[32 * 32];
};

// An accent colour that stands out from the block's own colour (ore, moss, shine).
Engine::Color Accent(Engine::Color base, BlockSurface surface, Dice& dice) {
    switch (surface) {
    case BlockSurface::Grass:
        return {0.30f, 0.72f, 0.25f, 1};
    case BlockSurface::Water:
        return {0.70f, 0.90f, 1.0f, 1};
    case BlockSurface::Glass:
        return {1.0f, 1.0f, 1.0f, 1};
    case BlockSurface::Sand:
        return {std::min(base.r * 1.3f, 1.0f), std::min(base.g * 1.25f, 1.0f), std::min(base.b * 1.1f, 1.0f),
                1};
    // Stone alone goes on to the roll below; the other surfaces return without using the
    // generator, so their later rolls start one step earlier.
    case BlockSurface::Stone:
        break;
    }
    const Engine::Color ores[] = {{0.95f, 0.78f, 0.25f, 1},
                                  {0.35f, 0.85f, 0.95f, 1},
                                  {0.90f, 0.30f, 0.35f, 1},
                                  {0.55f, 0.95f, 0.45f, 1},
                                  {0.80f, 0.50f, 0.95f, 1}};
    return ores[dice.Next() % 5];
}

std::vector<Rgba> DrawPicture(const BlockData& block, Dice& dice) {
    const Engine::Color base = block.BreakBlockParticleColor;
    const Engine::Color accent = Accent(base, block.Surface, dice);
    // Filling the lattice takes 1024 rolls. It must stay after the accent and before the specks to
    // keep the blocks' looks and cuts.
    const Noise noise(dice);
    struct Speck {
        float x, y, radius;
    };
    std::vector<Speck> specks;
    // Five to eight specks. The conditional skips the roll altogether for other surfaces.
    const int speckCount = block.Surface == BlockSurface::Stone ? 5 + static_cast<int>(dice.Next() % 4) : 0;
    for (int i = 0; i < speckCount; ++i) {
        // The braces guarantee that x, y and radius are rolled in this order. Centres stay 22
        // design pixels from the picture's edge, and radii stay below 8.
        specks.push_back(
            {dice.Range(22 * K, N - 22 * K), dice.Range(22 * K, N - 22 * K), dice.Range(4 * K, 8 * K)});
    }
    const std::vector<bool> sparkles =
        block.Surface == BlockSurface::Sand ? SandSparkles(dice) : std::vector<bool>{};
    const float grassLine = N * 0.3f;
    std::vector<Rgba> pixels(N * N);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float d = SquareDistance(px, py);
            // Half a pixel or more outside the edge the cover would be 0, so the pixel keeps its
            // transparent default.
            if (d > 0.5f) {
                continue;
            }
            // The coarse and fine weights add up to 1, so grain stays within 0 to 1 and the
            // brightness within 0.82 to 1.18.
            const float grain = noise.At(px, py, 9 * K) * 0.7f + noise.At(px, py, 3.5f * K) * 0.3f;
            Rgba c = Scaled(base, 0.82f + grain * 0.36f);
            switch (block.Surface) {
            case BlockSurface::Sand:
                // Dark layers two design pixels thick, repeating every 22. The noise is read along
                // px only, so each layer bends up and down by as much as 8 design pixels without
                // changing with depth.
                if (static_cast<int>((py + noise.At(px, 0, 12 * K) * 8 * K) / K) % 22 < 2) {
                    c = Scaled(base, 0.78f);
                }
                if (sparkles[DesignIndex(x, y)]) {
                    c = Mix(c, Scaled(accent, 1), 0.6f);
                }
                break;
            case BlockSurface::Grass:
                // The turf ends between 90 and about 123 pixels from the top. Reading the noise at
                // a fixed height gives one ragged edge per column instead of loose patches.
                if (py < grassLine + noise.At(px, 4 * K, 6 * K) * 14 * K) {
                    c = Scaled(accent, 0.8f + grain * 0.4f);
                }
                break;
            case BlockSurface::Water:
            case BlockSurface::Glass: {
                // Dividing by K keeps the wavelength at about 35 design pixels whatever the
                // picture size. Glass bands run at 45 degrees and water bands lie steeper, while
                // the noise bends both by up to 4 radians. The threshold below keeps only the
                // crests, about a sixth of each wave.
                const float wave =
                    std::sin((px + py * (block.Surface == BlockSurface::Water ? 0.3f : 1.0f)) * 0.18f / K +
                             noise.At(px, py, 16 * K) * 4);
                if (wave > 0.86f) {
                    c = Mix(c, Scaled(accent, 1), 0.45f);
                }
                break;
            }
            case BlockSurface::Stone:
                // There is no break, so where specks overlap the later one wins. The bright glint
                // is the left half of a speck's inner 45 percent.
                for (const Speck& s : specks) {
                    const float dist = std::hypot(px - s.x, py - s.y);
                    if (dist < s.radius) {
                        c = Scaled(accent, dist < s.radius * 0.45f && px < s.x ? 1.25f : 0.95f);
                    }
                }
                break;
            }
            // Bevel: light from the top left, shade at the bottom right, dark rim.
            const float edge = -d;
            // The tint is strongest at the rim and fades to nothing at the bevel's depth. The
            // light and dark halves meet on the diagonal from the bottom left to the top right
            // corner.
            if (edge < BEVEL) {
                const float t = 1 - edge / BEVEL;
                const bool lit = (px + py) < N;
                c = Mix(c, lit ? Rgba{1, 1, 1, 1} : Rgba{0, 0, 0, 1}, t * (lit ? 0.28f : 0.38f));
            }
            if (edge < 2.0f * K) {
                c = Mix(c, Rgba{0.05f, 0.04f, 0.04f, 1}, 0.7f);
            }
            // One pixel of smoothing across the edge: a distance of -0.5 is opaque, 0 is half
            // covered and 0.5 is clear. Set last, because the mixing above works with opaque
            // colours.
            c.a = std::clamp(0.5f - d, 0.0f, 1.0f);
            pixels[y * N + x] = c;
        }
    }
    return pixels;
}

// Copies a rectangle whose x1 and y1 are exclusive. Rows are read with a stride of N, so the
// pixels must be a full N x N picture.
Engine::SpritePtr ToSprite(const std::vector<Rgba>& pixels, int x0, int y0, int x1, int y1,
                           const std::string& name) {
    auto sprite = std::make_shared<Engine::Sprite>(x1 - x0, y1 - y0, name);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            sprite->SetPixel(x - x0, y - y0, Pack(pixels[y * N + x]));
        }
    }
    return sprite;
}

// The jittered seeds of the shards' Voronoi cells, one per shard, as offsets inside a grid of cells.
struct CellSeeds {
    int columns = 1;
    int rows = 1;
    std::vector<Engine::Vec2> jitter;
};

// Picks the squarest grid that holds the shards: 12 pieces give 4 columns and 3 rows, 7 give 3 and
// 3 with a single seed in the last row. The count must be at least 1, since it sets the divisor of
// the rows. Jitter of 0.2 to 0.8 keeps neighbouring seeds from coming too close and leaving
// slivers.
CellSeeds DrawSeeds(int pieceCount, Dice& dice) {
    CellSeeds seeds;
    seeds.columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(pieceCount)))));
    seeds.rows = (pieceCount + seeds.columns - 1) / seeds.columns;
    for (int i = 0; i < pieceCount; ++i) {
        const float x = dice.Range(0.2f, 0.8f);
        seeds.jitter.push_back({x, dice.Range(0.2f, 0.8f)});
    }
    return seeds;
}

// The cell of every pixel of a picture of `side` pixels.
std::vector<int> CellsOf(const CellSeeds& seeds, int side) {
    // The seeds are stored as fractions of a grid cell, so the same seeds give the same layout at
    // any side, apart from rounding to pixels. This lets the design grid and the picture share one
    // cut.
    const int count = static_cast<int>(seeds.jitter.size());
    const float cw = static_cast<float>(side) / seeds.columns, ch = static_cast<float>(side) / seeds.rows;
    std::vector<Engine::Vec2> at;
    for (int i = 0; i < count; ++i) {
        at.push_back(
            {(i % seeds.columns + seeds.jitter[i].x) * cw, (i / seeds.columns + seeds.jitter[i].y) * ch});
    }
    std::vector<int> cells(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            float best = 1e9f;
            for (int i = 0; i < count; ++i) {
                const float dx = at[i].x - x, dy = at[i].y - y;
                const float dist = dx * dx + dy * dy;
                // The strict comparison gives a pixel equally far from two seeds to the lower
                // index, so ties do not depend on anything else.
                if (dist < best) {
                    best = dist;
                    cells[y * side + x] = i;
                }
            }
        }
    }
    return cells;
}

// How far from the block's centre each shard sits on the design grid, which sets the breaking order (outer
// shards first) just as the design has it.
std::vector<float> DesignDistances(const CellSeeds& seeds) {
    const std::vector<int> cells = CellsOf(seeds, D);
    const std::size_t count = seeds.jitter.size();
    std::vector<int> x0(count, D), y0(count, D), x1(count, 0), y1(count, 0);
    for (int y = 0; y < D; ++y) {
        for (int x = 0; x < D; ++x) {
            // Leaves out the pixels with no cover, by the same limit that gives a picture pixel
            // zero alpha. The rest widen their shard's bounding box, whose far sides are
            // exclusive.
            if (SquareDistance(x + 0.5f, y + 0.5f, D) >= 0.5f) {
                continue;
            }
            const auto i = static_cast<std::size_t>(cells[y * D + x]);
            x0[i] = std::min(x0[i], x), y0[i] = std::min(y0[i], y);
            x1[i] = std::max(x1[i], x + 1), y1[i] = std::max(y1[i], y + 1);
        }
    }
    const float scale = BlockArt::BLOCK_SIDE / D;
    std::vector<float> distances(count, 0.0f);
    for (std::size_t i = 0; i < count; ++i) {
        // A shard without a design pixel keeps its inverted box and the distance 0, which places
        // it among the last to break. Otherwise the box centre counts: one spanning 3 to 35 lies
        // (19 - 64) x 2.34375, or about 105 units, left of the centre.
        if (x1[i] > x0[i]) {
            distances[i] = std::hypot(((x0[i] + x1[i]) / 2.0f - D / 2.0f) * scale,
                                      (D / 2.0f - (y0[i] + y1[i]) / 2.0f) * scale);
        }
    }
    return distances;
}

// True when a pixel of cell `cell` lies within the seam's width of another cell.
bool OnSeam(const std::vector<int>& cells, int x, int y, int cell) {
    // Looks along the four axes only. The picture's border does not count as a neighbour, and
    // since both cells darken their own side, a seam is about 4 pixels wide.
    for (int d = 1; d <= SEAM; ++d) {
        if ((x + d < N && cells[y * N + x + d] != cell) || (y + d < N && cells[(y + d) * N + x] != cell) ||
            (x >= d && cells[y * N + x - d] != cell) || (y >= d && cells[(y - d) * N + x] != cell)) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<BlockArt::Cut> MakeCut(const BlockData& block, int pieceCount) {
    // The Id stands in when there is no sprite name, so such blocks still get seeds of their own.
    Dice dice(Fnv(block.Sprite.empty() ? block.Id : block.Sprite));
    const std::vector<Rgba> picture = DrawPicture(block, dice);
    auto cut = std::make_shared<BlockArt::Cut>();
    cut->whole = ToSprite(picture, 0, 0, N, N, block.Sprite);
    const CellSeeds seeds = DrawSeeds(pieceCount, dice);
    const std::vector<int> cells = CellsOf(seeds, N);
    const std::vector<float> distances = DesignDistances(seeds);
    std::vector<Rgba> intact(N * N);
    const float scale = BlockArt::BLOCK_SIDE / N;
    struct Shard {
        BlockArt::Piece piece;
        float distance;
    };
    std::vector<Shard> shards;
    for (int i = 0; i < pieceCount; ++i) {
        // A full-size layer for this shard, cropped to its bounding box below. The same darkened
        // pixels go into intact, so the unbroken picture matches its shards laid side by side.
        std::vector<Rgba> own(N * N);
        int x0 = N, y0 = N, x1 = 0, y1 = 0;
        for (int y = 0; y < N; ++y) {
            for (int x = 0; x < N; ++x) {
                if (cells[y * N + x] != i || picture[y * N + x].a <= 0) {
                    continue;
                }
                Rgba c = picture[y * N + x];
                // The black carries the pixel's own alpha, so the smoothed rim keeps its cover.
                if (OnSeam(cells, x, y, i)) {
                    c = Mix(c, Rgba{0, 0, 0, c.a}, 0.45f);
                }
                own[y * N + x] = c;
                intact[y * N + x] = c;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1),
                y1 = std::max(y1, y + 1);
            }
        }
        // A cell with no visible pixel makes no shard, so the cut may hold fewer pieces than asked
        // for; use the size of pieces and not the requested count.
        if (x1 <= x0) {
            continue;
        }
        BlockArt::Piece piece;
        piece.sprite = ToSprite(own, x0, y0, x1, y1, block.Sprite + "_part" + std::to_string(i));
        // Picture rows run downward and block positions upward, hence the swapped subtraction for
        // y.
        piece.position = {((x0 + x1) / 2.0f - N / 2.0f) * scale, (N / 2.0f - (y0 + y1) / 2.0f) * scale};
        piece.size = {(x1 - x0) * scale, (y1 - y0) * scale};
        shards.push_back({piece, distances[static_cast<std::size_t>(i)]});
    }
    cut->intact = ToSprite(intact, 0, 0, N, N, block.Sprite + "_intact");
    // Farthest shards first. The stable sort leaves shards at equal distance in seed order, so the
    // breaking order does not vary between standard libraries.
    std::stable_sort(shards.begin(), shards.end(),
                     [](const Shard& a, const Shard& b) { return a.distance > b.distance; });
    for (const Shard& shard : shards) {
        cut->pieces.push_back(shard.piece);
    }
    return cut;
}

// A crack walked on the design grid (`pixels` is D x D).
void CrackLine(std::vector<Rgba>& pixels, Engine::Vec2 from, float angle, float length, Dice& dice) {
    constexpr int WIDTH = 2;
    Engine::Vec2 p = from;
    for (float walked = 0; walked < length; walked += 1.0f) {
        // Each one-pixel step turns the crack by up to 0.25 radians, so it wanders instead of
        // running straight. The dark pixels stop 2.5 design pixels short of the block's edge, even
        // if the walk itself goes on past it.
        angle += dice.Range(-0.25f, 0.25f);
        p = {p.x + std::cos(angle), p.y + std::sin(angle)};
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        for (int oy = 0; oy < WIDTH; ++oy) {
            for (int ox = 0; ox < WIDTH; ++ox) {
                const int px = x + ox, py = y + oy;
                if (px >= 0 && py >= 0 && px < D && py < D &&
                    SquareDistance(px + 0.5f, py + 0.5f, D) < -2.5f) {
                    pixels[py * D + px] = {0.06f, 0.05f, 0.05f, 0.92f};
                }
            }
        }
        // A pale glint below and to the right of the dark line makes the crack look carved. It
        // fills only empty pixels, so it never covers a line already drawn. Negative positions
        // fail the distance test, which must stay ahead of the pixel read.
        const int hx = x + WIDTH + 1, hy = y + WIDTH + 1;
        if (hx < D && hy < D && SquareDistance(hx + 0.5f, hy + 0.5f, D) < -2.5f &&
            pixels[hy * D + hx].a == 0) {
            pixels[hy * D + hx] = {1, 1, 1, 0.25f};
        }
    }
}

// A design-grid picture drawn at picture size, each design pixel a block of picture pixels.
std::vector<Rgba> FromDesign(const std::vector<Rgba>& design) {
    std::vector<Rgba> pixels(N * N);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            // 300 / 128 is not whole, so design pixels come out 2 or 3 picture pixels wide:
            // columns 0 to 2 read design column 0, and columns 3 and 4 read column 1.
            pixels[y * N + x] = design[DesignIndex(x, y)];
        }
    }
    return pixels;
}

} // namespace

std::shared_ptr<const BlockArt::Cut> BlockArt::Pieces(const BlockData& block, int pieceCount) {
    static std::map<std::pair<std::string, int>, std::shared_ptr<const Cut>> cache;
    // The Id belongs in the key because blocks sharing a sprite name may differ in colour or
    // surface.
    const auto key = std::make_pair(block.Sprite + "|" + block.Id, pieceCount);
    auto& entry = cache[key];
    if (!entry) {
        entry = MakeCut(block, std::max(1, pieceCount));
    }
    return entry;
}

Engine::SpritePtr BlockArt::Icon(const BlockData& block, int pixels) {
    static std::map<std::pair<std::string, int>, Engine::SpritePtr> cache;
    // Clamped before it becomes part of the key, so requests for 300 and 500 pixels share one
    // icon.
    const int side = std::clamp(pixels, 1, N);
    Engine::SpritePtr& icon = cache[std::make_pair(block.Sprite + "|" + block.Id, side)];
    if (icon) {
        return icon;
    }
    // Painted when first shown: a list of every cave costs nothing until it opens.
    icon = std::make_shared<Engine::Sprite>(
        side, side, block.Sprite + "_icon", [block, side](std::vector<std::uint32_t>& out) {
            Dice dice(Fnv(block.Sprite.empty() ? block.Id : block.Sprite));
            const std::vector<Rgba> picture = DrawPicture(block, dice);
            for (int y = 0; y < side; ++y) {
                // The source ranges meet without gaps or overlap. For a 64-pixel icon, row 0
                // averages picture rows 0 to 3 and row 1 averages rows 4 to 8.
                const int y0 = y * N / side, y1 = std::max(y0 + 1, (y + 1) * N / side);
                for (int x = 0; x < side; ++x) {
                    const int x0 = x * N / side, x1 = std::max(x0 + 1, (x + 1) * N / side);
                    // Colours weighted by their cover, so the transparent corners do not darken the rim.
                    Rgba sum;
                    for (int py = y0; py < y1; ++py) {
                        for (int px = x0; px < x1; ++px) {
                            const Rgba& c = picture[py * N + px];
                            sum.r += c.r * c.a, sum.g += c.g * c.a, sum.b += c.b * c.a, sum.a += c.a;
                        }
                    }
                    const float count = static_cast<float>((y1 - y0) * (x1 - x0));
                    // Dividing by the summed cover undoes the weighting, while alpha is averaged
                    // over all the pixels. An entirely clear area would divide by zero, so it
                    // becomes a transparent pixel.
                    const Rgba average =
                        sum.a > 0 ? Rgba{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / count} : Rgba{};
                    out[static_cast<std::size_t>(y * side + x)] = Pack(average);
                }
            }
        });
    return icon;
}

std::shared_ptr<const std::vector<Engine::SpritePtr>> BlockArt::Cracks(const BlockData& block,
                                                                       int stageCount) {
    static std::map<std::pair<std::string, int>, std::shared_ptr<const std::vector<Engine::SpritePtr>>> cache;
    const auto key = std::make_pair(block.Sprite + "|" + block.Id, stageCount);
    auto& entry = cache[key];
    if (entry) {
        return entry;
    }
    // A separate seed keeps the cracks' rolls apart from the picture's. One generator runs through
    // the stages in order, so raising the stage count leaves the earlier stages as they were.
    Dice dice(Fnv(block.Sprite + "/cracks"));
    auto stages = std::make_shared<std::vector<Engine::SpritePtr>>();
    for (int stage = 0; stage < stageCount; ++stage) {
        std::vector<Rgba> design(D * D);
        // Damage grows with the stage: stage 0 draws 2 cracks of 24 to 34 design pixels, stage 3
        // draws 5 of 54 to 64. They start within 20 design pixels of the centre on each axis.
        const int lines = 2 + stage;
        for (int i = 0; i < lines; ++i) {
            const Engine::Vec2 from{D / 2.0f + dice.Range(-20, 20), D / 2.0f + dice.Range(-20, 20)};
            CrackLine(design, from, dice.Range(0, 6.283f), dice.Range(24, 34) + 10.0f * stage, dice);
        }
        stages->push_back(
            ToSprite(FromDesign(design), 0, 0, N, N, block.Sprite + "_crack" + std::to_string(stage)));
    }
    entry = stages;
    return entry;
}

} // namespace Brannok
