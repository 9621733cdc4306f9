#pragma once

#include <filesystem>

// Compiles the pack texts of `levels`/kids and `levels`/standard ("*.txt") into pack files of the
// same names in `packs`/kids and `packs`/standard, and removes the packs there whose text is gone.
// A refused level stops the build with its message.
void CompileLevelPacks(const std::filesystem::path& levels, const std::filesystem::path& packs);
