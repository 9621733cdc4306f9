// Files as the game names them: paths arrive with backslashes and in any case, as they were
// written for a file system that ignores case. Every function here resolves its paths first.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace platform {

// Turns backslashes into slashes, drops a leading "./", and matches every component against what
// exists on disk without regard to ASCII case (an exact match wins; among case variants the first
// by name). Components that do not exist are kept as given, so the result can name a new file.
// Relative paths stay relative to the working folder. An empty path stays empty.
std::string ResolvePath(const std::string& path);

// A regular file that can be read.
bool IsReadableFile(const std::string& path);

// Anything (file, folder, link) stands at the path.
bool PathExists(const std::string& path);

// A regular file that can be opened for writing as it stands (nothing in it changes).
bool IsWritableFile(const std::string& path);

// Reads the whole of a regular file, as much as it held when it was opened. False when it cannot
// be read, and for anything that is no regular file (a device, a FIFO, a folder): it never waits
// for a writer and never reads without end.
bool ReadFile(const std::string& path, std::vector<uint8_t>& out);

// Opens a regular file to read from its start, as ReadFile opens it (it never waits for a
// writer). Null when it cannot be opened and for anything that is no regular file.
std::FILE* OpenFileToRead(const std::string& path);

// Writes the whole file anew without ever leaving a damaged one: the bytes go to a temporary file
// of its own beside it ("<name>.<process>.<number>.tmp"), reach the disk, and then take the old
// file's place in one step, with the old file's permissions. When any step fails the old file
// stays as it was, the temporary file is removed, and the answer is false.
bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& data);

// Creates one folder. False when it was not made (an existing folder included).
bool CreateFolder(const std::string& path);

// Copies a file only when the target does not exist yet; an existing target is never touched.
// True when the copy was made.
bool CopyFileIfAbsent(const std::string& from, const std::string& to);

// The names (without folder) of the regular files in the pattern's folder whose names match its
// last component without regard to case ('*' any run, '?' one character), sorted by name.
// Example: "packs\\kids\\*.qmp".
std::vector<std::string> ListFiles(const std::string& pattern);

// The folder for per-user application data: $XDG_DATA_HOME when set and absolute, otherwise
// $HOME/.local/share; no trailing slash. Empty when neither can be determined.
std::string AppDataFolder();

}  // namespace platform
