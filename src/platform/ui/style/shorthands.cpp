/*
 * Cuts the value of one property into the texts of the longhands it stands for. FindShorthand
 * pairs a name with its longhands and a splitter, and the caller runs that splitter on the value.
 * A splitter's words must come in the order of the longhands in the table, as nothing else ties
 * the two together. The words are views into the value or into literals, so the value has to
 * outlive them.
 */
#include "platform/ui/style/shorthands.h"

#include "platform/ui/style/values.h"

#include <unordered_map>

namespace Kestrava::Engine::Ui {
namespace {

// The message knows just the two limits used here, 2 and 4; another limit needs its own wording.
// An empty value fails too.
Words SplitUpTo(std::size_t most, std::string_view value) {
    Words words = SplitWords(value);
    if (words.empty() || words.size() > most) {
        FailExpecting(most == 2 ? "one or two values" : "one to four values", value);
    }
    return words;
}

Words SplitPair(std::string_view value) {
    return SplitUpTo(2, value);
}

// Three values leave out the left side, which takes the right one: "1px 2px 3px" becomes 1px 2px
// 3px 2px. One or two values can stay short because repeating them in turn gives the same sides:
// "1px 2px" is top 1px, right 2px, bottom 1px, left 2px.
Words SplitSides(std::string_view value) {
    const Words words = SplitUpTo(4, value);
    return words.size() == 3 ? Words{words[0], words[1], words[2], words[1]} : words;
}

/// "2px solid #fff" as a width and a colour.
Words SplitStroke(std::string_view value) {
    // These stand for the parts that the value leaves out, so "none" gives a width of 0 and a
    // transparent colour.
    Words stroke{"0", "transparent"};
    for (const std::string_view word : SplitWords(value)) {
        if (word != "solid" && word != "none") {
            // Width and colour may come in either order. Whatever is not a length lands in the
            // colour's place unchecked, and a later word of the same kind replaces an earlier one.
            stroke[TryPoints(word) ? 0 : 1] = word;
        }
    }
    return stroke;
}

Words SplitFlex(std::string_view value) {
    if (value == "none" || value == "auto") {
        const std::string_view factor = value == "auto" ? "1" : "0";
        return {factor, factor, "auto"};
    }
    const Words words = SplitWords(value);
    if (words.empty() || words.size() > 3) {
        FailExpecting("grow [shrink] [basis]", value);
    }
    // A second word that is no plain number is the basis: "2 100px" gives 2, 1, 100px, while "2 0"
    // gives 2, 0, 0%.
    if (words.size() == 2 && !TryNumber(words[1])) {
        return {words[0], "1", words[1]};
    }
    return {words[0], words.size() > 1 ? words[1] : "1", words.size() > 2 ? words[2] : "0%"};
}

/// The image layers, and the colour that may stand before or after them.
Words SplitBackground(std::string_view value) {
    const Words words = SplitWords(value);
    if (words.size() == 1 && TryColor(value)) {
        return {"none", value};
    }
    // Cutting by the word's length counts from the very start of the value, so the value must
    // begin with that word. The rest keeps its spaces and commas, as it may hold several layers.
    if (words.size() > 1 && TryColor(words.front())) {
        return {value.substr(words.front().size()), words.front()};
    }
    if (words.size() > 1 && TryColor(words.back())) {
        return {value.substr(0, value.size() - words.back().size()), words.back()};
    }
    return {value, "transparent"};
}

} // namespace

const Shorthand* FindShorthand(std::string_view name) {
    // Built once and not changed afterwards, so the pointers handed out stay valid. For "border",
    // the two words of SplitStroke repeat over eight longhands, which is why widths and colours
    // must alternate there.
    static const std::unordered_map<std::string_view, Shorthand> All{
        {"margin", {{"margin-top", "margin-right", "margin-bottom", "margin-left"}, SplitSides}},
        {"padding", {{"padding-top", "padding-right", "padding-bottom", "padding-left"}, SplitSides}},
        {"inset", {{"top", "right", "bottom", "left"}, SplitSides}},
        {"gap", {{"row-gap", "column-gap"}, SplitPair}},
        {"overflow", {{"overflow-x", "overflow-y"}, SplitPair}},
        {"flex", {{"flex-grow", "flex-shrink", "flex-basis"}, SplitFlex}},
        {"background", {{"background-image", "background-color"}, SplitBackground}},
        {"text-outline", {{"text-outline-width", "text-outline-color"}, SplitStroke}},
        {"border-top", {{"border-top-width", "border-top-color"}, SplitStroke}},
        {"border-right", {{"border-right-width", "border-right-color"}, SplitStroke}},
        {"border-bottom", {{"border-bottom-width", "border-bottom-color"}, SplitStroke}},
        {"border-left", {{"border-left-width", "border-left-color"}, SplitStroke}},
        {"border",
         {{"border-top-width", "border-top-color", "border-right-width", "border-right-color", "border-bottom-width",
           "border-bottom-color", "border-left-width", "border-left-color"},
          SplitStroke}},
        {"border-width",
         {{"border-top-width", "border-right-width", "border-bottom-width", "border-left-width"}, SplitSides}},
        {"border-color",
         {{"border-top-color", "border-right-color", "border-bottom-color", "border-left-color"}, SplitSides}},
        {"border-radius",
         {{"border-top-left-radius", "border-top-right-radius", "border-bottom-right-radius",
           "border-bottom-left-radius"},
          SplitSides}},
    };
    const auto found = All.find(name);
    return found == All.end() ? nullptr : &found->second;
}

} // namespace Kestrava::Engine::Ui
