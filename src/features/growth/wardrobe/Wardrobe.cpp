/*
 * Draws the outfit page and turns its taps into requests. WardrobePage rebuilds the page from the
 * session's hero and from fitting, the index of the outfit being tried on, which the tiles share
 * with the preview and with the buttons below. FirstFitting picks that index for a new visit. An
 * outfit not yet owned leads to one of three offers: coins, jade or a free gift. The paid ones
 * pass through a confirmation whose callback sends the request; claiming a gift or changing
 * clothes is sent straight from the button.
 */
#include "features/growth/wardrobe/Wardrobe.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "rules/Wardrobe.h"
#include "ui/Choose.h"

namespace jichuan {
namespace {

using Rules::Outfit;

constexpr std::array<const char*, Outfit::Count> Threads{
    "进山头一天穿的短褂，\n袖口磨白了，针脚还是家里的。", "青竹叶一片压一片编成的蓑衣，\n雨落上去，只听得见响。",
    "厨帽、围裙，再加一柄长勺，\n兜里常揣着几颗热栗子。", "麦穗编的冠，新谷色的袍，\n走起路来像一垄庄稼在晃。",
    "雪夜看灯的虎头帽和靛青毛斗篷，\n落了雪也舍不得拍。",
};

// What a locked outfit's tile says is still wanted.
constexpr std::array<const char*, Outfit::Count> kTileHints{"", "首关", "口碑", "铜钱", "灯会"};

// Harvest costs coins, so even when OutfitReady holds for it, it must not get the red dot, the
// claimable label or FirstFitting's preference.
bool GiftReady(const Hero& h, int id) {
    return id != Outfit::Harvest && Rules::OutfitReady(h, id);
}

// The worn outfit is tested before the owned ones, or it would read as merely stored. Harvest
// keeps its hint until it is owned, because GiftReady leaves it out.
const char* TileLabel(const Hero& h, int id) {
    if (id == h.outfit) return "身上";
    if (Rules::OutfitOwned(h, id)) return "入柜";
    return GiftReady(h, id) ? "可领取" : kTileHints[id];
}

// Ids other than Bamboo and Snow get the fame line. The count is capped, so fame beyond the goal
// still reads as goal / goal.
std::string GiftLine(const Hero& h, int id) {
    if (id == Outfit::Bamboo) return "过完第一关，领一件蓑衣";
    if (id == Outfit::Snow) return "过完二十四关，灯会新衣归你了";
    return fmt::format("四喜灶口碑    {} / {}", std::min(h.stoveFame, Rules::OutfitFame), Rules::OutfitFame);
}

}  // namespace

int Wardrobe::FirstFitting() {
    // The exchange empties the request, so it serves one visit; the next falls back on the first
    // gift by id, then on the worn outfit.
    if (tryFitting) return *std::exchange(tryFitting, std::nullopt);
    for (int id = 0; id < Outfit::Count; ++id) {
        if (GiftReady(*session.h, id)) return id;
    }
    return session.h->outfit;
}

void Wardrobe::SeeOutfit(const Peer& peer) {
    if (!session.SeasonSix()) return shell.Tell("衣铺需要 1.6 版驿站");
    // Stored before the page opens, because FirstFitting reads it then. The clamp keeps a peer's
    // number usable as an index: with five outfits, 7 becomes 4.
    tryFitting = std::clamp(peer.outfit, 0, Outfit::Count - 1);
    shell.Go("wardrobe");
}

// Makes no coin check of its own: the button leading here is drawn only while OutfitReady holds
// for Harvest.
void Wardrobe::AskHarvestOutfit() {
    const std::string body = fmt::format("花费 {} 枚铜钱，余 {} 枚。\n永久入柜，立即换上。", Rules::OutfitPrice,
                                         session.h->coins - Rules::OutfitPrice);
    shell.Ask("置办金穗丰年？", body, "确认兑换", Art::Coins, [this] { shell.Act("tailor", Outfit::Harvest); });
}

// The price goes with the request, so that the station cannot charge one that was never shown.
void Wardrobe::AskEarlyPurchase(int price, int jade) {
    // Widened to 64 bits so that the subtraction cannot overflow an int. A price of 500 against
    // 420 jade reports 80 missing.
    if (jade < price) return shell.Tell(fmt::format("还差 {} 灯玉，通关后也可免费领", int64_t{price} - jade));
    const std::string body =
        fmt::format("花费 {} 灯玉，余 {}。\n过完 24 关可免费领，提前兑换后不再重复发放。", price, jade - price);
    shell.Ask("提前换瑞雪灯会？", body, "确认兑换", Art::Jade, [this, price] {
        courier.Call({.op = "wardrobe", .action = "buy", .arg = Outfit::Snow, .target = price});
    });
}

void Wardrobe::WardrobePage() {
    DrawHead();
    DrawFittingRoom();
    for (int id = 0; id < Outfit::Count; ++id) DrawTile(id);
    // Threads is indexed unchecked, so fitting must lie between 0 and Count - 1.
    ui.T(Threads[fitting], 57, 764, 606, 82, 26, Ink, Left);
    ui.Box(51, 853, 618, 2, {0.687f, 0.588f, 0.423f}, 0);
    FittingAction(fitting);
    ui.T("永久入柜    ·    只换模样，不加战力", 47, 1053, 626, 48, 23, Gold);
}

void Wardrobe::DrawHead() {
    int owned = 0;
    for (int id = 0; id < Outfit::Count; ++id) owned += Rules::OutfitOwned(*session.h, id);
    const auto refresh = [this] { courier.Send("sync"); };
    ui.T("山场衣铺", 44, 169, 267, 72, 48, Ink, Left, true);
    ui.T(fmt::format("入柜  {} / 5", owned), 319, 173, 184, 61, 27, Gold, Right);
    ui.B("刷新", 536, 174, 137, 58, refresh, Green, 26);
}

void Wardrobe::DrawFittingRoom() {
    ui.Box(41, 249, 638, 325, Gold, 3);
    ui.Place(2, 44, 252, 632, 319, 0.93f);
    // Passing fitting rather than the hero's outfit previews the look without changing what is
    // worn.
    ui.Actor(Figure::Ali, 240, 510, 248, true, fitting);
    ui.Box(414, 275, 239, 136, {0.129f, 0.202f, 0.182f, 0.91f}, 14);
    ui.T(Rules::OutfitName(fitting), 418, 286, 230, 63, 39, Cream, Mid, true);
    ui.T(fitting == session.h->outfit ? "正在穿着" : "试穿中", 422, 348, 222, 48, 26, Yellow);
}

void Wardrobe::DrawTile(int id) {
    // Tiles are 121 wide and start 129 apart, leaving gaps of 8. The fifth runs from 557 to 678.
    const float x = 41 + 129 * id;
    const bool tried = id == fitting;
    ui.Tap(ui.Box(x, 591, 121, 169, tried ? Red : Color{0.930f, 0.876f, 0.779f}, 13), Choose(shell, fitting, id));
    // Inset by 4 on each side, so the box beneath shows as a frame, red for the outfit being
    // tried.
    ui.Box(x + 4, 595, 113, 161, tried ? Color{0.983f, 0.928f, 0.814f} : Cream, 11);
    ui.Actor(Figure::Ali, x + 60, 706, 108, false, id);
    ui.T(TileLabel(*session.h, id), x + 3, 708, 115, 43, 22, tried ? Red : Ink);
    if (GiftReady(*session.h, id)) ui.Box(x + 94, 595, 19, 19, Red, 9);
}

// Ownership is settled first, so the offers below deal with missing outfits. Snow has two ways:
// jade while it is not ready, and the free gift once it is.
void Wardrobe::FittingAction(int id) {
    if (Rules::OutfitOwned(*session.h, id)) return OfferOwned(id);
    if (id == Outfit::Harvest) return OfferForCoins();
    if (id == Outfit::Snow && !Rules::OutfitReady(*session.h, id)) return OfferForJade();
    OfferGift(id);
}

void Wardrobe::MainButton(std::string_view label, Color color, Action tap) {
    ui.B(label, 111, 940, 498, 91, std::move(tap), color, 34);
}

void Wardrobe::OfferOwned(int id) {
    const int worn = session.h->outfit;
    ui.T("当前穿着    " + Rules::OutfitName(worn), 50, 867, 620, 51, 26, Green);
    if (id == worn) return MainButton("回山居看看", Green, Link("home"));
    MainButton("换上" + Rules::OutfitName(id), Red, [this, id] { shell.Act("dress", id); });
}

void Wardrobe::OfferForCoins() {
    const Hero& h = *session.h;
    ui.T(fmt::format("需要铜钱 {}    ·    现有 {}", Rules::OutfitPrice, h.coins), 50, 864, 620, 63, 26, Gold);
    if (Rules::OutfitReady(h, Outfit::Harvest)) return MainButton("兑换并换上", Red, [this] { AskHarvestOutfit(); });
    MainButton("去赚铜钱", Green, Link(h.stage > 0 ? "canteen" : "map"));
}

void Wardrobe::OfferForJade() {
    const int price = session.net->outfitJade;
    const int jade = session.Jade();
    // Both a positive price and an open shop are needed; otherwise the text says early exchange is
    // closed.
    const bool offered = price > 0 && session.net->shop;
    const std::string early = offered ? fmt::format("持有 {} 灯玉", jade) : "提前兑换未开放";
    ui.T("过完 24 关可免费领    ·    " + early, 47, 861, 626, 64, 26, Gold);
    // Alone, the button spans 52 to 668. With an offer it stops at 293, leaving room for the
    // second one from 307 to 668.
    ui.B("继续过山", 52, 940, offered ? 241 : 616, 91, Link("map"), Green, 32);
    if (!offered) return;
    // Price and jade are captured by value, so the dialog works with the same numbers that this
    // drawing showed.
    const auto ask = [this, price, jade] { AskEarlyPurchase(price, jade); };
    ui.B(fmt::format("{} 灯玉提前换", price), 307, 940, 361, 91, ask, jade >= price ? Red : Gold, 31);
}

// Snow arrives here only when ready, so the two branches for unready gifts need not deal with it.
void Wardrobe::OfferGift(int id) {
    ui.T(GiftLine(*session.h, id), 50, 862, 620, 63, 27, Gold);
    if (Rules::OutfitReady(*session.h, id)) {
        MainButton("免费领取并换上", Red, [this, id] { shell.Act("tailor", id); });
    } else if (id == Outfit::Bamboo) {
        MainButton("去过山", Green, Link("map"));
    } else {
        MainButton("去四喜灶", Green, Link("canteen"));
    }
}

}  // namespace jichuan
