/*
 * Reads and writes whole files through C streams, whose owner closes them on each way out,
 * exceptions included. Failures of the stream calls leave their reason in errno, from which
 * ThrowFileError builds the message; folder creation gets its reason from an error code instead.
 */
#include "base/files.h"

#include "base/errors.h"

#include <fmt/core.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace Kestrava {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

} // namespace

std::string ReadFile(const std::string& path) {
    const File file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file)
        ThrowFileError("read", path);
    std::string bytes;
    char block[1 << 16];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file.get()))
        bytes.append(block, count);
    // A count of zero means either the end of the file or a failure, and only ferror tells them
    // apart.
    if (std::ferror(file.get()))
        ThrowFileError("read", path);
    return bytes;
}

void WriteFile(const std::string& path, std::string_view bytes) {
    const File file(std::fopen(path.c_str(), "wb"), std::fclose);
    // The flush brings out errors of buffered bytes, such as a full disk, while they can still be
    // reported; the closing deleter's result is ignored.
    if (!file || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) != bytes.size() || std::fflush(file.get()) != 0)
        ThrowFileError("write", path);
}

void CreateFolders(const std::string& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    if (error)
        throw IoError(fmt::format("Cannot create {}: {}.", path, error.message()));
}

// Call it straight after the failed call, before anything else can change errno.
void ThrowFileError(std::string_view action, std::string_view path) {
    throw IoError(fmt::format("Cannot {} {}: {}.", action, path, std::strerror(errno)));
}

} // namespace Kestrava
