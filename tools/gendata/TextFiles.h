#pragma once

#include <filesystem>
#include <string>

// The whole file; throws when it cannot be read.
std::string ReadAll(const std::filesystem::path& path);

// Writes only when the bytes differ, so that an unchanged data set keeps its file times; throws
// when the file cannot be written.
void WriteIfChanged(const std::filesystem::path& path, const std::string& bytes);

// Copies every file below `from` to the same place below `to`; text files get CR LF line ends.
void CopyTextFiles(const std::filesystem::path& from, const std::filesystem::path& to);
