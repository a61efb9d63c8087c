#pragma once

#include <cstdint>

struct SDL_Window;
union SDL_Event;

namespace jichuan {

// On an X window, the key events carry what the player's layout gives each key with its Shift, AltGr and Caps Lock.
// Returns false for any other window, and where the build has no X.
bool WatchX11Keys(SDL_Window* window);
// The keysym of an X key press that can type, or 0 for any other event and for a shortcut with Ctrl, Alt or Super.
// Where SDL's own X input method takes a dead key and the key after it, the press it hands back for the pair has no
// keysym, so the pair types nothing.
std::uint32_t X11TypedKeysym(const SDL_Event& event);

}  // namespace jichuan
