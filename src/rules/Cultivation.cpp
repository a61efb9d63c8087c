/*
 * Spends materials on gear, spells, chests, antiques and manuals. Cultivate sends each action to a
 * function that mostly pays and applies it at once, without testing index, gate or price, so those
 * must be settled before the call. The option lists give the matching choices for the chest,
 * manual, antique and spell pages, with price and availability. A rolled affix waits in
 * `candidates` until it is kept or discarded.
 */
#include "rules/Cultivation.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "rules/Chests.h"
#include "rules/Core.h"
#include "rules/Growth.h"

namespace jichuan::Rules {
namespace {

// Spells below this index are bursts; from here on they are stances, stored in the hero counting
// from 0.
constexpr int kFirstStance = 3;

std::string RollAffix(Hero& h, int piece) {
    --h.polish;
    do {
        const int type = DrawLoot(h, 4) + 1;
        // The level has to stay a single digit, because type and level share one number: type 2 at
        // level 3 is stored as 23. Grade 0 allows levels 1 and 2.
        const int level = DrawLoot(h, h.grades[piece] + 2) + 1;
        h.candidates[piece] = type * 10 + level;
    } while (h.candidates[piece] == h.affixes[piece]);
    return "新词条 · " + AffixName(h.candidates[piece]);
}

std::string KeepAffix(Hero& h, int piece) {
    // Expects a waiting candidate. Clearing it to 0, the mark for none, ends the choice.
    h.affixes[piece] = std::exchange(h.candidates[piece], 0);
    return "已替换 · " + AffixName(h.affixes[piece]);
}

std::string DiscardAffix(Hero& h, int piece) {
    h.candidates[piece] = 0;
    return "保留原词条";
}

std::string Refine(Hero& h, int piece) {
    h.polish -= PolishCost(h, piece);
    h.ore -= StarCost(h, piece);
    return Gear[piece] + "升至" + Quality[++h.grades[piece]] + "品";
}

std::string SelectSpell(Hero& h, int spell) {
    // Pages are paid only the first time; the bit in `learned` makes later switches free. Spell 4
    // sets bit 4 and becomes stance 1.
    if (!Known(h, spell)) {
        h.pages -= SpellCost(spell);
        h.learned |= 1 << spell;
    }
    if (spell < kFirstStance) {
        h.burst = spell;
    } else {
        h.stance = spell - kFirstStance;
    }
    return "装配成功 · " + Spells[spell].name;
}

std::string Restore(Hero& h, int antique) {
    // The price comes from the present rank, so it has to be taken before the rank rises: going
    // from 2 to 3 costs 7.
    h.relic -= AntiqueCost(h, antique);
    return fmt::format("{} · {}星", Antiques[antique].name, ++h.relics[antique]);
}

std::string Study(Hero& h, int book) {
    h.pages -= BookCost(h, book);
    return fmt::format("{} · 第{}层", Books[book].name, ++h.manuals[book]);
}

Choice LearnOption(const Hero& h, bool antique, int i) {
    const Art& art = antique ? Antiques[i] : Books[i];
    const char* action = antique ? "restore" : "study";
    // Tested before gate and price, so a finished art shows no further cost.
    if (antique ? h.relics[i] >= MaxAntique : h.manuals[i] >= MaxManual) return {action, i, art.name, "已圆满", false};
    if (h.stage < art.gate) return {action, i, art.name, UnlockHint(art), false};
    const int cost = antique ? AntiqueCost(h, i) : BookCost(h, i);
    return {action, i, art.name, fmt::format("{} {}", antique ? "碎片" : "残页", cost),
            (antique ? h.relic : h.pages) >= cost};
}

Choice SpellOption(const Hero& h, int i) {
    const Art& art = Spells[i];
    if (Selected(h, i)) return {"spell", i, art.name, "已装配", false};
    // Comes before the gate test, so a spell once learned can be equipped whatever the stage.
    if (Known(h, i)) return {"spell", i, art.name, "换上此招", true};
    if (h.stage < art.gate) return {"spell", i, art.name, UnlockHint(art), false};
    return {"spell", i, art.name, fmt::format("残页 {}", SpellCost(i)), h.pages >= SpellCost(i)};
}

std::vector<Choice> StockOptions(const Hero& h) {
    return {
        {"open", 1, "开一匣", "需要1只山灵匣", h.chest >= 1},
        {"open", 5, "开五匣", "需要5只山灵匣", h.chest >= 5},
    };
}

}  // namespace

std::string Cultivate(Hero& h, std::string_view action, int arg) {
    if (action == "roll") return RollAffix(h, arg);
    if (action == "keep") return KeepAffix(h, arg);
    if (action == "discard") return DiscardAffix(h, arg);
    if (action == "refine") return Refine(h, arg);
    if (action == "spell") return SelectSpell(h, arg);
    if (action == "open") return OpenChest(h, arg);
    if (action == "restore") return Restore(h, arg);
    if (action == "study") return Study(h, arg);
    Refuse("未知修行动作");
}

std::vector<Choice> CultivationOptions(const Hero& h, std::string_view page) {
    if (page == "stock") return StockOptions(h);
    if (page == "manual") return LearnOptions(h, false);
    if (page == "relic") return LearnOptions(h, true);
    if (page == "spells") return SpellOptions(h);
    return {};
}

std::vector<Choice> LearnOptions(const Hero& h, bool antique) {
    std::vector<Choice> options;
    const auto rows = antique ? std::ssize(Antiques) : std::ssize(Books);
    for (int i = 0; i < rows; ++i) options.push_back(LearnOption(h, antique, i));
    return options;
}

std::vector<Choice> SpellOptions(const Hero& h) {
    std::vector<Choice> options;
    for (int i = 0; i < std::ssize(Spells); ++i) options.push_back(SpellOption(h, i));
    return options;
}

int Set(const Hero& h) {
    // The weakest piece decides: grades 4, 2 and 3 make set 2, which SetText shows as +6%.
    return std::min({h.grades[0], h.grades[1], h.grades[2]});
}

std::string SetText(const Hero& h) {
    const int set = Set(h);
    if (set == 0) return "三件均升至翠品，激活春霞套";
    return fmt::format("{}套  ·  攻势、气血各 +{}%", SetNames[set], 3 * set);
}

int Affix(const Hero& h, int type) {
    int levels = 0;
    for (size_t piece = 0; piece < Gear.size(); ++piece) {
        // An empty slot holds 0 and so reads as type 0, which is why `type` should be 1 to 4.
        // Pieces 23, 21 and 14 give type 2 four levels, then multiplied by its step.
        if (h.affixes[piece] / 10 == type) levels += h.affixes[piece] % 10;
    }
    return levels * AffixStep[type];
}

std::string AffixName(int value) {
    if (value == 0) return "尚无词条";
    return fmt::format("{} +{}%", AffixNames[value / 10], value % 10 * AffixStep[value / 10]);
}

bool Known(const Hero& h, int spell) {
    // The first burst and the first stance are known from the start, without a bit in `learned`.
    return spell == 0 || spell == kFirstStance || (h.learned >> spell & 1) != 0;
}

bool Selected(const Hero& h, int spell) {
    return spell == h.burst || spell == h.stance + kFirstStance;
}

int SpellCost(int spell) {
    // The halving rounds down: gate 9 costs 4 + 3 = 7 pages.
    return Spells[spell].gate / 2 + 3;
}

int BookCost(const Hero& h, int book) {
    return h.manuals[book] + 1;
}

int AntiqueCost(const Hero& h, int antique) {
    return 2 * h.relics[antique] + 3;
}

std::string UnlockHint(const Art& art) {
    return fmt::format("通过第{}关开放", art.gate);
}

}  // namespace jichuan::Rules
