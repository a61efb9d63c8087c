/*
 * Feeds keysyms one at a time through an xkbcommon compose state and gives back the UTF-8 text
 * they complete. The state is built once from the locale's compose table and carries an unfinished
 * sequence from one call of `Type` to the next, until it completes, is cancelled or is reset.
 */
#include "engine/KeyComposer.h"

#include <xkbcommon/xkbcommon-compose.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdlib>

#include "base/Text.h"

namespace jichuan {
namespace {

xkb_compose_state* NewState(const std::string& locale) {
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    if (context == nullptr) return nullptr;
    xkb_compose_table* table = nullptr;
    // A null table makes the loop go on to "C"; if that fails too, the state is null and `Type`
    // works without composing.
    for (const std::string& name : {locale, std::string("C")}) {
        table = xkb_compose_table_new_from_locale(context, name.c_str(), XKB_COMPOSE_COMPILE_NO_FLAGS);
        if (table != nullptr) break;
    }
    xkb_compose_state* state = table ? xkb_compose_state_new(table, XKB_COMPOSE_STATE_NO_FLAGS) : nullptr;
    xkb_compose_table_unref(table);  // the state holds its own references
    xkb_context_unref(context);
    return state;
}

// Return, Tab, Backspace and the like are keys, not text.
std::string Printable(std::string text) {
    for (const char32_t letter : DecodeUtf8(text)) {
        // One control character rejects the whole string: Return gives U+000D, so it comes back
        // empty.
        if (letter < U' ' || (letter >= 0x7F && letter < 0xA0)) return {};
    }
    return text;
}

}  // namespace

KeyComposer::KeyComposer(const std::string& locale) : state(NewState(locale), xkb_compose_state_unref) {}

std::string KeyComposer::Type(std::uint32_t keysym) {
    char text[64] = {};
    // The feed ignores a modifier's keysym and leaves the sequence as it was, so Shift can be
    // pressed between a dead key and its letter.
    if (state != nullptr && xkb_compose_state_feed(state.get(), keysym) == XKB_COMPOSE_FEED_ACCEPTED) {
        switch (xkb_compose_state_get_status(state.get())) {
        case XKB_COMPOSE_COMPOSING: return {};
        case XKB_COMPOSE_CANCELLED: Reset(); return {};
        case XKB_COMPOSE_COMPOSED:
            // A rule may give a keysym alone.
            if (xkb_compose_state_get_utf8(state.get(), text, sizeof text) == 0) {
                xkb_keysym_to_utf8(xkb_compose_state_get_one_sym(state.get()), text, sizeof text);
            }
            Reset();
            return Printable(text);
        case XKB_COMPOSE_NOTHING: break;
        }
    }
    // Without compose rules, a dead key stands for no character of its own and types nothing.
    xkb_keysym_to_utf8(keysym, text, sizeof text);
    return Printable(text);
}

void KeyComposer::Reset() {
    if (state != nullptr) xkb_compose_state_reset(state.get());
}

std::string KeyComposer::EnvironmentLocale() {
    // The usual POSIX precedence; a variable set to nothing counts as unset.
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return "C";
}

}  // namespace jichuan
