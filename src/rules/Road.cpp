/*
 * Supplies the main road's texts and runs a journey, a chain of one to five fights or sweeps by
 * one hero. RunJourney checks the request, then RunLegs plays each leg through Act and asks
 * JourneyBlock again between legs, since a finished leg can fill the bag or make a choice due.
 * JourneyBlock tests the hero's state first, then the mode's own gate, and last, through
 * JourneyRoom, whether the next rewards fit. NoteGains compares the hero with a copy taken before
 * the first leg.
 */
#include "rules/Road.h"

#include <algorithm>

#include "rules/Battle.h"
#include "rules/Beyond.h"
#include "rules/Growth.h"
#include "rules/RoadTables.h"
#include "rules/Shared.h"

namespace jichuan::Rules {
namespace {

constexpr int kVolumeStages = 6;
constexpr int kMaxLegs = 5;
constexpr int kDailyPatrols = 3;

constexpr const char* kInFight = "请先结束当前战斗";
constexpr const char* kChoiceDue = "卷末到了，请亲自做出抉择";
constexpr const char* kTowerClimbed = "已登顶望灯塔";
constexpr const char* kKeepsakesFull = "伙伴信物将满";

bool OnRoad(int index) {
    return index >= 1 && index <= MaxStage;
}

// Empty when the amount fits.
std::string NoRoomFor(const Hero& h, std::string_view item, int amount) {
    // A zero amount fits even when the item is at its cap, so goods that a mode does not pay
    // cannot block it.
    return amount == 0 || CanGrant(h, item, amount) ? "" : ItemName(item) + "将满，先整理行囊";
}

// A win pays two keepsakes, so a count is full once two more would pass the cap.
bool KeepsakesFull(int held) {
    return held > InventoryCap - 2;
}

// Looks ahead in the way WinRoad pays: keepsakes go by the stage before it rises, the find by the
// stage after. At stage 5 that means bonds[2] and RoadFind(6), a chest.
std::string RoadRoom(const Hero& h) {
    if (KeepsakesFull(h.bonds[h.stage % 3])) return kKeepsakesFull;
    const Find find = RoadFind(h.stage + 1);
    return CanGrant(h, find.id, find.count) ? "" : "山灵匣或残页将满";
}

// The pet and the find are drawn only when the win is paid, so every possible outcome has to fit
// beforehand.
std::string PatrolRoom(const Hero& h) {
    if (std::any_of(h.bonds.begin(), h.bonds.end(), KeepsakesFull)) return kKeepsakesFull;
    for (const Reward& find : PatrolPool) {
        if (std::string full = NoRoomFor(h, find.id, find.count); !full.empty()) return full;
    }
    return {};
}

std::string ModeBlock(const Hero& h, int mode, int64_t now) {
    switch (mode) {
    case JourneyMode::Road: return h.stage >= MaxStage ? "四卷已走完，可重温结局" : "";
    case JourneyMode::Tower:
        if (h.stage < 2) return "通过主线第二关后开放";
        return h.tower >= MaxTower ? kTowerClimbed : "";
    case JourneyMode::Patrol: return JourneyLimit(h, mode, now) <= 0 ? "今日三胜已满，可回山路单次巡山" : "";
    case JourneyMode::Beyond: {
        // The number of lit lamps doubles as the position, from 0, of the next one.
        const int lit = BeyondCount(h);
        return lit >= kBeyondLamps ? "山河已点亮，可去补星" : BeyondInfo(h, lit).blocked;
    }
    // Only Sweep gets here, because JourneyBlock rejects modes outside the range first.
    default: return h.breath <= 0 ? "吐纳不足，稍候再来" : "";
    }
}

std::string ClosingLine(const Hero& h, int mode) {
    if (mode == JourneyMode::Road && Pending(h)) return kChoiceDue;
    if (mode == JourneyMode::Tower && h.tower == MaxTower) return kTowerClimbed;
    if (mode == JourneyMode::Beyond && BeyondCount(h) % kAreaLamps == 0) {
        return BeyondCount(h) == kBeyondLamps ? "三十六盏灯都亮了" : "本地点亮，去看看下一处山河";
    }
    return "本趟行程已完成";
}

// A sweep has no fight to lose, so the leg is marked won to let RunLegs go on, and its health
// fields keep their defaults.
JourneyLeg SweepLeg(Hero& h, int index, int64_t now, const ActionObserver& track) {
    JourneyLeg leg{.index = index, .won = true, .log = Act(h, "sweep", 0, now)};
    if (track) track("sweep", 0);
    return leg;
}

JourneyLeg FightLeg(Hero& h, int index, const JourneySlip& slip, const ActionObserver& track) {
    const bool trail = slip.mode == JourneyMode::Beyond;
    const char* opening = trail ? "beyond" : "fight";
    // Beyond takes a position from 0 while index counts from 1. The other modes pass the mode
    // itself, so JourneyMode and FightMode have to agree on Road, Tower and Patrol.
    const int arg = trail ? index - 1 : slip.mode;
    Act(h, opening, arg, slip.at);
    if (track) track(opening, arg);

    std::vector<int> moves;
    while (h.fighting) {
        moves.push_back(JourneyMove(h, slip.tactic).move);
        Act(h, "move", moves.back(), slip.at);
    }
    // The observer gets one "auto" for the whole fight, not one call for each move.
    if (track) track("auto", 0);

    // Stars are read only for a won Beyond leg, so a value left in h.beyond by another fight is
    // not counted.
    const bool won = h.foeHp == 0;
    return {.index = index,
            .round = h.round,
            .stars = trail && won ? h.beyond.earned : 0,
            .hp = h.hp,
            .maxHp = h.maxHp,
            .enemy = h.enemy,
            .foeHp = h.foeHp,
            .foeMax = h.foeMax,
            .won = won,
            .log = h.log,
            .moves = std::move(moves)};
}

// Returns the line that the journey stops with.
std::string RunLegs(Hero& h, JourneySlip& slip, const ActionObserver& track) {
    const bool sweeping = slip.mode == JourneyMode::Sweep;
    for (int i = 0; i < slip.limit; ++i) {
        if (i > 0) {
            // The first leg was checked by RunJourney. A block found here ends the journey early
            // but keeps the legs already played.
            if (std::string blocked = JourneyBlock(h, slip.mode, slip.at); !blocked.empty()) return blocked;
        }
        const int index = slip.first + i;
        slip.legs.push_back(sweeping ? SweepLeg(h, index, slip.at, track) : FightLeg(h, index, slip, track));
        const JourneyLeg& leg = slip.legs.back();
        // A lost leg stays in the list but adds no win. Health above 0 means that the rounds ran
        // out, as in Settle.
        if (!leg.won) return leg.hp > 0 ? "二十回合未决，先歇一歇" : "气血耗尽，先歇一歇";
        if (!sweeping) ++slip.wins;
        slip.stars += leg.stars;
    }
    return ClosingLine(h, slip.mode);
}

// Breaths are before minus after, so spent ones come out positive; the rest is after minus before.
// Zeros are kept, so positions match the Items and Pets tables.
void NoteGains(JourneySlip& slip, const Hero& before, const Hero& after) {
    slip.xp = after.xp - before.xp;
    slip.breaths = before.breath - after.breath;
    for (const Item& item : Items) slip.items.push_back(item.Read(after) - item.Read(before));
    for (size_t pet = 0; pet < Pets.size(); ++pet) slip.bonds.push_back(after.bonds[pet] - before.bonds[pet]);
}

}  // namespace

std::string RoadName(int index) {
    return OnRoad(index) ? Roads[index - 1] : "";
}

std::string RoadPage(int index) {
    return OnRoad(index) ? Tales[index - 1] : "";
}

std::string RoadEcho(int part, int choice) {
    if (part < 0 || part > 3 || choice < 1 || choice > 2) return {};
    // Part 1 with choice 2 reads row 2 * 1 + 2 - 1 = 3; the check above keeps the row within 0 to
    // 7.
    return Echoes[2 * part + choice - 1];
}

std::string Place(const Hero& h) {
    return h.stage < MaxStage ? RoadName(h.stage + 1) : "四喜灶";
}

bool Pending(const Hero& h) {
    // Stage 12 reads decisions[1]. Stage 0 must be excluded first, because 0 % 6 is also 0 and
    // would read decisions[-1].
    return h.stage >= 1 && h.stage % kVolumeStages == 0 && h.decisions[h.stage / kVolumeStages - 1] == 0;
}

std::string Story(const Hero& h) {
    if (Pending(h)) return Crossing[h.stage / kVolumeStages - 1];
    if (h.stage < MaxStage) return RoadPage(h.stage + 1);
    const int lampsShared = Count(h, 1);
    // Three or more gives row 0, two gives row 1, and one or none is held at row 2.
    return RoadEndings[std::clamp(3 - lampsShared, 0, 2)];
}

int JourneyIndex(const Hero& h, int mode) {
    switch (mode) {
    case JourneyMode::Road: return h.stage + 1;
    case JourneyMode::Tower: return h.tower + 1;
    case JourneyMode::Beyond: return BeyondCount(h) + 1;
    default: return 1;
    }
}

int JourneyLimit(const Hero& h, int mode, int64_t now) {
    switch (mode) {
    // A journey never runs past the end of a volume, where a choice falls due: stage 4 allows 2
    // legs, stage 6 allows 5.
    case JourneyMode::Road: return std::min(kMaxLegs, kVolumeStages - h.stage % kVolumeStages);
    case JourneyMode::Tower: return std::min(kMaxLegs, MaxTower - h.tower);
    // Settle also counts road and tower wins in dailyWins, so it can pass 3 and the difference is
    // held at 0. A count from another day is ignored.
    case JourneyMode::Patrol: return std::max(0, kDailyPatrols - (h.day == Day(now) ? h.dailyWins : 0));
    case JourneyMode::Beyond: return std::min(kMaxLegs, kAreaLamps - BeyondCount(h) % kAreaLamps);
    case JourneyMode::Sweep: return std::min(h.breath, BreathSlots);
    default: return 0;
    }
}

std::string JourneyRoom(const Hero& h, int mode) {
    if (mode == JourneyMode::Beyond) return {};  // the trail checks its own
    // A sweep is checked against the goods of a patrol win.
    const Spoils spoils = WinSpoils(h, mode == JourneyMode::Sweep ? FightMode::Patrol : mode);
    const Find goods[] = {
        {"coins", spoils.coins}, {"ore", spoils.ore},   {"dew", spoils.dew},
        {"herbs", spoils.herbs}, {"food", spoils.food},
    };
    for (const auto& [id, count] : goods) {
        if (std::string full = NoRoomFor(h, id, count); !full.empty()) return full;
    }
    if (mode == JourneyMode::Tower) {
        const Find find = TowerFind(h.tower + 1);
        return NoRoomFor(h, find.id, find.count);
    }
    return mode == JourneyMode::Road ? RoadRoom(h) : PatrolRoom(h);
}

std::string JourneyBlock(const Hero& h, int mode, int64_t now) {
    if (mode < JourneyMode::Road || mode > JourneyMode::Sweep) return "请选择行程";
    if (h.fighting) return kInFight;
    if (h.stage <= 0) return "主线首关后可结伴连行";
    if (Pending(h)) return kChoiceDue;
    std::string blocked = ModeBlock(h, mode, now);
    return blocked.empty() ? JourneyRoom(h, mode) : blocked;
}

JourneySlip RunJourney(Hero& h, int mode, int limit, int tactic, int64_t now, const ActionObserver& track) {
    // A sweep has no moves to choose, so it accepts only the first tactic.
    const int lastTactic = mode == JourneyMode::Sweep ? TacticKind::Steady : TacticKind::Nurturing;
    Ensure(mode >= JourneyMode::Road && mode <= JourneyMode::Sweep && limit >= 1 && limit <= kMaxLegs && tactic >= 0 &&
               tactic <= lastTactic,
           "行程或战术有误");
    Normalize(h);
    Ensure(!h.fighting, kInFight);
    Tick(h, now);
    EnsureClear(JourneyBlock(h, mode, now));
    Ensure(limit <= JourneyLimit(h, mode, now), "行程超出本段可选次数，请重新核对");

    JourneySlip slip{.at = now, .mode = mode, .limit = limit, .tactic = tactic, .first = JourneyIndex(h, mode)};
    // Copied after Tick, so that what Tick changes is not reported as a gain of the journey.
    const Hero before = h;
    slip.stop = RunLegs(h, slip, track);
    NoteGains(slip, before, h);
    return slip;
}

}  // namespace jichuan::Rules
