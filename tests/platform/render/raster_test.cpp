#include "base/random.h"
#include "platform/host/offscreen_host.h"
#include "platform/render/passes/gpu_assets.h"
#include "platform/render/passes/quad_batch.h"
#include "platform/render/raster/depth_map.h"
#include "platform/render/raster/figure_sheet.h"
#include "platform/render/raster/triangle_spans.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace Kestrava::Engine {
namespace {

using Triangle = std::array<RasterPoint, 3>;

/// How many times each pixel of `clip` is covered.
std::vector<int> Coverage(const std::vector<Triangle>& triangles, const PixelRect& clip) {
    const PixelSize size = clip.Size();
    std::vector<int> counts(static_cast<std::size_t>(size.x) * size.y);
    for (const Triangle& triangle : triangles) {
        const RasterPoint corners[3] = {triangle[0], triangle[1], triangle[2]};
        ForEachSpan(corners, clip, [&](int y, int begin, int end) {
            ASSERT_TRUE(y >= clip.min.y && y < clip.max.y && begin >= clip.min.x && end <= clip.max.x);
            for (int x = begin; x < end; ++x)
                ++counts[(y - clip.min.y) * size.x + (x - clip.min.x)];
        });
    }
    return counts;
}

std::set<std::pair<int, int>> Covered(const Triangle& triangle, const PixelRect& clip) {
    std::set<std::pair<int, int>> pixels;
    const RasterPoint corners[3] = {triangle[0], triangle[1], triangle[2]};
    ForEachSpan(corners, clip, [&](int y, int begin, int end) {
        for (int x = begin; x < end; ++x)
            pixels.insert({x, y});
    });
    return pixels;
}

// A mesh is drawn without gaps or doubled pixels, whatever the winding, and even where edges run through pixel
// centres and many triangles meet at one: a doubled pixel would show where the outline overlaps the body.
TEST(TriangleSpans, TrianglesThatShareEdgesCoverEachPixelOnce) {
    constexpr int Columns = 12, Rows = 10;
    constexpr int Cell = 3; // Wide enough that the corners moved below leave every cell convex.
    for (int seed = 0; seed < 20; ++seed) {
        Random random(seed);
        std::vector<RasterPoint> grid;
        for (int row = 0; row <= Rows; ++row) {
            for (int column = 0; column <= Columns; ++column) {
                RasterPoint point{float(column * Cell), float(row * Cell)};
                const bool isInside = row > 0 && row < Rows && column > 0 && column < Columns;
                // On a pixel centre, on a corner, or anywhere near.
                if (isInside && random.Next(3) == 0)
                    point = {point.x + 0.5f, point.y - 0.5f};
                else if (isInside && random.Next(2) == 0)
                    point = {point.x + random.Range(-0.7f, 0.7f), point.y + random.Range(-0.7f, 0.7f)};
                grid.push_back(point);
            }
        }
        std::vector<Triangle> triangles;
        const auto at = [&](int column, int row) { return grid[row * (Columns + 1) + column]; };
        for (int row = 0; row < Rows; ++row) {
            for (int column = 0; column < Columns; ++column) {
                const RasterPoint a = at(column, row), b = at(column + 1, row), c = at(column + 1, row + 1),
                                  d = at(column, row + 1);
                const bool acrossAc = random.Next(2) == 0;
                for (Triangle triangle : acrossAc ? std::vector<Triangle>{{a, b, c}, {a, c, d}}
                                                  : std::vector<Triangle>{{a, b, d}, {b, c, d}}) {
                    if (random.Next(2) == 0)
                        std::swap(triangle[1], triangle[2]);
                    triangles.push_back(triangle);
                }
            }
        }
        const std::vector<int> counts = Coverage(triangles, {{0, 0}, {Columns * Cell, Rows * Cell}});
        for (std::size_t pixel = 0; pixel < counts.size(); ++pixel)
            ASSERT_EQ(counts[pixel], 1) << "seed " << seed << ", pixel " << pixel % (Columns * Cell) << ", "
                                        << pixel / (Columns * Cell);
    }
}

TEST(TriangleSpans, APixelIsCoveredWhenItsCentreIsInside) {
    const PixelRect clip{{-8, -8}, {8, 8}};
    const struct {
        const char* what;
        Triangle triangle;
        std::size_t pixels;
    } cases[] = {
        {"between two columns of centres", {{{0.6f, 0}, {0.9f, 0}, {0.75f, 5}}}, 0},
        {"one centre", {{{0.4f, 0.4f}, {0.7f, 0.4f}, {0.5f, 0.7f}}}, 1},
        {"below a hypotenuse through centres", {{{0, 0}, {4, 0}, {0, 4}}}, 6},
        {"above it", {{{4, 0}, {4, 4}, {0, 4}}}, 10},
        {"a level top edge through centres", {{{0, 0}, {2, 2.5f}, {0, 2.5f}}}, 3},
        {"a level bottom edge through centres", {{{0, 0.5f}, {2, 0.5f}, {0, 3}}}, 1},
        {"no wider than a point", {{{1, 1}, {2, 2}, {3, 3}}}, 0},
        {"beyond the clip", {{{-100, -100}, {100, -100}, {0, 100}}}, 16 * 16},
        {"outside it", {{{20, 20}, {30, 20}, {20, 30}}}, 0},
    };
    for (const auto& [what, triangle, pixels] : cases) {
        const Triangle clockwise{triangle[0], triangle[2], triangle[1]};
        EXPECT_EQ(Covered(triangle, clip).size(), pixels) << what;
        EXPECT_EQ(Covered(triangle, clip), Covered(clockwise, clip)) << what;
    }
    // A shared level edge through centres belongs to the triangle below it (seen with y up).
    EXPECT_TRUE(Covered({{{0, 0}, {2, 2.5f}, {0, 2.5f}}}, clip).contains({0, 2}));
    EXPECT_FALSE(Covered({{{0, 2.5f}, {2, 2.5f}, {0, 5}}}, clip).contains({0, 2}));
}

// The rows' bounds are stepped from row to row, or a small triangle's centres are tested a row of lanes at a time;
// either way each pixel is what testing its centre against the three edges gives, for triangles of every size and
// shape (up to the lanes' widths and past them, and tall ones up to where their edges' values need more than 32 bits),
// far beyond the clip too, and with corners on centres.
TEST(TriangleSpans, CoverWhatTheEdgesOfTheSnappedCornersKeep) {
    const PixelRect clip{{-20, -12}, {20, 12}};
    const auto coveredByEdges = [&](const Triangle& triangle) {
        std::int64_t x[3], y[3];
        for (int k = 0; k < 3; ++k)
            x[k] = Raster::Snap(triangle[k].x), y[k] = Raster::Snap(triangle[k].y);
        std::set<std::pair<int, int>> pixels;
        const std::int64_t area = (x[1] - x[0]) * (y[2] - y[0]) - (y[1] - y[0]) * (x[2] - x[0]);
        if (area == 0)
            return pixels;
        if (area < 0)
            std::swap(x[1], x[2]), std::swap(y[1], y[2]);
        for (int py = clip.min.y; py < clip.max.y; ++py) {
            for (int px = clip.min.x; px < clip.max.x; ++px) {
                const std::int64_t cx = px * Raster::SubpixelSteps + Raster::SubpixelSteps / 2;
                const std::int64_t cy = py * Raster::SubpixelSteps + Raster::SubpixelSteps / 2;
                bool isInside = true;
                for (int i = 0; i < 3; ++i) {
                    const int j = (i + 1) % 3;
                    const std::int64_t dx = x[j] - x[i], dy = y[j] - y[i];
                    const std::int64_t least = dy < 0 || (dy == 0 && dx < 0) ? 0 : 1;
                    isInside = isInside && dx * (cy - y[i]) - dy * (cx - x[i]) >= least;
                }
                if (isInside)
                    pixels.insert({px, py});
            }
        }
        return pixels;
    };
    Random random(3);
    for (int index = 0; index < 6000; ++index) {
        constexpr std::array<RasterPoint, 7> Reaches{
            {{0.7f, 0.7f}, {2, 2}, {4.2f, 4.2f}, {15, 15}, {400, 400}, {1.5f, 31.9f}, {2, 33}}};
        const RasterPoint reach = Reaches[random.Next(static_cast<int>(Reaches.size()))];
        const RasterPoint around{random.Range(-22.0f, 22.0f), random.Range(-14.0f, 14.0f)};
        Triangle triangle;
        for (RasterPoint& corner : triangle) {
            corner = {around.x + random.Range(-reach.x, reach.x), around.y + random.Range(-reach.y, reach.y)};
            if (random.Next(4) == 0) // On a centre.
                corner = {std::floor(corner.x) + 0.5f, std::floor(corner.y) + 0.5f};
        }
        ASSERT_EQ(Covered(triangle, clip), coveredByEdges(triangle)) << index;
    }
}

// Corners are snapped several at a time, in floats where that is exact: halves still go away from zero, and far
// corners snap as they would alone.
TEST(TriangleSpans, CornersSnapTogetherAsEachAlone) {
    const float coordinates[] = {0,           -0.0f,      0.5f / 256,  -0.5f / 256, 1.5f / 256,    -2.5f / 256,
                                 3.49f / 256, 100.125f,   -100.0f / 3, 32767.99f,   -32767.99f,    32768,
                                 -32768,      32768.002f, 1e9f,        -1e9f,       4095.5f / 256, 0.25f / 256};
    Random random(5);
    for (int index = 0; index < 200; ++index) {
        RasterPoint corners[3];
        for (RasterPoint& corner : corners) {
            corner = {coordinates[random.Next(static_cast<int>(std::size(coordinates)))],
                      coordinates[random.Next(static_cast<int>(std::size(coordinates)))]};
        }
        std::int64_t x[3], y[3];
        Raster::SnapCorners(corners, x, y);
        for (int k = 0; k < 3; ++k) {
            ASSERT_EQ(x[k], Raster::Snap(corners[k].x)) << corners[k].x;
            ASSERT_EQ(y[k], Raster::Snap(corners[k].y)) << corners[k].y;
        }
    }
}

TEST(DepthMap, KeepsTheNearestFrontAndFiltersItsLookups) {
    DepthMap map({4, 4});
    map.Clear();
    // The left half near, drawn anticlockwise; a clockwise triangle in front of all of it is not drawn.
    map.DrawFront({{0, 0}, {2, 0}, {2, 4}}, {0.25f, 0.25f, 0.25f});
    map.DrawFront({{0, 0}, {2, 4}, {0, 4}}, {0.25f, 0.25f, 0.25f});
    map.DrawFront({{0, 0}, {4, 4}, {4, 0}}, {0.1f, 0.1f, 0.1f});
    const float behindTheNearHalf = 0.5f;
    EXPECT_EQ(map.Lit({0.25f, 0.5f, behindTheNearHalf}), 0);
    EXPECT_EQ(map.Lit({0.75f, 0.5f, behindTheNearHalf}), 1);
    EXPECT_EQ(map.Lit({0.25f, 0.5f, 0.2f}), 1);
    // Half way between the last near texel's centre and the first far one's.
    EXPECT_NEAR(map.Lit({0.5f, 0.5f, behindTheNearHalf}), 0.5f, 1e-5f);
    EXPECT_NEAR(map.Lit({0.4375f, 0.5f, behindTheNearHalf}), 0.25f, 1e-5f);
    // Beyond the edge the map's border stands.
    EXPECT_EQ(map.Lit({-1, 0.5f, behindTheNearHalf}), 0);
    // Clearing the part drawn on leaves the map as a whole clear does, as does a map just made.
    map.Clear({{0, 0}, {2, 4}});
    EXPECT_EQ(map.Depths(), DepthMap({4, 4}).Depths());
    map.Clear();
    EXPECT_EQ(map.Depths(), DepthMap({4, 4}).Depths());
}

TEST(FigureSheet, TheNearestTriangleShowsInkedAndTheRestStaysClear) {
    Image ink({2, 1}, {255, 255, 255, 255});
    ink.At(1, 0) = {128, 64, 0, 255};
    const auto square = [](float depth, Vec3 shade, Vec2 inkPoint) {
        const auto corner = [&](float x, float y) { return SheetCorner{{x, y}, depth, shade, inkPoint}; };
        return std::array<std::array<SheetCorner, 3>, 2>{
            {{corner(0, 0), corner(4, 0), corner(4, 4)}, {corner(0, 0), corner(4, 4), corner(0, 4)}}};
    };
    for (const bool nearFirst : {true, false}) {
        FigureSheet sheet;
        sheet.Clear({6, 4}, {8, 8});
        const auto near = square(0.2f, {1, 1, 1}, {0.75f, 0});
        const auto far = square(0.6f, {0, 1, 0}, {0, 0});
        for (const auto* squareFirst : nearFirst ? std::array{&near, &far} : std::array{&far, &near}) {
            for (const auto& triangle : *squareFirst)
                sheet.Draw({triangle[0], triangle[1], triangle[2]}, ink);
        }
        EXPECT_EQ(sheet.Picture().At(1, 1), (Pixel{128, 64, 0, 255})) << nearFirst;
        EXPECT_EQ(sheet.Picture().At(5, 1), (Pixel{})) << nearFirst;
    }
}

// A sheet left clear by its halving is not cleared again, so each frame must come out as on a sheet just made: frames
// of several sizes, odd ones among them, whose triangles lie where nearer ones lay the frame before.
TEST(FigureSheet, FramesAfterHalvingShowWhatAFreshSheetWould) {
    const Image ink({1, 1}, {255, 255, 255, 255});
    const PixelSize sizes[] = {{40, 24}, {20, 12}, {44, 30}, {7, 5}, {40, 24}, {40, 24}, {18, 26}};
    Random random(7);
    FigureSheet kept;
    for (std::size_t frame = 0; frame < std::size(sizes); ++frame) {
        const PixelSize size = sizes[frame];
        FigureSheet fresh;
        kept.Clear(size, {48, 32});
        fresh.Clear(size, {48, 32});
        // Nearer in the earlier frames, so that a depth left behind would hide what comes after.
        const float depth = 0.1f + 0.1f * static_cast<float>(frame);
        for (int index = 0; index < 12; ++index) {
            const RasterPoint around{random.Range(0.0f, 40.0f), random.Range(0.0f, 24.0f)};
            const float reach = random.Range(1.0f, 9.0f);
            std::array<SheetCorner, 3> corners;
            const RasterPoint offsets[3] = {{-reach, -reach}, {reach, -reach}, {0, reach}}; // Anticlockwise.
            for (int k = 0; k < 3; ++k) {
                corners[k] = {{around.x + offsets[k].x, around.y + offsets[k].y},
                              depth + random.Range(0.0f, 0.05f),
                              {random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)},
                              {}};
            }
            for (FigureSheet* sheet : {&kept, &fresh})
                sheet->Draw({corners[0], corners[1], corners[2]}, ink);
        }
        ASSERT_EQ(kept.Picture().size, fresh.Picture().size) << frame;
        ASSERT_EQ(kept.Picture().pixels, fresh.Picture().pixels) << frame;
        ASSERT_NE(kept.Picture().pixels, Image(size).pixels) << frame;
        Image keptHalf, freshHalf;
        kept.HalveAndClear(keptHalf);
        HalveByBoxes(fresh.Picture(), freshHalf);
        ASSERT_EQ(keptHalf.size, freshHalf.size) << frame;
        ASSERT_EQ(keptHalf.pixels, freshHalf.pixels) << frame;
    }
}

