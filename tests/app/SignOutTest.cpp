/*
 * Checks that signing out leaves nothing of one account behind for the next. One player fills a
 * device with a finished account's pages and chosen tabs, signs out and signs in with a second
 * account. A fresh player signs in with that same account, and the two are compared page by page.
 */
#include <set>

#include "app/Trail.h"
#include "support/Journey.h"

namespace jichuan {
namespace {

using SigningOut = Journey;

// The pages that a signed-in player can simply walk into.
std::vector<std::string> OpenPages() {
    const std::set<std::string> others{"title",    "login",  "register", "updates", "notice",
                                       "identity", "origin", "fight",    "result"};
    std::vector<std::string> pages = Trail::PageKeys();
    std::erase_if(pages, [&](const std::string& page) { return others.contains(page); });
    return pages;
}

TEST_F(SigningOut, TheNextAccountSeesWhatItWouldOnAFreshDevice) {
    Player& used = Register("阿栗");
    Edit(used, Finished);
    for (const std::string& page : OpenPages()) used.Go(page);
    Trail& trail = used.Trail();
    // These choices move the pages off their first tab or section, so that one surviving the
    // sign-out would show up as different text.
    trail.workshop.PresetRecipe(11);
    trail.arena.Preset(Arena::Settlement);
    trail.league.Preset(League::Awards);
    trail.relay.Preset(true);
    trail.feast.Preset(2);
    trail.festival.PresetTab(3);
    trail.trailbook.PresetSection(2);
    trail.store.PresetOrders();
    trail.BackTitle();

    Edit(Register("青禾"), MidGame);
    Player& fresh = NewPlayer().Login("青禾", kPassword);
    used.Login("青禾", kPassword);
    for (const std::string& page : OpenPages()) {
        EXPECT_EQ(used.Go(page).Texts(), fresh.Go(page).Texts()) << page;
    }
}

}  // namespace
}  // namespace jichuan
