#pragma once

#include <string>
#include <string_view>

// Whole files. Every failure is an IoError that names the path and the reason.
namespace Kestrava {

std::string ReadFile(const std::string& path);

/// Replaces the file. Not safe against crashes: the preferences store has its own way.
void WriteFile(const std::string& path, std::string_view bytes);

/// Creates the folder and those above it, where they are missing.
void CreateFolders(const std::string& path);

/// Throws the IoError "Cannot <action> <path>: <what errno says>."
[[noreturn]] void ThrowFileError(std::string_view action, std::string_view path);

} // namespace Kestrava
