// The menu's construction, build and teardown.
#include <cstdlib>

#include "data/ControlBindings.h"
#include "engine/IniNumber.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/ResourceArchive.h"
#include "engine/Sound.h"
#include "engine/UnicodeIni.h"
#include "game/Requests.h"
#include "platform/IniFile.h"
#include "platform/Random.h"
#include "ui/Menu.h"

Menu* g_Menu = nullptr;
double g_MenuFade = 0.0;
int g_FirstMenuBuild = 1;

namespace {

constexpr const char* kSurfacesIni = "Data\\Config\\MenuSurfaces.ini";
constexpr const char* kTextsFile = "data\\config\\unistring.ini";
constexpr const char* kSurfaces = "data\\menu\\surfaces\\";
constexpr int kTextUnits = 100;
constexpr int kHelpNumbered = 10;

// The page's flight: a panel that never moves towards its place would never settle.
constexpr NumberRange kPanelSpeeds{1.0, 10000.0};
constexpr NumberRange kCursorSpeeds{0.0, 10000.0};

// A key that is not there gives 600, which as a y position is the first row below an 800 x 600
// screen.
int SurfaceInt(const char* section, const char* key) {
    return IniReadInt(section, key, 600, kScreenPositions, kSurfacesIni);
}

double SurfaceDouble(const char* section, const char* key, NumberRange range) {
    return IniReadDouble(section, key, "50.0", range, kSurfacesIni, 20);
}

MenuPoint Position(const char* section) { return {SurfaceInt(section, "Xpos"), SurfaceInt(section, "Ypos")}; }

struct TextKey {
    const char* section;
    const char* key;
};
// The order has to follow text::Id, whose numbers index this table. The keys of the first ten
// entries, the titles, serve a second time as section names in the surfaces file, where InitMenu
// reads the title positions.
constexpr TextKey kTexts[text::count] = {
    {"Titles", "MainTitle"},          {"Titles", "OptionsTitle"},       {"Titles", "HighscoreTitle"},
    {"Titles", "HelpTitle"},          {"Titles", "ExitTitle"},          {"Titles", "AditionalTitle"},
    {"Titles", "LevelPreviewTitle1"}, {"Titles", "LevelPreviewTitle2"}, {"Titles", "ChangeNameTitle"},
    {"Titles", "SelectDifTitle"},     {"MenuTexts", "Level"},           {"MenuTexts", "LevelOf"},
    {"MenuTexts", "HighEasyGame"},    {"MenuTexts", "HighNormalGame"},  {"PlayerName", "Player"},
};

#define QM_BUTTON_NAME(name) #name,
// Made from the same list as btn::Id, so the name at an index belongs to the button with that
// number.
constexpr const char* kButtonNames[btn::count] = {QM_MENU_BUTTONS(QM_BUTTON_NAME)};
#undef QM_BUTTON_NAME

// The pack's picture: the path with its last three characters made "dds" (".dds" added to a path
// shorter than that).
std::string PackPicturePath(const std::string& packPath) {
    if (packPath.size() < 3) return packPath + ".dds";
    // A path ending in "one.abc" becomes one ending in "one.dds": the cut keeps the dot.
    return packPath.substr(0, packPath.size() - 3) + "dds";
}

}  // namespace

Menu::Menu() { g_MenuFade = 0.0; }

Menu::~Menu() {
    Release();
    // A new player whose name was never confirmed is not kept.
    if ((NewPlayerEntry || NameExistsBox) && gameData.Players.size() > 1) {
        // The unconfirmed record is the last one, where AddPlayer put it. NameExistsBox counts
        // too, because ExamineNewPlayer has already ended the entry by the time it refuses a name.
        // gameData is destroyed after this body, so it no longer holds the record then.
        gameData.Players.pop_back();
        if (gameData.CurrentPlayer >= static_cast<int>(gameData.Players.size()))
            gameData.CurrentPlayer = static_cast<int8_t>(gameData.Players.size() - 1);
    }
}

