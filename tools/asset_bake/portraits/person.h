#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Kestrava::PortraitBake {

/// One line of the people table: who is drawn from which parts, in which colours.
struct Person {
    std::string name;
    /// For each role that parts can name ("skin"), the swatch that fills it ("tan").
    std::vector<std::pair<std::string, std::string>> swatches;
    std::vector<std::string> parts;

    bool Has(std::string_view part) const;
};

/// The first column is the name, the last the parts, and those between are colour roles named by the header.
/// Throws FormatError for a line with another number of columns.
std::vector<Person> ParsePeople(std::string_view csv);

} // namespace Kestrava::PortraitBake
