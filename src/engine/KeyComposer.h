#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct xkb_compose_state;

namespace jichuan {

// Turns the keysyms that the player's layout gives the keys into the text they type with no input method in between.
// A dead key composes with the keys after it as the locale's compose rules say; a sequence the rules do not know types
// nothing, so that a secret never gets a character that the player did not see.
class KeyComposer {
public:
    // The rules of `locale`, or of "C" where it has none.
    explicit KeyComposer(const std::string& locale);

    // Empty for a control or modifier key and for a key that begins or goes on with a composition.
    std::string Type(std::uint32_t keysym);
    // Forgets a composition left unfinished.
    void Reset();

    // The locale that the environment names for characters.
    static std::string EnvironmentLocale();

private:
    std::unique_ptr<xkb_compose_state, void (*)(xkb_compose_state*)> state;
};

}  // namespace jichuan
