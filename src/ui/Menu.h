// The front-end menu: the title pages (main, options, high scores, help, exit, difficulty, level
// choice, players, key bindings), through which the player chooses a player, a difficulty, a pack
// and a level and starts a game. The menu owns the game data; its drawing resources are built by
// InitMenu and freed by Release around every game.
//
// Written over MenuBuild.cpp (InitMenu, Release), MenuFrame.cpp (the frame), MenuPages.cpp (page
// drawing), MenuInput.cpp (mouse, keys, joystick), MenuActions.cpp (what the buttons do),
// MenuNameEntry.cpp (typed names) and MenuMusic.cpp.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/GameData.h"
#include "engine/BitmapFont.h"
#include "engine/SpriteRenderer.h"
#include "game/level/LevelPreview.h"
#include "platform/JoystickDevice.h"
#include "ui/widgets/ControlButtons.h"
#include "ui/widgets/MenuButton.h"
#include "ui/widgets/MenuSurface.h"
#include "ui/widgets/Slider.h"

// The 41 buttons, in build order.
#define QM_MENU_BUTTONS(X)                                                                                   \
    X(MainPlay) X(MainHighscore) X(MainOptions) X(MainHelp) X(MainExit) X(ExitYes) X(ExitNo) X(OptionOk)     \
    X(OptionCancel) X(AdvancedOptions) X(AdvancedOptionOk) X(ChangeDepth1) X(ChangeDepth2)                  \
    X(AdvancedOptionCancel) X(ResetToDefault) X(HighscoreOk) X(PrevGame) X(NextGame) X(ScoreBoard)           \
    X(SendScore) X(HelpOk) X(HelpPrevious) X(HelpNext) X(PlayStart) X(PlayCancel) X(PlayPackPrevious)        \
    X(PlayPackNext) X(LevelUp) X(LevelDown) X(ChangePlayer) X(ChangeNew) X(ChangeDelete) X(ChangeOk)        \
    X(DeleteYes) X(DeleteNo) X(NewPlayerOk) X(AlreadyOk) X(ScrollDown) X(ScrollUp) X(EasyGame) X(NormalGame)

namespace btn {
#define QM_BUTTON_ID(name) name,
enum Id : int { QM_MENU_BUTTONS(QM_BUTTON_ID) count };
#undef QM_BUTTON_ID
}  // namespace btn

// The fifteen texts of the pages; the first ten are the titles, each with its position.
namespace text {
enum Id : int {
    MainTitle, OptionsTitle, HighscoreTitle, HelpTitle, ExitTitle, AditionalTitle, LevelPreviewTitle1,
    LevelPreviewTitle2, ChangeNameTitle, SelectDifTitle, Level, LevelOf, HighEasyGame, HighNormalGame, Player,
    count
};
constexpr int kTitles = SelectDifTitle + 1;
}  // namespace text

// The pages by number.
namespace page {
constexpr int Main = 0, Options = 1, Highscores = 2, Help = 3, Exit = 4, LevelChoice = 6, Players = 7,
              KeyBindings = 8, Difficulty = 9;
}

// What the buttons do, by their numbers; Menu::DoAction runs them.
namespace action {
enum Id : int {
    Play = 0,               // "MainPlay": the difficulty page
    ShowHighscores = 2,
    ShowOptions = 3,
    ShowHelp = 4,
    ShowExit = 5,
    BackToMain = 6,         // "HighscoreOk", "HelpOk", "ExitNo", "PlayCancel", Esc
    Quit = 7,               // "ExitYes"
    OptionsOk = 8,
    OptionsCancel = 9,      // also Esc on the options page
    StartGame = 10,         // "PlayStart", or a press on the preview
    HelpPrevious = 11,
    HelpNext = 12,
    ShowPlayers = 15,       // "ChangePlayer"
    PlayersOk = 16,         // "ChangeOk": back to the difficulty page
    NewPlayer = 17,
    AskDeletePlayer = 18,   // "ChangeDelete"
    DeleteYes = 19,
    DeleteNo = 20,
    NewPlayerOk = 21,
    NameExistsOk = 22,      // "AlreadyOk"
    ScrollDown = 23,
    ScrollUp = 24,
    ShowKeyBindings = 28,   // "AdvancedOptions"
    SendScore = 30,
    KeyBindingsCancel = 35,
    KeyBindingsOk = 36,
    ChangeDepth = 37,       // "ChangeDepth1", "ChangeDepth2"
    ToggleVsync = 38,
    EasyGame = 39,
    NormalGame = 40,
    PreviousTable = 42,     // "PrevGame"
    NextTable = 43,         // "NextGame"
    ResetToDefault = 44,
    LevelUp = 48,
    LevelDown = 49,
    PackPrevious = 50,
    PackNext = 51,
};
}  // namespace action

