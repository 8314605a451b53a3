/*
 * Builds the table that turns a property name into a parser and a setter for one field of
 * ComputedStyle. The Add functions fill it group by group, pairing names with member pointers and
 * parsers. Parsing and applying are separate steps: parse yields a StyleValue that can be stored
 * and compared, and apply writes it into a style later. FindProperty builds the table on first use
 * and hands out pointers into it. A new property needs a field whose type is one of the
 * alternatives of StyleValue.
 */
#include "platform/ui/style/properties.h"

#include "platform/ui/style/css_text.h"
#include "platform/ui/style/values.h"

#include <string>
#include <unordered_map>

namespace Kestrava::Engine::Ui {
namespace {

using Properties = std::unordered_map<std::string_view, Property>;

/// A parser of one keyword out of a list.
template <class T>
auto OneOf(std::vector<std::pair<std::string_view, T>> keywords) {
    // The parser owns its keywords, because it lives on in the table after this call. Matching is
    // exact, including case.
    return [keywords = std::move(keywords)](std::string_view text) {
        std::string choices;
        for (const auto& [keyword, value] : keywords) {
            if (keyword == text) {
                return value;
            }
            // Gathered along the way in case nothing matches: Flag("none", "flex") given "block"
            // fails with: expected none | flex, found "block".
            choices += (choices.empty() ? "" : " | ") + std::string(keyword);
        }
        // Does not return, so the lambda needs no value here and T stays its only return type.
        FailExpecting(choices, text);
    };
}

// The first word means false and the second true, so their order must follow the sense of the
// field: for `wraps`, "nowrap" comes first.
auto Flag(std::string_view off, std::string_view on) {
    return OneOf<bool>({{off, false}, {on, true}});
}

auto Alignment(std::vector<std::pair<std::string_view, Align>> keywords) {
    // The shared keywords follow the caller's. No keyword is given twice, so the order shows only
    // in the list of choices of an error.
    keywords.insert(keywords.end(), {{"flex-start", Align::Start},
                                     {"center", Align::Center},
                                     {"flex-end", Align::End},
                                     {"stretch", Align::Stretch}});
    return OneOf(std::move(keywords));
}

/// Adds properties to the table. `Group` is the path of members from the computed style to their struct.
template <auto... Group>
struct Fields {
    // The caller's table, which must outlive this object; the functions below use Fields only as a
    // local or a temporary.
    Properties& properties;

    template <auto Member>
    void Add(std::string_view name, auto parse) const {
        // Group and Member are template arguments, so the lambda captures nothing and converts to
        // the plain function pointer in Property.
        const auto apply = [](const StyleValue& value, ComputedStyle& style) {
            // The fold chains the members from the left: Group layout, margin with Member top
            // reads style.layout.margin.top.
            auto& field = (style.*....*Group).*Member;
            // std::get wants the exact type of the field. A parser that returns another
            // alternative of StyleValue still compiles, but throws std::bad_variant_access once
            // the property is applied.
            field = std::get<std::remove_reference_t<decltype(field)>>(value);
        };
        // emplace keeps the first entry of a name, so a second Add under the same name would have
        // no effect. The name is stored as a view, which the string literals passed in this file
        // outlive the table to support.
        properties.emplace(name, Property{name, parse, apply});
    }

