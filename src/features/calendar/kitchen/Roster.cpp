/*
 * Draws a page on which one of four kitchen hands is shown at a time, with a job, a saying, a line
 * of the player's figures and a button to a related place. The chosen hand, keeperTab, is the
 * state that ties it together: OpenRoster resets it before going to the page, the tab row offers
 * to change it, and KeeperPage and StatLine read it. It also serves as the index into the tables,
 * so these must keep the same order as the figures.
 */
#include "features/calendar/kitchen/Roster.h"

#include <fmt/core.h>

#include "rules/Canteen.h"
#include "ui/Choose.h"
#include "ui/Names.h"

namespace jichuan {
namespace {

// The label is written on the button, and the key is what HubOpen receives when it is tapped.
struct Workplace {
    const char* label;
    const char* key;
};

constexpr std::array KitchenJobs{"掌勺", "挑水", "跑腿", "管账"};
constexpr std::array<Workplace, 4> kWorkplaces{
    {{"去过山", "map"}, {"去备料", "craft"}, {"翻手记", "journal"}, {"去赶集", "shop"}}};

// What each says before the canteen opens, and after.
// clang-format off
constexpr const char* KitchenTalk[4][2] = {
    {"在山上，管事天天说我的火候不到。等我走了，他才发现灶底下少了个吹火的。",
     "我本来想把锅底那颗栗子抠出来。后来想想，留个眼儿吧，火旺了，它替咱们吹哨。"},
    {"第一天挑水，他们嫌我个子矮，桶底蹭地。我就在扁担两头各打了个结。现在是扁担蹭头。",
     "以前挑一桶水，账上算半桶。今天有个人端着空碗来找我，他说，汤真甜。"},
    {"我往山外送了三年信，一封也没拆过。就有一回，信角沾了点肉汤，我替人舔干净了。",
     "四喜灶搬到哪儿，我就往哪儿送。实在写不下地址，你画一口锅，我认得。"},
    {"头一个月，我在名册上找了三宿，连那头拉磨的驴都有名字。到咱们这儿，只有一竖。",
     "后来我把那一竖描成了桌腿。再添三笔，画了张能叫咱们坐在一块儿的桌子。"},
};
// clang-format on

}  // namespace

void Roster::OpenRoster() {
    keeperTab = Figure::Ali;
    shell.Go("keepers");
}

void Roster::KeeperPage() {
    ui.T("灶房名册", 45, 169, 280, 72, 48, Ink, Left, true);
    ui.T("伙计四名    伙食管饱", 340, 178, 332, 56, 25, Gold, Right);
    DrawTabs();

    ui.Box(45, 345, 630, 350, Pale, 10);
    ui.Actor(keeperTab, 215, 660, 270);
    ui.T(KitchenJobs[keeperTab], 396, 410, 260, 50, 29, Gold, Left);
    ui.T(KitchenNames[keeperTab], 392, 460, 270, 100, 66, Ink, Left, true);
    ui.T("每日工饭    一大碗", 396, 570, 266, 50, 25, Red, Left);

    // The canteen's state is used as the column, so it has to come out as 0 or 1: 0 reads the
    // first saying of the pair, 1 the second.
    ui.T(KitchenTalk[keeperTab][Rules::CanteenOpen(*session.h)], 60, 712, 600, 180, 31, Ink, Left);
    ui.Box(51, 904, 618, 2, Gold.WithAlpha(0.55f), 0);
    ui.T(StatLine(), 45, 918, 630, 60, 26, Gold);

    const Workplace place = kWorkplaces[keeperTab];
    ui.B("回灶台", 52, 1000, 260, 92, Back(), Green, 32);
    // The place is a local, so the tap takes a copy that outlives this draw.
    ui.B(
        place.label, 330, 1000, 338, 92, [this, place] { shell.HubOpen(place.key); }, Red, 34);
}

void Roster::DrawTabs() {
    for (int tab = 0; tab < std::ssize(KitchenNames); ++tab) {
        const Action choose = Choose(shell, keeperTab, tab);
        ui.B(KitchenNames[tab], 45 + 159.f * tab, 255, 153, 72, choose, tab == keeperTab ? Red : Green, 29);
    }
}

std::string Roster::StatLine() const {
    const Hero& h = *session.h;
    // The default serves the fourth hand and also gives the function a result for every other
    // value.
    switch (keeperTab) {
    case Figure::Ali:
        return fmt::format("今日招待 {} 位    攒下口碑 {}", Rules::CanteenServed(h, session.Now()), h.stoveFame);
    case Figure::Gu: return fmt::format("草药 {} 份    松子 {} 份", h.herbs, h.food);
    case Figure::Bluewing: return fmt::format("山路已过 {} 关    每六关记一回抉择", h.stage);
    default: return fmt::format("现有铜钱 {} 枚    收到街坊回礼 {} 份", h.coins, h.stoveGifts);
    }
}

}  // namespace jichuan