bool Menu::FileExists(const std::string& name) { return ArchiveHoldsName(name) || GameData::FileExists(name); }

// The pack index is tested first, because the second test indexes with it. An empty pack has no
// current level.
bool Menu::HasCurrentLevel() const {
    return gameData.PackIndex < gameData.CurrentPacks.size() &&
           gameData.LevelIndex < gameData.CurrentPacks[gameData.PackIndex].size();
}

// The surface belongs to the surfaces vector. The returned pointer stays good while the vector
// grows, since only the unique_ptr moves, and ends with surfaces.clear() in Release.
MenuSurface* Menu::AddSurface(double x, double y, const std::string& path, bool centred) {
    surfaces.push_back(std::make_unique<MenuSurface>(x, y, path, nullptr, centred));
    return surfaces.back().get();
}

MenuSurface* Menu::AddSurfaceAt(const char* section, const std::string& path) {
    MenuPoint at = Position(section);
    return AddSurface(at.x, at.y, kSurfaces + path, false);
}

void Menu::BuildPackPictures(const std::vector<std::string>& paths, std::vector<MenuSurface*>& pictures) {
    MenuPoint at = Position("PacksPreview");
    for (const std::string& path : paths) pictures.push_back(AddSurface(at.x, at.y, PackPicturePath(path), true));
}

// Needs the pack paths of gameData, and runs before the sliders and the list rows are set up in
// InitMenu, because these use the regulator, bar and knob made here.
void Menu::BuildSurfaces() {
    background = AddSurface(400, 300, "data\\menu\\Surfaces\\background1.dds", true);
    panelSmall = AddSurface(400, 300, std::string(kSurfaces) + "panel_small.dds", true);
    panelMedium = AddSurface(400, 300, std::string(kSurfaces) + "panel_medium.dds", true);
    panelBig = AddSurface(400, 300, std::string(kSurfaces) + "panel_big.dds", true);
    previewFrame = AddSurfaceAt("PanelLevelPreview", "panel_level_preview.dds");
    logo = AddSurfaceAt("Logo", "logo.dds");
    really = AddSurfaceAt("Really", "really.dds");
    for (int n = 0; n < kHelpNumbered; ++n) {
        std::string name = std::string(kSurfaces) + "helppage" + std::to_string(n) + ".dds";
        // Numbers without a picture are skipped and the rest close up: with only 0, 1 and 4 there,
        // index 2 holds number 4.
        if (FileExists(name)) HelpPictures.push_back(AddSurfaceAt("HelpPage", "helppage" + std::to_string(n) + ".dds"));
    }
    MenuPoint help = Position("HelpPage");
    // Added without a check, so there is at least one help page and the last index that
    // NextHelpPage computes is never below 0.
    HelpPictures.push_back(AddSurface(help.x, help.y, "data\\menu\\custom\\helplastpage.dds", false));
    HelpPageCount = static_cast<int>(HelpPictures.size());
    if (loadingStep) loadingStep(2);
    optionsPicture = AddSurfaceAt("Options", "optionspage.dds");
    soundVolume = AddSurfaceAt("OptionsVolume1", "volume.dds");
    musicVolume = AddSurfaceAt("OptionsVolume2", "volume.dds");
    depth16 = AddSurfaceAt("Video16", "16bits.dds");
    depth32 = AddSurfaceAt("Video16", "32bits.dds");
    vsyncOn = AddSurfaceAt("VideoVsyncOn", "vsync_on.dds");
    vsyncOff = AddSurfaceAt("VideoVsyncOn", "vsync_off.dds");
    MenuPoint window = Position("PlayerWindow");
    playerWindow = AddSurface(window.x, window.y, std::string(kSurfaces) + "player_window.dds", false);
    playerBar = AddSurface(window.x, window.y - 33, std::string(kSurfaces) + "player_selected.dds", false);
    if (loadingStep) loadingStep(3);
    scrollBar = AddSurface(window.x + 196, window.y + 64, std::string(kSurfaces) + "scrollbar.dds", false);
    scrollKnob = AddSurface(window.x + 244, window.y + 100, std::string(kSurfaces) + "slider.dds", false);
    deleteBox = AddSurfaceAt("DeletePlayer", "del_player_screen.dds");
    newPlayerBox = AddSurfaceAt("NewPlayer", "new_player_screen.dds");
    existsBox = AddSurfaceAt("AlreadyExist", "alreadyexist.dds");
    if (loadingStep) loadingStep(4);
    controlsPage = AddSurfaceAt("ControlsPage", "controlspage.dds");
    controlsJoystick = AddSurfaceAt("ControlsPageJoystick", "controlspage_joystick.dds");
    controlsMouse = AddSurfaceAt("ControlsPageMouse", "controlspage_mouse.dds");
    VsyncBox = {SurfaceInt("VideoVsyncOn", "Xpos") + 8, SurfaceInt("VideoVsyncOn", "Ypos") + 8};
    PlayerPos = Position("Player");
    PlayerChangePos = Position("PlayerChange");
    BuildPackPictures(gameData.EasyPackPaths, EasyPackPictures);
    BuildPackPictures(gameData.NormalPackPaths, NormalPackPictures);
    if (loadingStep) loadingStep(5);
    MenuPoint lev = Position("LevPos");
    locked = AddSurface(lev.x - 56, lev.y + 80, std::string(kSurfaces) + "na.dds", false);
    ListOrigin = {window.x, window.y - 33};
    // Read from the knob while it still stands where it was built, before PlaceKnob moves it. With
    // the window at y 200 the knob's path runs from 300 to 324.
    KnobMin = static_cast<int>(scrollKnob->y);
    KnobMax = KnobMin + 24;
    BestPlayersPos = Position("BestPlayersPos");
    BestScoresPos = Position("BestScoresPos");
    regulator = AddSurface(0, 0, std::string(kSurfaces) + "regulator.dds", false);
}

