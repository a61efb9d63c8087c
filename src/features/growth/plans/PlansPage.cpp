/*
 * Draws the loadout page: slot tabs, a comparison of the worn and drafted loadouts, one of two
 * editing panels, and the buttons. Taps on the panels change only the draft, while saving,
 * clearing and using go through PlanSubmit. The worn loadout is read once for each drawing and
 * handed to the parts that compare with it. Colours and labels follow from the draft, the slot's
 * stored code and what the hero owns, so they need no state of their own.
 */
#include <fmt/core.h>

#include "features/growth/plans/Plans.h"
#include "rules/Cultivation.h"
#include "rules/Growth.h"
#include "rules/Plans.h"
#include "rules/Wardrobe.h"
#include "ui/Choose.h"
#include "ui/Tactics.h"

namespace jichuan {
namespace {

// Indexed by spell, bursts at 0 to 2 and stances at 3 to 5, in step with the spell table.
constexpr std::array kEffectWords{"灼烧", "穿甲", "回血", "反制", "反震", "回血"};

}  // namespace

// A row of tiles: the part of the draft that it sets, and what it says of a tile that is not owned.
struct Plans::Group {
    const char* name;
    // A pointer to the member lets the same tile code read and set whichever field of the draft
    // the row stands for.
    int OutfitPlan::*part;
    const char* lacking;
    // The start of a sentence that the tile's name completes.
    const char* advice;
};

void Plans::PlansPage() {
    const OutfitPlan current = CurrentPlan();
    // The page colour reaches past both ends by the margin: a margin of 40 gives a top of -40 and
    // a height of 1360.
    ui.Box(0, -ui.Margin(), 720, 1280 + 2 * ui.Margin(), {0.977f, 0.953f, 0.910f, 0.66f}, 0);
    DrawTopBar();
    for (int slot = 0; slot < std::ssize(session.h->plans); ++slot) DrawSlot(slot, current);
    PlanComparison();
    ui.T("现用    " + PlanLine(current), 29, 428, 662, 49, 25, Gold);
    DrawPanelSwitch();
    ui.Sheet(20, 568, 680, 508);
    planTactics ? PlanStrategyRows(current) : PlanItemRows();
    ui.T(FooterLine(), 20, 1080, 680, 57, 25, Gold);
    DrawButtons();
}

void Plans::DrawTopBar() {
    // Capturing replaces the whole draft, so unsaved edits are asked about first.
    const auto capture = [this] { LeavePlan([this] { Capture(); }); };
    ui.B("返回", 18, 17, 107, 74, Back(), Green, 31);
    ui.T("行装谱", 142, 2, 212, 98, 56, Ink, Left, true);
    ui.T("随号保存", 350, 16, 143, 75, 24, Gold);
    ui.B("录入当前", 510, 17, 192, 74, capture, Green, 31);
}

void Plans::DrawSlot(int slot, const OutfitPlan& current) {
    const float x = 16 + 231 * slot;
    const bool selected = slot == planSlot;
    const int code = session.h->plans[slot];
    // A page counts as in use when its whole code equals that of the worn loadout, not merely when
    // some choices agree.
    const char* status = code == 0 ? "空页" : code == Rules::PlanCode(current) ? "使用中" : "已保存";
    // Unsaved edits outrank the stored status, but only on the page being edited.
    if (selected && PlanDirty()) status = "草稿";

    ui.Tap(ui.Box(x, 109, 226, 85, selected ? Green : Rice, 4), [this, slot] {
        // A tap on the open page is ignored, as loading it again would discard the draft.
        if (slot != planSlot) LeavePlan(Loading(slot));
    });
    ui.T(PlanLabel(slot), x, 110, 226, 49, 33, selected ? Cream : Ink, Mid, true);
    ui.T(status, x, 155, 226, 34, 22, selected ? Yellow : Gold);
}

void Plans::PlanComparison() {
    const Hero& h = *session.h;
    // A copy of the hero takes the four drafted choices and keeps everything else, so the figures
    // differ only through the loadout and the real hero is untouched.
    Hero preview = h;
    preview.burst = planDraft.burst;
    preview.stance = planDraft.stance;
    preview.pet = planDraft.pet;
    preview.outfit = planDraft.outfit;

    // A negative companion means none. The figure then moves from 124 to 155, and the companion is
    // skipped, since its index would fall before the first one.
    const bool alone = planDraft.pet < 0;
    ui.Season(session.Chapter(), 19, 203, 682, 224, true);
    ui.Actor(Figure::Ali, alone ? 155 : 124, 417, 167, true, planDraft.outfit);
    if (!alone) ui.Actor(Figure::FirstCompanion + planDraft.pet, 238, 416, 106);
    ui.Box(36, 217, 98, 40, Rice, 4);
    ui.T("预览", 38, 216, 95, 42, 24, Green, Mid, true);

    ui.Sheet(304, 211, 384, 206);
    ui.T("基础属性", 314, 220, 119, 43, 22, Gold);
    ui.T("现用", 433, 220, 108, 43, 24, Green);
    ui.T(PlanLabel(planSlot), 554, 220, 119, 43, 26, Red, Mid, true);
    PlanMetric(262, "战力", Rules::Power(h), Rules::Power(preview));
    PlanMetric(310, "攻势", Rules::Attack(h), Rules::Attack(preview));
    PlanMetric(358, "减伤", Rules::Defense(h), Rules::Defense(preview), "%");
}

void Plans::PlanMetric(float y, std::string_view label, int own, int other, std::string_view unit) {
    ui.T(label, 314, y, 119, 44, 24, Ink);
    ui.T(fmt::format("{}{}", own, unit), 433, y, 108, 44, 24, Green);
    ui.T("→", 534, y, 30, 44, 22, Gold);
    // A gain is green, a loss red and an equal value plain: 120 against 135 shows 135 in green.
    ui.T(fmt::format("{}{}", other, unit), 555, y, 119, 44, 26, other == own ? Ink : other > own ? Green : Red);
}

void Plans::DrawPanelSwitch() {
    const auto button = [this](std::string_view label, float x, bool tactics) {
        ui.B(label, x, 484, 328, 73, Choose(shell, planTactics, tactics), planTactics == tactics ? Red : Green, 32);
    };
    button("神通与同行", 24, false);
    button("五种战术", 368, true);
}

void Plans::PlanItemRows() {
    const Hero& h = *session.h;
    const auto arts = [&h](int first) {
        std::vector<Tile> tiles;
        for (int art = first; art < first + 3; ++art) {
            const Rules::Art& spell = Rules::Spells[art];
            // The draft counts each kind from 0, so the offset is taken off here: spell 4 in the
            // row starting at 3 is stored as stance 1. Ownership, effect and icon still use the
            // full index.
            tiles.push_back({art - first, spell.name, Rules::Known(h, art), kEffectWords[art], spell.icon});
        }
        return tiles;
    };
    // The first tile stands for no companion and counts as owned, so it can be chosen by any hero.
    std::vector<Tile> pets{{-1, PlanPet(-1), true, "不携带"}};
    for (int pet = 0; pet < std::ssize(Rules::Pets); ++pet) {
        pets.push_back({pet, PlanPet(pet), h.pets[pet] > 0, fmt::format("{} 阶", h.pets[pet])});
    }
    std::vector<Tile> outfits;
    // Runs until the first id the rules reject, so outfit ids must follow on from 0 without gaps.
    for (int id = 0; Rules::ValidOutfit(id); ++id) {
        outfits.push_back({id, Rules::OutfitName(id), Rules::OutfitOwned(h, id), "已入柜"});
    }

    // The rows are 121 apart and 104 tall, and the last ends at 1050, inside the sheet that ends
    // at 1076.
    DrawGroup({"爆发", &OutfitPlan::burst, "未学", "请先在「神通」里学会"}, arts(0), 583);
    DrawGroup({"防守", &OutfitPlan::stance, "未学", "请先在「神通」里学会"}, arts(3), 704);
    DrawGroup({"伙伴", &OutfitPlan::pet, "未结识", "请先在「伙伴」里结识"}, pets, 825);
    DrawGroup({"衣装", &OutfitPlan::outfit, "未入柜", "请先去衣铺解锁"}, outfits, 946);
}

void Plans::DrawGroup(const Group& group, const std::vector<Tile>& tiles, float y) {
    ui.T(group.name, 32, y - 3, 90, 110, 29, Ink, Mid, true);
    // The tiles share 560 units whatever their number. Four get a pitch of 140 and a width of 134,
    // and the last ends at 677.
    const float pitch = 560.f / tiles.size();
    for (size_t i = 0; i < tiles.size(); ++i) DrawTile(group, tiles[i], 123 + pitch * i, y, pitch - 6);
}

void Plans::DrawTile(const Group& group, const Tile& tile, float x, float y, float width) {
    constexpr Color kLacking{0.957f, 0.932f, 0.890f, 0.5f};
    // The choice is tested before ownership below, so a drafted pick stays marked even if the hero
    // does not own it.
    const bool chosen = planDraft.*group.part == tile.value;
    const Color nameInk = chosen ? Cream : tile.owned ? Ink : Gold;
    const Color noteInk = chosen ? Yellow : Gold;
    const std::string note = tile.owned ? tile.note : group.lacking;
    const Color paper = chosen ? Green : tile.owned ? Pale : kLacking;
    // The message is joined into a string of its own, because the group and tiles are temporary
    // and gone by the time of the tap.
    const Action advise = [this, advice = group.advice + tile.name] { shell.Tell(advice); };

    // An owned tile sets the draft; one that is not owned only tells the player where to get it.
    ui.Tap(ui.Box(x, y, width, 104, paper, 5), tile.owned ? Choose(shell, planDraft.*group.part, tile.value) : advise);
    // A tile without an icon has -1 here and gives its text the full width.
    if (tile.icon >= 0) {
        ui.Icon(tile.icon, x + 6, y + 21, 54);
        ui.T(tile.name, x + 61, y + 5, width - 64, 47, 27, nameInk, Mid, true);
        ui.T(note, x + 61, y + 50, width - 64, 43, 22, noteInk);
    } else {
        ui.T(tile.name, x + 3, y + 6, width - 6, 48, 26, nameInk, Mid, true);
        ui.T(note, x + 2, y + 52, width - 4, 40, 22, noteInk);
    }
}

void Plans::PlanStrategyRows(const OutfitPlan& current) {
    for (size_t mode = 0; mode < tacticModes.size(); ++mode) {
        // Five modes fit, the last row running from 973 to 1054. Across, there is room for three
        // tactics, ending at 677.
        const float y = 581 + 98 * mode;
        ui.T(tacticModes[mode], 31, y - 3, 146, 49, 29, Ink, Mid, true);
        ui.T(fmt::format("现用 {}", tacticNames[current.tactics[mode]]), 31, y + 41, 146, 39, 21, Gold);
        for (int tactic = 0; tactic < kTactics; ++tactic) {
            const float x = 183 + 168 * tactic;
            const bool chosen = planDraft.tactics[mode] == tactic;
            // Mode and tactic are captured by value, since both loops are over when the tap comes.
            ui.Tap(ui.Box(x, y, 158, 81, chosen ? Green : Pale, 5), [this, mode, tactic] {
                planDraft.tactics[mode] = tactic;
                shell.Draw();
            });
            ui.T(tacticNames[tactic], x, y, 158, 44, 30, chosen ? Cream : Ink, Mid, true);
            ui.T(tacticNotes[tactic], x, y + 41, 158, 37, 21, chosen ? Yellow : Gold);
        }
    }
}

std::string_view Plans::FooterLine() const {
    // The same test opens PlanSubmit, so the line announces what a tap on save will do. It
    // outranks the other hints because the draft is then out of date.
    if (SlotChanged()) return "方案已更新，点保存可重新读取。";
    if (planSource == 0 || PlanDirty()) return "保存只记录选择，换用前不会改变当前搭配。";
    return planTactics ? "各玩法单独选择，换用时写入本机。" : "沿用最新行装和培养等级，换衣不加战力。";
}

void Plans::DrawButtons() {
    // Only the pointer to the action's name is kept, so it must be a literal or something else
    // that outlives the button.
    const auto submit = [this](const char* action) { return [this, action] { PlanSubmit(action); }; };
    const bool empty = planSource == 0;
    // The same condition that Use demands. Red marks the next step: saving until the draft is
    // stored, then using it.
    const bool usable = !empty && !PlanDirty();
    // On an empty page with edits there is no stored plan to clear, and Clear reloads the page
    // instead, hence the other label.
    ui.B(empty && PlanDirty() ? "重置" : "清空", 22, 1142, 161, 96, submit("planClear"), Green, 31);
    ui.B(empty ? "保存" : "覆盖保存", 196, 1142, 218, 96, submit("planSave"), usable ? Green : Red, 33);
    ui.B("换用此谱", 427, 1142, 270, 96, submit("planUse"), usable ? Red : Green, 34);
}

}  // namespace jichuan
