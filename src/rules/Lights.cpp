/*
 * Runs a weekly puzzle of twelve lanes in four districts, and the lanterns built from its reward.
 * Requests enter through LightAct, which checks the clock and the week, works on the clamped copy
 * from LightState and writes it back once the action has succeeded. A solved lane sets its bit in
 * `mask`; the third bit of a district earns a credit, and building a lantern spends one. Solve and
 * Build get their refusals from LightBlock and LightBuild, so an offer and its action follow the
 * same rules.
 */
#include "rules/Lights.h"

#include <fmt/core.h>

#include <algorithm>
#include <bitset>
#include <cstdlib>

#include "base/Table.h"
#include "base/Text.h"
#include "rules/Shared.h"
#include "rules/Trial.h"

namespace jichuan::Rules {

const std::array<std::string, 4> LightDistricts = {"灶前巷", "溪桥集", "竹影坡", "云顶庙"};
const std::array<std::string, 12> LightNames = {"团圆饼灯", "福橘灯", "小灶灯", "锦鲤灯", "莲花灯", "乌篷灯",
                                                "春笋灯",   "青鸟灯", "风筝灯", "瑞鹿灯", "祥云灯", "满月灯"};

namespace {

constexpr int kDistrictLanes = 3;
constexpr int kLastDistrict = 3;
constexpr std::array kBoardSizes{4, 5, 5, 6};  // by district

using CoveredCells = std::bitset<LightAlphabet.size()>;

bool IsLane(int node) {
    return node >= 0 && node < LightBoardsPerWeek;
}

// A line may be drawn from either end. Only the ends are compared with the stored path, so a
// different route between them is accepted too.
bool JoinsPair(std::string_view line, std::string_view path) {
    if (line.size() < 2 || path.empty()) return false;
    return (line.front() == path.front() && line.back() == path.back()) ||
           (line.front() == path.back() && line.back() == path.front());
}

// Covers the line's cells; false when it leaves the board, jumps or meets a covered cell.
bool Walk(std::string_view line, int size, CoveredCells& covered) {
    // Only the first size * size letters lie on the board: on size 4 the letter G, cell 16, is
    // refused.
    const std::string_view cells = LightAlphabet.substr(0, size * size);
    int previous = -1;
    for (const char letter : line) {
        const size_t found = cells.find(letter);
        if (found == cells.npos || covered[found]) return false;
        const int cell = static_cast<int>(found);
        // Rows and columns are compared separately because consecutive numbers can lie on
        // different rows: on size 4, cells 3 and 4 are 1 + 3 = 4 steps apart. For the first letter
        // the value means nothing, and the next test skips it.
        const int distance = std::abs(cell / size - previous / size) + std::abs(cell % size - previous % size);
        if (previous >= 0 && distance != 1) return false;
        covered.set(found);
        previous = cell;
    }
    return true;
}

bool DistrictLit(int mask, int district) {
    // Three bits belong to each district, so district 1 reads bits 3 to 5 and the mask 56 lights
    // it alone.
    return (mask >> (district * kDistrictLanes) & 0b111) == 0b111;
}

// Gives the first reason that applies. `index` must already be in range, which LightBuild ensures,
// because `ranks` is read unchecked.
std::string BuildBlock(const Hero& h, int index, int64_t now) {
    if (std::string lock = LightLock(h, now); !lock.empty()) return lock;
    const LightsState state = LightState(h, now);
    if (state.ranks[index] >= LightMaxRank) return "已满阶";
    if (h.stage < MaxStage || h.level < MaxLevel) return "需通过主线 24 关且达到 24 重";
    if (state.credits <= 0) return "点亮一区三条灯路可得灯芯";
    if (h.coins < LightCoins) return "铜钱不足";
    if (h.ore < LightOre) return "星砂不足";
    return "";
}

std::string Solve(const Hero& h, LightsState& state, int node, std::string_view solution, int64_t now) {
    EnsureClear(LightBlock(h, node, now));
    Ensure(LightProof(LightMap(state.week, node), solution), "请连通同色灯并铺满灯路");
    state.mask |= 1 << node;
    state.total = Add(state.total, 1);

    const int district = node / kDistrictLanes;
    std::string line = LightDistricts[district] + " · 灯路已通";
    // LightBlock refuses a lane that is already lit, so a district is completed by a single solve
    // each week and pays one credit.
    if (!DistrictLit(state.mask, district)) return line;
    // At the cap, the lane that would complete a district is refused. Its bit was set only in the
    // copy, so it can be solved again after a credit is spent.
    Ensure(state.credits < InventoryCap, "灯芯已满");
    ++state.credits;
    if (state.mask != AllLights) return line + " · 灯芯 +1";
    state.fullWeeks = Add(state.fullWeeks, 1);
    return "十二条灯路全亮 · 灯芯 +1";
}

std::string Build(Hero& h, LightsState& state, int index, int expected, int64_t now) {
    const Choice offer = LightBuild(h, index, now);
    Ensure(offer.ready, offer.detail);
    // A request repeated after the rank has risen carries the old rank and stops here, before it
    // can pay for another one.
    Ensure(expected == state.ranks[index], "灯阶已变，请重新查看");
    --state.credits;
    state.display = index + 1;
    // Coins and ore leave the hero directly, not the copy, so every check has to come before this
    // point.
    h.coins -= LightCoins;
    h.ore -= LightOre;
    const int rank = ++state.ranks[index];
    return fmt::format("挂上{} · {} 阶", offer.title, rank);
}

std::string Display(LightsState& state, int shown) {
    Ensure(shown >= 0 && shown <= std::ssize(LightNames), "没有这盏灯");
    // Lanterns are numbered from 1 here, and 0 means none, which must skip the lookup at shown -
    // 1.
    Ensure(shown == 0 || state.ranks[shown - 1] > 0, "请先制灯");
    Ensure(shown != state.display, shown == 0 ? "尚未挂灯" : "已挂上这盏灯");
    state.display = shown;
    return shown == 0 ? "已收起花灯" : "挂上" + LightNames[shown - 1];
}

}  // namespace

LightBoard LightAtlasBoard(int set, int node) {
    Ensure(IsLane(node), "这条灯路不存在");
    // Set 2, lane 5 is row 2 * 12 + 5 = 29, with a board of size 5 for district 1.
    return {kBoardSizes[node / kDistrictLanes], Split(LightAtlas::Maps.at(set * LightBoardsPerWeek + node), '.')};
}

LightBoard LightTurn(LightBoard board, int symmetry) {
    const int size = board.size;
    for (std::string& path : board.paths) {
        for (char& letter : path) {
            const int cell = static_cast<int>(LightAlphabet.find(letter));
            int row = cell / size;
            int col = cell % size;
            // The order matters. On size 4 with symmetry 3, cell 1 (row 0, column 1) transposes to
            // row 1, column 0, then mirrors to column 3, giving cell 7.
            if (symmetry & 1) std::swap(row, col);
            if (symmetry & 2) col = size - 1 - col;
            if (symmetry & 4) row = size - 1 - row;
            letter = LightAlphabet[row * size + col];
        }
    }
    return board;
}

LightBoard LightMap(int week, int node) {
    // Every set is played once before any returns, turned another way.
    constexpr int kCycle = kLightSets * kLightSymmetries;
    // The second remainder keeps the turn between 0 and 207 for negative weeks as well. Turn 30 is
    // set 30 % 26 = 4 under symmetry 30 / 26 = 1.
    const int turn = static_cast<int>(((int64_t{week} + 3) / 7 % kCycle + kCycle) % kCycle);
    return LightTurn(LightAtlasBoard(turn % kLightSets, node), turn / kLightSets);
}

bool LightProof(const LightBoard& board, std::string_view solution) {
    const int pairs = static_cast<int>(board.paths.size());
    if (board.size < 4 || board.size > 6 || pairs < 3 || pairs > 6) return false;
    // With this length, lines that share no cell cover the whole board.
    if (std::ssize(solution) != board.size * board.size + pairs - 1) return false;

    const std::vector<std::string> lines = Split(solution, '.');
    if (std::ssize(lines) != pairs) return false;
    CoveredCells covered;
    for (int pair = 0; pair < pairs; ++pair) {
        // All lines share `covered`, so a line through another pair's lantern fails: that pair's
        // own line must end on the same cell.
        if (!JoinsPair(lines[pair], board.paths[pair]) || !Walk(lines[pair], board.size, covered)) return false;
    }
    return true;
}

LightsState LightState(const Hero& h, int64_t now) {
    LightsState state = h.lights.value_or(LightsState{});
    // Only an older week is reset. A stored week ahead of the clock is kept here, and LightLock
    // refuses to act on it.
    if (const int week = TrialWeek(now); !h.lights || state.week < week) {
        state.week = week;
        state.mask = 0;
    }
    state.mask &= AllLights;
    for (int* counter : {&state.total, &state.fullWeeks, &state.credits}) {
        *counter = std::clamp(*counter, 0, InventoryCap);
    }
    // The ranks get their full length before `display` is used to index them below.
    state.ranks.resize(LightNames.size());
    for (int& rank : state.ranks) rank = std::clamp(rank, 0, LightMaxRank);
    if (state.display < 1 || state.display > std::ssize(LightNames) || state.ranks[state.display - 1] == 0) {
        state.display = 0;
    }
    return state;
}

std::string LightLock(const Hero& h, int64_t now) {
    if (h.fighting) return "请先结束当前比试";
    if (now < h.last || Day(now) < h.day || TrialWeek(now) < (h.lights ? h.lights->week : 0)) return "请校准时间";
    return "";
}

std::string LightBlock(const Hero& h, int node, int64_t now) {
    if (std::string lock = LightLock(h, now); !lock.empty()) return lock;
    if (!IsLane(node)) return "没有这条灯路";
    const int mask = LightState(h, now).mask;
    if (mask & (1 << node)) return "本周已点亮";

    const int district = node / kDistrictLanes;
    if (h.stage < LightGates[district]) return fmt::format("先过主线第 {} 关", LightGates[district]);
    if (const auto volume = UnansweredVolume(h, MaxStage); volume && district == kLastDistrict) {
        return fmt::format("先完成第 {} 卷抉择", *volume);
    }
    // Districts open in order: lanes 6 to 8 need bits 0 to 5 set.
    for (int earlier = 0; earlier < district; ++earlier) {
        if (!DistrictLit(mask, earlier)) return "先点亮" + LightDistricts[earlier] + "的三条灯路";
    }
    return "";
}

Choice LightBuild(const Hero& h, int index, int64_t now) {
    Ensure(HasIndex(LightNames, index), "没有这盏灯");
    const std::string reason = BuildBlock(h, index, now);
    return {"build", index, LightNames[index],
            reason.empty() ? fmt::format("灯芯 1   铜钱 {}   星砂 {}", LightCoins, LightOre) : reason, reason.empty()};
}

std::string LightAct(Hero& h, std::string_view action, int arg, int week, int expected, std::string_view solution,
                     int64_t now) {
    EnsureClear(LightLock(h, now));
    Ensure(week == TrialWeek(now), "灯路已换周，请重新查看");
    Ensure(action == "solve" || solution.empty(), "无需提交灯路");
    Ensure(action == "build" || expected == 0, "灯阶有误");

    // The copy is stored last, so a refusal leaves the hero as it was.
    LightsState state = LightState(h, now);
    std::string line;
    if (action == "solve") {
        line = Solve(h, state, arg, solution, now);
    } else if (action == "build") {
        line = Build(h, state, arg, expected, now);
    } else {
        Ensure(action == "display", "不认识的花灯操作");
        line = Display(state, arg);
    }
    // This also makes a change of week permanent, as LightState drops the old lit lanes only from
    // the copy it returns.
    h.lights = std::move(state);
    return line;
}

}  // namespace jichuan::Rules
