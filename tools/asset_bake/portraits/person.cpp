/*
 * Turns comma-separated text into people. The header line is split again for each row, and its
 * column names become the roles of that row's swatches.
 */
#include "person.h"

#include "base/errors.h"
#include "base/text.h"

#include <algorithm>

namespace Kestrava::PortraitBake {
namespace {

Person ParsePerson(std::string_view line, const std::vector<std::string_view>& header) {
    const std::vector<std::string_view> fields = Split(line, ',');
    if (fields.size() != header.size())
        throw FormatError("wrong number of columns: " + std::string(line));
    const std::vector<std::string_view> parts = SplitWords(fields.back());
    // The fields are views into the text, so the person takes copies and may outlive it.
    Person person{.name = std::string(fields.front()), .swatches = {}, .parts = {parts.begin(), parts.end()}};
    // With four columns this visits 1 and 2, between the name and the parts.
    for (std::size_t column = 1; column + 1 < fields.size(); ++column)
        person.swatches.emplace_back(header[column], fields[column]);
    return person;
}

} // namespace

bool Person::Has(std::string_view part) const {
    return std::ranges::find(parts, part) != parts.end();
}

std::vector<Person> ParsePeople(std::string_view csv) {
    const std::vector<std::string_view> lines = Split(Trim(csv), '\n');
    std::vector<Person> people;
    for (std::size_t i = 1; i < lines.size(); ++i)
        people.push_back(ParsePerson(lines[i], Split(lines.front(), ',')));
    return people;
}

} // namespace Kestrava::PortraitBake
