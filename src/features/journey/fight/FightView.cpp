// How the fight page looks. The bars, the cards' paper and the lights are painted by one ink layer under the texts.
#include <fmt/core.h>

#include "base/Text.h"
#include "engine/Engine.h"
#include "features/journey/beyond/BeyondArt.h"
#include "features/journey/fight/FightPage.h"
#include "features/journey/fight/Opponent.h"
#include "features/journey/trial/TrialArt.h"
#include "rules/Battle.h"
#include "rules/Beyond.h"
#include "rules/Options.h"
#include "rules/Road.h"
#include "ui/Tactics.h"

namespace jichuan {
namespace {

// Indexed by the fight mode: road, tower, patrol, lamp trail, weekly trial. The order has to match
// FightMode. The line break sets the two characters one above the other.
constexpr std::array kBadges{"过\n山", "登\n塔", "巡\n山", "山\n河", "周\n擂"};
constexpr Color kSpent{0.3052647f, 0.31291765f, 0.27897647f};

// The cast keeps the fraction, 30 of 120 being 0.25 where whole numbers would give 0. A whole of
// zero or less gives an empty bar instead of a division by zero.
float Share(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / whole : 0;
}

int MoveIcon(const Hero& h, int move) {
    switch (move) {
    case Move::Burst: return Rules::Spells[h.burst].icon;
    case Move::Defend: return Rules::Spells[h.stance + 3].icon;
    case Move::Recover: return Art::Breath;
    default: return Art::Bell;
    }
}

}  // namespace

// Gathers the options, the stored tactic and its advice once, so that the board, the cards and the
// panel agree on the recommended move. The ink layer is filled before the texts are drawn. An open
// tactic panel takes the place of the advice, the cards and the bottom row.
void FightPage::Fight() {
    const Hero& h = *session.h;
    const std::string key = TacticKey(session, kRunningFight);
    if (shell.PromptOpen()) ResetView();
    // A panel left open in a fight of another key would store its choice under the wrong one, so
    // it closes here.
    if (openTacticKey != key) openTacticKey.clear();
    const bool panel = !openTacticKey.empty();

    const std::vector<Choice> options = Rules::Options(h, "fight", session.Now());
    const int plan = SavedTactic(engine.settings, key);
    const Rules::AdvisedMove advised = TacticMove(plan);
    const std::string intent = Rules::Intent(h);
    const bool heavy = Contains(intent, "重击");

    DrawScene();
    // A plan of -1 tells the ink layer that the panel is closed and that no tactic card is to be
    // marked.
    DrawBoard(heavy, advised.move, panel ? plan : -1);
    DrawHeading();
    DrawHealth();
    DrawIntent(intent, heavy);
    DrawFigures();
    if (h.mode == FightMode::Trial) TrialPrompt(ui, h);
    if (h.mode == FightMode::Beyond) DrawBeyondRule();
    DrawStatus();
    if (panel) return TacticPanel(options, plan, advised);

    // Options are looked up by move number, so their order must follow Move. With at(), a missing
    // entry throws instead of reading past the end.
    DrawAdvice(options.at(advised.move).title, advised.reason);
    for (int slot = Move::Strike; slot <= Move::Recover; ++slot)
        FightCard(options.at(slot), slot, slot == advised.move);
    DrawBottomRow(plan);
}

// Trail and trial fights bring their own scenery, the tower has its stage, and the remaining modes
// show the season of the current chapter. The three fill the same strip, 194 to 676, on which the
// figures stand.
void FightPage::DrawScene() {
    const Hero& h = *session.h;
    ui.Box(-2200, -2200, 5120, 5680, Rice.WithAlpha(0.5f), 0);  // fades the background behind the small print
    if (HasTrailArt(h)) {
        DrawTrailScene(ui, h, 194, 482);
    } else if (h.mode == FightMode::Tower) {
        ui.Raw(ui.Paint("stage"), 0, 194, 720, 482, {0, 0.471875f, 1, 0.3765625f});
    } else {
        ui.Season(session.Chapter(), 0, 194, 720, 482, true);
    }
}

void FightPage::DrawBoard(bool heavy, int recommended, int plan) {
    const Hero& h = *session.h;
    FightInk& board = ui.InkLayer(FightInk::Kind::Page);
    board.own = Share(h.hp, h.maxHp);
    board.rival = Share(h.foeHp, h.foeMax);
    board.heavy = heavy;
    board.recommend = recommended;
    board.lights = h.energy;
    board.plan = plan;
}

void FightPage::DrawHeading() {
    const Hero& h = *session.h;
    ui.T(kBadges[h.mode], 30, 17, 41, 67, 23, Cream, Mid, true);
    ui.T(FightTitle(h), 87, 12, 330, 76, HasTrailArt(h) ? 38 : 49, Ink, Left, true);
    // Both settings name the present state, not what a tap would change it to.
    FightSetting(434, session.fightFast ? "2 倍速" : "1 倍速", [this] { ToggleSpeed(); });
    FightSetting(569, session.stillFight ? "静画" : "动效开", [this] { ToggleStill(); });
}

// The change itself only sets the value. Writing it out and redrawing follow here for both
// settings, so that the label shows the new state at once. The second box is inset by 2 on each
// side, which leaves the first visible as a thin border.
void FightPage::FightSetting(float x, std::string_view title, Action change) {
    ui.Tap(ui.Box(x, 20, 121, 63, {0.5491059f, 0.49460235f, 0.37889412f, 0.45f}, 12), [this, change] {
        change();
        engine.settings.TryFlush();
        shell.Draw();
    });
    ui.Box(x + 2, 22, 117, 59, {0.9754706f, 0.94911134f, 0.89853805f, 0.96f}, 11);
    ui.T(title, x + 4, 20, 113, 63, 26, Ink);
}

void FightPage::DrawHealth() {
    const Hero& h = *session.h;
    ui.T(h.name, 32, 94, 180, 49, 29, Ink, Left);
    // Red below a quarter of full health, without dividing: of 100, 24 gives 96 and is red, 25
    // gives 100 and stays green.
    ui.T(fmt::format("{}/{}", h.hp, h.maxHp), 211, 96, 126, 46, 24, 4 * h.hp < h.maxHp ? Red : Green, Right);
    ui.T(fmt::format("{}/{}", h.foeHp, h.foeMax), 384, 96, 141, 46, 24, Red, Left);
    ui.T(OpponentName(h), 528, 94, 160, 49, 29, Ink, Right);
}

// The whole band takes the tap that switches between the log and the advice, though only its right
// end is labelled as a button. That label names what the tap will bring. A heavy blow also reaches
// the ink layer through DrawBoard, and the texts turn cream together with it.
void FightPage::DrawIntent(const std::string& intent, bool heavy) {
    ui.Stroke(ui.T(fmt::format("第 {}/20 回合", session.h->round), 32, 209, 192, 69, 26, Ink), Cream);
    Picture& band = ui.TapArea(235, 207, 451, 74, [this] { ToggleIntent(); });
    ui.T("敌招  " + intent, 242, 210, 336, 66, 25, heavy ? Cream : Ink);
    band.SetPressedTarget(ui.T(readingIntent ? "战报" : "拆招", 583, 209, 89, 67, 27, heavy ? Cream : Red, Mid, true));
}

void FightPage::DrawFigures() {
    const Hero& h = *session.h;
    const float ground = h.mode == FightMode::Tower ? 650 : 635;
    // Both anchors are set anew with each drawing, since the figures they point to are made anew
    // as well.
    ui.anchors.ally = ui.Actor(Figure::Ali, 173, ground, 268);
    ui.anchors.enemy = DrawOpponent(ui, h, 551, ground, HasTrailArt(h) ? 256 : 277);
    // A negative pet means that no companion came along; 0 is the first companion.
    if (h.pet >= 0) ui.Actor(Figure::FirstCompanion + h.pet, 82, ground + 31, 106);
}

// Shows what earns the extra stars while the fight can still be steered towards them. The turn
// limit comes from the same BeyondLimit that the result page uses; the half health is only written
// out in the text and has to be kept in step by hand.
void FightPage::DrawBeyondRule() {
    const int node = session.h->beyond.node;
    ui.Box(33, 292, 654, 48, {0.983f, 0.9578957f, 0.9098322f, 0.9f}, 5);
    ui.T(BeyondRule(*session.h, node), 44, 293, 374, 45, 22, Ink, Left);
    ui.T(fmt::format("加星  {}回合内 · 半血以上", Rules::BeyondLimit(node)), 421, 293, 255, 45, 21, Red, Right);
}

void FightPage::DrawStatus() {
    const Hero& h = *session.h;
    // Guard and burn can hold at the same time, so their texts are joined, with the spaces after
    // the first keeping them apart. With neither, the line is empty.
    std::string status = h.guard > 0 ? "蓄力   " : "";
    if (h.burn > 0) status += fmt::format("灼烧余 {} 回合", h.burn);
    ui.T("灯气", 42, 695, 93, 59, 35, Ink, Left, true);
    ui.T(fmt::format("{}/4", h.energy), 342, 701, 67, 49, 23, Gold);
    ui.T(status, 413, 698, 255, 55, 26, Red, Right);
}

void FightPage::DrawLog() {
    ui.T(session.h->log, 32, 758, 656, 53, 27, Ink);
}

// While the intent is being read, the advised move and its reason take the place of the log.
// Otherwise the log stays and the advice shrinks to one line that points to the intent button.
void FightPage::DrawAdvice(const std::string& title, const std::string& reason) {
    if (readingIntent) {
        ui.T("宜用  " + title, 49, 761, 622, 44, 30, Red, Mid, true);
        ui.T(reason, 43, 804, 634, 51, 24, Ink);
    } else {
        DrawLog();
        ui.T("下一招  " + title + "    ·    点「拆招」看缘由", 46, 813, 628, 40, 22, Gold);
    }
}

void FightPage::FightCard(const Choice& option, int slot, bool recommend) {
    // Two cards to a row: slot 3 has remainder 1 and quotient 1, which puts it at x 366 and y
    // 1001.
    const float x = 46 + 320 * (slot % 2);
    const float y = 887 + 114 * (slot / 2);
    const Color ink = option.ready ? Ink : kSpent;
    // The card can be tapped even when the move is not ready, because PlayCard then says why. The
    // action copies the option, as the list it comes from lives only until Fight returns.
    Picture& card = ui.TapArea(x, y, 308, 102, [this, option] { PlayCard(option); });
    ui.Icon(MoveIcon(*session.h, slot), x + 24, y + 6, 48);
    card.SetPressedTarget(ui.T(option.title, x + 75, y, 171, 55, 34, recommend && option.ready ? Red : ink, Mid, true));
    if (recommend) ui.T("宜", x + 253, y + 12, 33, 34, 24, Cream, Mid, true);
    ui.T(option.detail, x + 5, y + 52, 298, 42, 23, ink);
}

// Here plan is the stored tactic itself, not the -1 that the board may get, since it indexes the
// names.
void FightPage::DrawBottomRow(int plan) {
    const Action toggleAuto = [this] { ToggleAuto(); };
    const Action openTactics = [this] { OpenTactics(); };
    const Action retreat = [this] { AskRetreat(); };
    ui.B(session.autoPlay ? "暂停自动" : "自动战斗", 46, 1122, 272, 88, toggleAuto, session.autoPlay ? Green : Red, 35);
    ui.QuietLink(fmt::format("战术  {}", tacticNames[plan]), 329, 1122, 198, 88, openTactics, 29);
    ui.QuietLink("撤退", 538, 1122, 136, 88, retreat, 27);
}

// Automatic play was stopped when the panel opened, so the player can compare tactics between two
// rounds. Choosing one redraws the page, and the advice and forecast below then follow the new
// tactic.
void FightPage::TacticPanel(const std::vector<Choice>& options, int plan, const Rules::AdvisedMove& next) {
    DrawLog();
    ui.T(fmt::format("自动已停    ·    本机为此账号单独记忆「{}」战术", tacticModes[session.h->mode]), 36, 811, 648, 44,
         24, Gold);
    for (int i = 0; i < kTactics; ++i) {
        const float x = 46 + 214 * i;
        Picture& card = ui.TapArea(x, 865, 200, 92, [this, i] { ChooseTactic(i); });
        card.SetPressedTarget(ui.T(tacticNames[i], x, 866, 200, 51, 35, i == plan ? Cream : Ink, Mid, true));
        ui.T(tacticNotes[i], x, 915, 200, 35, 22, i == plan ? Cream : Gold);
    }

    // Forecasts the same move that is named under the cards, so title, reason and figures belong
    // together.
    const BattleForecast forecast = Rules::Forecast(*session.h, next.move);
    ui.T("下一招    " + options.at(next.move).title, 46, 961, 628, 53, 34, Red, Mid, true);
    ui.T(next.reason, 36, 1013, 648, 43, 25, Ink);
    ui.T(fmt::format("不计会心    打出 {}    承伤 {}    回复 {}", forecast.hit, forecast.taken, forecast.healed), 46,
         1058, 628, 45, 25, Green);

    // Works out the move again at the tap, just as AutoTick does, so a single step plays what
    // automatic play would. It leaves the panel open, while ToggleAuto closes it.
    const Action step = [this] { shell.Act("move", ChosenTactic()); };
    const Action close = [this] { CloseTactics(); };
    const Action play = [this] { ToggleAuto(); };
    ui.B("单步出招", 46, 1122, 225, 88, step, Green, 32);
    ui.B("收起", 285, 1122, 154, 88, close, Green, 32);
    ui.B("自动战斗", 453, 1122, 221, 88, play, Red, 32);
}

}  // namespace jichuan
