/*
 * Writes the new content to a temporary file beside the old one, syncs it, renames it over the
 * path and syncs the folder, in that order, because a rename ahead of the first sync could leave
 * the path naming bytes that a crash kept from the disk.
 */
#include "platform/storage/durable_file.h"

#include "base/errors.h"
#include "platform/storage/file_descriptor.h"

#include <cerrno>
#include <filesystem>

namespace Kestrava::Engine {
namespace {

void Sync(const FileDescriptor& file, const std::string& path, const DiskCalls& disk) {
    if (disk.sync(file.Number()) != 0)
        ThrowFileError("sync", path);
}

void WriteAndSync(const std::string& path, std::string_view bytes, const DiskCalls& disk) {
    const FileDescriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    while (!bytes.empty()) {
        // A write may take only part: if 4 of 10 bytes go, the next round offers the other 6.
        const ssize_t written = disk.write(file.Number(), bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            ThrowFileError("write", path);
    }
    Sync(file, path, disk);
}

} // namespace

void ReplaceFileDurably(const std::string& path, std::string_view bytes, const DiskCalls& disk) {
    const std::string temporary = path + ".tmp";
    try {
        WriteAndSync(temporary, bytes, disk);
        if (disk.rename(temporary.c_str(), path.c_str()) != 0)
            ThrowFileError("replace", path);
    } catch (const IoError&) {
        ::unlink(temporary.c_str());
        throw;
    }
    // The rename itself is only on the disk once the folder is.
    const std::string folder = std::filesystem::absolute(path).parent_path();
    // A failure here is still thrown, though the path already names the new content.
    Sync(FileDescriptor(folder, O_RDONLY | O_DIRECTORY), folder, disk);
}

} // namespace Kestrava::Engine
