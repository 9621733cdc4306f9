/*
 * Checks which addresses count as web addresses and that a shortcut file passes on just such an
 * address, using an opener that records instead of launching.
 */
#include "platform/Shell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

TEST(Shell, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* url;
        bool open;
    };
    // The scheme may be in any case but needs something after it; a space or control character
    // spoils the address.
    const Case cases[] = {
        {"https://example.org/glintrock", true},
        {"HTTP://example.org", true},
        {"http://", false},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"https://example.org/a b", false},
        {"https://example.org/\x01", false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::IsWebAddress(c.url), c.open) << c.url;
}

TEST(Shell, TheShortcutsAddressIsHandedOver) {
    TempFolder folder;
    std::vector<std::string> opened;
    platform::SetShellOpener([&](const std::string& url) { opened.push_back(url); });
    platform::OpenShortcut(folder.Write("play.url", "[InternetShortcut]\r\nURL=https://example.org/x\r\n"));
    platform::OpenShortcut(folder.Write("other.url", "[InternetShortcut]\r\nURL=/usr/bin/xterm\r\n"));
    platform::OpenShortcut(folder / "missing.url");
    // The opener refers to the local `opened`, so it is removed before that goes out of scope.
    platform::SetShellOpener({});
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/x"});
}

}  // namespace
