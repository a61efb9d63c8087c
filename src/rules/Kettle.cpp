/*
 * Runs one soup delivery as a chain of picks, with the whole state held in KettleRun. Plan works
 * out what a pick would do, Preview shows that result and Advance applies the same one, so what is
 * offered and what happens agree. A round above 0 marks a fight: TakeRoad enters it through
 * BeginBattle on reaching the third and sixth stops, and ClearFog or TradeBlows leads out of it.
 * Chance comes only from Roll, which hashes the day with a key and keeps no state.
 */
#include "rules/Kettle.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "base/Table.h"
#include "rules/Battle.h"
#include "rules/Core.h"
#include "rules/Trial.h"

namespace jichuan::Kettle {
namespace {

using Rules::Ensure;
using Rules::SeasonKind;

// These ids double as rows of Roads, Moves and Threats, so their order must match those tables.
enum Road { kShortcut, kFirewood, kRest };
enum FightMove { kBell, kShield, kFire };
enum Blow { kPounce, kHeavy, kSwallow };

// Keys of the day's draws. All but the two fog shapes are added to the leg.
enum Draw { kRoadOrder = 0, kToll = 10, kBlowOffset = 20, kFirstShape = 30, kSecondShape = 31, kThickness = 40 };

constexpr int kFirstFog = 3;
constexpr int kLastFog = 6;
constexpr int kFullHealth = 24;
constexpr int kStopPoints = 100;
// Indexed by an option's herb, so the order must match Flavours.
constexpr std::array kFlavourCounts{&KettleRun::ginger, &KettleRun::mint, &KettleRun::salt};

// The lowbias32 integer hash.
uint32_t Mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    return x ^ (x >> 16);
}

bool InFight(const KettleRun& r) {
    return r.round > 0;
}

int FireCost(const KettleRun& r) {
    return Trio(r) ? 2 : 3;
}

Option PlanRoad(const KettleRun& r, int id) {
    // The three roads bring the three flavours, in one of the six orders.
    const int order = Roll(r.day, kRoadOrder + r.leg, 6);
    // Stepping by 1 or by 2 modulo 3 visits each flavour once. Order 4 steps by 2 and gives the
    // roads flavours 1, 0 and 2.
    Option o{.id = id, .herb = (order + (order < 3 ? 1 : 2) * id) % 3};
    const int springBonus = r.season == SeasonKind::Spring ? 2 : 0;
    if (id == kShortcut) {
        const int toll = Roll(r.day, kToll + r.leg, 3);
        o.hp = -(3 + toll);
        o.energy = 2;
        o.score = 12 + 2 * toll;
    } else if (id == kFirewood) {
        o.hp = 5 + springBonus;
        o.energy = -2;
        o.score = 6;
    } else {
        o.hp = 1 + springBonus;
        o.energy = 1;
    }
    o.ready = r.hp + o.hp >= 1 && r.energy + o.energy >= 0;
    // Advance adds these changes without an upper limit, so the caps here keep health and energy
    // within their maximum. At 22 of 24 health, a gain of 7 becomes 2.
    o.hp = std::min(o.hp, r.maxHp - r.hp);
    o.energy = std::min(o.energy, MaxEnergy - r.energy);
    return o;
}

Option PlanMove(const KettleRun& r, int id) {
    const int blow = Threat(r);
    Option o{.id = id, .ready = true};
    int block = 0;
    if (id == kBell) {
        o.hit = 5 + r.salt;
        o.energy = r.season == SeasonKind::Autumn ? 3 : 2;
    } else if (id == kShield) {
        const int winterBonus = r.season == SeasonKind::Winter ? 2 : 0;
        o.hit = 1 + r.mint + (blow == kHeavy ? 5 + winterBonus : 0);
        o.energy = 1;
        block = 8 + r.mint + winterBonus;
    } else {
        o.hit = 13 + 2 * r.ginger + (r.season == SeasonKind::Summer ? 3 : 0);
        o.energy = -FireCost(r);
        o.ready = r.energy >= FireCost(r);
    }
    o.energy = std::min(o.energy, MaxEnergy - r.energy);
    if (o.hit >= r.life) return o;  // the fog is gone before it strikes

    o.hp = -std::max(0, Incoming(r, blow) - block);
    // The theft comes after the cap, so ringing the bell at 6 energy ends at 5. It needs at least
    // 1 energy left, which keeps the total from going below zero.
    if (blow == kSwallow && id != kShield && r.energy + o.energy >= 1) --o.energy;
    return o;
}

std::string RoadDetail(const Option& o) {
    const std::string detail = "血" + Signed(o.hp) + " 气" + Signed(o.energy) + " " + Boons[o.herb];
    return o.score > 0 ? fmt::format("{} 另{}分", detail, o.score) : detail;
}

// The tests follow the order in which Advance settles a move: clearing the fog comes before dying,
// and dying before running out of rounds.
std::string MoveOutcome(const KettleRun& r, const Option& o) {
    if (o.hit >= r.life) return "雾散";
    if (r.hp + o.hp < 1) return "血尽";
    if (r.round == MaxRounds) return "超时";
    return fmt::format("失血 {}", -o.hp);
}

std::string MoveDetail(const KettleRun& r, const Option& o) {
    if (!o.ready) return fmt::format("消雾 {} · 需{}气", o.hit, FireCost(r));
    return fmt::format("消雾 {} · {} · 气{}", o.hit, MoveOutcome(r, o), Signed(o.energy));
}

std::string Intent(const KettleRun& r) {
    if (r.done) return r.won ? "热汤送到了" : r.hp == 0 ? "气血用尽" : "六回合未能散雾";
    if (!InFight(r)) return "每站取一味，过站得 100 分";
    const int blow = Threat(r);
    const char* advice = blow == kSwallow ? " 扣1气" : blow == kHeavy ? " 宜护锅" : "";
    return fmt::format("{} · {} 伤{}{}", Rules::Enemies.at(r.foe), Threats[blow], Incoming(r, blow), advice);
}

void TakeRoad(KettleRun& r, const Option& o) {
    const int points = kStopPoints + o.score;
    ++(r.*kFlavourCounts[o.herb]);
    r.points += points;
    r.log = fmt::format("{}，添{} · {} · +{}分", Roads[o.id], Flavours[o.herb], Boons[o.herb], points);
    ++r.leg;
    // BeginBattle draws by leg, so the leg must already be raised.
    if (r.leg == kFirstFog || r.leg == kLastFog) BeginBattle(r);
}

void ClearFog(KettleRun& r, const Option& o) {
    // Read before the round is reset below. Clearing the last fog in round 4 with 15 health and 3
    // energy left pays 100 + 12 + 40 + 36 = 188.
    int points = kStopPoints + 6 * (MaxRounds - r.round);
    r.life = 0;
    if (r.leg == kLastFog) {
        points += 40 + 2 * (r.hp + r.energy);
        // The leg stays at 6 here, because Describe would take a seventh for the next season's
        // row.
        r.done = r.won = true;
    } else {
        ++r.leg;
        r.round = r.foe = r.maxLife = 0;
    }
    r.points += points;
    r.log = fmt::format("{}驱散浓雾 · +{}分", Moves[o.id], points);
}

void TradeBlows(KettleRun& r, const Option& o) {
    r.life -= o.hit;
    r.log = fmt::format("{}消雾 {} · 失血 {} · 气{}", Moves[o.id], o.hit, -o.hp, Signed(o.energy));
    if (r.hp == 0 || r.round == MaxRounds) {
        r.done = true;
    } else {
        ++r.round;
    }
}

}  // namespace

