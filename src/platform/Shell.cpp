/*
 * Hands web addresses and files to the desktop. OpenShortcut reads an address from an ini file and
 * lets it through only if IsWebAddress accepts it, while OpenFile makes its path absolute. Both
 * then give the text to the opener set by SetShellOpener or, without one and when not unattended,
 * to xdg-open.
 */
#include "platform/Shell.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <strings.h>
#include <utility>

#include <filesystem>
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"

extern char** environ;

namespace platform {

namespace {

std::function<void(const std::string&)> g_ShellOpener;

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    size_t n = std::char_traits<char>::length(prefix);
    return text.size() > n && strncasecmp(text.c_str(), prefix, n) == 0;
}

// Starts xdg-open in a child that is not waited for: the middle process exits at once, so the
// browser is adopted by init and never becomes our zombie.
void StartXdgOpen(const std::string& url) {
    pid_t middle = fork();
    if (middle < 0) return;
    if (middle == 0) {
        char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
        pid_t child;
        int rc = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ);
        // _exit skips the exit handlers and buffered output this process has copied from the game.
        _exit(rc == 0 ? 0 : 1);
    }
    waitpid(middle, nullptr, 0);
}

}  // namespace

bool IsWebAddress(const std::string& url) {
    if (!StartsWithNoCase(url, "http://") && !StartsWithNoCase(url, "https://")) return false;
    // Unsigned, so that bytes from 0x80 up pass instead of counting as negative and thus below
    // 0x21.
    for (unsigned char c : url)
        if (c < 0x21 || c == 0x7F) return false;
    return true;
}

void OpenShortcut(const std::string& shortcutFile) {
    std::string url = IniGetString("InternetShortcut", "URL", "", shortcutFile, 1024);
    if (!IsWebAddress(url)) {
        std::fprintf(stderr, "%s: no web address to open\n", shortcutFile.c_str());
        return;
    }
    // Asked before IsUnattended, so that a set opener is called in unattended runs too.
    if (g_ShellOpener) {
        g_ShellOpener(url);
        return;
    }
    if (IsUnattended()) return;
    StartXdgOpen(url);
}

void OpenFile(const std::string& path) {
    std::error_code error;
    std::string absolute = std::filesystem::absolute(ResolvePath(path), error).string();
    if (error) return;
    if (g_ShellOpener) {
        g_ShellOpener(absolute);
        return;
    }
    if (IsUnattended()) return;
    StartXdgOpen(absolute);
}

void SetShellOpener(std::function<void(const std::string&)> opener) { g_ShellOpener = std::move(opener); }

}  // namespace platform