    /// For a group that is a `Sides`: the names run clockwise from the top.
    template <class Parse>
    void AddSides(std::array<std::string_view, 4> names, Parse parse) const {
        using Four = Sides<std::invoke_result_t<Parse, std::string_view>>;
        // Four comes from the parser's result type, so a parser that does not suit the group's
        // Sides fails to compile here instead of throwing later.
        Add<&Four::top>(names[0], parse);
        Add<&Four::right>(names[1], parse);
        Add<&Four::bottom>(names[2], parse);
        Add<&Four::left>(names[3], parse);
    }
};

void AddFlexProperties(Properties& properties) {
    const Fields<&ComputedStyle::layout> layout{properties};
    // justify-content and align-content take the same seven keywords: these three and the four
    // that Alignment adds.
    const auto distribution = Alignment({{"space-between", Align::SpaceBetween},
                                         {"space-around", Align::SpaceAround},
                                         {"space-evenly", Align::SpaceEvenly}});
    const auto direction = OneOf<FlexDirection>({{"column", FlexDirection::Column},
                                                 {"column-reverse", FlexDirection::ColumnReverse},
                                                 {"row", FlexDirection::Row},
                                                 {"row-reverse", FlexDirection::RowReverse}});
    // Just these two words are known, so "block" is an error and not another way to show the
    // element.
    layout.Add<&LayoutStyle::isDisplayed>("display", Flag("none", "flex"));
    layout.Add<&LayoutStyle::isAbsolute>("position", Flag("relative", "absolute"));
    layout.Add<&LayoutStyle::direction>("flex-direction", direction);
    layout.Add<&LayoutStyle::wraps>("flex-wrap", Flag("nowrap", "wrap"));
    layout.Add<&LayoutStyle::grow>("flex-grow", ParseNumber);
    layout.Add<&LayoutStyle::shrink>("flex-shrink", ParseNumber);
    layout.Add<&LayoutStyle::basis>("flex-basis", ParseLengthOrAuto);
    layout.Add<&LayoutStyle::justifyContent>("justify-content", distribution);
    layout.Add<&LayoutStyle::alignContent>("align-content", distribution);
    // "auto" is accepted by align-self but not by align-items, and neither takes the space
    // keywords.
    layout.Add<&LayoutStyle::alignItems>("align-items", Alignment({{"baseline", Align::Baseline}}));
    layout.Add<&LayoutStyle::alignSelf>("align-self",
                                        Alignment({{"baseline", Align::Baseline}, {"auto", Align::Auto}}));
    layout.Add<&LayoutStyle::rowGap>("row-gap", ParsePoints);
    layout.Add<&LayoutStyle::columnGap>("column-gap", ParsePoints);
}

void AddSizeProperties(Properties& properties) {
    const Fields<&ComputedStyle::layout> layout{properties};
    // One parser serves both axes; each Property stores its own copy of it.
    const auto overflow =
        OneOf<Overflow>({{"visible", Overflow::Visible}, {"hidden", Overflow::Hidden}, {"scroll", Overflow::Scroll}});
    layout.Add<&LayoutStyle::width>("width", ParseLengthOrAuto);
    layout.Add<&LayoutStyle::height>("height", ParseLengthOrAuto);
    layout.Add<&LayoutStyle::minWidth>("min-width", ParseLengthOrAuto);
    layout.Add<&LayoutStyle::minHeight>("min-height", ParseLengthOrAuto);
    layout.Add<&LayoutStyle::maxWidth>("max-width", ParseLengthOrAuto);
    layout.Add<&LayoutStyle::maxHeight>("max-height", ParseLengthOrAuto);
    layout.Add<&LayoutStyle::aspectRatio>("aspect-ratio", ParseRatio);
    layout.Add<&LayoutStyle::overflowX>("overflow-x", overflow);
    layout.Add<&LayoutStyle::overflowY>("overflow-y", overflow);
}

void AddSideProperties(Properties& properties) {
    // The path has two members here, and AddSides supplies the third: "margin-left" sets
    // style.layout.margin.left.
    Fields<&ComputedStyle::layout, &LayoutStyle::margin>{properties}.AddSides(
        {"margin-top", "margin-right", "margin-bottom", "margin-left"}, ParseLengthOrAuto);
    Fields<&ComputedStyle::layout, &LayoutStyle::padding>{properties}.AddSides(
        {"padding-top", "padding-right", "padding-bottom", "padding-left"}, ParseLength);
    Fields<&ComputedStyle::layout, &LayoutStyle::inset>{properties}.AddSides({"top", "right", "bottom", "left"},
                                                                             ParseLengthOrAuto);
    Fields<&ComputedStyle::layout, &LayoutStyle::border>{properties}.AddSides(
        {"border-top-width", "border-right-width", "border-bottom-width", "border-left-width"}, ParsePoints);
    // Border colours live in box while border widths live in layout, so the border of an element
    // is spread over two groups.
    Fields<&ComputedStyle::box, &BoxStyle::borderColor>{properties}.AddSides(
        {"border-top-color", "border-right-color", "border-bottom-color", "border-left-color"}, ParseColor);
    // Each corner is stored under a side: top holds top-left, right holds top-right, bottom holds
    // bottom-right and left holds bottom-left. Code that reads the radii depends on this order of
    // names.
    Fields<&ComputedStyle::box, &BoxStyle::radii>{properties}.AddSides(
        {"border-top-left-radius", "border-top-right-radius", "border-bottom-right-radius",
         "border-bottom-left-radius"},
        ParseLength);
}

void AddPaintProperties(Properties& properties) {
    const Fields<&ComputedStyle::box> box{properties};
    box.Add<&BoxStyle::background>("background-color", ParseColor);
    box.Add<&BoxStyle::layers>("background-image", ParseBackgroundLayers);
    box.Add<&BoxStyle::pictureSize>("background-size", ParsePictureSize);
    box.Add<&BoxStyle::picturePosition>("background-position", ParsePosition);
    box.Add<&BoxStyle::pictureTint>("image-tint", ParseColor);
    box.Add<&BoxStyle::shadows>("box-shadow", ParseShadows);
    // The origin goes into box, although translate, scale and rotate go into pose.
    box.Add<&BoxStyle::origin>("transform-origin", ParsePosition);
    box.Add<&BoxStyle::isPickable>("pointer-events", Flag("none", "auto"));

    const Fields<&ComputedStyle::pose> pose{properties};
    pose.Add<&Pose::opacity>("opacity", ParseNumber);
    pose.Add<&Pose::translate>("translate", ParseTranslate);
    pose.Add<&Pose::scale>("scale", ParseScale);
    pose.Add<&Pose::degrees>("rotate", ParseDegrees);
    // The transitions lie directly in ComputedStyle, so Group is empty and the fold yields the
    // style itself.
    Fields<>{properties}.Add<&ComputedStyle::transitions>("transition", ParseTransitions);
}

void AddFontProperties(Properties& properties) {
    const Fields<&ComputedStyle::font> font{properties};
    const auto transform = OneOf<TextTransform>({{"none", TextTransform::None},
                                                 {"uppercase", TextTransform::Uppercase},
                                                 {"lowercase", TextTransform::Lowercase}});
    font.Add<&FontStyle::size>("font-size", ParsePoints);
    font.Add<&FontStyle::weight>("font-weight", ParseFontWeight);
    font.Add<&FontStyle::isItalic>("font-style", Flag("normal", "italic"));
    font.Add<&FontStyle::hasTabularDigits>("font-variant-numeric", Flag("normal", "tabular-nums"));
    font.Add<&FontStyle::lineHeight>("line-height", ParseLineHeight);
    font.Add<&FontStyle::letterSpacing>("letter-spacing", ParseLetterSpacing);
    // "normal" is the true word here, unlike in font-style and font-variant-numeric, where it is
    // the false one.
    font.Add<&FontStyle::wraps>("white-space", Flag("nowrap", "normal"));
    font.Add<&FontStyle::transform>("text-transform", transform);
}

void AddTextProperties(Properties& properties) {
    const Fields<&ComputedStyle::ink> ink{properties};
    ink.Add<&InkStyle::color>("color", ParseColor);
    // Text alignment reuses Align with words of its own: "left" here and "top" in vertical-align
    // both become Align::Start. The flex words of Alignment are not accepted.
    ink.Add<&InkStyle::textAlign>(
        "text-align", OneOf<Align>({{"left", Align::Start}, {"center", Align::Center}, {"right", Align::End}}));
    ink.Add<&InkStyle::isVisible>("visibility", Flag("hidden", "visible"));
    ink.Add<&InkStyle::textShadows>("text-shadow", ParseShadows);
    ink.Add<&InkStyle::outlineWidth>("text-outline-width", ParsePoints);
    ink.Add<&InkStyle::outlineColor>("text-outline-color", ParseColor);

    const Fields<&ComputedStyle::fit> fit{properties};
    fit.Add<&TextFit::hasEllipsis>("text-overflow", Flag("clip", "ellipsis"));
    fit.Add<&TextFit::maxLines>("max-lines", ParseNumber);
    fit.Add<&TextFit::verticalAlign>(
        "vertical-align", OneOf<Align>({{"top", Align::Start}, {"middle", Align::Center}, {"bottom", Align::End}}));
}

Properties AllProperties() {
    // The calls may come in any order, since no name is added by two of them.
    Properties properties;
    AddFlexProperties(properties);
    AddSizeProperties(properties);
    AddSideProperties(properties);
    AddPaintProperties(properties);
    AddFontProperties(properties);
    AddTextProperties(properties);
    return properties;
}

} // namespace

const Property* FindProperty(std::string_view name) {
    // Built on the first call, and once only even if several threads arrive together. Entries in
    // Declarations keep pointers to these properties, so the table must not change afterwards.
    static const Properties All = AllProperties();
    const auto found = All.find(name);
    return found == All.end() ? nullptr : &found->second;
}

} // namespace Kestrava::Engine::Ui
