#include "mining/blocks/BlockArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "content/BlockData.h"

namespace Brannok {

namespace {

constexpr int N = BlockArt::PICTURE_PIXELS;
// The art was designed on a 128-pixel block; every length scales with the picture.
constexpr float K = N / 128.0f;
constexpr float MARGIN = 3.0f * K;
constexpr float CORNER = 16.0f * K;
constexpr float BEVEL = 9.0f * K;

// A small deterministic generator, so a block looks the same on every run and machine.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _state(seed ^ 0x9E3779B97F4A7C15ull) {}
    std::uint64_t Next() {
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

Rgba Scaled(Engine::Color c, float f) {
    return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f),
            1};
}

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

std::uint32_t Pack(Rgba c) {
    auto byte = [](float v) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return (byte(c.r) << 24) | (byte(c.g) << 16) | (byte(c.b) << 8) | byte(c.a);
}

// Signed distance to the rounded square the block fills (negative inside).
float SquareDistance(float x, float y) {
    const float half = N / 2.0f - MARGIN - CORNER;
    const float dx = std::max(std::abs(x - N / 2.0f) - half, 0.0f);
    const float dy = std::max(std::abs(y - N / 2.0f) - half, 0.0f);
    const float outside = std::sqrt(dx * dx + dy * dy);
    const float inside =
        std::min(std::max(std::abs(x - N / 2.0f) - half, std::abs(y - N / 2.0f) - half), 0.0f);
    return outside + inside - CORNER;
}

// Smooth value noise on an 8-pixel lattice, 0..1.
class Noise {
public:
    explicit Noise(Dice& dice) {
        for (float& v : _lattice) {
            v = dice.Range(0, 1);
        }
    }
    float At(float x, float y, float cell) const {
        const float fx = x / cell, fy = y / cell;
        const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
        const float tx = fx - x0, ty = fy - y0;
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
    const Noise noise(dice);
    struct Speck {
        float x, y, radius;
    };
    std::vector<Speck> specks;
    const int speckCount = block.Surface == BlockSurface::Stone ? 5 + static_cast<int>(dice.Next() % 4) : 0;
    for (int i = 0; i < speckCount; ++i) {
        specks.push_back(
            {dice.Range(22 * K, N - 22 * K), dice.Range(22 * K, N - 22 * K), dice.Range(4 * K, 8 * K)});
    }
    const float grassLine = N * 0.3f;
    std::vector<Rgba> pixels(N * N);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            const float px = x + 0.5f, py = y + 0.5f;
            const float d = SquareDistance(px, py);
            if (d > 0.5f) {
                continue;
            }
            const float grain = noise.At(px, py, 9 * K) * 0.7f + noise.At(px, py, 3.5f * K) * 0.3f;
            Rgba c = Scaled(base, 0.82f + grain * 0.36f);
            switch (block.Surface) {
            case BlockSurface::Sand:
                if (static_cast<int>((py + noise.At(px, 0, 12 * K) * 8 * K) / K) % 22 < 2) {
                    c = Scaled(base, 0.78f);
                }
                if (dice.Next() % 9 == 0) {
                    c = Mix(c, Scaled(accent, 1), 0.6f);
                }
                break;
            case BlockSurface::Grass:
                if (py < grassLine + noise.At(px, 4, 6 * K) * 14 * K) {
                    c = Scaled(accent, 0.8f + grain * 0.4f);
                }
                break;
            case BlockSurface::Water:
            case BlockSurface::Glass: {
                const float wave =
                    std::sin((px + py * (block.Surface == BlockSurface::Water ? 0.3f : 1.0f)) * 0.18f / K +
                             noise.At(px, py, 16 * K) * 4);
                if (wave > 0.86f) {
                    c = Mix(c, Scaled(accent, 1), 0.45f);
                }
                break;
            }
            case BlockSurface::Stone:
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
            if (edge < BEVEL) {
                const float t = 1 - edge / BEVEL;
                const bool lit = (px + py) < N;
                c = Mix(c, lit ? Rgba{1, 1, 1, 1} : Rgba{0, 0, 0, 1}, t * (lit ? 0.28f : 0.38f));
            }
            if (edge < 2.0f * K) {
                c = Mix(c, Rgba{0.05f, 0.04f, 0.04f, 1}, 0.7f);
            }
            c.a = std::clamp(0.5f - d, 0.0f, 1.0f);
            pixels[y * N + x] = c;
        }
    }
    return pixels;
}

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

// Voronoi cells of jittered seeds, one per shard.
std::vector<int> CellsOf(int pieceCount, Dice& dice) {
    const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(pieceCount)))));
    const int rows = (pieceCount + columns - 1) / columns;
    std::vector<Engine::Vec2> seeds;
    for (int i = 0; i < pieceCount; ++i) {
        const float cw = static_cast<float>(N) / columns, ch = static_cast<float>(N) / rows;
        seeds.push_back(
            {(i % columns + dice.Range(0.2f, 0.8f)) * cw, (i / columns + dice.Range(0.2f, 0.8f)) * ch});
    }
    std::vector<int> cells(N * N);
    for (int y = 0; y < N; ++y) {
        for (int x = 0; x < N; ++x) {
            float best = 1e9f;
            for (int i = 0; i < pieceCount; ++i) {
                const float dx = seeds[i].x - x, dy = seeds[i].y - y;
                const float dist = dx * dx + dy * dy;
                if (dist < best) {
                    best = dist;
                    cells[y * N + x] = i;
                }
            }
        }
    }
    return cells;
}

