// The trial's page and its four tabs.
#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "features/journey/Widgets.h"
#include "features/journey/beyond/BeyondArt.h"
#include "features/journey/trial/Trial.h"
#include "features/journey/trial/TrialArt.h"
#include "rules/Core.h"
#include "rules/Trial.h"
#include "station/StationAddress.h"
#include "ui/Choose.h"

namespace jichuan {
namespace {

// In the order of Tab, since DrawTabs turns a position here straight into a Tab.
constexpr std::array kTabNames{"上擂", "周榜", "周礼", "四时印"};
constexpr std::array<int, 3> kGiftIcons{Art::StarSand, Art::Pages, Art::Relic};
constexpr int kTiers = 3;
// Both the clamp on a ranked player's seal and the number of dots under a seal depend on this.
constexpr int kSealRanks = 3;
constexpr int kRankingRows = 10;

// By season.
constexpr std::array TrialLines{
    "灯鹭说打雷就收摊。阿栗听了半日，才发现雷声是菇仔在后头敲锅。",
    "伞蛙铺开一地荷叶，说今天比谁身上干。小青翎刚落脚，先抖了它一脸水。",
    "穗鼠说秋风爱看新把戏。黄团子捋捋袖口，左手打算盘，右手颠起了锅。",
    "雪角羊把月亮指给大伙看。灶火再旺一点，兴许就能把它煎成个荷包蛋。",
};

}  // namespace

// Notes the week and the minute before drawing, because the tabs work from trialShownWeek and not
// from the clock. That keeps every part of one drawing on the same week, even if the week turns
// while the page stays open.
void Trial::TrialPage() {
    trialShownWeek = Rules::TrialWeek(session.Now());
    trialMinute = session.Now() / 60;
    DrawBackdrop(ui, 0.66f);
    DrawHeader();
    DrawTabs();

    const int season = Rules::TrialSeason(trialShownWeek);
    // These two tabs concern the current season only, so they leave before the choice between this
    // week and last is drawn.
    if (trialTab == Tab::Enter) return TrialEnter(season);
    if (trialTab == Tab::Seals) return TrialCollection(season);

    // Weeks are named by day numbers seven apart: if this week is 20006, last week is 19999.
    const int week = trialShownWeek - (trialLast ? 7 : 0);
    DrawWeekChoice(week);
    if (trialTab == Tab::Ranking) return TrialRanking(week);
    TrialRewards(week);
}

void Trial::DrawHeader() {
    ui.B("返回", 18, 17, 103, 75, Back(), Green, 30);
    ui.T("四时擂", 134, 3, 217, 102, 58, Ink, Left, true);
    ui.T(WorldName(session.net->world), 324, 12, 220, 39, 22, Green, Right);
    // Of all the labels in the header only this one is kept, together with the minute it shows,
    // because the remaining time changes while the page is open.
    trialTime = ui.T(TrialRemaining(), 307, 49, 237, 43, 23, Gold, Right);
    ui.B("行装谱", 558, 15, 146, 80, Link("plans"), Green, 28);
}

void Trial::DrawTabs() {
    for (int i = 0; i < std::ssize(kTabNames); ++i) {
        const Tab tab{i};
        ui.Tap(ui.Box(180.f * i, 112, 180, 80, tab == trialTab ? Green : Rice, 0), SwitchTo(tab));
        ui.T(kTabNames[i], 180.f * i, 112, 180, 80, 34, tab == trialTab ? Cream : Ink, Mid, true);
    }
    // The dots have fixed places: 499 falls in the third tab, which spans 360 to 540, and 694 in
    // the fourth, which spans 540 to 720. Reordering the tabs means moving them as well.
    if (session.HasTrialGifts()) ui.Box(499, 122, 17, 17, Red, 9);
    if (Rules::TrialSeal(*session.h, session.Now()).ready) ui.Box(694, 122, 17, 17, Red, 9);
}

void Trial::DrawWeekChoice(int week) {
    for (const bool last : {false, true}) {
        const Action choose = Choose(shell, trialLast, last);
        ui.B(last ? "上周" : "本周", last ? 193 : 27, 208, 153, 69, choose, last == trialLast ? Red : Green, 30);
    }
    // Season and points both follow the week passed in, so choosing last week changes the pair
    // together.
    const std::string& season = Rules::TrialSeasons[Rules::TrialSeason(week)];
    ui.T(fmt::format("{}   {} 分", season, Rules::TrialPoints(*session.h, week)), 352, 207, 334, 71, 32, Ink, Right);
}

void Trial::TrialStamp(int season, float x, float y, float w, bool faded) {
    ui.Raw(ui.Paint("seals"), x, y, w, w, AtlasRegion(season)).SetAlpha(faded ? 0.42f : 1);
}

void Trial::TrialEnter(int season) {
    // One card for the chosen tier supplies the opponent, the terms and the button, so they agree
    // with each other. DrawTierCard asks for a card of its own for each tier.
    const TrialCard card = Rules::TrialInfo(*session.h, trialTier, session.Now());
    TrialScene(ui, season, 0, 192, 720, 388);
    ui.Actor(Figure::Ali, 152, 545, 204);
    BeyondOpponent(ui, TrialKeeperNode(season), card.enemy, 565, 545, 221);
    ui.Stroke(ui.T(Rules::TrialSeasons[season] + "擂", 189, 197, 342, 85, 52, Ink, Mid, true), Cream, 3);
    ui.Stroke(ui.T(fmt::format("守擂   {}", BeyondKeepers[season]), 200, 279, 320, 48, 26, Ink), Cream, 3);
    for (int tier = 0; tier < kTiers; ++tier) DrawTierCard(tier);

    ui.Sheet(22, 718, 676, 401);
    ui.T(TrialLines[season], 46, 734, 628, 96, 26, Ink, Left);
    ui.Box(47, 842, 626, 2, Rule, 0);
    DrawTerms(card);

    ui.T("本周合计", 33, 1134, 248, 47, 25, Ink, Mid, true);
    ui.T(fmt::format("{} 分", Rules::TrialPoints(*session.h, trialShownWeek)), 33, 1172, 248, 77, 40, Red);
    // Laid over both labels of the weekly total, so that a tap on either opens the gifts.
    ui.TapArea(27, 1133, 254, 117, SwitchTo(Tab::Gifts));
    // The card is captured by value because the tap comes after this function has returned. Enter
    // receives it even when it is not ready, when the button bears the other label.
    const Action enter = [this, card] { Enter(card); };
    ui.B(card.ready ? "上擂试招" : "回到主线", 290, 1137, 407, 115, enter, Red, 42);
}

void Trial::DrawTierCard(int tier) {
    const TrialCard card = Rules::TrialInfo(*session.h, tier, session.Now());
    const std::string score =
        card.best > 0 ? fmt::format("最佳 {} 分", card.best) : fmt::format("最高 {} 分", Rules::TrialCaps[tier]);
    const PickCard pick{Rules::TrialTiers[tier], card.ready ? score : card.blocked, tier == trialTier, 36, 22};
    DrawPickCard(ui, {23 + 227.f * tier, 592, 218, 109}, pick, Choose(shell, trialTier, tier));
}

void Trial::DrawTerms(const TrialCard& card) {
    ui.T(Strength("我方", card.playerHp, card.playerAttack), 46, 851, 298, 47, 23, Green, Left);
    ui.T(Strength("对方", card.hp, card.attack), 363, 851, 312, 47, 23, Red, Right);
    ui.T("擂规    " + card.rule, 45, 905, 628, 50, 28, Green, Left);
    ui.T(fmt::format("彩头    {}    +{} 分", card.goal, Rules::TrialBonus(card.tier)), 45, 959, 630, 53, 27, Red, Left);
    // Only the last tier, index 2, counts towards the etchings.
    const std::string etchings = card.tier == kTiers - 1 ? "问鼎计入灯谱加成" : "本档不计灯谱加成";
    ui.T(card.ready ? etchings + "    ·    免费重试，保留最高分" : card.blocked, 44, 1028, 633, 70, 24, Gold);
}

void Trial::TrialRanking(int week) {
    // Static, so that the reference below can stand for an empty ranking without copying a view or
    // outliving it.
    static const TrialView kAwaited;
    const std::optional<TrialView>& sent = session.net->trial;
    // One reply carries both this week's and last week's rows, so it is matched against the week
    // shown and not the one chosen. A reply for another week counts as not arrived, which keeps
    // old rows from appearing under the new season.
    const bool arrived = sent && sent->week == trialShownWeek;
    const TrialView& view = arrived ? *sent : kAwaited;
    const std::vector<TrialRow>& rows = trialLast ? view.previous : view.current;
    const std::optional<TrialRow>& own = trialLast ? view.last : view.mine;
    const int season = Rules::TrialSeason(week);

    DrawRankHeadings();
    // Ten rows at most: the last starts at 358 + 585 = 943 and ends at 1006, just above the
    // player's own line at 1018.
    for (int i = 0; i < std::min<int>(kRankingRows, rows.size()); ++i) DrawRankRow(rows[i], season, 358 + 65.f * i);
    if (rows.empty()) {
        TrialScene(ui, season, 23, 391, 674, 385);
        ui.Actor(Figure::Ali, 357, 738, 184);
        // An empty list has two meanings: the reply came and nobody is ranked, or it is still
        // awaited.
        ui.T(arrived ? "尚无人上榜" : "等待驿站回信", 50, 802, 620, 78, 43, Green, Mid, true);
    }

    // An entry with rank 0 is treated like no entry at all.
    const bool ranked = own && own->rank > 0;
    ui.T(ranked ? fmt::format("我的名次   {}     合计 {} 分", own->rank, own->points) : "此周暂无个人名次", 34, 1018,
         652, 54, 29, Ink);
    ui.T("本服前十位    ·    同分并列    ·    章印仅作展示", 45, 1077, 631, 51, 24, Gold);
    ui.B("刷新周榜", 166, 1143, 388, 101, Link("trial"), Green, 35);
}

void Trial::DrawRankHeadings() {
    ui.T("名次", 28, 302, 93, 50, 24, Gold);
    ui.T("山友", 127, 302, 227, 50, 24, Gold, Left);
    // Four headings in one string, spaced by hand to stand over the numbers that DrawRankRow
    // places one by one. Moving those columns means respacing this text.
    ui.T("试手     登台     问鼎     合计", 359, 302, 334, 50, 23, Gold, Right);
}

void Trial::DrawRankRow(const TrialRow& row, int season, float y) {
    ui.Box(22, y, 676, 63, row.id == session.net->id ? Pale : Rice, 3);
    ui.T(std::to_string(row.rank), 30, y, 69, 60, 28, row.rank >= 1 && row.rank <= 3 ? Red : Gold);
    // The seal comes with the row from the station, so it is held to 0 to 3 before it sets the
    // number of dots. At 3 the dots stand at 111, 123 and 135, under the stamp.
    const int seal = std::clamp(row.seal, 0, kSealRanks);
    if (seal > 0) TrialStamp(season, 105, y + 1, 44, false);
    for (int dot = 0; dot < seal; ++dot) ui.Box(111 + 12.f * dot, y + 48, 8, 8, Red, 4);
    ui.T(row.name, 159, y, 187, 61, 25, Ink, Left);
    for (int tier = 0; tier < kTiers; ++tier) {
        ui.T(std::to_string(At(row.best, tier)), 347 + 82.f * tier, y, 76, 61, 23, Green);
    }
    ui.T(std::to_string(row.points), 597, y, 89, 61, 27, Red, Right);
}

// A slot is the shared index of the icon, the points needed, the item and the gift, so these lists
// must keep the same order and length.
void Trial::TrialRewards(int week) {
    for (int slot = 0; slot < std::ssize(kGiftIcons); ++slot) {
        const float top = 308 + 192.f * slot;
        const Choice gift = Rules::TrialGift(*session.h, week, slot, session.Now());
        ui.Sheet(22, top, 676, 178);
        ui.Icon(kGiftIcons[slot], 40, top + 31, 106);
        ui.T(fmt::format("{} 分", Rules::TrialNeeds[slot]), 160, top + 10, 253, 73, 38, Ink, Left, true);
        ui.T(gift.title, 160, top + 84, 267, 63, 28, Green, Left);
        ui.T(fmt::format("已有 {}", Rules::Amount(*session.h, Rules::TrialItems[slot])), 442, top + 9, 220, 55, 23,
             Gold);
        // When the gift is not ready the button still answers, by telling the same detail that it
        // bears as its label.
        const Action claim = [this, gift] { gift.ready ? shell.Act(gift.action, gift.arg) : shell.Tell(gift.detail); };
        ui.B(gift.ready ? "领取" : gift.detail, 435, top + 65, 235, 90, claim, gift.ready ? Red : Green, 30);
    }
    ui.T("各档最高分相加，排名不影响周礼。每档可领一次。\n周一零点换擂，上一周的周礼保留到本周结束。", 49, 890, 622,
         119, 26, Ink, Left);
    ui.T("胜出计分    ·    基础分 + 速度分 + 余血分 + 彩头", 38, 1010, 644, 61, 25, Gold);
    ui.B("回到擂台", 167, 1124, 386, 109, SwitchTo(Tab::Enter), Red, 39);
}

void Trial::TrialCollection(int season) {
    const Hero& h = *session.h;
    // All four seals are drawn, but only the current season's is marked and can be made below.
    for (int i = 0; i < std::ssize(Rules::TrialSeasons); ++i) DrawSeal(i, i == season);

    const Choice offer = Rules::TrialSeal(h, session.Now());
    ui.T("本周满 600 分可以制印一次。每四周轮回，\n印阶永久保留。联网后在对应的周榜展示。", 44, 863, 632, 101, 26, Ink,
         Left);
    ui.T("本周    " + offer.title + "   ·   " + offer.detail, 26, 968, 668, 64, 28, Red);
    ui.T(fmt::format("现有铜钱 {}    星砂 {}    ·    制印不影响战力", h.coins, h.ore), 34, 1033, 652, 60, 24, Gold);
    ui.B("回到擂台", 27, 1131, 275, 103, SwitchTo(Tab::Enter), Green, 34);
    // The rank is read while drawing, so AskSeal gets the one that the player saw beside the
    // offer.
    const Action make = [this, offer, rank = h.trial.seals[season]] { AskSeal(offer, rank); };
    // Without an offer that is ready, the button leads to the gifts and nothing is made.
    ui.B(offer.ready ? "制" + offer.title : "查看周礼", 315, 1127, 386, 111, offer.ready ? make : SwitchTo(Tab::Gifts),
         Red, 36);
}

void Trial::DrawSeal(int season, bool current) {
    const TrialState& trial = session.h->trial;
    const int rank = trial.seals[season];
    const float x = 342.f * (season % 2);
    // Two by two: season 3 goes to column 1 and row 1, at x 342 and y 323.
    const float y = 323.f * (season / 2);
    ui.Sheet(x + 23, y + 214, 331, 311);
    // Rank 0 means that the seal has not been made, so its stamp is faded.
    TrialStamp(season, x + 110, y + 227, 158, rank == 0);
    ui.T(Rules::TrialSeasons[season] + "印", x + 37, y + 389, 303, 50, 34, Ink, Mid, true);
    ui.T(fmt::format("{}{} / 3 阶   ·   最高 {} 分", current ? "当周  " : "", rank, trial.records[season]), x + 34,
         y + 439, 309, 48, 22, current ? Red : Gold);
    for (int dot = 0; dot < kSealRanks; ++dot) ui.Box(x + 153 + 28 * dot, y + 490, 15, 15, dot < rank ? Red : Rule, 8);
}

}  // namespace jichuan
