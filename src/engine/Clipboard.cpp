/*
 * Keeps text in SDL's clipboard, or in `kept` when there is no desktop.
 */
#include "engine/Clipboard.h"

#include <SDL.h>

#include <memory>

namespace jichuan {

std::string Clipboard::Text() const {
    if (!desktop) return kept;
    // SDL hands over a copy that the caller must release with SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    if (desktop) {
        SDL_SetClipboardText(text.c_str());
    } else {
        kept = text;
    }
}

}  // namespace jichuan
