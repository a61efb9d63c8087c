#pragma once

namespace jichuan {

// The icons, by their cell in the three atlases. The numbers also come from the rules' tables and from the station.
struct Art {
    // clang-format off
    enum : int {
        Lodge, Road, Furnace, Bag, Coins, Herb, StarSand, Spare,
        Book, Companion, Tower, Stall, Scroll, Goose, Lantern, Pot,
        Bell, Cape, Sandals, Breath, Flame, Umbrella, PineNuts, Pill, Dew,
        Jade, Chest, Pages, Polish, Relic, FestivalLamp, Letter, JadeShop, Event,
    };
    // clang-format on
};

// The figures of the actor sheet. Companion n is `FirstCompanion + n`, foe n is `FirstFoe + n`.
struct Figure {
    enum : int { Ali, Gu, Bluewing, Dumpling, Moss, Count = 9, FirstCompanion = Gu, FirstFoe = Moss };
};

}  // namespace jichuan