struct MenuPoint {
    int x = 600;
    int y = 600;
};

class Menu : public SpriteRenderer {
public:
    // Loads the game data ("data.ssp" with them); nothing drawable yet.
    Menu();
    // Releases, and leaves out of the saved data a new player whose name was never confirmed.
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Builds every drawing resource. Always true.
    bool InitMenu();
    // Frees what InitMenu built, except the key-binding page; may run any number of times.
    void Release();

    // One menu frame inside the scene (mouse, fades, hand-over, joystick, flight, pages, pointer).
    void FrameMove();
    void DrawPage(int number, int x, int y);
    void StartPageChange();
    void DrawBackground(double dx, double dy);
    void UpdateNavButtons();
    void UpdateSliderColours();

    // Nothing while the menu fades out to a game or is not built.
    void DoAction(action::Id id);
    void OnMouseDown(bool keyboard);
    void OnMouseUp();
    void OnKeyDown(uint16_t code, bool character);
    void OnKeyUp(uint16_t vk);
    void PollJoystick();
    void UpdateDrag();
    void OnHighscoreChar(uint16_t code);
    void OnNewPlayerChar(uint16_t code);
    void UnlockAllLevels();
    // Called every frame with start off, and with start on at every build and level load.
    void PlayMusic(bool start);
    // An exact name of the archives, else a readable file.
    static bool FileExists(const std::string& name);

    // Whether the current pack and level exist.
    bool HasCurrentLevel() const;
    MenuButton& Button(int id) { return *buttons[id]; }

    GameData gameData;
    int Page = 0;
    int PreviousPage = 0;
    bool NewPlayerEntry = false;
    bool NameExistsBox = false;
    bool DeleteBox = false;
    bool InputEnabled = false;
    std::unique_ptr<Slider> SoundSlider;
    std::unique_ptr<Slider> MusicSlider;
    TextureStrip CursorStrip;
    AnimDesc CursorAnim;

    // Every surface of the build, in creation order, and the named ones pointing into it.
    std::vector<std::unique_ptr<MenuSurface>> surfaces;
    MenuSurface *background = nullptr, *panelSmall = nullptr, *panelMedium = nullptr, *panelBig = nullptr,
                *previewFrame = nullptr, *logo = nullptr, *really = nullptr, *optionsPicture = nullptr,
                *soundVolume = nullptr, *musicVolume = nullptr, *depth16 = nullptr, *depth32 = nullptr,
                *vsyncOn = nullptr, *vsyncOff = nullptr, *playerWindow = nullptr, *playerBar = nullptr,
                *scrollBar = nullptr, *scrollKnob = nullptr, *deleteBox = nullptr, *newPlayerBox = nullptr,
                *existsBox = nullptr, *controlsPage = nullptr, *controlsJoystick = nullptr,
                *controlsMouse = nullptr, *locked = nullptr, *regulator = nullptr;
    std::vector<MenuSurface*> HelpPictures;
    std::vector<MenuSurface*> EasyPackPictures;
    std::vector<MenuSurface*> NormalPackPictures;

