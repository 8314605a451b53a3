/*
 * Wraps a parsed JSON value together with the path that leads to it, so that a refused value can
 * be reported by place. Load or Parse makes the root, whose place is the asset's name; operator[]
 * and Items make children and extend the place with a key or an index. The To overloads check the
 * kind and range before they convert, and report through Fail, which throws. Nodes are immutable:
 * copies of one share its JSON, while a child holds a copy of its own part and can outlive its
 * parent.
 */
#include "presentation/fighter/data/data_node.h"

#include "base/assets.h"
#include "base/errors.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Varkos::Fighter {
namespace {

/// No measure of a fighter, a blow or a body comes near this; a larger number is a slip, and one beyond a float would
/// not even convert.
constexpr double Largest = 1e6;

bool IsPlausible(const nlohmann::json& value) {
    // The order matters: get<double> throws the JSON library's own error on a text or a list,
    // which would carry no place.
    return value.is_number() && std::isfinite(value.get<double>()) && std::abs(value.get<double>()) <= Largest;
}

} // namespace

struct DataNode::Json {
    nlohmann::json value;

    static std::shared_ptr<const Json> Of(nlohmann::json value) {
        return std::make_shared<const Json>(Json{std::move(value)});
    }
};

DataNode DataNode::Load(const std::string& assetPath) {
    return Parse(assetPath, ReadAsset(assetPath));
}

DataNode DataNode::Parse(const std::string& name, std::string_view text) {
    try {
        // The name becomes the root of each place below it, as in
        // "fighter/impacts.json/effects/0/volume".
        return {Json::Of(nlohmann::json::parse(text)), name};
    } catch (const nlohmann::json::exception& error) {
        throw FormatError(name + ": " + error.what());
    }
}

bool DataNode::Has(std::string_view key) const {
    return _json->value.contains(key);
}

DataNode DataNode::operator[](std::string_view key) const {
    // A value that is not an object contains no keys, so indexing a number or a list also ends
    // here, as a missing key.
    if (!Has(key)) {
        Fail("'" + std::string{key} + "' is missing");
    }
    return {Json::Of(_json->value.at(key)), _place + "/" + std::string{key}};
}

std::vector<DataNode> DataNode::Items(std::string_view key) const {
    if (!Has(key)) {
        return {};
    }
    const DataNode array = (*this)[key];
    // Only an absent key counts as empty; a key that is present with null or a single value is
    // refused.
    if (!array._json->value.is_array()) {
        array.Fail("a list is expected");
    }
    std::vector<DataNode> items;
    for (const nlohmann::json& item : array._json->value) {
        // The size is read before the push, so the first element gets place 0.
        items.push_back({Json::Of(item), array._place + "/" + std::to_string(items.size())});
    }
    return items;
}

void DataNode::To(float& value) const {
    if (!IsPlausible(_json->value)) {
        Fail("a number from -1e6 to 1e6 is expected");
    }
    value = _json->value.get<float>();
}

void DataNode::To(int& value) const {
    // 2.0 is refused too, since the parser stores it as a floating-point number. The range check
    // keeps the conversion to int from overflowing.
    if (!_json->value.is_number_integer() || !IsPlausible(_json->value)) {
        Fail("a whole number from -1e6 to 1e6 is expected");
    }
    value = _json->value.get<int>();
}

void DataNode::To(bool& value) const {
    if (!_json->value.is_boolean()) {
        Fail("true or false is expected");
    }
    _json->value.get_to(value);
}

void DataNode::To(std::string& value) const {
    if (!_json->value.is_string()) {
        Fail("a text is expected");
    }
    _json->value.get_to(value);
}

void DataNode::To(Vec3& value) const {
    const std::vector<float> numbers = Numbers(3);
    value = {numbers[0], numbers[1], numbers[2]};
}

void DataNode::To(NormalizedRange& value) const {
    const std::vector<float> numbers = Numbers(2);
    value = {numbers[0], numbers[1]};
}

std::size_t DataNode::IndexAmong(std::span<const std::string_view> names) const {
    const auto name = As<std::string>();
    const auto found = std::ranges::find(names, name);
    // The match is exact, including case, and the first of equal names wins.
    if (found == names.end()) {
        Fail("'" + name + "' is not known");
    }
    return static_cast<std::size_t>(found - names.begin());
}

void DataNode::Fail(const std::string& problem) const {
    // A message caught by Lookup may already end with a full stop, so one is added only where it
    // is absent.
    throw FormatError(_place + ": " + problem + (problem.ends_with('.') ? "" : "."));
}

std::vector<float> DataNode::Numbers(std::size_t count) const {
    const nlohmann::json& list = _json->value;
    // The length is settled here, which lets the Vec3 and range overloads index the result without
    // a check.
    if (!list.is_array() || list.size() != count || !std::all_of(list.begin(), list.end(), IsPlausible)) {
        Fail("a list of " + std::to_string(count) + " numbers from -1e6 to 1e6 is expected");
    }
    return list.get<std::vector<float>>();
}

} // namespace Varkos::Fighter
