/*
 * Picks and creates the program's data folder, then holds an exclusive lock on a file inside it
 * for as long as the object lives.
 */
#include "platform/storage/data_folder.h"

#include "base/errors.h"

#include <cstdlib>

#include <sys/file.h>

namespace Kestrava::Engine {
namespace {

std::string Created(std::string path) {
    CreateFolders(path);
    if (::access(path.c_str(), W_OK) != 0)
        ThrowFileError("write to", path);
    return path;
}

} // namespace

// The path must be initialised first, since PathOf reads it to name the lock file.
DataFolder::DataFolder(std::string path) : _path(Created(std::move(path))), _lock(PathOf("lock"), O_RDWR | O_CREAT) {
    // The system drops this lock with the process, so a crash leaves none behind.
    if (::flock(_lock.Number(), LOCK_EX | LOCK_NB) != 0)
        throw IoError("Another copy of the game is already using " + _path + ".");
}

std::string DataFolder::DefaultPath(std::string_view programName) {
    // A relative XDG_DATA_HOME is passed over and HOME decides: /home/a gives
    // /home/a/.local/share/ plus the name.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && dataHome[0] == '/')
        return dataHome + ("/" + std::string(programName));
    if (const char* home = std::getenv("HOME"); home && home[0])
        return home + ("/.local/share/" + std::string(programName));
    throw IoError("There is no place for the data: neither XDG_DATA_HOME nor HOME is set.");
}

} // namespace Kestrava::Engine