std::shared_ptr<BlockArt::Cut> MakeCut(const BlockData& block, int pieceCount) {
    Dice dice(Fnv(block.Sprite.empty() ? block.Id : block.Sprite));
    const std::vector<Rgba> picture = DrawPicture(block, dice);
    auto cut = std::make_shared<BlockArt::Cut>();
    cut->whole = ToSprite(picture, 0, 0, N, N, block.Sprite);
    const std::vector<int> cells = CellsOf(pieceCount, dice);
    const float scale = BlockArt::BLOCK_SIDE / N;
    struct Shard {
        BlockArt::Piece piece;
        float distance;
    };
    std::vector<Shard> shards;
    for (int i = 0; i < pieceCount; ++i) {
        std::vector<Rgba> own(N * N);
        int x0 = N, y0 = N, x1 = 0, y1 = 0;
        for (int y = 0; y < N; ++y) {
            for (int x = 0; x < N; ++x) {
                if (cells[y * N + x] != i || picture[y * N + x].a <= 0) {
                    continue;
                }
                Rgba c = picture[y * N + x];
                const bool seam =
                    (x + 1 < N && cells[y * N + x + 1] != i) || (y + 1 < N && cells[(y + 1) * N + x] != i) ||
                    (x > 0 && cells[y * N + x - 1] != i) || (y > 0 && cells[(y - 1) * N + x] != i);
                if (seam) {
                    c = Mix(c, Rgba{0, 0, 0, c.a}, 0.45f);
                }
                own[y * N + x] = c;
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1),
                y1 = std::max(y1, y + 1);
            }
        }
        if (x1 <= x0) {
            continue;
        }
        BlockArt::Piece piece;
        piece.sprite = ToSprite(own, x0, y0, x1, y1, block.Sprite + "_part" + std::to_string(i));
        piece.position = {((x0 + x1) / 2.0f - N / 2.0f) * scale, (N / 2.0f - (y0 + y1) / 2.0f) * scale};
        piece.size = {(x1 - x0) * scale, (y1 - y0) * scale};
        shards.push_back({piece, std::hypot(piece.position.x, piece.position.y)});
    }
    std::stable_sort(shards.begin(), shards.end(),
                     [](const Shard& a, const Shard& b) { return a.distance > b.distance; });
    for (const Shard& shard : shards) {
        cut->pieces.push_back(shard.piece);
    }
    return cut;
}

void CrackLine(std::vector<Rgba>& pixels, Engine::Vec2 from, float angle, float length, Dice& dice) {
    Engine::Vec2 p = from;
    for (float walked = 0; walked < length; walked += 1.0f) {
        angle += dice.Range(-0.25f, 0.25f) / K;
        p = {p.x + std::cos(angle), p.y + std::sin(angle)};
        const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        const int width = static_cast<int>(2 * K);
        for (int oy = 0; oy < width; ++oy) {
            for (int ox = 0; ox < width; ++ox) {
                const int px = x + ox, py = y + oy;
                if (px >= 0 && py >= 0 && px < N && py < N && SquareDistance(px + 0.5f, py + 0.5f) < -2.5f) {
                    pixels[py * N + px] = {0.06f, 0.05f, 0.05f, 0.92f};
                }
            }
        }
        const int hx = x + width + 1, hy = y + width + 1;
        if (hx < N && hy < N && SquareDistance(hx + 0.5f, hy + 0.5f) < -2.5f && pixels[hy * N + hx].a == 0) {
            pixels[hy * N + hx] = {1, 1, 1, 0.25f};
        }
    }
}

} // namespace

std::shared_ptr<const BlockArt::Cut> BlockArt::Pieces(const BlockData& block, int pieceCount) {
    static std::map<std::pair<std::string, int>, std::shared_ptr<const Cut>> cache;
    const auto key = std::make_pair(block.Sprite + "|" + block.Id, pieceCount);
    auto& entry = cache[key];
    if (!entry) {
        entry = MakeCut(block, std::max(1, pieceCount));
    }
    return entry;
}

std::shared_ptr<const std::vector<Engine::SpritePtr>> BlockArt::Cracks(const BlockData& block,
                                                                       int stageCount) {
    static std::map<std::pair<std::string, int>, std::shared_ptr<const std::vector<Engine::SpritePtr>>> cache;
    const auto key = std::make_pair(block.Sprite + "|" + block.Id, stageCount);
    auto& entry = cache[key];
    if (entry) {
        return entry;
    }
    Dice dice(Fnv(block.Sprite + "/cracks"));
    auto stages = std::make_shared<std::vector<Engine::SpritePtr>>();
    for (int stage = 0; stage < stageCount; ++stage) {
        std::vector<Rgba> pixels(N * N);
        const int lines = 2 + stage;
        for (int i = 0; i < lines; ++i) {
            const Engine::Vec2 from{N / 2.0f + dice.Range(-20, 20) * K, N / 2.0f + dice.Range(-20, 20) * K};
            CrackLine(pixels, from, dice.Range(0, 6.283f), (dice.Range(24, 34) + 10.0f * stage) * K, dice);
        }
        stages->push_back(ToSprite(pixels, 0, 0, N, N, block.Sprite + "_crack" + std::to_string(stage)));
    }
    entry = stages;
    return entry;
}

} // namespace Brannok
