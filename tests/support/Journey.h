#pragma once

#include <gmock/gmock.h>

#include "base/Log.h"
#include "support/Playground.h"

namespace jichuan {

// The fixture of tests that read like a player. It fails a test during which the client or the station logged an error.
class Journey : public testing::Test, public Playground {
protected:
    void TearDown() override;

    // Checks that every text on the screen fits its box and has its glyphs. With JICHUAN_SHOTS naming a folder, also
    // saves the screen there as `name`.png.
    void Look(Player& player, std::string_view name);

    Log::Capture log;
};

// EXPECT_TRUE(Sees(player, "已生效")) lists the texts on the screen when it fails.
testing::AssertionResult Sees(const Player& player, std::string_view part);

}  // namespace jichuan
