/*
 * Draws the canteen from the hero's saved progress and the canteen rules, and turns taps into
 * questions and requests. CanteenPage shows an invitation, the current guest or the closing scene,
 * and records the day it drew for; CanteenTick compares that day with today to bring in the next
 * guests. Serving runs from a dish card through OfferDish, which checks stock and purse before
 * asking, to the request. StoveReceipt then stamps the time and kind of the result, and the next
 * drawing of the kitchen reads both to show a rising tray.
 */
#include "features/calendar/kitchen/Canteen.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Days.h"
#include "base/Numbers.h"
#include "engine/Engine.h"
#include "features/calendar/kitchen/KitchenLook.h"
#include "features/calendar/kitchen/Roster.h"
#include "paint/KitchenSteam.h"
#include "paint/PaperStage.h"
#include "rules/Canteen.h"
#include "rules/Core.h"

namespace jichuan {
namespace {

using Rules::Diner;
using Rules::StoveDish;

// Entry n is the stall's look after n + 1 gifts have been taken.
constexpr std::array kGrowthNames{"添了板凳", "支起雨棚", "挂上招牌", "点起夜灯", "小铺开张"};
constexpr int kLanternStage = 4;
constexpr int kStallPicture = 3;
constexpr float kSceneTop = 251;
constexpr double kTraySeconds = 1.28;

// The dish that the guest wished for.
bool Special(const StoveDish& dish) {
    return dish.fame == 2;
}

std::string Proceeds(const StoveDish& dish) {
    return fmt::format("铜钱 +{}   口碑 +{}", dish.coins, dish.fame);
}

// Depends on the time alone, so that a tray built by a later redraw carries on where the last one was.
Routine LiftTray(Context context, Handle<Node> tray, double start) {
    // The place where DrawTray put the tray is the end of its slide: it starts 58 to the left and
    // 24 higher, and drifts up by 12 a second throughout.
    const Vec2 rest = tray->Position();
    // Tested anew each frame, since a redraw may have removed the tray while the routine was
    // waiting.
    while (tray && tray->Active()) {
        const float t = static_cast<float>(context.Time() - start);
        if (t >= kTraySeconds) {
            tray->Destroy();
            break;
        }
        const float eased = SmoothStep(0, 1, t / 0.34f);
        tray->SetPosition({rest.x - 58 * (1 - eased), rest.y - 12 * t - 24 * eased});
        // The fade starts at 0.91 and lasts 0.37, which adds up to kTraySeconds, so the tray is
        // invisible by the time it is destroyed. Change one and the others must follow.
        tray->SetOpacity(eased * (1 - Clamp01((t - 0.91f) / 0.37f)));
        co_await NextFrame();
    }
}

}  // namespace

void Canteen::CanteenTick() {
    // Waits for the finger to lift, so that the page isn't rebuilt under a press. The days go on
    // differing until CanteenPage runs, so the redraw is delayed, not lost.
    if (stoveDrawDay != session.Today() && !FingerDown()) shell.Draw();
}

void Canteen::StoveReceipt(std::string_view action) {
    // On another page the receipt leaves no stamp and makes no sound.
    if (session.page != "canteen") return;
    stoveGifted = action == "stoveGift";
    stoveStamp = Time();
    sound.Tone(stoveGifted ? Sound::kWin : Sound::kChime);
}

// Missing stock leads to the place to get it, crafting for herbs and the shop for the rest. Room
// for the coins is checked before asking, so the question comes up only for a dish that can be
// paid for and cooked.
void Canteen::OfferDish(const Diner& guest, const StoveDish& dish) {
    if (Rules::Amount(*session.h, dish.item) <= 0) return shell.Go(dish.item == "herbs" ? "craft" : "shop");
    if (!Rules::CanGrant(*session.h, "coins", dish.coins)) return shell.Tell("铜钱快装满了，先去集市花一些吧");

    const char* terms = Special(dish) ? "合口味，算便宜些，多攒一份口碑。" : "按招牌上的价钱卖，给铺子攒点钱。";
    shell.Ask(fmt::format("给{}上{}？", guest.name, dish.name),
              fmt::format("{}\n消耗{} ×1，今天少一个客位。\n{}", terms, Rules::ItemName(dish.item), Proceeds(dish)),
              "端上桌", dish.icon, [this, ticket = dish.arg] { shell.Act("stoveServe", ticket); });
}

void Canteen::CanteenPage() {
    const Hero& h = *session.h;
    // One reading of the clock serves the whole page, so the guest, the count and the gift can't
    // fall on different sides of midnight.
    const int64_t now = session.Now();
    // Set before the early return below. Otherwise the invitation would leave the old day in place
    // and CanteenTick would redraw it on every call.
    stoveDrawDay = FairDate(now);
    ui.T("四喜灶", 45, 169, 170, 72, 48, Ink, Left, true);
    ui.B(
        "灶房名册", 520, 174, 160, 62, [this] { roster.OpenRoster(); }, Red, 26);
    if (!Rules::CanteenOpen(h)) return DrawInvitation();

    ui.T(fmt::format("今日 {} / 3", Rules::CanteenServed(h, now)), 212, 178, 146, 56, 25, Gold);
    ui.B(
        "刷新摊位", 360, 174, 156, 62, [this] { courier.Send("sync"); }, Green, 26);
    if (const auto order = Rules::CanteenOrder(h, now)) {
        DrawOrder(*order);
    } else {
        DrawClosingTime(now);
    }
    CanteenMilestone(now);
    DrawFooter();
}

void Canteen::DrawInvitation() {
    ui.T("等阿栗生火", 222, 178, 220, 56, 26, Gold, Left);
    ui.ScenePanel(kStallPicture, 45, kSceneTop, 630, 440);
    ui.T("名册上没咱们，招牌上有！", 45, 708, 630, 72, 40, Red, Mid, true);
    ui.T("菇仔挑水，青翎招呼客人，黄团子算账。\n阿栗把锅一架，路边也能开个小饭铺。", 45, 786, 630, 108, 28, Ink);
    ui.T("先过主线第 1 关，往后每天招待三位过路小妖。", 45, 904, 630, 56, 25, Gold);
    ui.B("下山赶路", 150, 985, 420, 100, Link("map"), Red, 38);
}

void Canteen::DrawOrder(const Rules::StoveOrder& order) {
    const Diner& guest = order.guest;
    KitchenScene(274);
    ui.Box(45, 535, 630, 164, Dark, 10);
    ui.Shade(52, 540, 160, 154, Yellow.WithAlpha(0.5f));  // lamplight, or the ink would be lost on the dark
    PaperStage::Cue(ui.Actor(guest.actor, 132, 684, 128), "thanks");
    ui.T(guest.name, 222, 542, 260, 56, 34, Yellow, Left, true);
    ui.T(fmt::format("客簿  {} 位", Rules::CanteenGuests(*session.h)), 480, 548, 176, 44, 22, Pale, Right);
    ui.T(guest.request, 222, 598, 436, 92, 27, Cream, Left);
    CanteenDish(guest, order.greens, 45);
    CanteenDish(guest, order.nuts, 367);
}

void Canteen::DrawClosingTime(int64_t now) {
    KitchenScene(358);
    ui.Actor(Figure::Dumpling, 142, 780, 162);
    ui.T("黄团子把账本一合", 250, 626, 420, 60, 36, Red, Left, true);
    ui.T("今儿收摊！锅底还剩一碗，\n咱们四个分着吃，谁都别客气。", 250, 688, 424, 96, 27, Ink, Left);
    ui.StoreLine(808);

    // The same rule is asked with the time moved on by a day. When it names no guest, a plain line
    // about reopening takes its place.
    const auto tomorrow = Rules::CanteenOrder(*session.h, now + kSecondsPerDay);
    ui.T(tomorrow ? "明早头一个来的是" + tomorrow->guest.name : "零点重新开张", 50, 824, 440, 54, 28, Ink, Left);
    ui.T("趁天没黑，先把明儿的食材备上。", 50, 878, 440, 48, 24, Gold, Left);
    ui.B("集市备货", 492, 838, 183, 76, Link("shop"), Green, 29);
}

void Canteen::CanteenDish(const Diner& guest, const StoveDish& dish, float x) {
    const int stock = Rules::Amount(*session.h, dish.item);
    const std::string& itemName = Rules::ItemName(dish.item);
    ui.Box(x, 711, 308, 232, Special(dish) ? kHearthGlow : kHearthWarm, 10);
    ui.Icon(dish.icon, x + 10, 722, 88);
    ui.T(dish.name, x + 104, 720, 198, 52, 32, Ink, Left, true);
    ui.T(fmt::format("{} ×1  现有 {}", itemName, stock), x + 104, 770, 198, 40, 22, stock < 1 ? Red : Gold, Left);
    ui.T(Proceeds(dish), x + 10, 814, 288, 44, 25, Ink);

    // Guest and dish are copied because the references lead into the order held by CanteenPage,
    // which is gone by the time of the tap. The button without stock uses the same action, and
    // OfferDish turns it into a trip for ingredients.
    const Action offer = [this, guest, dish] { OfferDish(guest, dish); };
    if (stock < 1) {
        ui.B("去补" + itemName, x + 14, 860, 280, 74, offer, Gold, 30);
    } else {
        ui.B(Special(dish) ? "人情价  上菜" : "招牌价  上菜", x + 14, 860, 280, 74, offer, Special(dish) ? Red : Green,
             30);
    }
}

void Canteen::CanteenMilestone(int64_t now) {
    const Hero& h = *session.h;
    ui.Box(45, 955, 630, 118, Dark, 10);
    // Empty once every gift has been taken; the total of fame is then shown without a goal.
    const auto gift = Rules::CanteenGift(h);
    if (!gift) {
        ui.T(fmt::format("街坊的回礼已领完  ·  累计口碑 {}", h.stoveFame), 60, 955, 600, 118, 27, Yellow);
        return;
    }
    ui.Shade(48, 961, 106, 106, Yellow.WithAlpha(0.5f));
    ui.Icon(gift->icon, 60, 973, 82);
    ui.T(gift->title + "  ·  " + gift->Reward(), 158, 961, 350, 44, 26, Yellow, Left);
    ui.T(fmt::format("累计口碑  {} / {}", h.stoveFame, gift->need), 158, 1002, 350, 38, 23, Cream, Left);
    GaugeOnDark(ui, {158, 1044, 330, 16}, static_cast<float>(h.stoveFame) / gift->need);
    if (Rules::CanteenReady(h, now)) {
        // Sends the number of gifts taken as it stood when the button was drawn.
        ui.B(
            "领回礼", 512, 977, 152, 74, [this, taken = h.stoveGifts] { shell.Act("stoveGift", taken); }, Red, 30);
    } else {
        ui.T(fmt::format("还差 {} 点", gift->need - h.stoveFame), 508, 977, 158, 74, 25, Cream);
    }
}

void Canteen::DrawFooter() {
    const int pool = Rules::CanteenGuests(*session.h);
    // With six guests in the pool the line names stage 12, twice the pool, for the next three. A
    // full pool has no next stage to name.
    const std::string guests =
        pool == std::ssize(Rules::Diners) ? "十二位老客轮流来" : fmt::format("过第 {} 关再来三位新客", 2 * pool);
    ui.T("每日零点换客  ·  " + guests, 45, 1077, 630, 42, 22, Gold);
}

void Canteen::KitchenScene(float height) {
    ui.ScenePanel(kStallPicture, 45, kSceneTop, 630, height);
    if (session.h->stoveGifts > 0) DrawPlaque();
    // With stillFight set, the picture and plaque remain but the steam and the tray are left out.
    if (session.stillFight) return;
    ui.Layer().Add<KitchenSteam>("灶边热气", {45, kSceneTop, 630, height}, engine.clock);
    // The stamp starts at -10, so opening the page soon after launch shows no tray.
    if (Time() - stoveStamp < kTraySeconds) DrawTray(kSceneTop + height);
}

void Canteen::DrawPlaque() {
    // Needs at least one gift, which KitchenScene checks. Gifts beyond the fifth keep the last
    // name and five bars.
    const int grown = std::min<int>(kGrowthNames.size(), session.h->stoveGifts);
    ui.Box(57, 263, 176, 74, Dark.WithAlpha(0.8f), 8);
    ui.T(kGrowthNames[grown - 1], 61, 266, 168, 48, 30, Cream, Mid, true);
    // Keeps the row centred on x 145, the middle of the plaque: one bar spans 134 to 156, five
    // span 78 to 212.
    for (int bar = 0; bar < grown; ++bar) ui.Box(148 - 14.f * grown + 28.f * bar, 319, 22, 6, Yellow, 3);
    if (grown >= kLanternStage) ui.Icon(Art::Lantern, 236, 261, 76);
}

void Canteen::DrawTray(float bottom) {
    Node& tray = ui.R("四喜灶回礼", 224, bottom - 84, 272, 78);
    // Until this goes out of scope, what is drawn goes inside the tray with its corner as the
    // origin, so it moves and fades as one.
    Kit::Inside inside(ui, tray);
    ui.Box(0, 0, 272, 78, Dark, 18);
    ui.Icon(stoveGifted ? Art::Goose : Art::Pot, 12, 6, 66);
    ui.T(stoveGifted ? "街坊回礼" : "热菜上桌", 84, 0, 176, 78, 33, Yellow, Mid, true);
    engine.routines.Start(LiftTray(*this, tray, stoveStamp));
}

}  // namespace jichuan
