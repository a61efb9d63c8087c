// Below the panorama: the objective ribbon, the cultivation line, and breathing, breakthrough and dew.
#include <fmt/core.h>

#include "app/Home.h"
#include "app/Trail.h"
#include "base/Numbers.h"
#include "base/Table.h"
#include "rules/Rules.h"

namespace jichuan {

// The texts start blank and are filled by RefreshVillage. The ribbon and the wide tap area beside
// it share one handler, so both follow the same objective.
void Home::DrawRibbon() {
    const auto follow = [this] { FollowObjective(); };
    ui.Icon(Art::Lantern, 32, 824, 76);
    routeName = ui.T("", 120, 812, 367, 58, 34, Ink, Left, true);
    routeHint = ui.T("", 120, 866, 367, 42, 22, Gold, Left);
    ui.Ribbon("", 495, 820, 194, 84, follow, 31, &routeButton);
    ui.TapArea(25, 810, 469, 105, follow, routeName.Get());
    ui.Box(34, 918, 652, 1, Rule, 0);
}

// The first case that fits wins, so urgent matters stand at the top: a party, then a pending
// decision. options[0] is breathing and options[1] the breakthrough; reordering the rules' home
// options would break both tests.
Home::Objective Home::NextObjective() const {
    if (session.InParty()) return PartyObjective();

    const Hero& h = *session.h;
    const std::vector<Choice> options = Rules::Options(h, "home", session.Now());
    const bool full = h.xp >= Rules::Need(h);
    if (Rules::Pending(h)) return {"灯下抉择", "为本卷写下结局", "做选择", "map"};
    if (h.stage == 0 && h.level == 1 && !full && options[0].ready) {
        return {"第一步   吐纳山气", "长按下方吐纳，可连续修炼", "吐纳", "breath"};
    }
    // Has to precede the last case, which would otherwise name a stage beyond the final one.
    if (h.stage == Rules::MaxStage) return {"四喜灶开张", "回看这一路的灯火与选择", "看结局", "ending"};
    if (h.stage == 0 && options[1].ready) return {"准备突破", "修为已满，看看突破收益", "突破", "break"};
    // Sends the player to grow stronger before trying the noted stage again, but only with full xp
    // and a level still to gain. If the breakthrough takes 5 pills and the hero has 3, the hint
    // asks for 2 more and the button leads to the workshop.
    if (h.stage == session.retryAfterStage && !session.following && h.level < Rules::MaxLevel && full) {
        const std::string title = "再试" + Rules::Place(h);
        const int lacking = Rules::BreakPills(h) - h.pills;
        if (lacking > 0) return {title, fmt::format("还缺 {} 枚破境丹，先去备料", lacking), "去工坊", "craft"};
        return {title, "修为已满，看看突破收益", "预览突破", "break"};
    }
    return {fmt::format("第 {} 关   {}", h.stage + 1, Rules::Place(h)),
            fmt::format("{}  ·  已过 {} 关", session.BookTitle(), h.stage), "看山路", "map"};
}

// Called only during a party, as it dereferences the party's state. Any state other than "fight"
// or "wait" reads as finished; among those, "win" changes the button to collecting the reward.
Home::Objective Home::PartyObjective() const {
    const char* hint = session.PartyIs("fight")  ? "队友正在守灯，回合计时中"
                       : session.PartyIs("wait") ? "队伍等待中"
                                                 : "本场已结束";
    return {"守灯夜行   " + At(LanternBattle::Bosses, session.net->party->tier), hint,
            session.PartyIs("win") ? "去领奖" : "回队伍", "party"};
}

void Home::FollowObjective() {
    // These two targets are actions carried out on the spot; any other target is a page name.
    if (objective == "breath" || objective == "break") {
        shell.Act(std::string(objective), 0);
    } else {
        shell.Go(std::string(objective));
    }
}

// Changes the existing labels instead of rebuilding them, so it can run every second.
void Home::RefreshVillage() {
    // RefreshCounters also calls this for the craft and map pages, where the ribbon may not exist.
    if (!routeName) return;
    const Objective next = NextObjective();
    routeName->SetText(next.title);
    routeHint->SetText(next.hint);
    routeButton->SetText(next.button);
    // Keeping a view is fine here because the targets are literals. The title and hint are strings
    // owned by next and end with it.
    objective = next.target;

    const Hero& h = *session.h;
    const int need = Rules::Need(h);
    xpCounter->SetText(fmt::format("{} / {}", h.xp, h.level >= Rules::MaxLevel ? "圆满" : std::to_string(need)));
    // The cast avoids integer division, and the clamp stops surplus xp from overrunning the
    // trough: 50 of 200 gives a width of 70.5, and 250 of 200 gives 282.
    ui.anchors.xpBar->SetSize({282 * Clamp01(static_cast<float>(h.xp) / need), 18});
}

void Home::DrawCultivation() {
    ui.T("修为", 43, 924, 78, 59, 27, Ink, Left, true);
    ui.Box(123, 947, 286, 12, Pale, 6);
    ui.anchors.xpBar = ui.Box(125, 948, 282, 18, Green, 8);
    // The scale brings the height of 18 down to 9.9, which fits the trough of 12. RefreshVillage
    // sets the unscaled height, so the two belong together.
    ui.anchors.xpBar->SetScale({1, 0.55f});
    xpCounter = ui.T("", 413, 924, 170, 58, 23, Ink, Right);
    ui.T(fmt::format("+{}/分", Rules::Rate(*session.h)), 585, 924, 96, 58, 20, Gold, Right);

    const std::vector<Choice> options = Rules::Options(*session.h, "home", session.Now());
    VillageChoice(options[0], 0, 23, 241);
    VillageChoice(options[1], 1, 270, 220);
    ui.Box(266, 1007, 1, 68, Rule, 0);
    ui.Box(494, 1007, 1, 68, Rule, 0);
}

// slot is both the place in the anchors and the number that Bind receives, so it must match the
// choice's position in the options.
void Home::VillageChoice(const Choice& choice, int slot, float x, float width) {
    Picture& paper = ui.Shade(x, 986, width, 116, ChoicePaper(choice));
    Label& title = ui.T(choice.title, x + 3, 990, width - 6, 57, 31, choice.ready ? Ink : Gold, Mid, true);
    ui.anchors.titles[slot] = title;
    ui.anchors.details[slot] = ui.T(choice.detail, x + 4, 1046, width - 8, 43, 21, Gold);
    trail.cards.Bind(paper, choice, slot);
    paper.SetPressedTarget(title);
}

void Home::DrawDew() {
    Picture& button = ui.TapArea(499, 986, 190, 116, [this] { AskDew(); });
    ui.Icon(Art::Dew, 527, 996, 48);
    button.SetPressedTarget(ui.T("灵露", 572, 990, 85, 57, 29, Ink, Mid, true));
    ui.T(fmt::format("持有 {}", session.h->dew), 504, 1046, 180, 43, 22, Gold);
}

// Without dew the prompt points to the workshop instead. Otherwise it offers a gain equal to the
// xp that the current level needs, and nothing is drunk until the player confirms.
void Home::AskDew() {
    const Hero& h = *session.h;
    if (h.dew == 0) {
        shell.Ask("灵露从哪里来？", "在山野工坊用 6 份草药和 25 铜钱开炉，或到集市购买。", "去工坊", Art::Dew,
                  Link("craft"));
        return;
    }
    shell.Ask("饮用灵露？", fmt::format("消耗 1 瓶灵露，增加 {} 修为。现有 {} 瓶。", Rules::Need(h), h.dew), "饮用",
              Art::Dew, [this] { shell.Act("drink", 0); });
}

}  // namespace jichuan