int Season(int day) {
    Ensure(day >= 0, "送汤日子不对");
    return Rules::TrialSeason(day);
}

std::string Theme(int day) {
    return Themes[Season(day)];
}

std::string Twist(int day) {
    return Twists[Season(day)];
}

// The same day and key always give the same number, from 0 to range - 1, so range must be
// positive. The key bases lie ten apart and legs run from 1 to 6, so no two draws share a key.
// Changing a key changes the road of every day.
int Roll(int day, int key, int range) {
    constexpr uint32_t kGoldenRatio = 0x9E3779B9u;
    const uint32_t hash = Mix(static_cast<uint32_t>(day) + (static_cast<uint32_t>(key) + 1) * kGoldenRatio);
    return static_cast<int>(hash % static_cast<uint32_t>(range));
}

bool Trio(const KettleRun& r) {
    return r.ginger > 0 && r.mint > 0 && r.salt > 0;
}

// The three blows come in a fixed cycle whose start is drawn for each fog. With offset 1 the
// rounds bring heavy, swallow, pounce and then heavy again.
int Threat(const KettleRun& r) {
    return (r.round - 1 + Roll(r.day, kBlowOffset + r.leg, 3)) % 3;
}

int Incoming(const KettleRun& r, int threat) {
    const int damage = threat == kPounce ? 5 : threat == kHeavy ? 10 : 3;
    return damage + (r.leg == kLastFog ? 1 : 0) + (r.season == SeasonKind::Summer ? 1 : 0);
}

