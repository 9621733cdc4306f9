// The program's single window, and the message boxes that report errors over it.
#pragma once

#include <memory>
#include <string>

#include "platform/Events.h"
#include "platform/Graphics.h"

// The main window (null until one exists) and the class name, which is also the caption of every
// message box (empty until a window is created).
extern platform::Window* g_hWnd;
extern std::string g_WindowClassName;

// Set from "config.ini" before the window is created.
extern int g_FullScreen;

class AppWindow {
public:
    // Records the class and creates the window: an 800 x 600 window, or a full-screen one when
    // g_FullScreen is set, showing the program's icon resource `icon`: 1, the game's icon, is the
    // picture "Data\Menu\icon.tga" of the game folder. True when a window was created.
    bool Create(const std::string& className, platform::WindowProc windowProc, int x, int y, int width,
                int height, int icon);
    // Shows the window; it becomes the active window.
    void Show();
    // Shows an error box over the main window.
    static void ShowErrorMessage(const std::string& text);

private:
    struct WindowClass {
        std::string name;
        platform::WindowProc windowProc = nullptr;
        bool fullScreen = false;
    };
    WindowClass m_Class;
};

// Destroys the main window, if there is one.
void DestroyMainWindow();

extern AppWindow g_MainWindow;
