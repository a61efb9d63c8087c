#include "engine/X11Keys.h"

#include <SDL.h>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(JICHUAN_X11)
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#define JICHUAN_X11_KEYS 1
#endif

namespace jichuan {

#if JICHUAN_X11_KEYS
bool WatchX11Keys(SDL_Window* window) {
    SDL_SysWMinfo info;
    // SDL requires the caller to fill in the version before it asks for the window's details.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return false;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    return true;
}

std::uint32_t X11TypedKeysym(const SDL_Event& event) {
    if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return 0;
    XEvent& x = event.syswm.msg->msg.x11.event;
    // Shift is not in the mask, so capitals still count as typing.
    if (x.type != KeyPress || (x.xkey.state & (ControlMask | Mod1Mask | Mod4Mask)) != 0) return 0;
    KeySym keysym = NoSymbol;
    char latin[8];
    XLookupString(&x.xkey, latin, sizeof latin, &keysym, nullptr);  // with no input method, unlike SDL's own text
    return static_cast<std::uint32_t>(keysym);
}
#else
bool WatchX11Keys(SDL_Window*) {
    return false;
}

std::uint32_t X11TypedKeysym(const SDL_Event&) {
    return 0;
}
#endif

}  // namespace jichuan