std::string Signed(int n) {
    return (n > 0 ? "+" : "") + std::to_string(n);
}

Option Plan(const KettleRun& r, int id) {
    Ensure(HasIndex(Roads, id), "请从三项中选一项");
    return InFight(r) ? PlanMove(r, id) : PlanRoad(r, id);
}

KettleChoice Preview(const KettleRun& r, int id) {
    const Option o = Plan(r, id);
    if (InFight(r)) return {Moves[id], MoveDetail(r, o), MoveIcons[id], o.ready};
    return {Roads[id] + "·" + Flavours[o.herb], RoadDetail(o), Icons[o.herb], o.ready};
}

KettleScene Describe(const KettleRun& r) {
    const int row = r.season * kLastFog + r.leg - 1;
    KettleScene scene{
        .title = Stops.at(row),
        .story = Stories.at(row),
        .intent = Intent(r),
        .traits = fmt::format("姜{}  荷{}  盐{}{}", r.ginger, r.mint, r.salt,
                              Trio(r) ? "  三味齐，借火耗 2 气" : "  三味齐，借火省 1 气"),
        .combat = !r.done && InFight(r),
    };
    if (r.done) {
        scene.story = r.won ? Endings.at(r.season) : Consolation;
    } else {
        scene.choices = {Preview(r, 0), Preview(r, 1), Preview(r, 2)};
    }
    return scene;
}

KettleRun Start(int day) {
    return {.day = day,
            .season = Season(day),
            .leg = 1,
            .hp = kFullHealth,
            .maxHp = kFullHealth,
            .energy = 2,
            .log = "四喜灶的汤开了，给值夜的伙计送去！"};
}

void BeginBattle(KettleRun& r) {
    const bool last = r.leg == kLastFog;
    r.foe = Roll(r.day, kFirstShape, 5);
    // Drawing the first shape again repeats the earlier result, and a shift of 1 to 4 modulo 5
    // cannot land on it. Shape 3 with a roll of 2 becomes (3 + 3) % 5 = 1.
    if (last) r.foe = (r.foe + 1 + Roll(r.day, kSecondShape, 4)) % 5;  // never the first fog's shape
    r.round = 1;
    r.life = r.maxLife = (last ? 47 : 26) + r.foe + Roll(r.day, kThickness + r.leg, 3);
}

void Advance(KettleRun& r, int choice) {
    Ensure(!r.done, "本次送汤已结束");
    const Option o = Plan(r, choice);
    // Both checks and the plan come before the first write, so a refused pick changes nothing.
    Ensure(o.ready, !InFight(r) && r.hp + o.hp <= 0 ? "气血不够走近路" : "灯气不足，换一项试试");

    ++r.step;
    r.hp = std::max(0, r.hp + o.hp);
    r.energy += o.energy;
    if (!InFight(r)) {
        TakeRoad(r, o);
    } else if (o.hit >= r.life) {
        ClearFog(r, o);
    } else {
        TradeBlows(r, o);
    }
}

}  // namespace jichuan::Kettle
