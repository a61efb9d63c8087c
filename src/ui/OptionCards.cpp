/*
 * Turns choices into coloured cards and carries out taps on them. `Card` and `Bind` store each
 * card's labels and paper in the shared anchors under its list position, and `RefreshCards` later
 * writes a fresh list into those same positions. A tap ends in a question, another page or a
 * request through the shell.
 */
#include "ui/OptionCards.h"

#include <fmt/core.h>

#include "rules/Rules.h"

namespace jichuan {

Color CardTint(const Choice& choice) {
    if (!choice.ready) return MarketGrey;
    // Red marks three cases: a "break", a fight on the road and a burst move. Every other ready
    // choice is green.
    const bool decisive = choice.action == "break" || (choice.action == "fight" && choice.arg == FightMode::Road) ||
                          (choice.action == "move" && choice.arg == Move::Burst);
    return decisive ? Red : Green;
}

Color ChoicePaper(const Choice& choice) {
    if (!choice.ready) return Color::FromBytes(0xE5, 0xE0, 0xD5, 242);
    // The paper follows `CardTint`, so a new red case there changes the paper too.
    return CardTint(choice) == Red ? Color::FromBytes(0xF7, 0xE5, 0xD1, 251) : Color::FromBytes(0xEA, 0xEC, 0xDE, 250);
}

void OptionCards::Card(const Choice& choice, int slot, float x, float y, float w, float height, bool large) {
    const Color tint = CardTint(choice);
    Picture& paper = ui.Shade(x, y, w, height, ChoicePaper(choice));
    if (tint == Red) ui.InkDab(x + 0.33f * w, y + 0.54f * height, 0.34f * w, 4, Red);
    // `slot` must be the choice's position in the rules' list, or `RefreshCards` would write
    // another choice's text here. `at` throws when the position is out of range.
    ui.anchors.titles.at(slot) = ui.T(choice.title, x + 6, y + 1, w - 12, 0.55f * height, large ? 34 : 30,
                                      choice.ready ? tint : Gold, Mid, true);
    ui.anchors.details.at(slot) = ui.T(choice.detail, x + 5, y + 0.52f * height, w - 10, 0.44f * height, 23, Gold);
    Bind(paper, choice, slot);
}

void OptionCards::Bind(Picture& paper, const Choice& choice, int slot) {
    // The action keeps its own copy of the choice, as the list it came from may be gone by the
    // time of the tap.
    ui.anchors.marks.at(slot) = ui.Tap(paper, [this, choice] { CardAction(choice); });
    // `BindBreath` is read here, so it must be set before the card is bound.
    if (choice.action == "breath" && BindBreath) BindBreath(paper);
}

void OptionCards::CardAction(Choice choice) {
    const Hero& h = *session.h;
    const bool fight = choice.action == "fight";
    if (choice.action == "choose") {
        const std::string body = fmt::format("{}\n{}\n每卷只能选一次，结果会记入手记。",
                                             Rules::RoadEcho(session.Chapter(), choice.arg), choice.detail);
        shell.Ask(choice.title, body, "确认抉择", Art::Lantern,
                  [this, choice] { shell.Act(choice.action, choice.arg); });
    } else if (fight && choice.arg == FightMode::Road && h.stage == Rules::MaxStage) {
        // At the last stage the road card opens the ending instead of sending a fight.
        shell.Go("ending");
    } else if (fight && choice.arg == FightMode::Tower && h.stage <= 1) {
        // At stage 0 or 1 the tower card explains what opens it and offers a road fight in its
        // place.
        const std::string body =
            fmt::format("通过主线第 2 关后开放，目前已过 {} 关。每层首次登顶可带回物资并提高静修速度。", h.stage);
        shell.Ask("望灯塔", body, "挑战主线", Art::Tower, [this] { shell.Act("fight", FightMode::Road); });
    } else {
        shell.Act(choice.action, choice.arg);
    }
}

void OptionCards::InspectAction(Choice option, int art) {
    if (!option.ready) return shell.Tell(option.detail);
    // These three go ahead without the question about costs.
    if (option.action == "claim" || option.action == "login" || option.action == "main") return CardAction(option);

    const Hero& h = *session.h;
    const std::string body =
        fmt::format("{}\n现有铜钱 {}  ·  草药 {}  ·  星砂 {}", option.detail, h.coins, h.herbs, h.ore);
    // On consent this calls `Act` directly; going through `CardAction` would ask a second time for
    // a "choose".
    shell.Ask(option.title, body, "确认操作", art, [this, option] { shell.Act(option.action, option.arg); });
}

void OptionCards::RefreshCards() {
    // While a story is pending the map page shows the story's choices, so the list must be asked
    // for under that name.
    const bool story = session.page == "map" && Rules::Pending(*session.h);
    const std::vector<Choice> choices = Rules::Options(*session.h, story ? "story" : session.page, session.Now());
    const Anchors& cards = ui.anchors;
    // The lists may differ in length, so only positions present in both are touched. Each handle
    // is tested because a page may use `Bind` alone and have no labels.
    for (size_t slot = 0; slot < std::min(choices.size(), cards.marks.size()); ++slot) {
        const Choice& choice = choices[slot];
        if (cards.titles[slot]) cards.titles[slot]->SetText(choice.title);
        if (cards.details[slot]) cards.details[slot]->SetText(choice.detail);
        if (cards.marks[slot]) cards.marks[slot]->SetColor(ChoicePaper(choice));
        if (session.page == "home" && cards.titles[slot]) cards.titles[slot]->SetColor(choice.ready ? Ink : Gold);
    }
}

}  // namespace jichuan
