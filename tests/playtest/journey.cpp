/*
 * Runs the real program as a separate process, again and again on one data folder, and reads the
 * save and the analytics that it leaves there. Attempt does the run, and Play adds an exception
 * when the status is not zero. Each run starts at the time of the last save plus `secondsLater`,
 * so that runs follow one another in the game's time.
 */
#include "playtest/journey.h"

#include "base/text.h"

#include <fmt/core.h>

#include <sys/wait.h>

namespace Kestrava::Playtest {
namespace {

constexpr const char* ProfileKey = "kestrava_profile";

std::vector<std::string> LinesOf(const std::string& path) {
    const std::string text = ReadFile(path);
    const std::vector<std::string_view> lines = Split(text, '\n');
    // A text that ends in a line break splits into one empty part too many: "a\nb\n" gives "a",
    // "b" and "". The last part is dropped, so a final line needs its line break to be counted.
    return {lines.begin(), lines.end() - 1};
}

} // namespace

Transcript Journey::Play(const std::string& script, std::int64_t secondsLater) {
    Transcript transcript = Attempt(script, secondsLater);
    if (transcript.status != 0)
        throw std::runtime_error("The playtest failed:\n" + transcript.log);
    return transcript;
}

// `arguments` goes to the shell unquoted, so that it can hold several words, such as "--size big".
Transcript Journey::Attempt(const std::string& script, std::int64_t secondsLater, const std::string& arguments) {
    WriteFile(folder / "script", script);
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("kestrava-playtest");
    const std::string command =
        fmt::format("cd '{}' && '{}' --data-dir data --seed {} --start-utc {} {} script >out 2>log", folder.Path(),
                    program, seed, LastSaveUtc() + secondsLater, arguments);
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, LinesOf(folder / "out"), ReadFile(folder / "log")};
}

Json Journey::Stored() const {
    // Parsed twice, because the preferences hold the profile as a string that is itself JSON.
    return Json::parse(Json::parse(ReadFile(PreferencesPath())).at(ProfileKey).get<std::string>());
}

Json Journey::Stored(PlayedGame& game) const {
    game.FinishWrites();
    return Stored();
}

void Journey::EditSave(const Json& changes) {
    if (!std::filesystem::exists(PreferencesPath()))
        Play("");
    Json document = Stored();
    // A merge patch changes the named fields and leaves their neighbours alone, but an array is
    // replaced as a whole and a null removes its field.
    document.merge_patch(changes);
    Json preferences = Json::parse(ReadFile(PreferencesPath()));
    preferences[ProfileKey] = document.dump();
    WriteFile(PreferencesPath(), preferences.dump());
}

std::vector<Json> Journey::Events(const std::string& name) const {
    std::vector<Json> events;
    for (const std::string& line : LinesOf(folder / "data/analytics.jsonl")) {
        if (const Json entry = Json::parse(line); entry["event"] == name)
            events.push_back(entry["data"]);
    }
    return events;
}

std::vector<std::string> Journey::EventNames(const std::string& prefix) const {
    std::vector<std::string> names;
    for (const std::string& line : LinesOf(folder / "data/analytics.jsonl")) {
        if (std::string name = Json::parse(line)["event"]; name.starts_with(prefix))
            names.push_back(std::move(name));
    }
    return names;
}

std::int64_t Journey::LastSaveUtc() const {
    if (!std::filesystem::exists(PreferencesPath()))
        return InstallUtc;
    // A test may have damaged the document on purpose.
    const Json preferences = Json::parse(ReadFile(PreferencesPath()));
    // With exceptions off, unreadable text gives a value that is not an object, and the run then
    // counts from InstallUtc.
    const Json document = Json::parse(preferences.value(ProfileKey, ""), nullptr, false);
    return document.is_object() ? document["service"]["lastSeenUtc"].get<std::int64_t>() : InstallUtc;
}

} // namespace Kestrava::Playtest
