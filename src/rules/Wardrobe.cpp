/*
 * Keeps the outfits a hero owns as bits in h.outfits and the one worn in h.outfit. OutfitAct
 * checks the id and that no fight is on, then either dresses the hero or unlocks a new outfit,
 * which is put on at once. OutfitReady applies the same unlock test without changing anything.
 */
#include "rules/Wardrobe.h"

#include <fmt/core.h>

#include "base/Table.h"
#include "rules/RoadTables.h"
#include "rules/Shared.h"

namespace jichuan::Rules {
namespace {

// What an outfit that is not owned still asks for, or empty.
std::string UnlockBlock(const Hero& h, int id) {
    switch (id) {
    case Outfit::Bamboo: return h.stage >= 1 ? "" : "通过第一关即可领取";
    case Outfit::Cook: return h.stoveFame >= OutfitFame ? "" : fmt::format("四喜灶口碑达到 {} 即可领取", OutfitFame);
    case Outfit::Harvest: return h.coins >= OutfitPrice ? "" : fmt::format("需要 {} 枚铜钱", OutfitPrice);
    // Stands for the last outfit, Snow. The starting one would land here too, but callers rule out
    // owned outfits first.
    default: return h.stage >= MaxStage ? "" : "过完二十四关可免费领取";
    }
}

std::string Dress(Hero& h, int id) {
    Ensure(OutfitOwned(h, id), "这件衣装还没入柜");
    Ensure(h.outfit != id, "已经穿着这件衣装了");
    h.outfit = id;
    return "换上了" + OutfitName(id);
}

std::string Tailor(Hero& h, int id) {
    Ensure(!OutfitOwned(h, id), "这件衣装已经入柜，无需重复领取");
    EnsureClear(UnlockBlock(h, id));
    GiveOutfit(h, id);
    std::string line = "已入柜并换上" + OutfitName(id);
    if (id != Outfit::Harvest) return line;
    // Cannot go below zero, because UnlockBlock has already required the full price.
    h.coins -= OutfitPrice;
    return fmt::format("铜钱 −{} · {}", OutfitPrice, line);
}

}  // namespace

bool ValidOutfit(int id) {
    return HasIndex(OutfitNames, id);
}

std::string OutfitName(int id) {
    return ValidOutfit(id) ? OutfitNames[id] : "未知衣装";
}

bool OutfitOwned(const Hero& h, int id) {
    // The first outfit counts as owned whatever the mask holds, so its bit need not be set.
    return ValidOutfit(id) && (id == Outfit::WorkClothes || (h.outfits & (1 << id)));
}

bool OutfitReady(const Hero& h, int id) {
    return !h.fighting && ValidOutfit(id) && !OutfitOwned(h, id) && UnlockBlock(h, id).empty();
}

void GiveOutfit(Hero& h, int id) {
    Ensure(ValidOutfit(id) && !OutfitOwned(h, id), "衣装不可重复解锁");
    h.outfit = id;
    // One bit for each id: Cook is 2, so it sets 4.
    h.outfits |= 1 << id;
}

std::string OutfitAct(Hero& h, std::string_view action, int id) {
    Ensure(!h.fighting, "先结束比试，再来换衣吧");
    Ensure(ValidOutfit(id), "没有这件衣装");
    return action == "dress" ? Dress(h, id) : Tailor(h, id);
}

}  // namespace jichuan::Rules
