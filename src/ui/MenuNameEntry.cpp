// The two name entries of the menu: a new high score and a new player.
#include <algorithm>

#include "engine/BitmapFont.h"
#include "engine/Timer.h"
#include "engine/UnicodeIni.h"
#include "game/GameState.h"
#include "platform/AnsiCodePage.h"
#include "ui/Menu.h"

int g_InsertScore = 1;

namespace {

constexpr uint16_t kEnter = 13, kBackspace = 8;
constexpr double kCaretBlink = 30.0;
constexpr double kMaxNameWidth = 190.0;
constexpr int kMaxNameLength = 99;

// A character of the code page typed characters arrive in.
bool InCodePage(char16_t c) {
    if (c < 0x80) return true;
    for (int byte = 0x80; byte < 0x100; ++byte)
        if (platform::AnsiToUtf16(static_cast<unsigned char>(byte)) == c) return true;
    return false;
}

}  // namespace

// Edits a name with one typed code: 8 deletes, others are appended when the font has them, the
// code page holds them and the name has room. False for codes that change nothing.
bool Menu::TypeInto(char16_t* name, uint16_t code) {
    size_t length = std::char_traits<char16_t>::length(name);
    if (code == kBackspace) {
        if (length > 0) name[length - 1] = 0;
        return true;
    }
    char16_t c = static_cast<char16_t>(code);
    if (HighscoreFont.FindGlyph(c) == kNoGlyph || !InCodePage(c)) return false;
    if (HighscoreFont.GetTextWidth(1.0, std::u16string_view(name, length)) >= kMaxNameWidth) return false;
    if (length >= kMaxNameLength) return false;
    name[length] = c;
    name[length + 1] = 0;
    return true;
}

void Menu::OnHighscoreChar(uint16_t code) {
    if (g_InsertScore) {
        int row = gameData.InsertHighScore(g_Score);
        if (row < 0) {
            EntryFinished = true;
            return;
        }
        Button(btn::PrevGame).enabled = false;
        Button(btn::NextGame).enabled = false;
        g_Score = 0;
        EntryRow = row;
        g_InsertScore = 0;
    }
    char16_t* name = gameData.Scores()[EntryRow].name;
    if (code == kEnter) {
        const char16_t* p = name;
        while (*p == u' ') ++p;
        if (*p == 0) {
            std::u16string anonymous = WithoutLineEnd(
                GetUnicodeProfileString("PlayerName", "Anonymous", u"PLAY", "data\\config\\unistring.ini", kNameUnits));
            std::fill(name, name + kNameUnits, 0);
            anonymous.copy(name, kNameUnits - 1);
        }
        gameData.SaveData();  // the score is kept even if the game never exits cleanly
        EntryFinished = true;
        Button(btn::PrevGame).enabled = true;
        Button(btn::NextGame).enabled = true;
        Button(btn::SendScore).enabled = true;
        g_InsertScore = 1;
        PointerOnCentre(btn::HighscoreOk);
        return;
    }
    if (code != 0) TypeInto(name, code);
    HighscoreCaretTimer += g_InterfaceFrameTime;
    if (HighscoreCaretTimer > kCaretBlink) {
        HighscoreCaretTimer = 0.0;
        CaretVisible = !CaretVisible;
    }
}

void Menu::OnNewPlayerChar(uint16_t code) {
    if (gameData.Players.empty()) return;
    if (code == kEnter) {
        DoAction(action::NewPlayerOk);
        return;
    }
    if (code != 0) TypeInto(gameData.Players.back().name, code);
    NewPlayerCaretTimer += g_InterfaceFrameTime;
    if (NewPlayerCaretTimer > kCaretBlink) {
        NewPlayerCaretTimer = 0.0;
        CaretVisible = !CaretVisible;
    }
}
