/*
 * Pairs small flexbox documents with the boxes their elements should occupy, as plain data for
 * checking a layout engine. The cases go from stacking, growing and shrinking through alignment,
 * wrapping and percentages to absolute placement, aspect ratios and text. Most isolate one rule
 * with fixed sizes, so a mismatch points at that rule, while the last three measure text and so
 * depend on the font as well. The table is an inline constant, so including it in several sources
 * still gives one table. Its formatting is kept by hand, one document and one list of boxes to a
 * case.
 */
#pragma once

#include <array>
#include <vector>

namespace Kestrava::Engine {

/// A document in a box of 300 × 400 with Inter at 14 on 18, and the x, y, width and height of each of its elements in
/// document order. The numbers are a web browser's, given the defaults that docs/ui-toolkit.md lists.
struct BrowserCase {
    // Tells which rule a case is about, so that a failure can be traced to it. Each name is
    // different and made of letters alone, which also suits places that take only identifiers,
    // such as the names of parameterised tests in GoogleTest; keep to that when adding a case. It
    // points to a string literal, which lives as long as the program, so the struct owns nothing
    // here and copying it is harmless.
    const char* name;
    // Markup with a single root element. Boxes stack in a column unless a style says row, and a
    // width or height includes padding and border. In "ColumnStretchesAndStacks" the root is 300
    // wide; 2 of border and 10 of padding on either side leave 276 for the stretched child. Its
    // height is 7 above, 20, a gap of 4, 36 for the second child with its margins, another gap of
    // 4, 10, and 7 below: 88. Percentages count from the parent's content box: in "Percentages"
    // half of 280 is 140, and a quarter of 180 is 45.
    const char* document;
    // One entry per element, the root first and parents before their children, measured from the
    // document's corner and not from the parent. Margins are left out. A hidden element keeps its
    // entry, as four zeros, or later ones would be matched to the wrong boxes. Fractions have two
    // decimals at most, and 200 / 3 stands as 66.66, so comparing needs a tolerance. In
    // "ShrinkIsWeightedBySize" the third child stops at its minimum of 90, so the first two must
    // lose 210 in the ratio 240 to 200, content width times shrink factor: 300 - 114.55 = 185.45
    // and 100 - 95.45 = 4.55.
    std::vector<std::array<double, 4>> boxes;
};

// clang-format off
inline const BrowserCase BrowserCases[]{
    {"ColumnStretchesAndStacks",
     R"(<div style="padding: 5px 10px; gap: 4px; border: 2px solid #000">
       <div style="height: 20px"/>
       <div style="width: 50px; height: 30px; margin: 3px 7px"/>
       <div style="height: 10px; max-width: 60px"/></div>)",
     {{0, 0, 300, 88}, {12, 7, 276, 20}, {19, 34, 50, 30}, {12, 71, 60, 10}}},
    {"GrowSharesFreeRoom",
     R"(<div style="flex-direction: row; height: 40px; gap: 6px">
       <div style="flex: 1"/>
       <div style="flex: 2; padding: 0 20px"/>
       <div style="flex-grow: 1; width: 50px"/>
       <div style="width: 30px; height: 10px"/></div>)",
     {{0, 0, 300, 40}, {0, 0, 40.5, 40}, {46.5, 0, 121, 40}, {173.5, 0, 90.5, 40}, {270, 0, 30, 10}}},
    {"GrowBelowOneLeavesRoom",
     R"(<div style="flex-direction: row; height: 10px">
       <div style="flex-grow: 0.2"/>
       <div style="flex-grow: 0.3"/></div>)",
     {{0, 0, 300, 10}, {0, 0, 60, 10}, {60, 0, 90, 10}}},
    {"GrowFreezesAtLimits",
     R"(<div style="flex-direction: row; height: 10px">
       <div style="flex: 1; max-width: 40px"/>
       <div style="flex: 1; min-width: 180px"/>
       <div style="flex: 1"/></div>)",
     {{0, 0, 300, 10}, {0, 0, 40, 10}, {40, 0, 180, 10}, {220, 0, 80, 10}}},
    {"ShrinkIsWeightedBySize",
     R"(<div style="flex-direction: row; height: 10px">
       <div style="width: 300px; flex-shrink: 1; padding: 0 30px"/>
       <div style="width: 100px; flex-shrink: 2"/>
       <div style="width: 100px; flex-shrink: 1; min-width: 90px"/>
       <div style="width: 20px"/></div>)",
     {{0, 0, 300, 10}, {0, 0, 185.45, 10}, {185.45, 0, 4.55, 10}, {190, 0, 90, 10}, {280, 0, 20, 10}}},
    {"Justify",
     R"(<div>
       <div style="flex-direction: row; justify-content: center">
         <div style="width: 40px; height: 5px"/>
         <div style="width: 60px; height: 5px"/></div>
       <div style="flex-direction: row; justify-content: flex-end">
         <div style="width: 40px; height: 5px"/>
         <div style="width: 60px; height: 5px"/></div>
       <div style="flex-direction: row; justify-content: space-between">
         <div style="width: 40px; height: 5px"/>
         <div style="width: 60px; height: 5px"/></div>
       <div style="flex-direction: row; justify-content: space-around">
         <div style="width: 40px; height: 5px"/>
         <div style="width: 60px; height: 5px"/></div>
       <div style="flex-direction: row; justify-content: space-evenly">
         <div style="width: 40px; height: 5px"/>
         <div style="width: 60px; height: 5px"/></div></div>)",
     {{0, 0, 300, 25}, {0, 0, 300, 5}, {100, 0, 40, 5}, {140, 0, 60, 5}, {0, 5, 300, 5}, {200, 5, 40, 5}, {240, 5, 60, 5}, {0, 10, 300, 5}, {0, 10, 40, 5}, {240, 10, 60, 5}, {0, 15, 300, 5}, {50, 15, 40, 5}, {190, 15, 60, 5}, {0, 20, 300, 5}, {66.66, 20, 40, 5}, {173.33, 20, 60, 5}}},
    {"OverflowStaysCentred",
     R"(<div style="align-items: center">
       <div style="width: 340px; height: 10px"/>
       <div style="flex-direction: row; width: 50px; justify-content: center">
         <div style="width: 80px; height: 10px"/></div></div>)",
     {{0, 0, 300, 20}, {-20, 0, 340, 10}, {125, 10, 50, 10}, {110, 10, 80, 10}}},
    {"Align",
     R"(<div style="flex-direction: row; height: 60px; align-items: center">
       <div style="width: 20px; height: 20px"/>
       <div style="width: 20px; height: 20px; align-self: flex-end; margin-bottom: 4px"/>
       <div style="width: 20px; align-self: stretch; max-height: 45px"/>
       <div style="width: 20px; height: 20px; align-self: flex-start"/></div>)",
     {{0, 0, 300, 60}, {0, 20, 20, 20}, {20, 36, 20, 20}, {40, 0, 20, 45}, {60, 0, 20, 20}}},
    {"Reverse",
     R"(<div>
       <div style="flex-direction: row-reverse; padding-right: 5px">
         <div style="width: 40px; height: 10px; margin: 0 3px 0 9px"/>
         <div style="width: 60px; height: 10px"/></div>
       <div style="flex-direction: column-reverse; height: 50px">
         <div style="width: 10px; height: 10px"/>
         <div style="width: 10px; height: 15px"/></div></div>)",
     {{0, 0, 300, 60}, {0, 0, 300, 10}, {252, 0, 40, 10}, {183, 0, 60, 10}, {0, 10, 300, 50}, {0, 50, 10, 10}, {0, 35, 10, 15}}},
    {"AutoMargins",
     R"(<div style="flex-direction: row; height: 50px">
       <div style="width: 30px; height: 10px; margin: auto 0"/>
       <div style="width: 30px; height: 10px; margin-left: auto; margin-top: auto"/>
       <div style="width: 30px; height: 10px; margin: 0 auto"/></div>)",
     {{0, 0, 300, 50}, {0, 20, 30, 10}, {100, 40, 30, 10}, {200, 0, 30, 10}}},
    {"WrapWithGaps",
     R"(<div style="flex-direction: row; flex-wrap: wrap; gap: 5px 10px">
       <div style="width: 140px; height: 20px"/>
       <div style="width: 140px; height: 30px"/>
       <div style="width: 200px; flex-grow: 1; height: 10px"/>
       <div style="width: 50px"/>
       <div style="width: 100px; height: 5px"/></div>)",
     {{0, 0, 300, 55}, {0, 0, 140, 20}, {150, 0, 140, 30}, {0, 35, 240, 10}, {250, 35, 50, 10}, {0, 50, 100, 5}}},
    {"WrapThirds",
     R"(<div style="flex-direction: row; flex-wrap: wrap">
       <div style="width: 33.3333%; height: 10px"/>
       <div style="width: 33.3333%; height: 10px"/>
       <div style="width: 33.3333%; height: 10px"/>
       <div style="width: 33.3333%; height: 10px"/></div>)",
     {{0, 0, 300, 20}, {0, 0, 99.98, 10}, {99.98, 0, 99.98, 10}, {199.97, 0, 99.98, 10}, {0, 10, 99.98, 10}}},
    {"AlignContent",
     R"(<div>
       <div style="flex-direction: row; flex-wrap: wrap; height: 60px; align-content: center">
         <div style="width: 200px; height: 10px"/>
         <div style="width: 200px; min-height: 10px"/></div>
       <div style="flex-direction: row; flex-wrap: wrap; height: 60px; align-content: space-between">
         <div style="width: 200px; height: 10px"/>
         <div style="width: 200px; min-height: 10px"/></div>
       <div style="flex-direction: row; flex-wrap: wrap; height: 60px; align-content: stretch">
         <div style="width: 200px; height: 10px"/>
         <div style="width: 200px; min-height: 10px"/></div></div>)",
     {{0, 0, 300, 180}, {0, 0, 300, 60}, {0, 20, 200, 10}, {0, 30, 200, 10}, {0, 60, 300, 60}, {0, 60, 200, 10}, {0, 110, 200, 10}, {0, 120, 300, 60}, {0, 120, 200, 10}, {0, 150, 200, 30}}},
    {"ColumnWraps",
     R"(<div style="height: 50px; flex-wrap: wrap; gap: 2px">
       <div style="width: 30px; height: 20px"/>
       <div style="height: 20px"/>
       <div style="width: 50px; height: 20px"/></div>)",
     {{0, 0, 300, 50}, {0, 0, 30, 20}, {0, 22, 30, 20}, {32, 0, 50, 20}}},
    {"Percentages",
     R"(<div style="height: 200px; padding: 10px">
       <div style="width: 50%; height: 25%; margin-left: 10%; padding: 5%">
         <div style="height: 50%"/></div>
       <div style="flex: 1">
         <div style="height: 50%"/></div></div>)",
     {{0, 0, 300, 200}, {38, 10, 140, 45}, {52, 24, 112, 8.5}, {10, 55, 280, 135}, {10, 55, 280, 67.5}}},
    {"PercentOfContentHeightIsAuto",
     R"(<div>
       <div style="height: 50%">
         <div style="width: 10px; height: 30px"/></div>
       <div style="flex: 1">
         <div style="width: 10px; height: 10px"/></div>
       <div style="flex: 1">
         <div style="width: 10px; height: 25px"/></div></div>)",
     {{0, 0, 300, 65}, {0, 0, 300, 32.5}, {0, 0, 10, 30}, {0, 32.5, 300, 16.25}, {0, 32.5, 10, 10}, {0, 48.75, 300, 16.25}, {0, 48.75, 10, 25}}},
    {"StretchedHeightIsDefinite",
     R"(<div style="flex-direction: row">
       <div style="width: 10px; height: 80px"/>
       <div style="width: 20px">
         <div style="height: 25%"/></div></div>)",
     {{0, 0, 300, 80}, {0, 0, 10, 80}, {10, 0, 20, 80}, {10, 0, 20, 20}}},
    {"MinAndMaxHeightFlexTheContent",
     R"(<div>
       <div style="min-height: 80px">
         <div style="width: 10px; height: 10px"/>
         <div style="flex-grow: 1"/></div>
       <div style="max-height: 50px">
         <div style="width: 10px; height: 10px"/>
         <div style="width: 10px; height: 90px; flex-shrink: 1"/></div></div>)",
     {{0, 0, 300, 130}, {0, 0, 300, 80}, {0, 0, 10, 10}, {0, 10, 300, 70}, {0, 80, 300, 50}, {0, 80, 10, 10}, {0, 90, 10, 40}}},
    {"ContentSizedBoxes",
     R"(<div style="align-items: flex-start">
       <div style="flex-direction: row; gap: 4px; padding: 3px">
         <div style="width: 30px; height: 10px"/>
         <div>
           <div style="width: 20px; height: 5px"/>
           <div style="width: 45px; height: 5px; margin-right: 5px"/></div></div>
       <div style="min-width: 70px">
         <div style="width: 10px; height: 10px"/></div></div>)",
     {{0, 0, 300, 26}, {0, 0, 90, 16}, {3, 3, 30, 10}, {37, 3, 50, 10}, {37, 3, 20, 5}, {37, 8, 45, 5}, {0, 16, 70, 10}, {0, 16, 10, 10}}},
    {"HiddenTakesNoGap",
     R"(<div style="flex-direction: row; gap: 10px">
       <div style="width: 20px; height: 20px"/>
       <div style="width: 20px; height: 20px; display: none"/>
       <div style="width: 20px; height: 20px; position: absolute"/>
       <div style="width: 20px; height: 20px"/></div>)",
     {{0, 0, 300, 20}, {0, 0, 20, 20}, {0, 0, 0, 0}, {0, 0, 20, 20}, {30, 0, 20, 20}}},
    {"NegativeMarginsAndRelativeShift",
     R"(<div>
       <div style="width: 50px; height: 20px; margin-bottom: -8px"/>
       <div style="height: 20px; margin: 0 -5px"/>
       <div style="width: 10px; height: 10px; left: 7px; bottom: 3px"/></div>)",
     {{0, 0, 300, 42}, {0, 0, 50, 20}, {-5, 12, 310, 20}, {7, 29, 10, 10}}},
    {"AbsoluteInsets",
     R"(<div style="height: 100px; border: 4px solid #000; padding: 10px">
       <div style="position: absolute; inset: 5px 10% 20px 0"/>
       <div style="width: 20px; height: 20px; position: absolute; right: -4px; bottom: 0; margin: 2px"/>
       <div style="position: absolute; left: 50%; top: 10%">
         <div style="width: 30px; height: 15px"/></div>
       <div style="width: 40px; height: 40px; position: absolute; inset: 0; margin: auto"/></div>)",
     {{0, 0, 300, 100}, {4, 9, 262.81, 67}, {278, 74, 20, 20}, {150, 13.19, 30, 15}, {150, 13.19, 30, 15}, {130, 30, 40, 40}}},
    {"AbsoluteWithoutInsets",
     R"(<div style="height: 100px; padding: 10px; justify-content: flex-end; align-items: center">
       <div style="width: 20px; height: 20px; position: absolute"/>
       <div style="width: 20px; height: 20px; position: absolute; left: 0"/></div>)",
     {{0, 0, 300, 100}, {140, 70, 20, 20}, {0, 70, 20, 20}}},
    {"AspectRatio",
     R"(<div>
       <div style="aspect-ratio: 16 / 10"/>
       <div style="flex-direction: row; gap: 2px; align-items: flex-start">
         <div style="flex: 1; aspect-ratio: 1"/>
         <div style="flex: 2; aspect-ratio: 4"/>
         <div style="height: 20px; aspect-ratio: 2"/></div></div>)",
     {{0, 0, 300, 272.83}, {0, 0, 300, 187.5}, {0, 187.5, 300, 85.33}, {0, 187.5, 85.33, 85.33}, {87.33, 187.5, 170.67, 42.66}, {260, 187.5, 40, 20}}},
    {"TextWrapsInAColumn",
     R"(<div style="width: 150px">
       <label>The quick brown fox jumps over the lazy dog</label>
       <label style="align-self: center; padding: 2px 6px">Short</label>
       <label style="align-self: center; font-weight: 800; letter-spacing: 1px">The quick brown fox jumps over the lazy dog</label></div>)",
     {{0, 0, 150, 130}, {0, 0, 150, 54}, {50.83, 54, 48.34, 22}, {0, 76, 150, 54}}},
    {"TextWrapsInARow",
     R"(<div style="flex-direction: row; align-items: center">
       <div style="width: 100px; height: 10px"/>
       <label style="flex-shrink: 1">Съешь же ещё этих мягких французских булок</label>
       <label style="white-space: nowrap; font-size: 20px">12.4K</label></div>)",
     {{0, 0, 300, 54}, {0, 22, 100, 10}, {100, 0, 147.2, 54}, {247.2, 18, 52.8, 18}}},
    {"Baselines",
     R"(<div style="flex-direction: row; align-items: baseline">
       <label style="font-size: 32px; line-height: 40px">68</label>
       <label style="font-size: 11px; line-height: 14px">%</label>
       <div style="width: 10px; height: 10px"/></div>)",
     {{0, 0, 300, 40}, {0, 0, 39.69, 40}, {39.69, 20, 8.94, 14}, {48.62, 21, 10, 10}}},
};

// clang-format on

} // namespace Kestrava::Engine