// A row whose ink stays on a plain box is filled with the box's texel instead of looking up each pixel's, and must come
// out the same, pixel for pixel: with its ink a hair inside or outside the box's edges, over long rows whose stepping
// strays, across the map's clamp, on slivers whose ink runs far off, and with the boxes found around the corners.
TEST(FigureSheet, PlainInkFillsThePixelsThatTheLookupWould) {
    constexpr int Block = 8, Blocks = 4, MapSide = Block * Blocks;
    constexpr float Beyond = PlainInk::Beyond;
    // Blocks of two colours in turn, so that every box's edge borders another texel.
    Image ink({MapSide, MapSide});
    for (int y = 0; y < MapSide; ++y) {
        for (int x = 0; x < MapSide; ++x)
            ink.At(x, y) = (x / Block + y / Block) % 2 == 0 ? Pixel{255, 255, 255, 255} : Pixel{40, 90, 160, 255};
    }
    const auto blockBox = [&](int column, int row) {
        const auto from = [](int block) { return block == 0 ? -Beyond : static_cast<float>(block * Block); };
        const auto to = [](int block) {
            return block == Blocks - 1 ? Beyond : static_cast<float>(block * Block + Block);
        };
        return PlainInk{{from(column), from(row)}, {to(column), to(row)}, ink.At(column * Block, row * Block)};
    };
    const Vec2 mapSize(MapSide);
    Random random(7);
    const float hairs[] = {0, 1e-6f, -1e-6f, 1e-5f, -1e-5f, 1e-4f, -1e-4f, 0.01f, -0.01f, 0.3f};
    for (const bool isFound : {false, true}) {
        FigureSheet looked, withBoxes;
        looked.Clear({200, 120}, {200, 120});
        withBoxes.Clear({200, 120}, {200, 120});
        int boxes = 0;
        for (int index = 0; index < 4000; ++index) {
            const int column = random.Next(Blocks), row = random.Next(Blocks);
            // Each corner's ink on or near an edge or a corner of its block, or anywhere inside it.
            const auto inkIn = [&](int block) {
                const float edge = static_cast<float>(block * Block + Block * random.Next(2));
                return random.Next(isFound ? 1 : 3) == 0 ? random.Range(block * Block, block * Block + Block)
                                                         : edge + hairs[random.Next(std::size(hairs))];
            };
            const Vec2 place(random.Range(0.0f, 200.0f), random.Range(0.0f, 120.0f));
            const float reach = random.Next(3) == 0 ? 70.0f : 4.0f;
            SheetCorner corners[3];
            for (SheetCorner& corner : corners)
                corner = {{place.x + random.Range(-reach, reach), place.y + random.Range(-reach / 4, reach / 4)},
                          random.Range(0.0f, 1.0f),
                          Vec3(random.Range(0.2f, 1.0f)),
                          Vec2(inkIn(column), inkIn(row)) / mapSize};
            if (random.Next(5) == 0) // A sliver: the third corner all but on the line through the others.
                corners[2].point = {corners[0].point.x + (corners[1].point.x - corners[0].point.x) * 0.37f + 1e-4f,
                                    corners[0].point.y + (corners[1].point.y - corners[0].point.y) * 0.37f};
            const Vec2 inkPoints[3] = {corners[0].ink * mapSize, corners[1].ink * mapSize, corners[2].ink * mapSize};
            const std::optional<PlainInk> box = isFound ? PlainInkAround(ink, inkPoints) : blockBox(column, row);
            boxes += box.has_value();
            looked.Draw(corners, ink);
            withBoxes.Draw(corners, ink, box ? &*box : nullptr);
        }
        ASSERT_EQ(looked.Picture().pixels, withBoxes.Picture().pixels) << (isFound ? "found boxes" : "blocks");
        EXPECT_GT(boxes, 100) << isFound;
    }
    // A map of one value reads it everywhere, however far off the ink runs.
    const Image plain({4, 4}, {230, 200, 180, 255});
    FigureSheet looked, withBoxes;
    looked.Clear({40, 40}, {40, 40});
    withBoxes.Clear({40, 40}, {40, 40});
    const PlainInk whole = *PlainMap(plain);
    for (int index = 0; index < 200; ++index) {
        SheetCorner corners[3];
        for (SheetCorner& corner : corners)
            corner = {{random.Range(0.0f, 40.0f), random.Range(0.0f, 40.0f)},
                      random.Range(0.0f, 1.0f),
                      Vec3(1),
                      {random.Range(-3.0f, 3.0f), random.Range(-3.0f, 3.0f)}};
        looked.Draw(corners, plain);
        withBoxes.Draw(corners, plain, &whole);
    }
    EXPECT_EQ(looked.Picture().pixels, withBoxes.Picture().pixels);
}

