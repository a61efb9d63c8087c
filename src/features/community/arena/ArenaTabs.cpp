// The arena's five tabs and the report of a fight.
#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "features/community/arena/Arena.h"
#include "rules/Catalogs.h"
#include "rules/Growth.h"
#include "ui/Choose.h"

namespace jichuan {
namespace {

// Both paged lists end just above this: five rows of 114 from 450, and six rows of 92 from 468,
// each reach 1020.
constexpr float kPagerTop = 1030;

std::string StyleName(int style) {
    return At(ArenaStyle::Names, style);
}

// Cuts the text at each separator. Two separators give three bouts, and the last is added after
// the loop because nothing follows it. An empty text gives one empty bout. The views point into
// the caller's text, which must outlive them.
std::vector<std::string_view> Bouts(std::string_view rounds) {
    constexpr std::string_view kSeparator = ArenaFight::kBetweenRounds;
    std::vector<std::string_view> bouts;
    for (size_t end; (end = rounds.find(kSeparator)) != std::string_view::npos;) {
        bouts.push_back(rounds.substr(0, end));
        rounds.remove_prefix(end + kSeparator.size());
    }
    bouts.push_back(rounds);
    return bouts;
}

std::string LastSeason(const std::optional<ArenaStanding>& previous) {
    // A standing without a rank counts as not having taken part, just like no standing.
    if (!previous || previous->rank <= 0) return "上期未参赛";
    return fmt::format("上期第 {} 名 · {} · {}", previous->rank, previous->tier,
                       previous->claimed ? "已领取" : "未领取");
}

}  // namespace

void Arena::ArenaMatches(const ArenaView& a) {
    // A next score of 0 marks the highest tier.
    const std::string next = a.next != 0 ? fmt::format("{} 分晋段", a.next) : "已达最高段";
    ui.T(fmt::format("战力 {}   {}", Rules::Power(*session.h), next), 50, 390, 400, 58, 25, Ink, Left);
    // New rivals are offered only while a challenge is left to use on them. With 1 of 3 rolls used
    // but every challenge spent, the button still gives way to the text.
    if (a.rolls < a.maxRolls && a.used < a.limit) {
        ui.B(fmt::format("换一批 {}/{}", a.rolls, a.maxRolls), 473, 390, 201, 58, Sending("roll", a.rolls, a.day),
             Green, 25);
    } else {
        ui.T("本日已无换批次数", 455, 390, 216, 58, 23, Gold, Right);
    }
    DrawStyles(ArenaStyle::Names, arenaChoice, "抢先克奇招，奇招克稳守，稳守克抢先");
    for (int index = 0; index < std::ssize(a.rivals); ++index) DrawRival(a, index);
    ui.T(
        "三局两胜，克制增势 20%，被克减势 15%。\n异步比试不扣对手次数。人少时由纸偶补位。\n"
        "真人每天可挑战两次，纸偶不占赛榜名次。",
        43, 962, 634, 130, 23, Green);
}

void Arena::DrawRival(const ArenaView& a, int index) {
    const ArenaOpponent& rival = a.rivals[index];
    // Three rows fit. The third runs from 822 to 942, and the rules text begins at 962.
    const float y = 566 + 128.f * index;
    const std::string standing = rival.npc ? "陪练纸偶" : fmt::format("{} 分", rival.score);
    DrawStripe(index, y, 120);
    ui.Icon(rival.npc ? Art::Book : Art::Goose, 55, y + 21, 78);
    ui.T(rival.name, 146, y + 5, 290, 44, 28, Ink, Left);
    ui.T(StyleName(rival.style), 440, y + 5, 84, 44, 25, Green);
    ui.T(fmt::format("战力 {}   {}", rival.power, standing), 146, y + 47, 380, 34, 22, Gold, Left);
    ui.T(fmt::format("胜 +{} 分    负 -{} 分", rival.gain, rival.loss), 146, y + 80, 380, 34, 22, Ink, Left);
    // The same limit that ArenaMatches tests for new rivals, so both buttons vanish together once
    // the day's challenges are used.
    if (a.used < a.limit) {
        ui.B("挑战", 536, y + 25, 130, 70, Challenging(a, rival), Red, 28);
    } else {
        ui.T("明日再来", 536, y + 25, 130, 70, 24, Gold);
    }
}

// Drawn in place of a tab, either because OpenFight found the fight just sent or because a row in
// the archive was pressed.
void Arena::ArenaReport(const ArenaFight& f) {
    ui.T(f.won ? "论道胜出" : "论道惜败", 60, 400, 600, 96, 58, f.won ? Red : Gold, Mid, true);
    ui.T(fmt::format("{}   对手  {}", ContestTime(f.at), f.name), 50, 502, 620, 48, 26, Ink);
    ui.T(fmt::format("我方  {} {}    对手  {} {}", StyleName(f.style), f.mine, StyleName(f.rivalStyle), f.power), 50,
         552, 620, 48, 25, Green);

    int number = 0;
    for (const std::string_view bout : Bouts(f.rounds)) {
        const float y = 622 + 78.f * number;
        ui.Box(43, y, 634, 68, Pale);
        // The number goes up here, after y has used it: the first bout sits at 622 and is labelled
        // 1. A third would end at 846, clear of the note at 868.
        ui.T(fmt::format("第 {} 局", ++number), 65, y, 120, 68, 25, Gold, Left);
        ui.T(bout, 190, y, 465, 68, 27, Ink);
    }
    ui.T("双方每局发挥 92% 至 108%，同值由守方获胜", 43, 868, 634, 44, 23, Gold);
    ui.T(fmt::format("积分 {:+}   结算后 {} 分   段位币 +{}", f.delta, f.score, f.coins), 43, 922, 634, 56, 27, Green);
    // An id of 0 makes OpenFight return null, so the tab underneath shows again. The label follows
    // that tab: the archive if the report was opened there, otherwise a return to the duels.
    DrawStamp(arenaTab == Reports ? "返回战报" : "继续约战", 1008, Choose(shell, arenaReview, 0));
}

void Arena::ArenaArchive(const ArenaView& a) {
    ui.T(fmt::format("最近 20 场主动挑战   ·   本季 {} 场 {} 胜", a.played, a.wins), 43, 392, 634, 50, 24, Gold);
    if (a.fights.empty()) return DrawInvitation("还没有论道战报", "去约战", Opening(Matches));

    arenaPage.Rows(*this, std::ssize(a.fights), {5, 450, 114, kPagerTop}, [&](int index, float y) {
        const ArenaFight& f = a.fights[index];
        const std::string detail = fmt::format("{}   积分 {:+}   币 +{}", ContestTime(f.at), f.delta, f.coins);
        // Pressing a row stores its id in arenaReview, and the next draw finds the fight through
        // OpenFight.
        DrawFightRow({f.won, f.name, Ink, detail, Choose(shell, arenaReview, f.id)}, index, y);
    });
}

void Arena::ArenaLadder(const ArenaView& a) {
    const char* season = arenaOld ? "上期" : "本期";
    const Action flip = [this] {
        // Back to the first page before switching, because the other season's ladder may be
        // shorter.
        arenaPage.Rewind();
        arenaOld = !arenaOld;
        shell.Draw();
    };
    // The switch is drawn before the check for an empty ladder, so a player can still leave a
    // season that has no entries.
    ui.B(arenaOld ? "看本期" : "看上期", 525, 394, 150, 60, flip, Green, 25);
    ui.T(fmt::format("{} 前 30 名 · 同分先比胜场", season), 50, 394, 460, 60, 24, Gold, Left);

    const std::vector<ArenaStanding>& ladder = arenaOld ? a.lastLeaders : a.leaders;
    if (ladder.empty()) {
        ui.T(arenaOld ? "上期暂无参赛记录" : "本期暂无参赛记录", 60, 680, 600, 80, 29, Ink);
        return;
    }
    arenaPage.Rows(*this, std::ssize(ladder), {6, 468, 92, kPagerTop}, [&](int index, float y) {
        const ArenaStanding& row = ladder[index];
        DrawStripe(index, y, 84);
        DrawRank(row.rank, y, 84);
        // The player's own row is red. ArenaPage has already made sure that session.net is there.
        ui.T(row.name, 136, y + 4, 370, 42, 27, row.id == session.net->id ? Red : Ink, Left);
        ui.T(fmt::format("{}    {} 胜 / {} 场", row.tier, row.wins, row.played), 136, y + 45, 370, 34, 22, Gold, Left);
        ui.T(fmt::format("{} 分", row.score), 510, y, 147, 84, 27, Green, Right);
    });
}

void Arena::ArenaSettlement(const ArenaView& a) {
    ui.T(fmt::format("赛季每 28 天轮转   ·   {} 结算", ContestTime(a.ends)), 43, 392, 634, 50, 24, Gold);
    ui.Box(43, 452, 634, 196, Pale);
    ui.T(fmt::format("本期   {}   {} 分", a.tier, a.score), 60, 466, 600, 68, 35, Ink);
    ui.T(a.rank <= 0 ? "参赛一场即可入榜" : fmt::format("第 {} 名    {} 场 {} 胜", a.rank, a.played, a.wins), 60, 536,
         600, 48, 26, Green);
    ui.T(LastSeason(a.previous), 60, 586, 600, 46, 24, Gold);

    // All three are needed: a reward without a rank belongs to a season that wasn't played.
    if (a.available && a.reward && a.reward->rank > 0) {
        const ArenaStanding& reward = *a.reward;
        ui.T(fmt::format("{} 开季 · 第 {} 名 · {}", ContestDay(reward.season), reward.rank, reward.tier), 50, 668, 620,
             54, 27, Ink);
        // The claim names the season of the reward shown, and the amount comes from the station's
        // figures rather than from the table below.
        DrawStamp(fmt::format("领取 {} 段位币", reward.award), 730, Sending("claim", reward.season));
    } else {
        ui.T("暂无待领的赛季奖励", 60, 700, 600, 90, 28, Green);
    }
    ui.StoreLine(846);
    ui.T("山雀 0  ·  青竹 1050  ·  云松 1200\n晴岚 1450  ·  明月 1900  ·  星河 2500", 43, 862, 634, 96, 25, Ink);
    // These figures are plain text, so a change to the rules must be made here by hand, as with
    // the tiers above. By them the sixth tier earns 40 + 5 × 25 = 165, and the leader of the
    // ladder in that tier 265.
    ui.T(
        "每季起始 1000 分，最低 900 分。山雀奖 40 币，每段多 25 币。\n"
        "榜首另加 100 币，第 2 至 3 名加 60 币，第 4 至 10 名加 30 币。\n"
        "往期奖励从近到远补领，未参赛的赛季不发奖。",
        36, 968, 648, 124, 21, Gold);
}

void Arena::ArenaGoods(const ArenaView& a) {
    const auto ordered = std::ranges::find(a.goods, arenaOrder, &ArenaGood::id);
    // An order whose good has left the list falls back to the shelf instead of asking about
    // something that isn't there.
    if (arenaOrder != 0 && ordered != a.goods.end()) return DrawOrder(a, *ordered);

    ui.T("胜真人得 16 币，胜纸偶得 10 币，惜败得 5 币。\n段位币跨季保留，限购每天北京时间零点刷新。", 43, 390, 634, 80,
         23, Gold);
    for (int index = 0; index < std::ssize(a.goods); ++index) DrawGood(a, index);
}

void Arena::DrawGood(const ArenaView& a, int index) {
    const ArenaGood& good = a.goods[index];
    const float y = 478 + 104.f * index;
    DrawStripe(index, y, 96);
    ui.Icon(good.icon, 57, y + 10, 76);
    ui.T(fmt::format("{} ×{}", good.name, good.amount), 148, y + 6, 320, 48, 28, Ink, Left);
    ui.T(fmt::format("今日已换 {}/{}", good.used, good.limit), 148, y + 52, 320, 36, 22, Gold, Left);
    // The daily limit is tested before the price, and the text below gives the matching reason.
    // With 60 coins, a good at 80 reads as 80 needed while some are left today, but as sold out
    // once the limit is reached.
    if (good.used < good.limit && a.coins >= good.cost) {
        // This doesn't buy yet. It sets arenaOrder, which makes ArenaGoods draw the confirmation.
        ui.B(fmt::format("{} 段位币", good.cost), 478, y + 15, 188, 66, Choose(shell, arenaOrder, good.id), Red, 26);
    } else {
        ui.T(good.used < good.limit ? fmt::format("需 {} 币", good.cost) : "今日已换完", 478, y + 15, 188, 66, 24,
             Gold);
    }
}

void Arena::DrawOrder(const ArenaView& a, const ArenaGood& good) {
    ui.Icon(good.icon, 273, 470, 174);
    ui.T(fmt::format("{} ×{}", good.name, good.amount), 60, 670, 600, 80, 40, Ink);
    // The subtraction is done in 64 bits, so it can't overflow an int. 120 coins less a cost of 80
    // shows 40.
    ui.T(fmt::format("消耗 {} 段位币   ·   剩余 {}", good.cost, int64_t{a.coins} - good.cost), 60, 760, 600, 56, 27,
         Green);
    // Opening goes through Select, which clears arenaOrder and so brings the shelf back.
    ui.B("返回", 70, 890, 270, 88, Opening(Exchange), Green);
    // ArenaSend drops the order before the request leaves. The day goes along as it was when the
    // question was drawn.
    ui.B("确认兑换", 380, 890, 270, 88, Sending("buy", good.id, a.day));
}

}  // namespace jichuan
