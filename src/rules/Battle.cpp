// Starting a fight and playing one exchange of it.
#include "rules/Battle.h"

#include <fmt/core.h>

#include <algorithm>

#include "rules/Beyond.h"
#include "rules/Core.h"
#include "rules/Growth.h"
#include "rules/Shared.h"
#include "rules/Trial.h"

namespace jichuan::Rules {
namespace {

constexpr int kMoveCost = 2;  // of a burst or a recovery

struct BurstArt {
    int percent;
    int burn;  // rounds
    const char* trait;
};
// Indexed by Hero::burst, so the order has to follow BurstKind; the next two tables follow
// Hero::stance and Hero::enemy in the same way.
constexpr BurstArt kBursts[] = {{190, 2, "并灼烧"}, {250, 0, "穿甲"}, {150, 1, "灼烧回血"}};
constexpr int kStanceTakes[] = {20, 40, 25};  // percent of the blow
constexpr const char* kSpecialNames[] = {"石甲减伤", "连撞", "吸走1气", "扎根回血", "飞粉减疗"};

// A foe has the base stats of a hero of its rank, scaled by its strength in percent.
struct FoeGrade {
    int rank;
    int strength;
};

// Sets the foe by how far the hero has come. Road stage 5 closes a group of six and gives rank 6
// at 9 * 5 + 90 + 65 = 200 percent; tower floor 4 closes a group of five and gives rank 7 at 16 +
// 124 + 24 = 164.
FoeGrade GradeFoe(const Hero& h, int mode) {
    if (mode == FightMode::Patrol) return {std::max(1, h.stage - 2), 62};
    if (mode == FightMode::Tower) return {4 * h.tower / 9 + 6, 4 * h.tower + 124 + (h.tower % 5 == 4 ? 24 : 0)};
    return {h.stage + 1, 9 * h.stage + 90 + (h.stage % 6 == 5 ? 65 : 0)};
}

int MovePercent(const Hero& h, int move) {
    switch (move) {
    case Move::Burst: return BurstPower(h);
    case Move::Defend: return 35;
    case Move::Recover: return 0;
    default: return 100;
    }
}

// Strikes gain in area 0. Bursts gain in area 2 while the foe is above half health: 51 of 100
// counts, 50 does not.
bool AreaFavours(const Hero& h, int move) {
    if (move == Move::Strike) return InTrailArea(h, 0);
    return move == Move::Burst && InTrailArea(h, 2) && 2 * h.foeHp > h.foeMax;
}

bool MoveReady(const Hero& h, int move) {
    if (move == Move::Strike || move == Move::Defend) return true;
    // A burst needs only energy, while a recovery also needs some health to be missing.
    return h.energy >= kMoveCost && (move == Move::Burst || h.hp < h.maxHp);
}

bool DrawCrit(Hero& h, int move) {
    // Returns before rolling, so defending and recovering leave the generator where it was.
    if (move != Move::Strike && move != Move::Burst) return false;
    return h.mode == FightMode::Trial ? TrialCrit(h) : Roll(h, 100) < Crit(h);
}

bool ChangesMove(const Hero& h, int move) {
    // The first round has no earlier move to differ from. Ask before TrialMove stores the new one.
    return h.round > 1 && move != h.trial.move;
}

// Runs after the hit is worked out, so a burst's burn is felt from the next exchange. A burn of 2
// adds damage to two further exchanges, and a new burst resets the count instead of adding to it.
void UpdateBurn(Hero& h, int move) {
    if (h.burn > 0) --h.burn;
    if (move == Move::Burst && kBursts[h.burst].burn > 0) h.burn = kBursts[h.burst].burn;
}

void UpdateEnergy(Hero& h, int move) {
    const bool defending = move == Move::Defend;
    // The guard is set anew each exchange, so a counter earned against a heavy blow strengthens
    // the next hit alone.
    h.guard = defending && h.stance == StanceKind::Countering && Heavy(h);
    // Striking or defending gives 1 energy, or 2 with a fresh guard. A draining special takes 1
    // off unless defended, leaving a strike with 0 and a burst with -3 before the clamp.
    int change = defending || move == Move::Strike ? 1 + h.guard : -kMoveCost;
    if (!defending && SpecialOf(h, FoeKind::Draining)) --change;
    h.energy = std::clamp(h.energy + change, 0, MaxEnergy);
}

}  // namespace

int Enemy(const Hero& h, int mode) {
    if (mode == FightMode::Tower) return h.tower % 5;
    if (mode != FightMode::Road) return h.stage % 5;
    // Each sixth road stage brings the dusting foe. Between them the other four rotate, shifted by
    // one in each group: stage 0 gives 0, stage 6 gives (6 + 1) % 4 = 3.
    return h.stage % 6 == 5 ? FoeKind::Dusting : (h.stage + h.stage / 6) % 4;
}

std::string Begin(Hero& h, int mode) {
    const auto [rank, strength] = GradeFoe(h, mode);
    // Health takes the strength in full, attack a flatter share: a strength of 200 doubles health,
    // but attack gets only 2 * 200 / 5 + 46 = 126 percent.
    OpenFight(h, mode, Enemy(h, mode), Life(h), strength * Vitality(rank) / 100,
              Force(rank) * (2 * strength / 5 + 46) / 100);
    h.pattern = Roll(h, 2);
    return h.log = Enemies[h.enemy] + "拦住了山道";
}

bool Heavy(const Hero& h) {
    // `pattern` shifts the cycle of three. With 0 the heavy blows fall in rounds 3, 6 and 9, with
    // 1 in rounds 2, 5 and 8; the special comes one round before each, so the two never meet.
    return (h.round + h.pattern) % 3 == 0;
}

bool Special(const Hero& h) {
    return (h.round + h.pattern) % 3 == 2;
}

bool SpecialOf(const Hero& h, int foe) {
    return h.enemy == foe && Special(h);
}

bool InTrailArea(const Hero& h, int area) {
    // The mode is tested too, since `node` alone does not say which kind of fight is on.
    return h.mode == FightMode::Beyond && h.beyond.node / kAreaLamps == area;
}

bool InTrialSeason(const Hero& h, int season) {
    return h.mode == FightMode::Trial && TrialSeason(h.trial.week) == season;
}

int BurstPower(const Hero& h) {
    return kBursts[h.burst].percent + 8 * h.skill + 5 * h.relics[1];
}

int Recovery(const Hero& h) {
    return 25 + h.skill + 2 * h.relics[2];
}

int CritPower(const Hero& h) {
    return 150 + 6 * h.relics[0];
}

int FightAttack(const Hero& h) {
    if (h.mode == FightMode::Beyond) return BeyondAttack(h, 0);
    return h.mode == FightMode::Trial ? TrialPower(h, h.trial.tier) : Attack(h);
}

// Each step rounds down, so changing the order changes results. With 100 attack, a plain strike
// that crits at 150 percent gives 150, a guard lifts it to 225, armour cuts it to 150 and a burn
// of 30 percent adds 30, for 180. Reflected and burning damage are added last and escape the
// multipliers.
int Strike(const Hero& h, int move, bool crit) {
    const int attack = FightAttack(h);
    const bool pierces = move == Move::Burst && h.burst == BurstKind::Piercing;
    int hit = attack * MovePercent(h, move) / 100;
    if (h.mode == FightMode::Trial) hit = TrialStrike(h, move, hit);
    if (AreaFavours(h, move)) hit = 3 * hit / 2;
    if (crit) hit = hit * CritPower(h) / 100;
    if (h.guard == 1) hit = 3 * hit / 2;
    if (SpecialOf(h, FoeKind::Armoured) && !pierces) hit = 2 * hit / 3;
    if (move == Move::Defend && h.stance == StanceKind::Reflecting && Heavy(h)) hit += attack * 135 / 100;
    if (h.burn > 0) hit += (h.path == PathKind::Burn ? 60 : 30) * attack / 100;
    return hit;
}

int Incoming(const Hero& h, bool defending) {
    int percent = SpecialOf(h, FoeKind::Charging) ? 135 : 100;
    // Replaces the percentage above; a heavy round is never a special one, so nothing is lost. In
    // area 3, defending avoids the step from 210 to 315.
    if (Heavy(h)) percent = !defending && InTrailArea(h, 3) ? 315 : 210;
    // With 50 attack against 20 defence a heavy blow is 210 * 50 * 80 / 10000 = 84, of which the
    // countering stance lets 16 through. The floor of 1 applies before the stance, so a defended
    // blow can still be 0.
    const int blow = std::max(1, percent * h.enemyAtk * (100 - Defense(h)) / 10000);
    return defending ? blow * kStanceTakes[h.stance] / 100 : blow;
}

int CombatHeal(const Hero& h, int move) {
    int percent = (h.path == PathKind::Heal ? 4 : 0) + PetBonus(h, 0);
    if (move == Move::Burst && h.burst == BurstKind::Healing) percent += 14;
    if (move == Move::Defend && h.stance == StanceKind::Healing) percent += 10;
    if (move == Move::Defend && Heavy(h) && (InTrailArea(h, 1) || InTrialSeason(h, SeasonKind::Summer))) percent += 20;
    if (move == Move::Recover) percent += Recovery(h);
    // Halves the whole sum, so it must follow all the additions: 4 from the path and 14 from the
    // burst leave 9.
    if (SpecialOf(h, FoeKind::Dusting)) percent /= 2;
    return std::min(h.maxHp - h.hp, percent * h.maxHp / 100);
}

int TrialPower(const Hero& h, int tier) {
    return tier == 2 ? BeyondAttack(h, 0) : Attack(h);
}

int TrialStrike(const Hero& h, int move, int hit) {
    switch (TrialSeason(h.trial.week)) {
    case SeasonKind::Spring: return move == Move::Strike && h.round % 2 == 1 ? 3 * hit / 2 : hit;
    case SeasonKind::Autumn: return ChangesMove(h, move) ? 14 * hit / 10 : hit;
    case SeasonKind::Winter: return move == Move::Burst ? 13 * hit / 10 : hit;
    default: return hit;
    }
}

// No generator: the week's fight is the same for everyone.
bool TrialCrit(const Hero& h) {
    // Week, tier and round fix the outcome, so repeating a round with the same critical chance
    // gives the same answer. The 64-bit type is needed because a value near 2147483647 times 48271
    // would overflow 32 bits.
    int64_t hash = int64_t{h.trial.week} * 41 + h.trial.tier * 23 + h.round;
    hash = (hash * 48271 + 1) % 2147483647;
    hash = hash * 48271 % 2147483647;
    return hash % 100 < Crit(h);
}

void TrialMove(Hero& h, int move) {
    // Compares with the previous move, so it must precede the assignment below.
    if (ChangesMove(h, move)) h.trial.varied = true;
    h.trial.move = move;
    h.trial.rounds = h.round;
}

std::string Turn(Hero& h, int move) {
    const bool trial = h.mode == FightMode::Trial;
    const bool crit = DrawCrit(h, move);
    // Strike reads the old guard, burn and trial move; the updates must all wait until after it.
    const int hit = Strike(h, move, crit);
    if (trial) TrialMove(h, move);
    UpdateBurn(h, move);
    h.foeHp = std::max(0, h.foeHp - hit);
    // A foe brought to zero neither strikes back nor regrows.
    if (h.foeHp == 0) return End(h, true);

    const int heal = CombatHeal(h, move);
    const int blow = Incoming(h, move == Move::Defend);
    if (trial && move == Move::Defend && Heavy(h)) h.trial.parried = true;
    // Healing and the blow count together, so with 10 health, 30 healed and a blow of 35 the hero
    // lives on with 5.
    h.hp = std::max(0, h.hp + heal - blow);
    UpdateEnergy(h, move);
    if (SpecialOf(h, FoeKind::Rooting)) h.foeHp = std::min(h.foeMax, h.foeHp + h.foeMax / 20);
    // Running out of rounds counts as a defeat.
    if (h.hp == 0 || h.round >= MaxRounds) return End(h, false);

    // Heavy and Special depend on the round, so it advances only after everything in this exchange
    // has used them.
    ++h.round;
    h.log = fmt::format("{}{}，承伤{}{}", crit ? "会心" : "打出", hit, blow, h.guard == 1 ? " · 反制蓄力" : "");
    if (heal > 0) h.log += fmt::format("，回复{}", heal);
    return h.log;
}

BattleForecast Forecast(const Hero& h, int move) {
    if (!h.fighting || move < Move::Strike || move > Move::Recover) return {};
    BattleForecast forecast{.ready = MoveReady(h, move), .heavy = Heavy(h), .special = Special(h)};
    if (!forecast.ready) return forecast;
    forecast.hit = Strike(h, move, false);
    // A killing hit leaves the blow and healing at their defaults, matching Turn, which ends
    // before either. Crits are left out, so the real hit may be higher.
    if (forecast.hit < h.foeHp) {
        forecast.taken = Incoming(h, move == Move::Defend);
        forecast.healed = CombatHeal(h, move);
    }
    return forecast;
}

std::string Intent(const Hero& h) {
    if (!h.fighting) return {};
    const char* blow = Special(h) ? kSpecialNames[h.enemy] : "扑击";
    return fmt::format("{} · 伤害 {}", Heavy(h) ? "重击，宜守" : blow, Incoming(h, false));
}

std::vector<Choice> CombatOptions(const Hero& h) {
    if (!h.fighting) return {};
    constexpr std::string_view kStancePrefix = "防守 · ";
    // The bursts come first in Spells and the stances start at 3. The prefix is cut off by its
    // length without being compared, so each stance's description has to begin with it.
    const Art& stance = Spells[h.stance + 3];
    return {
        {"move", Move::Strike, "摇风铃", "攻势100% · 回气1", true},
        {"move", Move::Burst, Spells[h.burst].name, fmt::format("耗2气 · {}%{}", BurstPower(h), kBursts[h.burst].trait),
         MoveReady(h, Move::Burst)},
        {"move", Move::Defend, stance.name, stance.description.substr(kStancePrefix.size()), true},
        {"move", Move::Recover, "回春", fmt::format("耗2气 · 回复{}%气血", Recovery(h)), MoveReady(h, Move::Recover)},
        {"auto", 0, "自动战斗", "战至胜负", true},
        {"retreat", 0, "撤退", "无损返回", true},
    };
}

}  // namespace jichuan::Rules
