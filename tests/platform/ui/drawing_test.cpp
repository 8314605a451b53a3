#include "platform/ui/draw/batcher.h"
#include "platform/ui/gallery.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

namespace Kestrava::Engine {
namespace {

int Difference(const Pixel& one, const Pixel& other) {
    return std::max({std::abs(one[0] - other[0]), std::abs(one[1] - other[1]), std::abs(one[2] - other[2])});
}

int CountDifferences(const Image& one, const Image& other) {
    int count = 0;
    for (int y = 0; y < one.size.y; ++y) {
        for (int x = 0; x < one.size.x; ++x) {
            count += Difference(one.At(x, y), other.At(x, y)) > 3;
        }
    }
    return count;
}

// Set KESTRAVA_GALLERY to a PNG's path to look at it.
TEST(Drawing, ShowsTheGallery) {
    Gallery gallery({780, 1690});
    const Image image = gallery.host.Capture();
    if (const char* path = std::getenv("KESTRAVA_GALLERY")) {
        image.SavePng(path);
    }
    EXPECT_EQ(image.At(2, 2), (Pixel{0xee, 0xf2, 0xf7, 255}));
}

TEST(Drawing, MendingChangedTilesGivesTheSamePictureAsDrawingAfresh) {
    const std::function<void(const Element&)> changes[]{
        [](const Element& root) { root.Get("counter").SetText("Ends in 1:11"); },
        [](const Element& root) {
            ScrollView(root.Get("list")).SetOffset({0, 37.3f});
        },
        [](const Element& root) {
            root.Get("faded").SetOpacity(0.8f).SetTranslate({-30, 9});
        },
        [](const Element& root) { root.Get(".g-swatch").Destroy(); },
        [](const Element& root) { root.Get(".g-banner .g-icon").BringToFront().Style("right: 70%"); },
        [](const Element& root) { root.FindAll(".g-card")[1].SetScale(0.94f); },
    };
    const auto picture = [&](bool drawsEachStep) {
        Gallery gallery;
        gallery.root.Style("background: black");
        for (const auto& change : changes) {
            if (drawsEachStep) {
                gallery.host.Draw();
            }
            change(gallery.root);
            gallery.host.Step();
        }
        return gallery.host.Capture();
    };
    const Image mended = picture(true);
    EXPECT_EQ(CountDifferences(mended, picture(false)), 0);
}

// A card on its way to a pose is laid down from a picture of it at rest, which is mended where it changes: mended frame
// by frame, it must show what drawing afresh shows, through the fade, the shrinking and the rest that ends them.
TEST(Drawing, ACardOnItsWayToAPoseIsMendedIntoTheSamePictureAsDrawingAfresh) {
    constexpr int TextChangesAt = 4;
    const auto picture = [](int frames, bool drawsEachFrame) {
        Gallery gallery;
        const Element card = gallery.root.FindAll(".g-card")[0];
        card.Style("transition: opacity 0.1s, scale 0.25s, translate 0.2s");
        gallery.host.Draw();
        card.SetOpacity(0.3f).SetScale(0.85f).SetTranslate({6, 10});
        for (int frame = 1; frame <= frames; ++frame) {
            if (frame == TextChangesAt) {
                card.Child(1).Child(1).SetText("13.9K"); // The button's price.
            }
            gallery.host.Step();
            if (drawsEachFrame && frame < frames) {
                gallery.host.Draw();
            }
        }
        return gallery.host.Capture();
    };
    // Fading, shrinking and sliding; shrinking and sliding, after a change within; at rest.
    for (const int frames : {3, 9, 20}) {
        SCOPED_TRACE(frames);
        EXPECT_EQ(CountDifferences(picture(frames, true), picture(frames, false)), 0);
    }
}

// While its fade waits to begin, a card is laid down from its picture at rest with the opacity it still has, which
// must look as it did before and show what changes within it.
TEST(Drawing, ACardWaitingToFadeShowsItsPictureAtTheOpacityItHas) {
    const auto picture = [](bool fades) {
        Gallery gallery;
        const Element card = gallery.root.FindAll(".g-card")[0];
        card.SetOpacity(0.3f);
        gallery.host.Draw();
        if (fades) {
            card.Style("transition: opacity 0.1s 1s").SetOpacity(1.0f);
            gallery.host.Step();
            gallery.host.Draw();
        }
        card.Child(1).Child(1).SetText("13.9K");
        gallery.host.Step();
        return gallery.host.Capture();
    };
    EXPECT_EQ(CountDifferences(picture(true), picture(false)), 0);
}

// Rehearsed at rest just before it fades and grows in, a card has its picture at rest drawn ahead, into the picture
// that its entrance then takes. Frame by frame it must show what drawing afresh shows, with what changed within it
// since it was rehearsed, exactly.
TEST(Drawing, ACardRehearsedBeforeItsEntranceShowsWhatDrawingAfreshShows) {
    const auto picture = [](int frames, bool isRehearsed, bool drawsEachFrame) {
        Gallery gallery;
        const Element card = gallery.root.FindAll(".g-card")[0];
        gallery.host.Draw();
        if (isRehearsed) {
            card.SetRehearsed(true);
            gallery.host.Step();
            gallery.host.Draw();
            card.SetRehearsed(false);
        }
        card.Child(1).Child(1).SetText("13.9K"); // The button's price.
        card.SetOpacity(0.0f).SetScale(0.85f);
        gallery.host.Step();
        card.Style("transition: opacity 0.1s, scale 0.25s").SetOpacity(1.0f).SetScale(1.0f);
        for (int frame = 1; frame <= frames; ++frame) {
            gallery.host.Step();
            if (drawsEachFrame && frame < frames) {
                gallery.host.Draw();
            }
        }
        return gallery.host.Capture();
    };
    const auto differing = [](const Image& one, const Image& other) {
        int count = 0;
        for (int y = 0; y < one.size.y; ++y) {
            for (int x = 0; x < one.size.x; ++x) {
                count += one.At(x, y) != other.At(x, y);
            }
        }
        return count;
    };
    // Its first frame of fading, one on its way, and at rest.
    for (const int frames : {1, 4, 20}) {
        SCOPED_TRACE(frames);
        EXPECT_EQ(differing(picture(frames, true, true), picture(frames, false, false)), 0);
    }
}

// A rehearsed element is rasterised but must leave the screen as if it were not there, and show in full once it is
// no longer rehearsed.
TEST(Drawing, ARehearsedElementLeavesNoMarkUntilItShows) {
    // Each gallery has a screen of its own, so only one is alive at a time.
    const auto picture = [](const std::function<void(const Element&)>& change, bool showsAgain) {
        Gallery gallery;
        const Element banner = gallery.root.Get(".g-banner");
        gallery.host.Draw();
        change(banner);
        gallery.host.Step();
        if (showsAgain) {
            EXPECT_TRUE(banner.IsRehearsalDue());
            gallery.host.Draw();
            EXPECT_FALSE(banner.IsRehearsalDue());
            banner.SetRehearsed(false);
            gallery.host.Step();
        }
        return gallery.host.Capture();
    };
    const auto rehearse = [](const Element& banner) { banner.SetRehearsed(true); };
    const Image rehearsed = picture(rehearse, false);
    EXPECT_EQ(CountDifferences(rehearsed, picture([](const Element& banner) { banner.SetOpacity(0.0f); }, false)), 0);
    EXPECT_EQ(CountDifferences(picture(rehearse, true), picture([](const Element&) {}, false)), 0);
}

TEST(Drawing, PaintsWhatTheStyleSays) {
    struct Case {
        const char* parentStyle;
        const char* childStyle;
        PixelSize at;
        Pixel expected;
    };
    const Case cases[]{
        {"background: #f00; border-radius: 40px", "", {4, 4}, {0, 0, 0}},
        {"border-radius: 40px; overflow: hidden", "background: #0f0", {4, 4}, {0, 0, 0}},
        {"border-radius: 40px; overflow: hidden", "background: #0f0", {50, 4}, {0, 255, 0}},
        {"background: #f00; opacity: 0.5", "background: #0f0", {50, 50}, {0, 128, 0}},
        {"background: linear-gradient(to right, #f00, #00f)", "", {75, 50}, {62, 0, 193}},
        {"background: linear-gradient(#f00 30%, #00f 30%, #00f)", "", {50, 28}, {255, 0, 0}},
        {"background: conic-gradient(from 90deg, #f00 25%, #00f 25%, #00f)", "", {75, 75}, {255, 0, 0}},
        {"border: 8px solid #00f; border-left-color: #f00", "", {3, 50}, {255, 0, 0}},
        {"box-shadow: 0 10px 0 #fff", "", {50, 105}, {255, 255, 255}},
        {"box-shadow: 0 10px 0 #fff", "", {50, 95}, {0, 0, 0}},
        {"background: #fff; rotate: 45deg", "", {50, 115}, {255, 255, 255}},
    };
    OffscreenHost host({390, 130});
    const Element root =
        host.GetScene().CreateObject("Ui").AddComponent<UiDocument>().Root().Style("background: black");
    for (const Case& each : cases) {
        const Element child = Div().Style("flex: 1").Style(each.childStyle);
        root.Clear().Add(Div("", {child}).Style("width: 100px; height: 100px").Style(each.parentStyle));
        EXPECT_LE(Difference(host.Capture().At(each.at.x, each.at.y), each.expected), 2) << each.parentStyle;
    }
}

// Over a long session the busiest batch moves from one place in the order to another. The batcher must keep room for
// the largest frame, not for each place that was ever the busiest.
TEST(Drawing, BatcherKeepsRoomForItsLargestFrameOnly) {
    OffscreenHost host({64, 64});
    host.Draw(); // The graphics driver comes with the first drawing.
    Ui::Batcher batcher;
    const Ui::DrawState states[]{{.blends = true}, {.blends = false}};
    const Box bounds = Box::At({8, 8}, {16, 16});
    std::array<Ui::Vertex, 3> triangle{};
    triangle[1].position = {24, 8};
    triangle[2].position = {8, 24};
    constexpr int Busiest = 20;
    constexpr int Triangles = 1000;
    for (int place = 0; place < Busiest; ++place) {
        batcher.Begin({64, 64}, true);
        // Each triangle covers the one before in the other state, so each begins a batch of its own.
        for (int before = 0; before < place; ++before) {
            batcher.Add(states[before % 2], triangle, bounds);
        }
        for (int triangles = 0; triangles < Triangles; ++triangles) {
            batcher.Add(states[place % 2], triangle, bounds);
        }
        batcher.Flush();
    }
    const std::size_t largestFrame = 3 * (Busiest + Triangles);
    EXPECT_LE(batcher.HeldVertices(), 4 * largestFrame);
}

} // namespace
} // namespace Kestrava::Engine
