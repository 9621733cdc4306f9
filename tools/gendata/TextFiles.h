#pragma once

#include <filesystem>

// Copies every file below `from` to the same place below `to`; text files get CR LF line ends.
void CopyTextFiles(const std::filesystem::path& from, const std::filesystem::path& to);