// The halved sheet is laid over the screen pixel for pixel where the library would have looked up the whole sheet
// halfway between four texels, so each of its channels must round as that lookup does: the mean of each row's two
// texels, then the mean of the two rows', each rounded half up. Boxes where another order or a single rounding of the
// sum gives another level, at every column, so that four pixels at a time and the ones left over are both covered.
TEST(FigureSheet, HalvingTakesTheMeanOfEachBoxAsTheLibrarysLookupRoundsIt) {
    struct Box {
        std::uint8_t belowLeft, belowRight, aboveLeft, aboveRight, mean;
    };
    const Box boxes[] = {
        {0, 1, 0, 3, 2},           // Rows first: 1 and 2, then 2. Columns first, or the sum rounded once, give 1.
        {0, 1, 0, 0, 1},           // The sum rounded once gives 0.
        {1, 0, 0, 0, 1},           //
        {0, 0, 0, 0, 0},           //
        {255, 255, 255, 255, 255}, //
        {254, 255, 255, 255, 255}, //
        {10, 20, 30, 41, 26},      // 15 and 36, then 25.5 up.
    };
    constexpr int Width = 7;
    Random random(3);
    for (int shift = 0; shift < static_cast<int>(std::size(boxes)); ++shift) {
        Image sheet({2 * Width, 4});
        for (Pixel& pixel : sheet.pixels)
            pixel = {static_cast<std::uint8_t>(random.Next(256)), static_cast<std::uint8_t>(random.Next(256)),
                     static_cast<std::uint8_t>(random.Next(256)), static_cast<std::uint8_t>(random.Next(256))};
        // The first row of the half, from the bottom up: each channel of each column a box of the table.
        const auto boxAt = [&](int x, int channel) { return boxes[(x + channel + shift) % std::size(boxes)]; };
        for (int x = 0; x < Width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                const Box box = boxAt(x, channel);
                sheet.At(2 * x, 0)[channel] = box.belowLeft;
                sheet.At(2 * x + 1, 0)[channel] = box.belowRight;
                sheet.At(2 * x, 1)[channel] = box.aboveLeft;
                sheet.At(2 * x + 1, 1)[channel] = box.aboveRight;
            }
        }
        Image half;
        HalveByBoxes(sheet, half);
        ASSERT_EQ(half.size, PixelSize(Width, 2));
        const auto mean = [](int one, int other) { return (one + other + 1) >> 1; };
        for (int x = 0; x < Width; ++x) {
            for (int channel = 0; channel < 4; ++channel) {
                EXPECT_EQ(half.At(x, 0)[channel], boxAt(x, channel).mean) << x << " " << channel << " " << shift;
                // The second row, of random texels, by the same rule.
                const int expected = mean(mean(sheet.At(2 * x, 2)[channel], sheet.At(2 * x + 1, 2)[channel]),
                                          mean(sheet.At(2 * x, 3)[channel], sheet.At(2 * x + 1, 3)[channel]));
                EXPECT_EQ(half.At(x, 1)[channel], expected) << x << " " << channel << " " << shift;
            }
        }
    }
}

