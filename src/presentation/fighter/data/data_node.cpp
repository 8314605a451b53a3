#include "presentation/fighter/data/data_node.h"

#include "base/assets.h"
#include "base/errors.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Varkos::Fighter {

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
        return {Json::Of(nlohmann::json::parse(text)), name};
    } catch (const nlohmann::json::exception& error) {
        throw FormatError(name + ": " + error.what());
    }
}

bool DataNode::Has(std::string_view key) const {
    return _json->value.contains(key);
}

DataNode DataNode::operator[](std::string_view key) const {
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
    if (!array._json->value.is_array()) {
        array.Fail("a list is expected");
    }
    std::vector<DataNode> items;
    for (const nlohmann::json& item : array._json->value) {
        items.push_back({Json::Of(item), array._place + "/" + std::to_string(items.size())});
    }
    return items;
}

void DataNode::To(float& value) const {
    if (!_json->value.is_number()) {
        Fail("a number is expected");
    }
    _json->value.get_to(value);
}

void DataNode::To(int& value) const {
    if (!_json->value.is_number_integer()) {
        Fail("a whole number is expected");
    }
    _json->value.get_to(value);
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
    if (found == names.end()) {
        Fail("'" + name + "' is not known");
    }
    return static_cast<std::size_t>(found - names.begin());
}

void DataNode::Fail(const std::string& problem) const {
    throw FormatError(_place + ": " + problem + ".");
}

std::vector<float> DataNode::Numbers(std::size_t count) const {
    const nlohmann::json& list = _json->value;
    if (!list.is_array() || list.size() != count ||
        !std::all_of(list.begin(), list.end(), [](const auto& item) { return item.is_number(); })) {
        Fail("a list of " + std::to_string(count) + " numbers is expected");
    }
    return list.get<std::vector<float>>();
}

} // namespace Varkos::Fighter
