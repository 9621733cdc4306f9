#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

std::string Join(const std::string& folder, const std::string& name) {
    // An empty folder means the working folder, so the name stays relative instead of becoming
    // "/name".
    if (folder.empty()) return name;
    if (folder.back() == '/') return folder + name;
    return folder + "/" + name;
}

std::string WithSlashes(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

// The entry of `folder` (empty: the working folder) that `name` names: itself when it exists,
// otherwise the first by name of its case variants. Empty when there is none.
std::string FindEntry(const std::string& folder, const std::string& name) {
    struct stat st;
    // The exact name is tried first, which saves reading the folder and lets it win over case
    // variants. lstat also accepts a link whose target is gone.
    if (lstat(Join(folder, name).c_str(), &st) == 0) return name;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return {};
    std::string best;
    while (dirent* entry = readdir(dir)) {
        const char* candidate = entry->d_name;
        if (strcasecmp(candidate, name.c_str()) != 0) continue;
        // readdir has no fixed order, so the smallest name in byte order is kept. Of "Save.dat"
        // and "SAVE.DAT" the second wins, since 'A' sorts before 'a'.
        if (best.empty() || std::strcmp(candidate, best.c_str()) < 0) best = candidate;
    }
    closedir(dir);
    return best;
}

// '*' matches any run of characters, '?' any one; letters match without regard to case.
bool MatchesWildcard(const char* mask, const char* name) {
    // The last '*' and the place where its run ends are remembered; on a mismatch the run grows by
    // one character and matching resumes after the star. With "*.qmp" and "a.b.qmp", the first dot
    // matches but 'b' is not 'q', so the run grows until the second dot fits.
    const char* starMask = nullptr;
    const char* starName = nullptr;
    while (*name) {
        if (*mask == '*') {
            starMask = ++mask;
            starName = name;
        } else if (*mask == '?' ||
                   (*mask && std::tolower(static_cast<unsigned char>(*mask)) ==
                                 std::tolower(static_cast<unsigned char>(*name)))) {
            ++mask;
            ++name;
        } else if (starMask) {
            mask = starMask;
            name = ++starName;
        } else {
            return false;
        }
    }
    while (*mask == '*') ++mask;
    return *mask == 0;
}

bool IsRegularFile(const std::string& resolved) {
    struct stat st;
    // stat follows links, so a link to a regular file counts as one.
    return stat(resolved.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// The descriptor of a regular file opened for reading, and its state; -1 for anything else.
// Without blocking: opening a FIFO for reading would wait for a writer. A device, a FIFO or a
// folder is no file to read.
int OpenRegularFile(const std::string& path, struct stat& st) {
    int fd = open(ResolvePath(path).c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
    close(fd);
    return -1;
}

// write may take fewer bytes than offered, so the rest is offered again from where it stopped. On
// false, part of the data may already be in the file, and the callers delete it.
bool WriteAll(int fd, const std::vector<uint8_t>& data) {
    size_t done = 0;
    while (done < data.size()) {
        ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

std::string WithoutTrailingSlashes(std::string path) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    return path;
}

}  // namespace

std::string ResolvePath(const std::string& path) {
    std::string rest = WithSlashes(path);
    if (rest.starts_with("./")) rest.erase(0, 2);
    if (rest.empty()) return rest;

    // An absolute path starts from the root; otherwise the empty string makes the first lookup
    // search the working folder.
    std::string resolved = rest[0] == '/' ? "/" : "";
    bool searching = true;  // false once a component is missing: nothing below it exists
    size_t pos = 0;
    while (pos <= rest.size()) {
        size_t end = rest.find('/', pos);
        if (end == std::string::npos) end = rest.size();
        std::string component = rest.substr(pos, end - pos);
        pos = end + 1;
        // Doubled slashes and a final slash give empty components, which are skipped.
        if (component.empty()) continue;
        // Each lookup happens inside the folder resolved so far, so "Packs\Kids\New.qmp" becomes
        // "packs/kids/New.qmp" when only the folders exist, in lower case.
        if (searching && component != "." && component != "..") {
            std::string found = FindEntry(resolved, component);
            if (found.empty())
                searching = false;
            else
                component = found;
        }
        resolved = Join(resolved, component);
    }
    // The loop loses a final slash, so it is put back here; the root already has its own.
    if (rest.back() == '/' && resolved.back() != '/') resolved += '/';
    return resolved;
}

bool IsReadableFile(const std::string& path) {
    std::string resolved = ResolvePath(path);
    return IsRegularFile(resolved) && access(resolved.c_str(), R_OK) == 0;
}

bool ReadFile(const std::string& path, std::vector<uint8_t>& out) {
    out.clear();
    struct stat st;
    int fd = OpenRegularFile(path, st);
    if (fd < 0) return false;
    bool ok = true;
    // What the file held when it was opened; a file that grows meanwhile is not followed.
    out.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    while (done < out.size()) {
        ssize_t n = read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            ok = n == 0;  // a file that shrank meanwhile gives what it still held
            break;
        }
        done += static_cast<size_t>(n);
    }
    out.resize(done);
    close(fd);
    if (!ok) out.clear();
    return ok;
}

std::FILE* OpenFileToRead(const std::string& path) {
    struct stat st;
    int fd = OpenRegularFile(path, st);
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, "rb");
    if (file == nullptr) close(fd);
    return file;
}

bool PathExists(const std::string& path) {
    struct stat st;
    return lstat(ResolvePath(path).c_str(), &st) == 0;
}

bool IsWritableFile(const std::string& path) {
    std::string resolved = ResolvePath(path);
    if (!IsRegularFile(resolved)) return false;
    // Without O_CREAT or O_TRUNC, opening tests the permission and leaves the contents alone.
    int fd = open(resolved.c_str(), O_WRONLY);
    if (fd < 0) return false;
    close(fd);
    return true;
}

bool ReplaceFile(const std::string& path, const std::vector<uint8_t>& data) {
    std::string target = ResolvePath(path);
    if (target.empty()) return false;
    struct stat old;
    const bool replacing = stat(target.c_str(), &old) == 0;
    // A name of its own, so that two programs saving the same file never write into one file.
    static std::atomic<unsigned> counter{0};
    std::string temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = target + "." + std::to_string(getpid()) + "." + std::to_string(counter++) + ".tmp";
        // O_EXCL refuses a name that is already taken, and the next attempt uses a new number.
        // Other errors, such as a missing folder, would not change with the name, so they end the
        // attempts.
        fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    // The order matters: the data must be on disk before the rename, or a crash could leave the
    // real name on an incomplete file. The mask keeps only permission bits, so 0100644 gives 0644;
    // a new file keeps the mode it was created with.
    bool ok = (!replacing || fchmod(fd, old.st_mode & 07777) == 0) && WriteAll(fd, data) && fsync(fd) == 0;
    // close can still report a failed write, so it must succeed before the old file is replaced.
    if (close(fd) != 0) ok = false;
    if (ok) ok = rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        unlink(temporary.c_str());
        return false;
    }
    // The new name itself reaches the disk with the folder.
    size_t slash = target.rfind('/');
    // The slash stays in, so a file directly under the root gives "/" and not an empty name.
    std::string folder = slash == std::string::npos ? "." : target.substr(0, slash + 1);
    int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (folderFd >= 0) {
        // The new file is already in place, so the result of this step does not change the answer.
        fsync(folderFd);
        close(folderFd);
    }
    return true;
}

bool CreateFolder(const std::string& path) { return mkdir(ResolvePath(path).c_str(), 0777) == 0; }

bool CopyFileIfAbsent(const std::string& from, const std::string& to) {
    std::string target = ResolvePath(to);
    struct stat st;
    if (lstat(target.c_str(), &st) == 0) return false;
    std::vector<uint8_t> data;
    // The source is read completely before the target is created, so an unreadable source leaves
    // nothing behind.
    if (!ReadFile(from, data)) return false;
    // O_EXCL: a file that appeared meanwhile is still never overwritten.
    int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data);
    if (close(fd) != 0) ok = false;
    if (!ok) unlink(target.c_str());  // no half copy stands in for the real file
    return ok;
}