// Chooses a window of four rows that holds the current player. Player 6 of 10 gives EndRow 7 and
// FirstRow 3, with the bar on the fourth row; with 2 players EndRow is cut to 2 and FirstRow is
// held at 0.
void Menu::PlaceListRows() {
    int n = static_cast<int>(gameData.Players.size());
    int current = gameData.CurrentPlayer;
    EndRow = current >= 4 ? current + 1 : 4;
    if (EndRow > n) EndRow = n;
    FirstRow = EndRow - 4 < 0 ? 0 : EndRow - 4;
    PlaceBar();
    PlaceKnob();
}

// Has to follow a Release when the menu was built before: surfaces and buttons are appended, so a
// second build on top would leave Button finding the old ones. The game data and the key-binding
// page live on between builds.
bool Menu::InitMenu() {
    // Keyboard layouts are the desktop's affair here: the one configured for name entry is noted.
    if (g_FirstMenuBuild) {
        std::string language = platform::IniGetString("Localization", "Language", "00000409", kSurfacesIni, 10);
        LogWrite("Menu -> keyboard layout %s is left to the desktop\n", language.c_str());
    }
    ReadJoyButtons();
    platform::SRandFromClock();
    g_MenuFade = 0.0;
    FadeOut = false;
    HighscoreFont.Load("data\\menu\\fonts\\highscorefont.dds", "data\\menu\\fonts\\highscorefont.ufpt");
    TitleFont.Load("data\\menu\\fonts\\title_font.dds", "data\\menu\\fonts\\title_font.ufpt");
    LoadTextureStrip(CursorStrip, "data\\menu\\cursor.dds");
    CursorAnim = AnimDesc{0, 1, 0.0, 32, 32, SurfaceDouble("CursorSpeed", "Speed", kCursorSpeeds)};
    HighscoreCaptionY = SurfaceInt("HighscoreDiffNamePosY", "Ypos");
    PanelSpeed = SurfaceDouble("Panel", "PanelSpeed", kPanelSpeeds);
    BuildSurfaces();
    PanelX = PreviousX = 400.0;
    PanelY = PreviousY = 300.0;

    int minX = SurfaceInt("Regulator", "MinX"), maxX = SurfaceInt("Regulator", "MaxX");
    if (maxX <= minX) LogWrite("Menu -> the volume sliders have no range (MinX %d, MaxX %d)\n", minX, maxX);
    auto slider = [&](const char* xKey, const char* yKey) {
        return std::make_unique<Slider>(SurfaceInt("Regulator", xKey), SurfaceInt("Regulator", yKey), minX, maxX,
                                        regulator, SurfaceInt("Regulator", "rLeft"), SurfaceInt("Regulator", "rTop"),
                                        SurfaceInt("Regulator", "rRight"), SurfaceInt("Regulator", "rBottom"));
    };
    SoundSlider = slider("XposSound", "YposSound");
    MusicSlider = slider("XposMusic", "YposMusic");
    if (loadingStep) loadingStep(6);

    // The order gives each button the index of its btn::Id, which Button relies on.
    for (const char* name : kButtonNames) buttons.push_back(std::make_unique<MenuButton>(name));
    CopyLevelToPreview();
    Preview.Init();
    if (loadingStep) loadingStep(7);

    for (int i = 0; i < text::count; ++i)
        texts[i] = GetUnicodeProfileString(kTexts[i].section, kTexts[i].key, u"PLAY", kTextsFile, kTextUnits);
    LevelNumPos = Position("LevelNumPos");
    for (int i = 0; i < text::kTitles; ++i) titlePositions[i] = Position(kTexts[i].key);

    PlaceListRows();
    Sound::SetMusicVolume(static_cast<unsigned>(g_MusicVolume));
    SoundSlider->SetPercent(g_SoundVolume);
    MusicSlider->SetPercent(g_MusicVolume);
    UpdateSliderColours();
    // Later builds keep the pack that gameData holds, so the choice outlasts a game.
    if (g_FirstMenuBuild) gameData.PackIndex = 0;
    g_FirstMenuBuild = 0;
    if (loadingStep) loadingStep(8);

    Button(btn::MainPlay).GetCenter(CursorX, CursorY);
    // Release keeps this object, so it is made once; Create runs at every build, since the font
    // has been loaded anew.
    if (!KeyBindingPage) KeyBindingPage = std::make_unique<ControlButtons>();
    KeyBindingPage->Create(&HighscoreFont);
    // A rebuild for a depth or vsync switch leaves the music alone instead of starting it again.
    if (!g_DepthToggle) PlayMusic(true);
    UpdateNavButtons();
    g_MenuReload = 0;
    // Undoes the lock that StartGame set; the input opens only after the buttons, sliders and
    // pages it reaches have been built.
    InputEnabled = true;
    return true;
}

void Menu::Release() {
    Preview.ReleaseTextures();
    surfaces.clear();
    HelpPictures.clear();
    EasyPackPictures.clear();
    NormalPackPictures.clear();
    // These point into the surfaces just freed. PlaceKnob and PlaceBar test theirs for null, so
    // they do nothing until the next build.
    background = panelSmall = panelMedium = panelBig = previewFrame = logo = really = optionsPicture = nullptr;
    soundVolume = musicVolume = depth16 = depth32 = vsyncOn = vsyncOff = playerWindow = playerBar = nullptr;
    scrollBar = scrollKnob = deleteBox = newPlayerBox = existsBox = controlsPage = controlsJoystick = nullptr;
    controlsMouse = locked = regulator = nullptr;
    // With no buttons left DoAction returns at once, which keeps it from the sliders reset below.
    buttons.clear();
    SoundSlider.reset();
    MusicSlider.reset();
    ReleaseTextureStrip(CursorStrip);
    if (KeyBindingPage) KeyBindingPage->Release();
    ReleaseTexture(HighscoreFont.page);
    ReleaseTexture(TitleFont.page);
    for (auto& t : texts) t.clear();
}
