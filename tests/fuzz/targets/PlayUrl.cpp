// The web address of "play.url", the input as that file, opened by the shell's "open".
//
// Oracles: the address handed on is the file's "URL" of [InternetShortcut] and a web address;
// and a web address there is never dropped.
#include <strings.h>

#include <string>

#include "FuzzHarness.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"

namespace {

std::vector<std::string> g_Opened;

}  // namespace

void fuzz::SetUp() {
    platform::SetShellOpener([](const std::string& url) { g_Opened.push_back(url); });
}

void fuzz::Run(Input& input) {
    fuzz::WriteFile("play.url", input.Rest());
    g_Opened.clear();
    platform::OpenShortcut("play.url");
    const std::string url = platform::IniGetString("InternetShortcut", "URL", "", "play.url", 1024);
    if (platform::IsWebAddress(url)) {
        QM_FUZZ_CHECK(g_Opened.size() == 1 && g_Opened[0] == url, "the web address is opened");
    } else {
        QM_FUZZ_CHECK(g_Opened.empty(), "only a web address is opened");
    }
    for (const std::string& opened : g_Opened) {
        QM_FUZZ_CHECK(opened.size() <= 1023, "the address fits its buffer");
        QM_FUZZ_CHECK(strncasecmp(opened.c_str(), "http://", 7) == 0 || strncasecmp(opened.c_str(), "https://", 8) == 0,
                      "what is opened is a web address");
        for (unsigned char c : opened) QM_FUZZ_CHECK(c > 0x20 && c != 0x7F, "no blank or control character");
    }
}
