/*
 * Holds the name tables of the arena, guild, league and mural, and the small formulas that go with
 * them, none of which touches a hero.
 */
#include "rules/Catalogs.h"

#include <algorithm>

#include "rules/Trial.h"

namespace jichuan {

const std::array<std::string, 3> ArenaStyle::Names = {"抢先", "稳守", "奇招"};

const std::array<std::string, 3> CommunityCatalog::Skills = {"静修堂", "驱魈阵", "丰收仓"};
const std::array<std::string, 3> CommunityCatalog::Benefits = {"全门静修 +2%", "驱魈伤害 +10%", "助战结算 +10 钱"};
const std::array<std::string, 4> CommunityCatalog::Items = {"pages", "polish", "relic", "chest"};

const std::array<std::string, 3> LeagueRules::Sites = {"灵泉渡", "风铃崖", "摘星台"};
const std::array<std::string, 3> LeagueRules::Tactics = {"突进", "结阵", "绕后"};

const std::array<std::string, 4> Rules::MuralNames = {"桃溪春雨", "荷塘萤夜", "柿林秋集", "松院初雪"};
// clang-format off
const std::array<std::string, 12> Rules::MuralSubjects = {
    "纸鸢", "花船", "春笋",
    "流萤", "荷灯", "凉茶",
    "红柿", "糖画", "归雁",
    "雪人", "围炉", "踏雪",
};
// clang-format on

int CommunityCatalog::Cost(int current) {
    // The levels from 0 up cost 3, 5, 7, 9 and 11, or 35 for all five.
    return 2 * current + 3;
}

int LeagueRules::Effective(int power, int attack, int defense) {
    // Adding 3 keeps the remainder from going negative for tactics 0 to 2. Attack 0 against
    // defense 2 gives a lead of 1, so power 200 counts as 250; a lead of 2 makes it 160.
    const int64_t lead = (int64_t{attack} - defense + 3) % 3;
    const int64_t percent = lead == 1 ? 125 : lead == 2 ? 80 : 100;
    return static_cast<int>(power * percent / 100);
}

int Rules::MuralSeason(int week) {
    return TrialSeason(week);
}

int Rules::MuralWinner(std::span<const int> votes) {
    if (votes.size() != 3) return -1;
    // max_element returns the first of equals, so votes of 2, 5, 5 elect topic 1.
    const auto most = std::max_element(votes.begin(), votes.end());
    return *most > 0 ? static_cast<int>(most - votes.begin()) : -1;
}

}  // namespace jichuan
