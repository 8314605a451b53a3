#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include <unistd.h>

namespace Kestrava::Engine {

/// The system calls that can fail on the way to the disk, replaceable so that a test can fail each in turn.
struct DiskCalls {
    std::function<ssize_t(int, const void*, std::size_t)> write = ::write;
    std::function<int(int)> sync = ::fsync;
    std::function<int(const char*, const char*)> rename = ::rename;
};

/// Replaces a file so that, after a crash or a failure at any point, it is either the old one or the new one.
/// A failure is an IoError.
void ReplaceFileDurably(const std::string& path, std::string_view bytes, const DiskCalls& disk = {});

} // namespace Kestrava::Engine
