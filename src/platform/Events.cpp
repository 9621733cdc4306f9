/*
 * Translates SDL events into window messages and hands them, one synchronous call each, to a
 * single registered procedure. An event source takes an event from SDL's queue and passes it to
 * DispatchEvent, which may send no message, one, or several. The procedure, the quit flag and the
 * last activation sent are shared by the whole file. A close request only sends a message; the
 * quit flag changes solely through PostQuitMessage and ClearQuit.
 */
#include "platform/Events.h"

#include "platform/Graphics.h"
#include "platform/SdlEvents.h"
#include "platform/SdlKeyCodes.h"

namespace platform {

namespace {

WindowProc g_WindowProc = nullptr;
bool g_QuitPosted = false;
bool g_HaveActivation = false;
bool g_LastActive = false;
bool g_LastMinimised = false;

void Send(Message message, uint32_t wParam) {
    if (g_WindowProc) g_WindowProc(message, wParam);
}

// Text typed with AltGr can carry an Alt bit as well, so KMOD_MODE cancels the test and such keys
// count as ordinary ones.
bool AltHeld(const SDL_Keysym& key) { return (key.mod & KMOD_ALT) && !(key.mod & KMOD_MODE); }

// Keys that the desktop keeps for its own menu: they never arrive as key presses.
bool IsSystemKey(const SDL_Keysym& key, int vk) { return vk == kVkMenu || vk == kVkF10 || AltHeld(key); }

// Control characters that text input never delivers, made up from their key presses.
int ControlCharFor(SDL_Keycode sym) {
    switch (sym) {
        case SDLK_BACKSPACE: return kVkBack;
        case SDLK_TAB: return kVkTab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return kVkReturn;
        case SDLK_ESCAPE: return kVkEscape;
        default: return 0;
    }
}

// Decodes UTF-8 by hand: the lead byte gives the length, and each following byte adds six bits.
// The bytes C3 A9 give 3, then 3 * 64 + 41 = 233, sent as one Char.
void DispatchText(const char* utf8) {
    const auto* p = reinterpret_cast<const unsigned char*>(utf8);
    while (*p) {
        uint32_t cp;
        int extra;
        if (*p < 0x80) { cp = *p; extra = 0; }
        else if ((*p & 0xE0) == 0xC0) { cp = *p & 0x1F; extra = 1; }
        else if ((*p & 0xF0) == 0xE0) { cp = *p & 0x0F; extra = 2; }
        else if ((*p & 0xF8) == 0xF0) { cp = *p & 0x07; extra = 3; }
        else { ++p; continue; }
        ++p;
        bool valid = true;
        for (int i = 0; i < extra; ++i, ++p) {
            // The terminating zero fails this test too, so a sequence cut short cannot run past
            // the end. The offending byte is not consumed and is examined next as a lead byte.
            if ((*p & 0xC0) != 0x80) { valid = false; break; }
            cp = (cp << 6) | (*p & 0x3F);
        }
        // A Char carries one UTF-16 unit, so code points that would need a surrogate pair are
        // dropped, as are lone surrogates.
        if (!valid || cp > 0xFFFF || (cp >= 0xD800 && cp <= 0xDFFF)) continue;
        // Capital ASCII letters arrive as small ones: 'Q' (0x51) is sent as 'q' (0x71). Other
        // letters keep their case.
        if (cp >= 'A' && cp <= 'Z') cp += 'a' - 'A';
        Send(Message::Char, cp);
    }
}

void DispatchWindowEvent(const SDL_WindowEvent& event, Window* window) {
    // With no window yet, both answers are false.
    bool focused = window && window->HasInputFocus();
    bool minimised = window && window->IsMinimised();
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: SendActivate(false, minimised); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: SendActivate(false, true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: SendActivate(true, minimised); break;
        // Being shown again does not imply having the focus, so the window is asked for it.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: SendActivate(focused, false); break;
        case SDL_WINDOWEVENT_CLOSE: Send(Message::Close, 0); break;
        default: break;
    }
}

}  // namespace

void SetWindowProc(WindowProc proc) { g_WindowProc = proc; }

void SendActivate(bool active, bool minimised) {
    // SDL may report one change through several events, such as minimising and losing focus; only
    // a changed pair goes out. The pair is recorded even while no procedure is set, so a repeat
    // stays suppressed until ResetActivation.
    if (g_HaveActivation && g_LastActive == active && g_LastMinimised == minimised) return;
    g_HaveActivation = true;
    g_LastActive = active;
    g_LastMinimised = minimised;
    Send(Message::Activate, ActivateParam(active, minimised));
}

void ResetActivation() { g_HaveActivation = false; }

void DispatchEvent(const SDL_Event& event, Window* window) {
    switch (event.type) {
        case SDL_QUIT: Send(Message::Close, 0); break;
        case SDL_WINDOWEVENT: DispatchWindowEvent(event.window, window); break;
        case SDL_KEYDOWN: {
            int vk = VirtualKeyFromSdl(event.key.keysym);
            if (vk && !IsSystemKey(event.key.keysym, vk)) Send(Message::KeyDown, static_cast<uint32_t>(vk));
            // Independent of the KeyDown above: Backspace sends KeyDown and then Char, while
            // Alt+Enter sends neither.
            if (int c = ControlCharFor(event.key.keysym.sym); c && !AltHeld(event.key.keysym))
                Send(Message::Char, static_cast<uint32_t>(c));
            break;
        }
        case SDL_KEYUP: {
            int vk = VirtualKeyFromSdl(event.key.keysym);
            if (vk && !IsSystemKey(event.key.keysym, vk)) Send(Message::KeyUp, static_cast<uint32_t>(vk));
            break;
        }
        case SDL_TEXTINPUT:
            if (!(SDL_GetModState() & KMOD_ALT) || (SDL_GetModState() & KMOD_MODE)) DispatchText(event.text.text);
            break;
        default: break;
    }
}

EventSource& WindowSystemEvents() {
    struct SdlEventSource : EventSource {
        bool DispatchNext(Window* window) override {
            SDL_Event event;
            if (SDL_PollEvent(&event) == 0) return false;
            DispatchEvent(event, window);
            return true;
        }
        // The timeout only guards against a lost wake-up; the loop tests for the quit first.
        bool WaitAndDispatch(Window* window) override {
            SDL_Event event;
            // Zero means that nothing came within 100 ms, not that the program should end.
            if (SDL_WaitEventTimeout(&event, 100) == 0) return false;
            DispatchEvent(event, window);
            return true;
        }
    };
    static SdlEventSource source;
    return source;
}

void PostQuitMessage() { g_QuitPosted = true; }
bool QuitPosted() { return g_QuitPosted; }
void ClearQuit() { g_QuitPosted = false; }

}  // namespace platform
