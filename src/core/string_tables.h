#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Kestrava::Settings {

/// The game's texts in every language it has.
class IStringTables {
public:
    virtual ~IStringTables() = default;

    virtual std::vector<std::string> LanguageCodes() const = 0;
    /// The language for a player who has not chosen one. It may be one that the tables lack, or empty.
    virtual std::string DeviceLanguage() const = 0;
    /// Answers an empty text when there is none.
    virtual std::string_view Find(std::string_view language, std::string_view key) const = 0;
};

/// Tables read from JSON objects of key to text.
class StringTables final : public IStringTables {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    explicit StringTables(std::string deviceLanguage = "en");

    /// Reads every `strings/<language>/*.json` of the assets.
    static StringTables FromAssets(std::string deviceLanguage = "en");

    /// Merges one object into a language's table. Throws `FormatError`, naming `source`, when the text is no flat
    /// object of texts or defines a key again.
    void Add(std::string_view language, std::string_view json, std::string_view source);
    const Table& Texts(const std::string& language) const { return _tables.at(language); }

    std::vector<std::string> LanguageCodes() const override;
    std::string DeviceLanguage() const override { return _deviceLanguage; }
    std::string_view Find(std::string_view language, std::string_view key) const override;

private:
    std::string _deviceLanguage;
    std::map<std::string, Table, std::less<>> _tables;
};

} // namespace Kestrava::Settings
