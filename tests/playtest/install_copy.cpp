/*
 * Builds a runnable install in a temporary folder and plays scripts on it. The asset folders are
 * real and the files in them are links, so Replace can swap one file without touching the shipped
 * one. FindAsset and Original read the shipped folder, so their answers stay the same after a
 * Replace.
 */
#include "playtest/install_copy.h"

#include "base/files.h"

#include <fmt/core.h>

#include <sys/wait.h>

namespace Kestrava::Playtest {

namespace fs = std::filesystem;

InstallCopy::InstallCopy() {
    // The running test and the game's program lie in the same folder, and `baked` and `assets` are
    // looked for beside that folder.
    const fs::path program = fs::read_symlink("/proc/self/exe").replace_filename("kestrava-playtest");
    const fs::path home = program.parent_path().parent_path();
    fs::create_directories(_folder / "bin");
    // The program finds its assets from its own path, which a symbolic link would not change.
    std::error_code elsewhere;
    // A hard link can't cross file systems. The error code keeps that from throwing, and the
    // program is copied instead.
    fs::create_hard_link(program, _folder / "bin/kestrava-playtest", elsewhere);
    if (elsewhere)
        fs::copy_file(program, _folder / "bin/kestrava-playtest");
    fs::create_directory_symlink(fs::canonical(home / "baked"), _folder / "baked");
    _shipped = fs::canonical(home / "assets");
    // The iterator gives a folder before its contents, so the parent of each link already exists.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_shipped)) {
        const fs::path copy = Asset(entry.path().lexically_relative(_shipped).string());
        if (entry.is_directory())
            fs::create_directories(copy);
        else if (entry.is_regular_file())
            fs::create_symlink(entry.path(), copy);
    }
}

fs::path InstallCopy::Asset(std::string_view name) const {
    return fs::path(_folder.Path()) / "assets" / name;
}

std::string InstallCopy::FindAsset(std::string_view fileName) const {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(_shipped)) {
        if (entry.path().filename() == fileName)
            return entry.path().lexically_relative(_shipped).generic_string();
    }
    return "";
}

void InstallCopy::Replace(std::string_view name, const std::optional<std::string>& text) const {
    // The link must go first: writing through it would overwrite the shipped asset.
    fs::remove(Asset(name));
    if (text)
        WriteFile(Asset(name), *text);
}

std::string InstallCopy::Original(std::string_view name) const {
    return ReadFile(_shipped / name);
}

InstallCopy::Run InstallCopy::Play(const std::string& script) const {
    WriteFile(_folder / "script", script);
    const std::string command =
        fmt::format("cd '{}' && bin/kestrava-playtest --start-utc 1780315200 script >out 2>log", _folder.Path());
    // The status is -1 when the shell did not end by a normal exit.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(_folder / "out"), ReadFile(_folder / "log")};
}

} // namespace Kestrava::Playtest