std::vector<std::string> ListFiles(const std::string& pattern) {
    std::string full = WithSlashes(pattern);
    size_t slash = full.rfind('/');
    // "packs\kids\*.qmp" splits into the folder "packs/kids/", matched to the disk, and the mask
    // "*.qmp". Wildcards in the folder part are not expanded.
    std::string folder = slash == std::string::npos ? "" : ResolvePath(full.substr(0, slash + 1));
    std::string mask = slash == std::string::npos ? full : full.substr(slash + 1);

    std::vector<std::string> names;
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) return names;
    while (dirent* entry = readdir(dir)) {
        // The regular-file test also keeps out subfolders and the entries "." and "..", which a
        // mask of "*" would match.
        if (MatchesWildcard(mask.c_str(), entry->d_name) && IsRegularFile(Join(folder, entry->d_name)))
            names.emplace_back(entry->d_name);
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

std::string AppDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored, and HOME is tried next.
    if (dataHome && dataHome[0] == '/') return WithoutTrailingSlashes(dataHome);
    const char* home = std::getenv("HOME");
    // A HOME of "/" is trimmed to nothing and gives "/.local/share", without a doubled slash.
    if (home && home[0] == '/') return WithoutTrailingSlashes(home) + "/.local/share";
    return {};
}

}  // namespace platform
