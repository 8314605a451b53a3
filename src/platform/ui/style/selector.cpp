/*
 * Parses a selector into compounds, leftmost first, and tests nodes against them. The constructor
 * cuts the text at '>' and white space, and ParseCompound cuts each word into simple parts.
 * Matching runs the other way: the node itself must satisfy the last compound, and its ancestors
 * the earlier ones. Testing has a side effect, as state pseudo-classes set a flag in the node's
 * styling.
 */
#include "platform/ui/style/selector.h"

#include "platform/ui/style/css_text.h"
#include "platform/ui/tree/node.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Kestrava::Engine::Ui {
namespace {

// Specificity packs three counts into one int: "label.on:active" weighs 2 * 1024 + 1 = 2049, and a
// single '#' name weighs 1048576. The ranking holds while a lower kind adds up to fewer than 1024
// parts.
constexpr int NameWeight = 1 << 20;
constexpr int ClassWeight = 1 << 10;

// Declared early because ParseSimple and ParseCompound call each other for :not.
Compound ParseCompound(std::string_view text);

PseudoClass ParsePseudoClass(std::string_view text) {
    // The order must follow PseudoClass, as the index becomes the enum value: "focus" is at 3,
    // like PseudoClass::Focus.
    constexpr std::string_view Names[]{"root", "hover", "active", "focus", "first-child", "last-child"};
    const auto found = std::ranges::find(Names, text);
    if (found == std::end(Names)) {
        FailExpecting("a known pseudo-class", text);
    }
    return static_cast<PseudoClass>(found - std::begin(Names));
}

std::string ParseIdentifier(std::string_view text) {
    // Takes unsigned char because std::isalnum is undefined for the negative values that a plain
    // char can hold.
    const auto isAllowed = [](unsigned char letter) { return std::isalnum(letter) || letter == '-' || letter == '_'; };
    if (text.empty() || !std::ranges::all_of(text, isAllowed)) {
        FailExpecting("a name", text);
    }
    return std::string(text);
}

void ParseSimple(std::string_view text, Compound& compound) {
    if (text.starts_with('.')) {
        compound.classes.push_back(ParseIdentifier(text.substr(1)));
    } else if (text.starts_with('#')) {
        compound.name = ParseIdentifier(text.substr(1));
    } else if (const auto negated = ArgumentsOf(text, ":not")) {
        // Must be tried before the plain ':' branch, which would look up "not(...)" as a
        // pseudo-class and fail.
        compound.negations.push_back(ParseCompound(*negated));
    } else if (text.starts_with(':')) {
        compound.pseudoClasses.push_back(ParsePseudoClass(text.substr(1)));
    } else if (text != "*" && !(compound.tag = TagNamed(text))) {
        FailExpecting("a selector", text);
    }
}

Compound ParseCompound(std::string_view text) {
    Compound compound;
    while (!text.empty()) {
        const std::size_t bracket = text.starts_with(":not(") ? text.find(')') : 0;
        // Searching from 1 at least skips the part's own leading sign, so each round consumes
        // something: "label.on:active" gives "label", ".on" and ":active". For :not( the search
        // starts at the closing bracket, so signs inside do not cut it.
        const std::size_t end = std::min(text.find_first_of(".#:", std::max<std::size_t>(bracket, 1)), text.size());
        ParseSimple(text.substr(0, end), compound);
        text.remove_prefix(end);
    }
    return compound;
}

bool IsInState(const Node& node, PseudoClass pseudoClass) {
    if (pseudoClass == PseudoClass::Root) {
        return node.parent == nullptr && node.panel != nullptr;
    }
    // Set before the answer is known, so a node that is not in the state now is marked too. Root
    // has returned above and marks nothing.
    node.styling.dependsOnState = true;
    switch (pseudoClass) {
    case PseudoClass::Hover:
        return node.hoverCount > 0;
    case PseudoClass::Active:
        return node.pressCount > 0;
    case PseudoClass::Focus:
        return node.hasFocus;
    case PseudoClass::FirstChild:
        return node.parent != nullptr && node.parent->children.front().get() == &node;
    default:
        return node.parent != nullptr && node.parent->children.back().get() == &node;
    }
}

bool Satisfies(const Node& node, const Compound& compound) {
    using std::ranges::all_of;
    // The compound's own pseudo-classes come last, so they mark the node only when all its other
    // parts fit.
    return (!compound.tag || compound.tag == node.tag) && (compound.name.empty() || compound.name == node.name) &&
           all_of(compound.classes, [&](const std::string& name) { return node.HasClass(name); }) &&
           all_of(compound.negations, [&](const Compound& negated) { return !Satisfies(node, negated); }) &&
           all_of(compound.pseudoClasses, [&](PseudoClass state) { return IsInState(node, state); });
}

int SpecificityOf(const std::vector<Compound>& compounds) {
    int sum = 0;
    for (const Compound& compound : compounds) {
        const auto classCount = static_cast<int>(compound.classes.size() + compound.pseudoClasses.size());
        // A :not adds the weight of what it holds and nothing for itself: ":not(.on)" weighs 1024.
        sum += (compound.name.empty() ? 0 : NameWeight) + classCount * ClassWeight + (compound.tag ? 1 : 0) +
               SpecificityOf(compound.negations);
    }
    return sum;
}

} // namespace

std::optional<Tag> TagNamed(std::string_view name) {
    // The order must follow Tag, as the index becomes the enum value.
    constexpr std::string_view Names[]{"div", "label", "scroll", "field"};
    const auto found = std::ranges::find(Names, name);
    return found == std::end(Names) ? std::nullopt : std::optional(static_cast<Tag>(found - std::begin(Names)));
}

Selector::Selector(std::string_view text) {
    for (const std::string_view chain : SplitOutsideBrackets(text, '>')) {
        bool isDirectChild = !_compounds.empty();
        for (const std::string_view word : SplitWords(chain)) {
            _compounds.push_back(ParseCompound(word));
            // Only the first word after a '>' is a direct child: in "div > label .on" that is
            // "label", while ".on" may lie at any depth below it.
            _compounds.back().isDirectChild = std::exchange(isDirectChild, false);
        }
    }
    // Matches and Subject rely on there being at least one compound.
    if (_compounds.empty()) {
        FailExpecting("a selector", text);
    }
}

bool Selector::Matches(const Node& node) const {
    return MatchesFrom(_compounds.size() - 1, node);
}

bool Selector::MatchesFrom(std::size_t index, const Node& node) const {
    if (!Satisfies(node, _compounds[index])) {
        return false;
    }
    if (index == 0) {
        return true;
    }
    // Goes on to higher ancestors when the rest of the chain fails from a nearer one. For "div >
    // .on label", the nearest ".on" may not sit in a div while one further up does.
    for (const Node* ancestor = node.parent; ancestor != nullptr; ancestor = ancestor->parent) {
        if (MatchesFrom(index - 1, *ancestor)) {
            return true;
        }
        if (_compounds[index].isDirectChild) {
            break;
        }
    }
    return false;
}

int Selector::Specificity() const {
    return SpecificityOf(_compounds);
}

} // namespace Kestrava::Engine::Ui
