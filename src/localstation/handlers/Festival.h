#pragma once

#include <string_view>
#include <vector>

#include "localstation/Purse.h"

namespace jichuan::localstation {

inline constexpr int kFestivalDays = 28;

// The season as it stands for the player, with all its gifts.
FestivalView ReadFestival(Context& context);

// What a gift of that view pays.
const std::vector<Goods>& FestivalPrize(const FestivalGift& gift);

// Pays a ready gift, or refuses.
void ClaimFestivalGift(Context& context, std::string_view kind, int index);

}  // namespace jichuan::localstation
