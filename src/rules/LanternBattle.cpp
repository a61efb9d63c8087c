/*
 * Plays a duel of two seats against one boss, one pair of moves at a time. Start sets up the state
 * and Forecast announces the coming blow, so that players can answer it. Resolve then checks both
 * moves, gathers their effects in an Effort, settles damage, healing and the blow in that order,
 * and lets EndRound close the duel or forecast the next round. Can and Hint answer for a single
 * seat from the same costs and formulas. There is no randomness: the same powers and moves lead to
 * the same end.
 */
#include "rules/LanternBattle.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>

#include "base/Table.h"
#include "rules/Core.h"

namespace jichuan::LanternBattle {

// The number of rows here sets which tiers CheckTier accepts, so Intro and the other tables read
// by tier need a row for each.
const std::array<std::string, 3> Bosses = {"雾山魈", "涧雨蛟", "霜角灵"};
const std::array<std::string, 3> Intro = {
    "先摇铃攒气，第三回合撑伞",
    "摇铃配合点灯可合击，重击时撑伞",
    "每三回合重击，一人撑伞，一人可递茶",
};
const std::array<std::string, 4> Moves = {"摇铃", "撑伞", "点灯", "递茶"};

namespace {

using Rules::Ensure;

constexpr int kSeats = 2;
constexpr int kMaxEnergy = 3;

// What the two moves of a round come to.
struct Effort {
    bool joint = false;  // bell and lamp together
    bool alone = false;  // a seat did not move
    int damage = 0;
    int reflect = 0;
    int heal = 0;
    int umbrellas = 0;
};

void CheckTier(int tier) {
    Ensure(HasIndex(Bosses, tier), "请选择夜行难度");
}

bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

// A bell of 85 gives 187, or 221 when joint.
int LampDamage(int bell, bool joint) {
    return bell * (joint ? 26 : 22) / 10;
}

int Reflection(int bell) {
    return bell * 12 / 10;
}

// The joint flag must be set before the first call, since a lamp in either seat reads it. Apart
// from the shared Effort, a call changes only its own seat, so the order of the seats does not
// matter.
void Play(LanternDuel& s, int seat, int move, Effort& effort) {
    const int bell = Bell(s, seat);
    int energy = s.energy[seat] - Cost(move);
    switch (move) {
    case kBell:
        effort.damage += bell;
        ++energy;
        break;
    case kUmbrella:
        ++effort.umbrellas;
        if (s.heavy) {
            // Two umbrellas do not add up; only the stronger reflection counts.
            effort.reflect = std::max(effort.reflect, Reflection(bell));
            ++energy;
        }
        break;
    case kLamp: effort.damage += LampDamage(bell, effort.joint); break;
    case kTea: effort.heal += Tea; break;
    default: break;
    }
    s.energy[seat] = std::min(kMaxEnergy, energy);
    s.lastMoves[seat] = move;
}

// Percent of the blow that the pair takes.
int BlowShare(const Effort& effort, bool heavy) {
    // Umbrellas are tested before absence, so one umbrella protects just as well beside an idle
    // partner. A heavy blow of 300 then costs 60.
    if (effort.umbrellas == 2) return heavy ? 10 : 20;
    if (effort.umbrellas == 1) return heavy ? 20 : 40;
    return effort.alone ? 75 : 100;
}

const char* RoundLabel(const Effort& effort, bool heavy) {
    if (effort.joint) return "铃灯合击";
    if (effort.umbrellas == 2) return "双伞";
    if (effort.umbrellas == 1) return heavy ? "伞反" : "护灯";
    if (effort.alone) return "弱守";
    return heavy ? "迎重击" : "并肩";
}

// Clears the forecast too, so an ended duel announces no further blow.
void Finish(LanternDuel& s, Result result, const char* closing) {
    s.result = result;
    s.log += closing;
    s.heavy = false;
    s.threat = 0;
}

void EndRound(LanternDuel& s) {
    if (s.foe == 0) return Finish(s, kWon, " · 守灯成功");
    if (s.hp == 0) return Finish(s, kLost, " · 灯火熄灭");
    // A boss still standing after the last round counts as a loss, however much health is left.
    if (s.round == MaxRounds) return Finish(s, kLost, " · 天已明");
    ++s.round;
    Forecast(s);
}

}  // namespace

int MinStage(int tier) {
    CheckTier(tier);
    return 6 * tier;
}

int Recommend(int tier) {
    CheckTier(tier);
    return Recommended[tier];
}

int Cost(int move) {
    return move == kLamp ? 2 : move == kTea ? 1 : 0;
}

int Bell(const LanternDuel& s, int seat) {
    const int64_t power = s.power.at(seat);
    const int64_t pivot = Recommend(s.tier);
    // Rises from 60 to 100 as power reaches the recommended value, then flattens and stays below
    // 120. With 1000 recommended, 500 gives 80, 1000 gives 100 and 3000 gives 110. The products
    // are 64 bits wide so that large powers do not overflow.
    return static_cast<int>(power > pivot ? 100 + (power - pivot) * 20 / (power + pivot) : 60 + power * 40 / pivot);
}

bool Running(const LanternDuel& s) {
    // The sizes come first because the loop below, and the callers that rely on this check, index
    // the vectors directly.
    if (s.power.size() != kSeats || s.energy.size() != kSeats || s.lastMoves.size() != kSeats) return false;
    for (int seat = 0; seat < kSeats; ++seat) {
        if (s.power[seat] < 1 || !Within(s.energy[seat], 0, kMaxEnergy)) return false;
    }
    return s.result == kUndecided && HasIndex(Bosses, s.tier) && Within(s.round, 1, MaxRounds) &&
           Within(s.hp, 1, s.maxHp) && Within(s.foe, 1, s.maxFoe);
}

bool Can(const LanternDuel& state, int seat, int move) {
    if (!Running(state) || !HasIndex(state.energy, seat) || !HasIndex(Moves, move)) return false;
    return state.energy[seat] >= Cost(move) && (move != kTea || state.hp < state.maxHp);
}

std::string Hint(const LanternDuel& state, int seat, int move) {
    if (!Running(state) || !HasIndex(state.energy, seat) || !HasIndex(Moves, move)) return "暂不可用";
    const int energy = state.energy[seat];
    if (energy < Cost(move)) return fmt::format("还需{}气", Cost(move) - energy);

    const int bell = Bell(state, seat);
    // Matches the cap in Play, where a gain at full energy is lost.
    const bool gains = energy < kMaxEnergy;
    const int missing = state.maxHp - state.hp;
    switch (move) {
    case kBell: return fmt::format("伤{}{}", bell, gains ? " 回1气" : " 气已满");
    case kUmbrella:
        return state.heavy ? fmt::format("减80%反{}{}", Reflection(bell), gains ? "回1气" : "") : "全队减伤60%";
    case kLamp: return fmt::format("伤{} 耗2气可合击", LampDamage(bell, false));
    default: return missing == 0 ? "灯火已满" : fmt::format("回{} 耗1气", std::min(Tea, missing));
    }
}

LanternDuel Start(int tier, int leaderPower, int guestPower) {
    CheckTier(tier);
    Ensure(leaderPower > 0 && guestPower > 0, "夜行战力异常");
    LanternDuel s{.tier = tier,
                  .round = 1,
                  .foe = Stamina[tier],
                  .maxFoe = Stamina[tier],
                  .power = {leaderPower, guestPower},
                  .energy = {1, 1},
                  .lastMoves = {kNoMove, kNoMove},
                  .log = Intro[tier]};
    // Bell reads the tier and both powers, so they must be set first. Two players at the
    // recommended power start with 100 + 100 + 800 = 1000.
    s.hp = s.maxHp = Bell(s, 0) + Bell(s, 1) + 800;
    Forecast(s);
    return s;
}

void Forecast(LanternDuel& s) {
    s.heavy = s.round % 3 == 0;
    s.threat = (s.heavy ? Heavy : Normal).at(s.tier);
}

void Resolve(LanternDuel& state, int first, int second) {
    // Sitting out is allowed in any running round. Both moves are judged on the state before
    // either is played, so the first cannot make the second invalid.
    const auto allowed = [&](int seat, int move) { return move == kNoMove || Can(state, seat, move); };
    Ensure(Running(state) && allowed(0, first) && allowed(1, second), "夜行招式不可用");

    Effort effort{.joint = (first == kBell && second == kLamp) || (first == kLamp && second == kBell),
                  .alone = first == kNoMove || second == kNoMove};
    Play(state, 0, first, effort);
    Play(state, 1, second, effort);

    const int dealt = std::min(state.foe, effort.damage + effort.reflect);
    // Healing is capped by what is missing before the blow, so tea at 990 of 1000 restores at most
    // 10 even if the blow then takes far more.
    const int healed = std::min(state.maxHp - state.hp, effort.heal);
    state.foe -= dealt;
    state.hp += healed;
    // A beaten boss does not strike.
    const int loss = state.foe > 0 ? std::min(state.hp, state.threat * BlowShare(effort, state.heavy) / 100) : 0;
    state.hp -= loss;

    // The label needs this round's heavy flag, which EndRound replaces or clears.
    state.log = fmt::format("{} 伤{}", RoundLabel(effort, state.heavy), dealt);
    if (healed > 0) state.log += fmt::format(" 回{}", healed);
    state.log += fmt::format(" 损{}", loss);
    EndRound(state);
}

}  // namespace jichuan::LanternBattle
