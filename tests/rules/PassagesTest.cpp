#include "base/Text.h"

#include "rules/Travellers.h"

namespace jichuan::Rules {
namespace {

void ExpectLengths(std::span<const std::string> passages, int shortest, int longest) {
    for (const std::string& passage : passages) {
        EXPECT_THAT(Utf16Length(passage), testing::AllOf(testing::Ge(shortest), testing::Le(longest))) << passage;
    }
}

// The pages give each kind of passage a box of a fixed size.
TEST(Passages, FitTheirBoxes) {
    ExpectLengths(Tales, 35, 43);
    ExpectLengths(Crossing, 46, 49);
    for (const Route& route : Routes) ExpectLengths({&route.story, 1}, 30, 35);
    ExpectLengths(Kettle::Stories, 21, 25);
    ExpectLengths(Kettle::Endings, 23, 26);
    ExpectLengths({&Kettle::Consolation, 1}, 24, 24);
}

// A stage's tale is the last thing read before its fight.
TEST(Passages, ATaleNamesNoFoeButItsOwn) {
    constexpr const char* kFoeWords[] = {"苔石", "罐", "乌云", "树根", "蛾"};
    for (int stage = 0; stage < MaxStage; ++stage) {
        const Hero h = Traveller(stage);
        for (int foe = 0; foe < std::ssize(kFoeWords); ++foe) {
            if (foe == Enemy(h, FightMode::Road)) continue;
            EXPECT_THAT(Story(h), testing::Not(testing::HasSubstr(kFoeWords[foe])));
        }
    }
}

// The ending page splits the title from the passage at the dot.
TEST(Passages, AnEndingHasOneDot) {
    constexpr std::string_view kDot = " · ";
    for (const std::string& ending : RoadEndings) {
        const std::string passage = ending.substr(ending.find(kDot) + kDot.size());
        EXPECT_THAT(passage, testing::Not(testing::HasSubstr("·")));
        ExpectLengths({&passage, 1}, 41, 46);
    }
}

}  // namespace
}  // namespace jichuan::Rules