// And the library itself: the whole sheet laid with its linear lookup, and the halved one with its nearest, blended
// over the same picture, show the same screen. Random premultiplied texels, some clear and some opaque.
TEST(FigureSheet, AHalvedSheetLaidPixelForPixelShowsWhatTheLinearLookupOfTheWholeSheetWould) {
    constexpr PixelSize Screen{40, 24};
    OffscreenHost host(Screen);
    host.Draw(); // Which makes its context current.
    GpuAssets assets;
    QuadBatch quads;
    Random random(5);
    const auto byte = [&](int most) { return static_cast<std::uint8_t>(random.Next(most + 1)); };
    Image sheet(Screen * 2);
    for (Pixel& texel : sheet.pixels) {
        const int kind = random.Next(4);
        const std::uint8_t alpha = kind == 0 ? 0 : kind == 1 ? 255 : byte(255);
        texel = {byte(alpha), byte(alpha), byte(alpha), alpha};
    }
    Image ground(Screen);
    for (Pixel& pixel : ground.pixels)
        pixel = {byte(255), byte(255), byte(255), 255};
    const auto lay = [&](const Image& picture, GpuTexture::Filter filter) {
        glViewport(0, 0, Screen.x, Screen.y);
        for (const bool isBlended : {false, true}) {
            const GpuTexture texture(isBlended ? picture : ground, isBlended ? filter : GpuTexture::Filter::Nearest);
            if (isBlended) {
                glEnable(GL_BLEND);
                glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            }
            quads.Add({.centre = {}, .halfRight = WorldRight, .halfUp = -WorldUp});
            assets.Use("sprite").Set("toClip", Mat4(1));
            texture.Bind(0);
            quads.Flush();
        }
        glDisable(GL_BLEND);
        return ReadScreen(Screen);
    };
    Image half;
    HalveByBoxes(sheet, half);
    const Image linear = lay(sheet, GpuTexture::Filter::Linear);
    const Image nearest = lay(half, GpuTexture::Filter::Nearest);
    EXPECT_NE(linear.pixels, ground.pixels);
    EXPECT_EQ(linear.pixels, nearest.pixels);
}

