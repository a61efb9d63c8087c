/*
 * Checks two small rules on plain numbers: the weight of league tactics and the choice of a mural
 * topic.
 */
#include "rules/Travellers.h"

namespace jichuan::Rules {
namespace {

TEST(Catalogs, EachLeagueTacticBeatsTheOneBeforeIt) {
    EXPECT_EQ(LeagueRules::Effective(1000, 0, 2), 1250);
    EXPECT_EQ(LeagueRules::Effective(1000, 2, 0), 800);
    EXPECT_EQ(LeagueRules::Effective(1000, 1, 1), 1000);
    // 999 * 1.25 is 1248.75, and the fraction is dropped.
    EXPECT_EQ(LeagueRules::Effective(999, 1, 0), 1248);
}

TEST(Catalogs, TheFirstOfTheMostVotedTopicsIsPainted) {
    EXPECT_EQ(MuralWinner(std::array{3, 5, 5}), 1);
    // Without a positive count there is no winner, and a list of only two topics has none either.
    EXPECT_EQ(MuralWinner(std::array{-1, -2, 0}), -1);
    EXPECT_EQ(MuralWinner(std::array{2, 0}), -1);
}

}  // namespace
}  // namespace jichuan::Rules
