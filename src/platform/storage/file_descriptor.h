#pragma once

#include "base/files.h"

#include <fcntl.h>
#include <unistd.h>

namespace Kestrava::Engine {

/// An open file or folder. Failing to open it is an IoError.
class FileDescriptor {
public:
    FileDescriptor(const std::string& path, int flags) : _number(::open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        if (_number < 0)
            ThrowFileError((flags & O_ACCMODE) == O_RDONLY ? "open" : "write", path);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { ::close(_number); }

    int Number() const { return _number; }

private:
    int _number;
};

} // namespace Kestrava::Engine
