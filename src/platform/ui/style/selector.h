#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kestrava::Engine::Ui {

struct Node;

enum class Tag : std::uint8_t { Div, Label, Scroll, Field };
std::optional<Tag> TagNamed(std::string_view name);

enum class PseudoClass : std::uint8_t { Root, Hover, Active, Focus, FirstChild, LastChild };

/// What one element must be: "label.on:active".
struct Compound {
    std::optional<Tag> tag;
    std::string name;
    std::vector<std::string> classes;
    std::vector<PseudoClass> pseudoClasses;
    std::vector<Compound> negations;
    bool isDirectChild = false; ///< Of the compound before it.
};

class Selector {
public:
    /// Throws FormatError.
    explicit Selector(std::string_view text);

    bool Matches(const Node& node) const;
    int Specificity() const;
    /// The compound that the matched element itself must satisfy.
    const Compound& Subject() const { return _compounds.back(); }

private:
    bool MatchesFrom(std::size_t index, const Node& node) const;

    std::vector<Compound> _compounds;
};

} // namespace Kestrava::Engine::Ui
