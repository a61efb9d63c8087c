/*
 * Draws the cultivation page: a head with the tabs, then the body of the chosen one. Its rows are
 * built from the option lists in Rules, and a tap hands the option's action and argument to the
 * shell. The page keeps two choices of its own, the open tab and the slot being tempered. Both are
 * stored before the page is opened, so other code can send the player straight to a tab or a slot.
 * Manuals and relics share one drawing, told apart by a flag.
 */
#include "features/growth/cultivation/CultivationPage.h"

#include <fmt/core.h>

#include "features/growth/cultivation/GrowthDrawing.h"
#include "rules/Cultivation.h"
#include "rules/Options.h"
#include "ui/Choose.h"
#include "ui/OptionCards.h"

namespace jichuan {
namespace {

// In the order of the CultivationTab values, because DrawHead turns the index into a tab. A new
// tab needs its name at the matching place.
constexpr std::array CultivationTabs{"行囊", "功法", "神通", "淬炼", "古宝"};

int TabIcon(CultivationTab tab, const Hero& h) {
    switch (tab) {
    case CultivationTab::Spells: return BurstArt(h).icon;
    case CultivationTab::Tempering: return Art::Polish;
    case CultivationTab::Relics: return Art::Relic;
    default: return Art::Book;
    }
}

}  // namespace

// The bag is a page of its own, so it returns before the tab is stored, and coming back shows the
// tab that was open before. The others are stored first, since the page reads the tab as it draws.
void CultivationPage::ShowCultivationTab(CultivationTab tab) {
    if (tab == CultivationTab::Bag) return shell.Go("bag");
    cultivationTab = tab;
    shell.Go("cultivate");
}

// The slot indexes the hero's grades, affixes and candidates, so it must be from 0 to kGearSlots -
// 1.
void CultivationPage::ShowTempering(int slot) {
    temperSlot = slot;
    ShowCultivationTab(CultivationTab::Tempering);
}

Action CultivationPage::TabLink(CultivationTab tab) {
    return [this, tab] { ShowCultivationTab(tab); };
}

// Back to the first tab and slot, so that one session's choices do not carry over to the next.
void CultivationPage::SignOut() {
    cultivationTab = CultivationTab::Manuals;
    temperSlot = 0;
}

void CultivationPage::Cultivation() {
    DrawHead();
    switch (cultivationTab) {
    case CultivationTab::Manuals: return Study(false);
    case CultivationTab::Spells: return SpellBook();
    case CultivationTab::Tempering: return Tempering();
    case CultivationTab::Relics: return Study(true);
    case CultivationTab::Bag: return;
    }
}

void CultivationPage::DrawHead() {
    ui.Icon(TabIcon(cultivationTab, *session.h), 48, 174, 76);
    ui.T("山间修行", 135, 177, 209, 70, 46, Ink, Left, true);
    ui.B("行装谱", 352, 178, 144, 64, Link("plans"), Green, 27);
    ui.B("返回", 510, 178, 154, 64, Back(), Green, 27);
    for (int i = 0; i < std::ssize(CultivationTabs); ++i) {
        const auto tab = static_cast<CultivationTab>(i);
        ui.B(CultivationTabs[i], 45 + 128 * i, 265, 118, 68, TabLink(tab), tab == cultivationTab ? Red : Green, 30);
    }
}

void CultivationPage::CultivationNote(std::string_view text) {
    GrowthDiamond(ui, 62, 375, 7, Rule);
    GrowthDiamond(ui, 658, 375, 7, Rule);
    ui.T(text, 77, 346, 566, 58, 25, Gold);
}

// Copies the action and the argument, because the list that holds the option is gone by the time
// of the tap.
Action CultivationPage::Sending(const Choice& option) const {
    return [this, action = option.action, arg = option.arg] { shell.Act(action, arg); };
}

// --- Manuals and relics ---

void CultivationPage::Study(bool antique) {
    const Hero& h = *session.h;
    CultivationNote(antique ? fmt::format("古宝碎片 {}    ·    复原后永久生效", h.relic)
                            : fmt::format("功法残页 {}    ·    研习后永久生效", h.pages));
    const float height = antique ? 186 : 139;
    // A row is placed by its argument and not by its place in the list. Manuals are 139 + 11 = 150
    // apart, so argument 2 starts at 723.
    for (const Choice& option : Rules::LearnOptions(h, antique)) {
        StudyRow(option, antique, 423 + option.arg * (height + 11), height);
    }
    ui.T(antique ? "巡山、登塔和开启山灵匣都能获得碎片" : "过山、巡山和开启山灵匣都能获得残页", 47, 1036, 626, 56, 24,
         Gold);
}

void CultivationPage::StudyRow(const Choice& option, bool antique, float y, float height) {
    const Hero& h = *session.h;
    // The same argument indexes the table in Rules and the hero's ranks, so the two must keep the
    // same order.
    const Rules::Art& art = antique ? Rules::Antiques[option.arg] : Rules::Books[option.arg];
    const int rank = (antique ? h.relics : h.manuals)[option.arg];
    const int cap = antique ? Rules::MaxAntique : Rules::MaxManual;
    const bool locked = h.stage < art.gate;
    const float middle = y + height / 2;

    GrowthPlate(ui, 44, y, 632, height, Rice);
    ui.Icon(art.icon, 54, middle - 46, 92);
    ui.T(art.name, 160, y + 8, 190, 55, 37, locked ? Gold : Ink, Left, true);
    ui.T(fmt::format("{}/{}{}", rank, cap, antique ? "星" : "层"), 337, y + 8, 135, 53, 25, rank == cap ? Red : Green,
         Right);
    ui.T(art.description, 161, y + 63, 324, 54, 24, Gold, Left);
    StudyMarks(170, y + height - 21, rank, cap);

    const char* verb = !antique ? "研习" : rank > 0 ? "升星" : "复原";
    // A full rank wins over a lock, and a lock over the verb. A relic is restored at rank 0 and
    // raised from rank 1 on.
    const char* label = rank == cap ? "圆满" : locked ? "未解锁" : verb;
    ui.B(label, 492, middle - 53, 161, 68, Sending(option), CardTint(option), 29);
    // Lies along the bottom edge of the button, which ends at middle + 15.
    if (option.ready) ui.Box(496, middle + 12, 153, 3, Green, 0);
    ui.T(option.detail, 476, middle + 20, 190, 40, 22, option.ready ? Green : Gold);
}

void CultivationPage::StudyMarks(float x, float y, int rank, int cap) {
    // One mark per rank with the first and last at the ends of the line, so cap must be at least
    // 2. A cap of 5 gives steps of 67.
    const float step = 268.f / (cap - 1);
    ui.Box(x, y - 1, 268, 2, Rule, 0);
    // Reaches the last earned mark: with steps of 67, rank 3 colours 134. Rank 1 has a mark but no
    // stretch of line behind it.
    if (rank > 1) ui.Box(x, y - 1, step * (rank - 1), 2, Green, 0);
    const Color earned = rank == cap ? Red : Green;
    for (int i = 0; i < cap; ++i) GrowthDiamond(ui, x + step * i, y, i < rank ? 12 : 9, i < rank ? earned : Pale);
}

// --- Battle arts ---

void CultivationPage::SpellBook() {
    CultivationNote(fmt::format("残页 {}   ·   装配一个爆发招式和一个防守招式", session.h->pages));
    for (const Choice& option : Rules::SpellOptions(*session.h)) {
        // Rows are 107 apart, and from kFirstStance on they sit 14 lower, which leaves a gap
        // between the attacks and the defences.
        SpellRow(option, 413 + 107 * option.arg + (option.arg >= kFirstStance ? 14 : 0));
    }
    ui.T("首次领悟会自动装配，之后可免费更换", 47, 1066, 626, 40, 22, Gold);
}

void CultivationPage::SpellRow(const Choice& option, float y) {
    const Hero& h = *session.h;
    const int spell = option.arg;
    const Rules::Art& art = Rules::Spells[spell];
    const bool equipped = Rules::Selected(h, spell);

    GrowthPlate(ui, 44, y, 632, 99, equipped ? Pale : Rice);
    ui.Icon(art.icon, 55, y + 8, 82);
    ui.T(option.title, 149, y + 4, 152, 47, 32, equipped ? Red : Ink, Left, true);
    ui.T(art.description, 150, y + 50, 349, 44, 22, Gold, Left);
    ui.T(option.detail, 312, y + 4, 181, 45, 22, equipped ? Ink : Green, Right);
    if (equipped) {
        // An equipped art has nothing to send, so its button just says so.
        const auto remind = [this] { shell.Tell("该招式已装配"); };
        GrowthSeal(ui, spell < kFirstStance ? "攻" : "守", 267, y + 12);
        ui.B("在用", 512, y + 15, 146, 68, remind, Green, 28);
    } else {
        // Known is asked first, so an art already learned can be equipped whatever its gate says.
        const char* label = Rules::Known(h, spell) ? "装配" : h.stage < art.gate ? "未解锁" : "领悟";
        ui.B(label, 512, y + 15, 146, 68, Sending(option), CardTint(option), 28);
    }
}

// --- Tempering ---

void CultivationPage::Tempering() {
    const Hero& h = *session.h;
    CultivationNote(fmt::format("洗练石 {}   ·   星砂 {}   ·   {}", h.polish, h.ore, Rules::SetText(h)));
    for (int slot = 0; slot < kGearSlots; ++slot) TemperPlate(slot);

    const std::vector<Choice> options = Rules::TemperOptions(h, temperSlot);
    // Takes the first two options by position, so TemperOptions must return at least two, in this
    // order.
    for (int i = 0; i < 2; ++i) {  // refine and roll
        const float x = 47 + 322 * i;
        ui.B(options[i].title, x, 612, 304, 74, Sending(options[i]), CardTint(options[i]), 31);
        ui.T(options[i].detail, x + 1, 695, 302, 45, 24, Gold);
    }

    DrawAffixes();
    // Anything but 0 is a rolled result waiting for a decision, so the buttons offer to keep the
    // old affix or take the new one. With 0 there is nothing to decide, and one wide button leads
    // to the gear page.
    if (h.candidates[temperSlot] != 0) {
        ui.B("保留原词条", 47, 939, 303, 77, Sending({.action = "discard", .arg = temperSlot}), Green, 29);
        ui.B("替换词条", 369, 939, 303, 77, Sending({.action = "keep", .arg = temperSlot}), Red, 29);
    } else {
        ui.B("前往行装强化", 47, 939, 625, 77, Link("gear"), Green, 29);
    }
    ui.T("最低品质决定套装效果，品质越高，洗练上限越高", 45, 1035, 630, 56, 23, Gold);
}

void CultivationPage::TemperPlate(int slot) {
    const Hero& h = *session.h;
    // Plates are 200 wide with gaps of 14: slot 0 starts at 46, and slot 2 at 474, ending at 674.
    const float x = 46 + 214 * slot;
    const bool selected = slot == temperSlot;
    // The whole plate takes the tap, not just the icon or the name.
    ui.Tap(GrowthPlate(ui, x, 417, 200, 177, selected ? Pale : Rice), Choose(shell, temperSlot, slot));
    // Counts on the gear icons following Bell in slot order.
    ui.Icon(Art::Bell + slot, x + 57, 422, 85);
    if (h.candidates[slot] != 0) GrowthSeal(ui, "新", x + 155, 429);
    ui.T(fmt::format("{}品  {}", Rules::Quality[h.grades[slot]], Rules::Gear[slot]), x + 5, 507, 190, 41, 28,
         selected ? Red : Ink, Mid, true);
    ui.T(QualityBonus(h, slot), x + 4, 547, 192, 40, 22, Gold);
    if (selected) ui.Box(x + 6, 590, 188, 4, Red, 0);
}

void CultivationPage::DrawAffixes() {
    const int candidate = session.h->candidates[temperSlot];
    GrowthPlate(ui, 46, 752, 628, 161, Rice);
    ui.Box(66, 828, 578, 1.5f, Rule, 0);
    ui.T("现用词条", 69, 765, 174, 57, 29, Ink, Left, true);
    ui.T(Rules::AffixName(session.h->affixes[temperSlot]), 239, 765, 402, 57, 27, Green, Right);
    ui.T("洗练结果", 69, 836, 174, 57, 29, Ink, Left, true);
    // 0 means no roll is waiting, so a plain text takes the place of an affix name.
    ui.T(candidate != 0 ? Rules::AffixName(candidate) : "尚未洗练", 239, 836, 402, 57, 27, candidate != 0 ? Red : Gold,
         Right);
}

}  // namespace jichuan