// The figures are laid over the scenery here where nothing of the library's comes between, so that rounding must be
// the library's own: every alpha over every value beneath, with colours from clear to as much as the alpha allows.
// Rounding the product to the nearest instead differs in 24 of each 65,536.
TEST(FigureSheet, LayingOverBlendsAsTheLibraryDoes) {
    constexpr PixelSize Screen{256, 256};
    OffscreenHost host(Screen);
    host.Draw(); // Which makes its context current.
    GpuAssets assets;
    QuadBatch quads;
    Image ground(Screen), sheet(Screen);
    for (int y = 0; y < Screen.y; ++y) {
        for (int x = 0; x < Screen.x; ++x) {
            const auto alpha = static_cast<std::uint8_t>(x), beneath = static_cast<std::uint8_t>(y);
            ground.At(x, y) = {beneath, static_cast<std::uint8_t>(255 - beneath), beneath, 255};
            sheet.At(x, y) = {0, alpha, static_cast<std::uint8_t>((x * 37 + y * 11) % (x + 1)), alpha};
        }
    }
    glViewport(0, 0, Screen.x, Screen.y);
    for (const Image* picture : {&ground, &sheet}) {
        if (picture == &sheet) {
            glEnable(GL_BLEND);
            glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        }
        const GpuTexture texture(*picture, GpuTexture::Filter::Nearest);
        quads.Add({.centre = {}, .halfRight = WorldRight, .halfUp = -WorldUp});
        assets.Use("sprite").Set("toClip", Mat4(1));
        texture.Bind(0);
        quads.Flush();
    }
    glDisable(GL_BLEND);
    const Image screen = ReadScreen(Screen);
    int differing = 0;
    for (int y = 0; y < Screen.y; ++y) {
        for (int x = 0; x < Screen.x; ++x) {
            // The screen is read from its top row, the pictures laid from their first row up.
            Pixel expected = LaidOver(ground.At(x, y), sheet.At(x, y));
            expected[3] = 255;
            differing += screen.At(x, Screen.y - 1 - y) != expected;
        }
    }
    EXPECT_EQ(differing, 0);
}

