#pragma once

#include "base/temp_folder.h"
#include "playtest/played_game.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Kestrava::Playtest {

using Json = nlohmann::json;

/// What one run of kestrava-playtest printed.
struct Transcript {
    int status = 0;
    std::vector<std::string> lines;
    std::string log;

    /// The line that a `state` or `fights` command printed.
    Json JsonAt(std::size_t line) const { return Json::parse(lines.at(line)); }
};

/// One player's install, on which the real program is run again and again.
class Journey : public testing::Test {
protected:
    /// Noon, so that a short journey stays within one day.
    static constexpr std::int64_t InstallUtc = 1'780'315'200;

    /// Starts the game `secondsLater` after the last save and plays the script. The run must end well.
    Transcript Play(const std::string& script, std::int64_t secondsLater = 0);
    /// As Play, for a run that may fail.
    Transcript Attempt(const std::string& script, std::int64_t secondsLater = 0, const std::string& arguments = "");

    /// The document on disk.
    Json Stored() const;
    /// The document on disk once a game running in this process has written every save it has asked for: its saves
    /// are written by a thread of their own and may still be on their way.
    Json Stored(PlayedGame& game) const;
    /// Merges `changes` into the document on disk; without one, a new game is started and quit first.
    void EditSave(const Json& changes);
    /// The data of every analytics event of that name so far.
    std::vector<Json> Events(const std::string& name) const;
    /// The names of the analytics events so far that begin with `prefix`, in the order they were sent.
    std::vector<std::string> EventNames(const std::string& prefix = "") const;

    TempFolder folder;
    std::int64_t seed = 1;

private:
    std::string PreferencesPath() const { return folder / "data/preferences.json"; }
    std::int64_t LastSaveUtc() const;
};

} // namespace Kestrava::Playtest
