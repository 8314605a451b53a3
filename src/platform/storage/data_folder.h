#pragma once

#include "platform/storage/file_descriptor.h"

namespace Kestrava::Engine {

/// The folder in which a program keeps its data, held against a second copy of the program for as long as this lives.
class DataFolder {
public:
    /// Creates the folder when it is missing. One that can't be written, or is held already, is an IoError.
    explicit DataFolder(std::string path);

    /// The program's folder in the user's data home.
    static std::string DefaultPath(std::string_view programName);

    std::string PathOf(std::string_view fileName) const { return _path + "/" + std::string(fileName); }

private:
    std::string _path;
    FileDescriptor _lock;
};

} // namespace Kestrava::Engine
