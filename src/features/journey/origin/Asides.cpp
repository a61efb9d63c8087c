// What the four say by the fire, as the main road goes on.
#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "features/journey/origin/Origin.h"
#include "rules/Road.h"
#include "ui/Choose.h"
#include "ui/Names.h"

namespace jichuan {
namespace {

// Holds the fireside asides, offers them on the map and draws the one being read. An aside opens
// at a stage, and those with a second line also wait for the decision that ends their volume.
// AvailableAsides counts the open ones from the front of the table, and that count bounds both the
// button that opens the latest and the page that turns among them. asideIndex carries the choice
// from one drawing to the next.
struct Fireside {
    int stage;  // from which it is told
    int actor;
    const char* title;
    const char* tale;
    const char* line;
    const char* other = nullptr;  // at the end of a volume: said instead after the second answer

    // A volume's last stage still belongs to it: 6 gives 5 / 6 = 0, and 7 gives 1.
    int Volume() const { return (stage - 1) / 6; }
    // 0 stands for an aside with one line only, or a decision not yet taken.
    int Decision(const Hero& h) const { return other ? At(h.decisions, Volume()) : 0; }
};

// clang-format off
constexpr std::array<Fireside, 9> asides{{
    {1, Figure::Ali, "半锅山泉",
     "栗子塞进锅眼，正合适。菇仔跑回坡顶，把一路上摆着接漏的碗收了回来。四只碗，一只也没少。",
     "先别摞起来。摆开，咱们的摊子就算支上了。"},
    {3, Figure::Gu, "桥头添汤",
     "四碗菜花汤抵了桥钱。守桥的又捧着碗来了，这回把一文钱压在碗底，悄悄往前推。",
     "添汤不要钱。你要是过意不去，替我扶一下锅。"},
    {5, Figure::Ali, "矮半尺",
     "小泥妖吃完了饭，拿扫帚在泥地里画了条线。阿栗照着线量了量，把这根草绳系在锅耳上。",
     "往后咱们有了铺子，门槛得比这根绳矮。"},
    {6, Figure::Bluewing, "雨过春分渡",
     "天刚亮，小青翎从河心飞回来，抖落一身雨珠，学了两声船哨。",
     "船工说，昨晚那盏灯照到了家门口。", "船工问，下回路过，姜汤里能多放一片姜吗？"},
    {12, Figure::Gu, "井底的回声",
     "菇仔朝井下喊，要不要再捎点什么？隔了好一会儿，井里才传来一句话。他听完，笑得直不起腰。",
     "师傅说，绳结看清啦。能捎把梳子吗？", "师傅说，再来一张，这回他把帽子倒过来接！"},
    {15, Figure::Dumpling, "四行名字",
     "挑水、烧火、跑腿、记账，各占一行。黄团子又把山上那张旧名册摊在旁边，蘸了蘸墨。",
     "那一竖就当桌腿。再添三笔，咱们四个都坐得下。"},
    {18, Figure::Bluewing, "雾里认路",
     "脚夫们歇下了。老驿丞摸着锅底的补丁，问这一路是怎么认得方向的。小青翎想了半天。",
     "飞在前头的时候，我也回头数灯呢。一盏都不能少。", "先往葱油香的地方飞。飞过了头，肚子就会叫。"},
    {23, Figure::Dumpling, "带走四碗",
     "山上那位管事付了四碗饭钱。黄团子低头写好收条，等他走出两步，又把人叫了回来。",
     "慢着，那四个新来的，叫什么名字？"},
    {24, Figure::Ali, "锅耳上的草绳",
     "门外响起了扫帚声。阿栗解下锅耳上的草绳，去量新铺子的门槛。绳子还没拉直，一双泥脚已经迈了进来。",
     "来得正好，帮我把门口那盏灯挂低些。", "坐近些。灶边这张凳子，特意给你锯短了一截。"},
}};
// clang-format on

// The first night and the first crossing have paintings of their own; elsewhere the speaker stands in the season.
void DrawAsidePicture(Kit& ui, const Fireside& aside, int decision) {
    if (aside.stage == 1 || aside.stage == 6) {
        // The crossing's painting follows the answer: panel 2 after the first, 3 after the second.
        ui.ScenePanel(aside.stage == 1 ? 1 : decision == 1 ? 2 : 3, 18, 253, 684, 456);
        return;
    }
    const bool flies = aside.actor == Figure::Bluewing;
    ui.Season(aside.Volume(), 18, 253, 684, 456);
    ui.Actor(aside.actor, aside.stage <= 12 ? 224 : 487, flies ? 519 : 637, 194, !flies);
}

}  // namespace

// They open in order, and one that depends on a decision waits for it.
int Origin::AvailableAsides() const {
    if (!session.h) return 0;
    // Stops at the first closed aside, so the table must stay in order of stage. With h.stage at
    // 12, the first decision taken and the second not, the asides of stages 1, 3, 5 and 6 are
    // open: 4.
    const auto closed = std::find_if(asides.begin(), asides.end(), [&h = *session.h](const Fireside& aside) {
        return aside.stage > h.stage || (aside.other && aside.Decision(h) != 1 && aside.Decision(h) != 2);
    });
    return static_cast<int>(closed - asides.begin());
}

void Origin::DrawRoadInterlude() {
    if (session.following || Rules::Pending(*session.h) || AvailableAsides() == 0) return;
    const Action listen = [this] {
        // Counted again at the tap, as the hero may have changed since the drawing; with none open
        // the index is -1 and nothing opens.
        asideIndex = AvailableAsides() - 1;
        if (asideIndex >= 0) Open(OriginMode::Road, "map");
    };
    ui.B("灶边话", 33, 260, 158, 83, listen, Green, 28);
}

void Origin::RoadInterlude() {
    const int count = AvailableAsides();
    if (count == 0) {
        ui.T("过了落栗坡，再来听灶边话。", 56, 518, 608, 110, 34, Ink);
        ui.Ribbon("回山路", 175, 733, 370, 94, Leave(), 36);
        return;
    }
    // The index outlives a drawing, so it is fitted to the present count. The return above keeps
    // the upper bound from being -1.
    asideIndex = std::clamp(asideIndex, 0, count - 1);
    const Fireside& aside = asides[asideIndex];
    const int decision = aside.Decision(*session.h);

    ui.T("灶边话    /    " + Rules::RoadName(aside.stage), 43, 36, 445, 68, 30, Red, Left, true);
    ui.T(fmt::format("{}  /  {}", asideIndex + 1, count), 506, 36, 165, 68, 26, Gold, Right);
    ui.Box(43, 110, 634, 2, Rule, 0);
    ui.T(aside.title, 28, 131, 664, 103, 61, Ink, Mid, true);
    DrawAsidePicture(ui, aside, decision);
    if (!session.stillFight) ui.Motes();

    if (decision != 0) ui.T(Rules::RoadEcho(aside.Volume(), decision), 40, 707, 640, 61, 26, Green);
    // The echo takes 707 to 768, so the tale starts lower when there is one.
    ui.T(aside.tale, 53, decision != 0 ? 768 : 731, 614, 155, 30, Ink, Left);
    ui.Box(53, 943, 614, 1, Rule, 0);
    ui.T(KitchenNames[aside.actor], 48, 962, 124, 96, 31, Red, Mid, true);
    // Decision is 2 only where a second line exists, so `other` is not null here.
    ui.T(fmt::format("「{}」", decision == 2 ? aside.other : aside.line), 179, 950, 486, 134, 29, Green, Left);
    DrawAsideButtons(count);
}

void Origin::DrawAsideButtons(int count) {
    // The target is fixed when the link is drawn; the checks below keep it within the count.
    const auto turn = [this](int step) { return Choose(shell, asideIndex, asideIndex + step); };
    if (asideIndex > 0) ui.QuietLink("上一页", 23, 1127, 175, 101, turn(-1), 29);
    ui.Ribbon("回山路", 208, 1124, 304, 106, Leave(), 36);
    if (asideIndex + 1 < count) ui.QuietLink("下一页", 522, 1127, 175, 101, turn(1), 29);
}

}  // namespace jichuan
