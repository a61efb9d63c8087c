// The story's modes, its two leaves, and the cards before and after the film.
#include "features/journey/origin/Origin.h"

namespace jichuan {
namespace {

// Runs the story page in four modes: two picture-book leaves, a film, the card after it, and the
// fireside asides. Begin sets the mode, closes a running film and returns to the first leaf, and
// OriginPage then draws by mode. A film that ends leads to the end card, and one that fails leads
// to the leaves. originDestination remembers the page that LeaveOrigin goes back to.
struct Leaf {
    const char* heading;
    const char* title;
    const char* narration;
    const char* dialogue;
    const char* motto;  // on the card that shows the same picture
};

constexpr std::array<Leaf, 2> kLeaves{{
    {"灶房旧事    /    一", "四个小妖一颗栗",
     "山场摆了三天大宴。阿栗烧火，菇仔挑水，小青翎跑腿，黄团子记账。散席分饭时，管事翻遍名册，只找着一行字。",
     "「后灶杂役一名，赏栗子一颗。」\n「那咱仨，今儿算谁的尾巴？」", "三天的山场大宴，终于散席了。"},
    {"灶房旧事    /    二", "背锅下山",
     "四个小妖凑了工钱，买下灶房淘汰的漏锅。阿栗从灶底借了点火，点亮四季灯。菇仔把扁担往肩上一搁。",
     "「下山开个四喜灶吧。谁来都管饭！」\n「先说好了，咱四个也算。」", "谁来都管饭。咱四个也算。"},
}};

}  // namespace

// The callbacks hold `this`, so an Origin must stay where it was built. prologue is constructed
// before the fields they read, so it may only keep them for later.
Origin::Origin(const Context& context)
    : Context(context),
      prologue(context, {.busy = [this] { return PrologueBusy(); },
                         .drawCover = [this] { PrologueBookend(true); },
                         .read = [this] { ReadOrigin(); },
                         .stopped = [this](bool failed) { FilmStopped(failed); }}) {}

void Origin::OpenOrigin(std::string next) {
    filmUnavailable = false;
    Open(session.stillFight ? OriginMode::Pages : OriginMode::Film, std::move(next));
}

void Origin::Open(OriginMode mode, std::string next) {
    Begin(mode);
    // Set before the page changes, as IsPublic and the labels read it.
    originDestination = std::move(next);
    shell.Go("origin");
}

void Origin::Begin(OriginMode mode) {
    // Closed first, so no film plays on behind the leaves or cards.
    prologue.ClosePrologue();
    // asideIndex is left alone: DrawRoadInterlude sets it just before opening.
    originLeaf = 0;
    originMode = mode;
}

void Origin::Show(OriginMode mode) {
    Begin(mode);
    shell.Draw();
}

// Asked for by name, the film plays even under reduced motion.
void Origin::ReplayPrologue() {
    filmUnavailable = false;
    Show(OriginMode::Film);
}

void Origin::FilmStopped(bool failed) {
    filmUnavailable = failed;
    Show(failed ? OriginMode::Pages : OriginMode::End);
}

void Origin::LeaveOrigin() {
    prologue.ClosePrologue();
    shell.Go(originDestination);
}

Action Origin::Leave() {
    return [this] { LeaveOrigin(); };
}

Action Origin::Replay() {
    return [this] { ReplayPrologue(); };
}

void Origin::BackOrigin() {
    // originLeaf is above 0 only on the second leaf, so the film, the card and the asides leave at
    // once.
    if (originLeaf == 0) return LeaveOrigin();
    ReadOrigin();
}

const char* Origin::LeaveLabel() const {
    // "map" needs no case: the asides write their own label.
    return originDestination == "home" ? "一起下山" : originDestination == "journal" ? "回手记" : "回标题";
}

const char* Origin::SkipLabel() const {
    return originDestination == "home" ? "跳过" : "返回";
}

void Origin::OriginPage() {
    switch (originMode) {
    case OriginMode::Pages: return DrawLeaf();
    case OriginMode::Film: return DrawFilm();
    case OriginMode::End: return PrologueBookend(false);
    case OriginMode::Road: return RoadInterlude();
    }
}

void Origin::DrawFilm() {
    if (prologue.ShowPrologue()) {
        ui.B(SkipLabel(), 567, 8, 141, 86, Leave(), Green, 29);
        return;
    }
    filmUnavailable = true;
    // This runs inside a drawing, so it changes the mode and draws the leaf itself; Show would ask
    // for a second drawing.
    Begin(OriginMode::Pages);
    DrawLeaf();
}

void Origin::DrawLeaf() {
    const Leaf& leaf = kLeaves[originLeaf];
    const bool first = originLeaf == 0;
    DrawLeafHeader(first);
    ui.T(leaf.title, 28, 98, 664, 98, 63, Ink, Mid, true);
    ui.Box(15, 215, 690, 462, Rule, 0);
    ui.ScenePanel(originLeaf, 18, 218, 684, 456);

    ui.Sheet(15, 690, 690, 386);
    ui.T(leaf.narration, 56, 716, 608, 188, 30, Ink, Left);
    ui.Box(56, 915, 608, 2, {0.638f, 0.539f, 0.383f}, 0);
    ui.T(leaf.dialogue, 55, 929, 610, 117, 29, Red, Mid, true);

    const Action back = [this] { BackOrigin(); };
    ui.B(first ? SkipLabel() : "上一页", 30, 1117, 195, 93, back, Green, 32);
    const Action goOn = [this, first] {
        // Only the first leaf moves on, which keeps originLeaf within kLeaves.
        if (!first) return LeaveOrigin();
        ++originLeaf;
        shell.Draw();
    };
    ui.B(first ? "翻一页" : LeaveLabel(), 243, 1117, 446, 93, goOn, Red, 39);
}

void Origin::DrawLeafHeader(bool first) {
    ui.Box(21, 31, 275, 59, Rice, 4);
    ui.Box(30, 94, 660, 2, Rule, 0);
    ui.T(kLeaves[originLeaf].heading, 33, 31, 250, 59, 28, Red, Left);
    if (filmUnavailable) ui.T("动画暂不可用", 281, 30, 165, 60, 22, Gold);
    // On the second leaf the link moves left, ending at 446 + 129 = 575, to clear the one at 578.
    ui.QuietLink(filmUnavailable ? "重试" : "看动画", first ? 561 : 446, 21, 129, 77, Replay(), 27);
    if (!first) ui.QuietLink(SkipLabel(), 578, 21, 122, 77, Leave(), 27);
}

void Origin::PrologueBookend(bool loading) {
    const int leaf = loading ? 0 : 1;
    ui.T("灶 房 旧 事", 120, 129, 480, 65, 30, Red, Mid, true);
    ui.InkDab(282, 201, 156, 6, Red);
    ui.T(kLeaves[leaf].title, 26, 216, 668, 121, 65, Ink, Mid, true);
    ui.ScenePanel(leaf, 0, 363, 720, 480);
    ui.T(kLeaves[leaf].motto, 40, 873, 640, 95, 37, Ink, Mid, true);
    if (loading) {
        ui.T("正在展开画卷…", 142, 1018, 436, 67, 25, Gold);
        // The loading cover offers no links; DrawFilm lays the way out over it.
        return;
    }
    ui.Ribbon(LeaveLabel(), 160, 1002, 400, 105, Leave(), 43);
    ui.QuietLink("再看一遍", 95, 1119, 242, 96, Replay(), 30);
    ui.Diamond(360, 1167, 9, Green);
    const Action read = [this] { ReadOrigin(); };
    ui.QuietLink("读原文", 383, 1119, 242, 96, read, 30);
}

}  // namespace jichuan
