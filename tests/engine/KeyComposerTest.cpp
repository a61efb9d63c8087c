/*
 * Presses keys of real XKB layouts and checks the text that a KeyComposer makes of their symbols.
 * Keyboard compiles the layout, tracks modifiers and locks in an XKB state, and hands each key's
 * symbol to its composer. Both the state and a waiting dead key last from one chord to the next,
 * so the order of chords in a row matters.
 */
#include "engine/KeyComposer.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon.h>

#include <vector>

namespace jichuan {
namespace {

// A layout's keymap, with no display, pressed by the keys' places as XKB names them.
class Keyboard {
public:
    explicit Keyboard(const char* layout) {
        const xkb_rule_names names{"evdev", "pc105", layout, "", ""};
        keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
        state = xkb_state_new(keymap);
    }
    // The destructor gives back the XKB references, and a copied object would give them back
    // twice.
    Keyboard(const Keyboard&) = delete;
    ~Keyboard() {
        xkb_state_unref(state);
        xkb_keymap_unref(keymap);
        xkb_context_unref(context);
    }

    // Holds the first keys of the chord while the last is pressed, as the player would.
    std::string Press(const std::vector<const char*>& chord) {
        std::string typed;
        for (const char* name : chord) {
            const xkb_keycode_t key = xkb_keymap_key_by_name(keymap, name);
            // The symbol is read before the key's own press changes the state, so it reflects just
            // the keys held earlier in the chord. Modifiers go through the composer too and must
            // type nothing.
            typed += composer.Type(xkb_state_key_get_one_sym(state, key));
            xkb_state_update_key(state, key, XKB_KEY_DOWN);
        }
        // Releasing ends Shift and AltGr, but a lock such as Caps Lock stays on for the following
        // chords.
        for (const char* name : chord) xkb_state_update_key(state, xkb_keymap_key_by_name(keymap, name), XKB_KEY_UP);
        return typed;
    }

private:
    // Keeps XKB's environment variables from changing the layout under test.
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    xkb_keymap* keymap = nullptr;
    xkb_state* state = nullptr;
    KeyComposer composer{"C"};
};

// On the German layout a dead circumflex followed by e gives ê, and followed by a space gives ^.
// With q there is no such letter, so both keys type nothing and the next q is an ordinary one. The
// keypad's 1 types nothing until Num Lock is on.
TEST(KeyComposerTest, KeysTypeWhatTheLayoutShowsAndDeadKeysComposeOrTypeNothing) {
    struct Case {
        const char* layout;
        std::vector<std::vector<const char*>> chords;
        const char* typed;
    };
    // clang-format off
    const Case cases[] = {
        {"de", {{"AC01"}, {"RALT", "AD01"}, {"LFSH", "AD11"}, {"LFSH", "AE02"}, {"AE01"}, {"AB02"}}, "a@Ü\"1x"},
        {"us", {{"AC01"}, {"LFSH", "AE02"}, {"LFSH", "AB05"}, {"LFSH", "AE03"}, {"AE01"}, {"AB02"}}, "a@B#1x"},
        {"fr", {{"AE01"}, {"LFSH", "AE01"}, {"CAPS"}, {"AE02"}, {"AD01"}},                            "&1ÉA"},
        {"de", {{"CAPS"}, {"AD11"}, {"LFSH", "AC01"}},                                                "Üa"},
        {"de", {{"TLDE"}, {"AD03"}, {"AE12"}, {"AD03"}, {"LFSH", "AE12"}, {"AC01"}},                  "êéà"},
        {"de", {{"TLDE"}, {"SPCE"}, {"TLDE"}, {"AD01"}, {"AD01"}},                                    "^q"},
        {"us", {{"RTRN"}, {"BKSP"}, {"TAB"}, {"ESC"}, {"KP1"}, {"NMLK"}, {"KP1"}},                    "1"},
    };
    // clang-format on
    for (const Case& row : cases) {
        // Made anew for each row, so that no lock or half-finished dead key leaks into the next.
        Keyboard keyboard(row.layout);
        std::string typed;
        for (const auto& chord : row.chords) typed += keyboard.Press(chord);
        EXPECT_EQ(typed, row.typed) << row.layout << " " << row.chords.front().back();
    }
}

}  // namespace
}  // namespace jichuan
