// The desktop's "open": hands a web address from an Internet shortcut file to xdg-open.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Reads the address ("URL" of section "InternetShortcut") from the shortcut file and, when it is
// an http or https address, opens it with xdg-open (started directly, detached). Nothing happens
// when the file or xdg-open is missing, the address is of another kind, or the game runs unattended.
void OpenShortcut(const std::string& shortcutFile);

// Opens a file with the desktop's handler: xdg-open is given its absolute path (started directly,
// detached). Nothing happens when the game runs unattended; failures are the desktop's affair.
void OpenFile(const std::string& path);

// The address test: true for http:// and https:// addresses without control characters.
bool IsWebAddress(const std::string& url);

// Tests see the address (or the file's absolute path) instead of a browser opening; an empty function restores xdg-open.
void SetShellOpener(std::function<void(const std::string& url)> opener);

}  // namespace platform