TEST(FigureSheet, APlainBoxHoldsOneTexelAndReachesPastTheMapsSides) {
    Image ink({8, 8}, {255, 255, 255, 255});
    ink.At(5, 5) = {0, 0, 0, 255};
    const auto around = [&](Vec2 a, Vec2 b, Vec2 c) { return PlainInkAround(ink, {a, b, c}); };
    // The texels under the corners and one around them.
    EXPECT_FALSE(around({4.2f, 4.2f}, {4.8f, 4.2f}, {4.2f, 4.8f}));
    const std::optional<PlainInk> inside = around({2.5f, 2.5f}, {3.2f, 2.5f}, {2.5f, 3.2f});
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->min, Vec2(1, 1));
    EXPECT_EQ(inside->max, Vec2(5, 5));
    EXPECT_EQ(inside->texel, (Pixel{255, 255, 255, 255}));
    EXPECT_FALSE(inside->CoversMap());
    // On a side, places beyond it are clamped onto it.
    const std::optional<PlainInk> corner = around({0.2f, 0.2f}, {1, 0.2f}, {0.2f, 1});
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->min, Vec2(-PlainInk::Beyond));
    EXPECT_FALSE(around({0, 0}, {std::nanf(""), 0}, {0, 1}));
    EXPECT_FALSE(PlainMap(ink));
    ink.At(5, 5) = ink.At(0, 0);
    ASSERT_TRUE(PlainMap(ink));
    EXPECT_TRUE(PlainMap(ink)->CoversMap());
}

} // namespace
} // namespace Kestrava::Engine
