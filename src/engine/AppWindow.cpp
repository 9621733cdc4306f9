#include "engine/AppWindow.h"

#include "engine/Log.h"
#include "platform/Image.h"
#include "platform/MessageBox.h"

platform::Window* g_hWnd = nullptr;
std::string g_WindowClassName;
int g_FullScreen = 0;

AppWindow g_MainWindow;

namespace {
std::unique_ptr<platform::Window> g_WindowOwner;

// The picture of an icon resource in the game folder; the program has one icon, number 1.
std::string IconPicture(int icon) { return icon == 1 ? "Data\\Menu\\icon.tga" : ""; }

// Sets the window's icon from its picture; a picture that cannot be read leaves the desktop's own
// (the log keeps to the start-up steps).
void SetIcon(platform::Window& window, int icon) {
    platform::Image picture;
    const std::string path = IconPicture(icon);
    if (!path.empty() && platform::LoadImageFile(path, picture))
        window.SetIcon(picture.width, picture.height, picture.argb.data());
}
}  // namespace

bool AppWindow::Create(const std::string& className, platform::WindowProc windowProc, int /*x*/, int /*y*/,
                       int width, int height, int icon) {
    g_WindowClassName = className;
    DestroyMainWindow();
    m_Class = WindowClass{className, windowProc, g_FullScreen != 0};
    platform::SetWindowProc(windowProc);
    platform::ResetActivation();

    g_WindowOwner = platform::Video().CreateMainWindow(className, m_Class.fullScreen, width, height);
    g_hWnd = g_WindowOwner.get();
    if (!g_hWnd) {
        LogWrite("AppWindow -> window not created: %s\n", platform::Video().LastError().c_str());
        return false;
    }
    SetIcon(*g_hWnd, icon);
    // A full-screen window is visible from the start and so becomes the active window at once.
    if (m_Class.fullScreen) platform::SendActivate(true, false);
    return true;
}

void AppWindow::Show() {
    if (!g_hWnd) return;
    g_hWnd->Show();
    platform::SendActivate(true, false);
}

void AppWindow::ShowErrorMessage(const std::string& text) {
    if (platform::IsUnattended()) LogText("MessageBox: " + text + "\n");
    platform::ShowMessageBox(g_WindowClassName, text, g_hWnd);
}

void DestroyMainWindow() {
    g_WindowOwner.reset();
    g_hWnd = nullptr;
}