    std::array<std::u16string, text::count> texts;
    std::array<MenuPoint, text::kTitles> titlePositions;
    double NewPlayerCaretTimer = 0.0;
    double HighscoreCaretTimer = 0.0;
    bool CaretVisible = false;
    int EntryRow = 0;
    int HelpPage = 0;
    int HelpPageCount = 0;
    MenuPoint VsyncBox;
    std::vector<std::unique_ptr<MenuButton>> buttons;
    int HighscoreCaptionY = 600;
    BitmapFont HighscoreFont;
    BitmapFont TitleFont;
    int ShownTable = 0;
    bool EntryFinished = true;
    MenuPoint ListOrigin;
    bool FadeOut = false;
    int FirstRow = 0;
    int EndRow = 0;
    bool KnobDragging = false;
    int KnobGrabOffset = 0;
    int KnobMin = 0;
    int KnobMax = 0;
    MenuPoint PlayerChangePos, PlayerPos, BestPlayersPos, BestScoresPos;
    int SavedMusicPercent = 0;
    int SavedSoundPercent = 0;
    bool KeyboardInput = false;
    bool JoyButtonHeld = false;
    double PanelX = 400.0, PanelY = 300.0;
    double PreviousX = 400.0, PreviousY = 300.0;
    double PanelSpeed = 50.0;
    platform::JoystickState JoyState;
    platform::JoystickState PreviousJoyState;
    std::unique_ptr<ControlButtons> KeyBindingPage;
    LevelPreview Preview;
    MenuPoint LevelNumPos;
    int CursorX = 0;
    int CursorY = 0;
    // Advances the loading screen while the menu is built; none in tests.
    void (*loadingStep)(int) = nullptr;

private:
    void BuildSurfaces();
    MenuSurface* AddSurface(double x, double y, const std::string& path, bool centred);
    MenuSurface* AddSurfaceAt(const char* section, const std::string& path);
    void BuildPackPictures(const std::vector<std::string>& paths, std::vector<MenuSurface*>& pictures);
    void PlaceListRows();
    void PointerTo(int id);
    void PointerOnCentre(int id);
    void GoToPage(int number);
    // The page, the pointer on a button of it (after a key) and the switch sound.
    void SwitchPage(int number, int pointer);
    void SetListButtonsActive(bool active);
    void PlaceKnob();
    void PlaceBar();
    void LevelChoice(int difficulty);
    void OpenOptions();
    void LeaveOptions();
    void CancelOptions();
    void BackToMain();
    void StartGame();
    void PreviousHelpPage();
    void NextHelpPage();
    void AddPlayer();
    void AskDeletePlayer();
    void CloseDeleteBox();
    void CloseNameExistsBox();
    void CancelKeyBindings();
    void SaveKeyBindings();
    void ChangeDepth();
    void ToggleVsync();
    // One level back or on in the pack, and one pack back or on.
    void StepLevel(bool back);
    void StepPack(int step);
    void AfterLevelChange();
    // The current level's layers and world into the preview (empty without a current level).
    void CopyLevelToPreview();
    void ExamineNewPlayer();
    void ScrollPlayers(int step);
    void DeleteCurrentPlayer();
    void HandOver();
    bool TypeInto(char16_t* name, uint16_t code);
    void DrawTitle(int id, int ox, int oy);
    void DrawButtons(std::initializer_list<int> ids, int ox, int oy, bool glow);
    void DrawLabelLine(const MenuPoint& at, int ox, int oy, uint32_t labelColour, uint32_t nameColour);
    void DrawHighscorePage(int ox, int oy, int x);
    void DrawLevelChoicePage(int ox, int oy);
    void DrawPlayersPage(int ox, int oy, int x, int y);
    void Arrow(uint16_t vk);
    bool Allowed() const;
    bool musicFailed_ = false;
};

// The menu, made by the entry point before anything else; null until then.
extern Menu* g_Menu;
// The menu's brightness, 0 to 100.
extern double g_MenuFade;
// 1 until the first build of the process.
extern int g_FirstMenuBuild;
// 1: the next high-score entry inserts g_Score.
extern int g_InsertScore;
extern bool g_MenuMouseDown;
// The music track last started.
extern int g_LastMusicTrack;
extern bool g_JoyRepeatLock;
extern uint32_t g_JoyRepeatTime;
