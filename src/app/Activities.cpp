/*
 * Draws the pages that offer a list of things to do: gear, daily tasks, companions and a general
 * one for keys without a page. DrawHead puts a title and the hero's supplies on top, and DrawRows
 * or the companion cards show what Rules::Options offers for session.page. The page key must
 * therefore be set before drawing. Tapping a row opens its details, while its button sends the
 * action through the shell.
 */
#include "app/Activities.h"

#include <fmt/core.h>

#include "rules/Options.h"
#include "ui/Sprites.h"

namespace jichuan {

void Activities::GearPage() {
    DrawHead(Art::Bag, "行囊与法术");
    DrawRows({Art::Bell, Art::Cape, Art::Sandals, Art::Book, Art::Lantern}, "强化",
             "加强行装，灯花诀同时提升回春与爆发");
}

void Activities::QuestPage() {
    DrawHead(Art::Scroll, "每日功课");
    DrawRows({Art::Goose, Art::Road, Art::Tower, Art::Furnace, Art::Scroll}, "领取", "每日子时更新  ·  连签七日得灵露");
}

void Activities::PetPage() {
    DrawHead(Art::Companion, "同行伙伴");
    const std::vector<Choice> choices = Choices();
    // Each companion takes two neighbouring choices: pet 1 uses numbers 2 and 3. The list must
    // hold at least six, since at() throws beyond its end.
    for (int pet = 0; pet < 3; ++pet) {
        const float y = 353 + 227 * pet;
        ui.Box(47, y, 626, 211, {0.955f, 0.904f, 0.808f}, 18);
        ui.Actor(Figure::FirstCompanion + pet, 154, y + 190, 171);
        cards.Card(choices.at(2 * pet), 2 * pet, 259, y + 10, 400, 89, false);
        cards.Card(choices.at(2 * pet + 1), 2 * pet + 1, 259, y + 109, 400, 89, false);
    }
    ui.T("巡山、功课与集市都能带回信物", 55, 1040, 610, 56, 25, Gold);
}

// Whatever list the rules keep under the page's key, for a key that has no page of its own.
void Activities::OtherPage() {
    DrawHead(Art::Scroll, "山间杂事");
    // With no choices DrawRows draws no rows, and the footer explains the empty page.
    const bool idle = Choices().empty();
    DrawRows({Art::Scroll, Art::Scroll, Art::Scroll, Art::Scroll, Art::Scroll}, "办理", idle ? "这里暂时无事可做" : "");
}

void Activities::DrawHead(int art, std::string_view title) {
    const Hero& h = *session.h;
    ui.Icon(art, 60, 184, 91);
    ui.T(title, 159, 181, 354, 86, 48, Ink, Left, true);
    ui.B("物资", 531, 193, 123, 65, Link("bag"), Green, 27);
    ui.T(fmt::format("草药 {}    星砂 {}    松子 {}    破境丹 {}    灵露 {}", h.herbs, h.ore, h.food, h.pills, h.dew),
         50, 284, 620, 54, 25, Gold);
}

void Activities::DrawRows(const RowIcons& icons, std::string_view verb, std::string_view footer) {
    const std::vector<Choice> choices = Choices();
    // The shorter list sets the number of rows. The callers pass five icons, so a sixth choice
    // would not be drawn. The signed sizes match the int index.
    for (int i = 0; i < std::min(std::ssize(icons), std::ssize(choices)); ++i) {
        const Choice& choice = choices.at(i);
        const float y = 352 + 139 * i;
        // The row may have become ready since it was drawn, so it is read again when tapped.
        const auto inspect = [this, i, art = icons[i]] { cards.InspectAction(Choices().at(i), art); };
        // Unlike inspect, this keeps a copy of the choice as drawn, so the button sends the action
        // and argument that its row was showing.
        const auto send = [this, choice] { shell.Act(choice.action, choice.arg); };
        // The tap area covers the whole row, and the button added later lies inside it. Rows are
        // 139 apart, so the fifth starts at 908 and ends at 1032, above the footer at 1045.
        ui.anchors.mentorActions[i] = ui.TapArea(43, y, 634, 124, inspect);
        // The line sits 7 above its row and separates it from the one before, so the first row has
        // none.
        if (i > 0) ui.InkDab(42, y - 7, 636, 3, Rule);
        ui.Icon(icons[i], 55, y + 13, 96);
        ui.anchors.titles[i] = ui.T(choice.title, 168, y + 6, 319, 58, 34, Ink, Left, true);
        ui.anchors.details[i] = ui.T(choice.detail, 168, y + 60, 335, 54, 23, Gold, Left);
        ui.anchors.marks[i] = ui.B(verb, 514, y + 22, 141, 77, send, CardTint(choice), 31);
        ui.anchors.marks[i]->SetTexture(Sprites::Shade());
    }
    if (!footer.empty()) ui.T(footer, 50, 1045, 620, 55, 23, Gold);
}

// Worked out anew on each call, because the offers depend on the hero, the page and the present
// time.
std::vector<Choice> Activities::Choices() const {
    return Rules::Options(*session.h, session.page, session.Now());
}

}  // namespace jichuan
