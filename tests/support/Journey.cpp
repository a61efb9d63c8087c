#include "support/Journey.h"

#include <cstdlib>

#include "base/Text.h"

namespace jichuan {

void Journey::TearDown() {
    for (const std::string& line : log.lines) {
        if (line.starts_with("error")) ADD_FAILURE() << line;
    }
}

void Journey::Look(Player& player, std::string_view name) {
    EXPECT_THAT(player.Blemishes(), testing::IsEmpty()) << "on " << name;
    if (const char* shots = std::getenv("JICHUAN_SHOTS")) player.Shot(fmt::format("{}/{}.png", shots, name));
}

testing::AssertionResult Sees(const Player& player, std::string_view part) {
    return testing::AssertionResult(player.Sees(part)) << player.Page() << " shows: " << Join(player.Texts(), " | ");
}

}  // namespace jichuan
