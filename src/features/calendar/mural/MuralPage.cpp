// The three tabs: this week's painting, the album, and last week's tale.
#include <fmt/core.h>

#include "features/calendar/mural/Mural.h"
#include "features/calendar/mural/MuralChecks.h"
#include "rules/Catalogs.h"
#include "rules/Wicks.h"
#include "station/StationAddress.h"
#include "ui/Choose.h"
#include "ui/Names.h"
#include "wire/MuralBlock.h"

namespace jichuan {
namespace {

// In the order of MuralTab, as DrawTabs casts the index to it.
constexpr std::array MuralTabs{"本周合绘", "山景册", "上周小记"};
// The index is the scene number: 0 for the plain village, then season + 1.
constexpr std::array kSceneChoices{"原景", "春", "夏", "秋", "冬"};

// In the order of Rules::MuralSubjects.
constexpr std::array MuralLines{
    "一只纸鸢勾住了桃枝，小妖爬树取它，摇落一船花雨。",
    "花船靠岸时，船家只收了一首春天的歌。",
    "雨后第一枝春笋顶开石板，替小妖指了条进山的路。",
    "小妖把灯笼吹熄，一路流萤亮到了家门口。",
    "一盏荷灯绕过水车，捎来了对岸的晚安。",
    "山舍门前多了一壶凉茶，最后一碗留给了赶夜路的人。",
    "树梢留着三枚红柿，入冬前，山雀会来收这份礼。",
    "卖糖画的老人画了只燕子，小妖一路举着，舍不得咬。",
    "水面映出一行归雁，船家收起篙，怕惊散它们。",
    "夜里风大，小妖给雪人披上了自己的红围巾。",
    "松枝噼啪，栗子开口，屋里的人又多讲了一个故事。",
    "雪上的小脚印一路拐进山舍，门边多了一捆干柴。",
};

int Subject(int season, int topic) {
    return season * kMuralTopics + topic;
}

// A subject's name over its count of strokes, in the column of its topic.
Label& DrawVotes(Kit& ui, int season, int topic, int votes, float y, Color color) {
    const float x = 46 + 210 * topic;
    ui.T(fmt::format("{} 笔", votes), x, y + 60, 208, 34, 22, Gold);
    return ui.T(Rules::MuralSubjects[Subject(season, topic)], x, y + 4, 208, 58, 36, color, Mid, true);
}

void DrawFooter(Kit& ui, std::string_view text) {
    ui.T(text, 46, 1072, 628, 38, 21, Gold);
}

}  // namespace

// The action's name is moved into the closure, which runs on a later tap, when the caller's string
// is gone.
Action Mural::Confirm(std::string action, int arg) {
    return [this, action = std::move(action), arg] { ConfirmMural(action, arg); };
}

void Mural::MuralPage() {
    const Action refresh = [this] { RefreshMural(); };
    ui.T("四时合绘", 46, 170, 240, 70, 44, Ink, Left, true);
    ui.T(WorldName(session.net->world), 290, 182, 270, 48, 23, Gold, Right);
    ui.QuietLink("刷新", 570, 168, 116, 76, refresh);

    if (muralLoading) {
        // Loading comes first, so the old view doesn't show while a new one is on its way.
        ui.T("正在展开画卷…", 60, 540, 600, 120, 30, Gold);
    } else if (muralError || !session.CanMural() || !ValidMural(*session.net)) {
        // Without a stored error the view itself was missing or unsound, and the general text
        // stands in. ValidMural runs at each drawing that gets this far, and the tabs rely on it
        // when they index votes and ranks unchecked.
        ui.T(muralError.value_or("暂时无法查看画卷"), 70, 460, 580, 200, 28, Ink);
        ui.B("重新查看", 190, 690, 340, 96, refresh);
    } else {
        DrawTabs();
        const MuralView& view = *session.net->mural;
        switch (muralTab) {
        case MuralTab::Paint: return MuralToday(view);
        case MuralTab::Gallery: return MuralGallery(view);
        case MuralTab::Story: return MuralStory(view);
        }
    }
}

void Mural::DrawTabs() {
    for (int i = 0; i < std::ssize(MuralTabs); ++i) {
        const auto tab = static_cast<MuralTab>(i);
        const float x = 46 + 210 * i;
        // Centred under the 208 wide name: (208 - 120) / 2 = 44.
        if (tab == muralTab) ui.InkDab(x + 44, 303, 120, 7, Red);
        Label& name = ui.T(MuralTabs[i], x, 246, 208, 62, 30, tab == muralTab ? Red : Green, Mid, true);
        ui.TapArea(x, 244, 208, 74, Choose(shell, muralTab, tab), &name);
    }
}

// --- This week ---

void Mural::MuralToday(const MuralView& view) {
    // Previews the topic being looked at, which needn't be the one painted today. Scenes count
    // from 1 for the seasons, hence season + 1, while ranks are indexed by the season itself.
    MuralPreview(*this, view.season + 1, view.ranks[view.season], muralTopic);
    ui.T(Rules::MuralNames[view.season], 46, 546, 290, 62, 38, Ink, Left, true);
    ui.T(fmt::format("本服已有 {} 人落笔", view.people), 340, 554, 334, 48, 23, Gold, Right);
    for (int topic = 0; topic < kMuralTopics; ++topic) DrawSubject(view, topic);
    // kNoTopic has to be caught before Subject, as it is no index into the lines.
    ui.T(muralTopic == kNoTopic ? "轻触题材预览，每天可免费画一笔。" : MuralLines[Subject(view.season, muralTopic)], 46,
         728, 628, 76, 24, Ink);
    ui.StoreLine(812);
    DrawWeek(view);
    DrawStroke(view);
    DrawFooter(ui, "北京时间每日零点换日，周一开启新画卷");
}

void Mural::DrawSubject(const MuralView& view, int topic) {
    const bool selected = topic == muralTopic;
    const float x = 46 + 210 * topic;
    // Laid down before the name and the count, so that they are drawn over the dab.
    if (selected) ui.InkDab(x + 4, 612, 200, 116, Ochre.WithAlpha(0.14f));
    Label& name = DrawVotes(ui, view.season, topic, view.votes[topic], 618, selected ? Red : Green);
    // Only picks the topic to preview; the stroke itself waits for the button in DrawStroke.
    ui.TapArea(x, 616, 208, 106, Choose(shell, muralTopic, topic), &name);
}

void Mural::DrawWeek(const MuralView& view) {
    ui.T(fmt::format("本周已绘 {} 日", PaintedDays(view)), 46, 824, 290, 46, 26, Ink, Left);
    ui.T(OwnsScene(view, view.season) ? "已永久解锁" : "任选 3 日，永久解锁", 340, 824, 334, 46, 23, Green, Right);
    for (int day = 0; day < std::ssize(FairDays); ++day) {
        // Bit 0 is the week's first day, and the shift binds before the `&`. A mask of 5 marks the
        // first and third days.
        const bool painted = (view.mask >> day & 1) != 0;
        const float x = 45 + 90 * day;
        if (painted) {
            // A painted day gets the full dab even if it is today; the thin green mark shows today
            // only while it is unpainted.
            ui.InkDab(x + 3, 878, 84, 64, Red);
        } else if (view.week + day == view.day) {
            ui.InkDab(x + 21, 932, 48, 6, Green);
        }
        ui.T(FairDays[day], x, 882, 90, 54, 27, painted ? Cream : Ink);
    }
}

void Mural::DrawStroke(const MuralView& view) {
    // MuralBlock has to refuse kNoTopic, because an empty answer lets muralTopic be used as an
    // index just below.
    const std::string block = Block("paint", muralTopic);
    if (block.empty()) {
        const std::string& subject = Rules::MuralSubjects[Subject(view.season, muralTopic)];
        ui.B("落笔 · " + subject, 160, 962, 400, 96, Confirm("paint", muralTopic), Red, 34);
    } else if (view.choice == 0 || view.paused) {
        // Gives the reason while today's stroke is still open or the mural is paused. Otherwise
        // the stroke is already made, and its subject is more use than a refusal.
        ui.T(block, 46, 976, 628, 68, 27, Red);
    } else {
        ui.T("今日已绘 " + Rules::MuralSubjects[Subject(view.season, view.choice - 1)], 70, 976, 300, 68, 28, Ink);
        ui.AccentLink("去看山景册", 390, 968, 260, 84, Choose(shell, muralTab, MuralTab::Gallery), 30);
    }
}

// --- The album ---

void Mural::MuralGallery(const MuralView& view) {
    // Falls back on this week's scene until Select has set one.
    const int scene = muralScene < 0 ? view.season + 1 : muralScene;
    const bool plain = scene == kPlainVillage;
    const int rank = SceneRank(view, scene);
    MuralPreview(*this, scene, rank, kNoTopic);
    DrawSceneChoices(scene);

    const std::string status = OwnsScene(view, scene - 1) ? fmt::format("已解锁  ·  {} 阶", rank) : "暂未解锁";
    ui.T(SceneName(scene), 46, 630, 290, 62, 38, Ink, Left, true);
    ui.T(plain ? "初始山景" : status, 340, 638, 334, 48, 24, Gold, Right);
    // The same check that ConfirmMural and SendMural make, so the button appears only when the
    // change would be let through now; otherwise its reason takes the button's place.
    if (const std::string block = Block("display", scene); block.empty()) {
        ui.B(plain ? "恢复原景" : "免费换上", 180, 704, 360, 96, Confirm("display", scene), Red, 34);
    } else {
        ui.T(block, 46, 718, 628, 68, 28, Green);
    }

    ui.StoreLine(820);
    // Only the current season's scene can be gilded, and ValidMuralWrite refuses a gilding of any
    // other. The other scenes get a link back to this one.
    scene == view.season + 1 ? DrawGilding(view) : DrawOtherSeason(view);
    DrawFooter(ui, fmt::format("本周已绘 {} 日  ·  满 3 日可为本周山景添彩", PaintedDays(view)));
}

void Mural::DrawSceneChoices(int shown) {
    // The loop index is itself the scene number that a tap stores in muralScene, so the order of
    // kSceneChoices can't change alone.
    for (int scene = 0; scene < std::ssize(kSceneChoices); ++scene) {
        const float x = 45 + 126 * scene;
        if (scene == shown) ui.InkDab(x + 31, 606, 64, 7, Red);
        Label& name = ui.T(kSceneChoices[scene], x, 548, 126, 62, 32, scene == shown ? Red : Green, Mid, true);
        ui.TapArea(x, 542, 126, 80, Choose(shell, muralScene, scene), &name);
    }
}

void Mural::DrawOtherSeason(const MuralView& view) {
    ui.T("本周画的是" + Rules::MuralNames[view.season], 46, 842, 628, 56, 30, Ink);
    ui.T("当季任选三日落笔可解锁，换季后已得的景仍保留。", 46, 904, 628, 48, 23, Gold);
    ui.AccentLink("查看本周山景", 200, 968, 320, 84, Choose(shell, muralScene, view.season + 1), 30);
}

void Mural::DrawGilding(const MuralView& view) {
    const Hero& h = *session.net->hero;
    const int rank = view.ranks[view.season];
    ui.T(fmt::format("添彩  {} / {} 阶", rank, Rules::MuralMaxRank), 46, 842, 290, 56, 30, Ink, Left);
    ui.T("每周限一次  ·  仅改变外观", 340, 846, 334, 48, 23, Gold, Right);
    ui.T(fmt::format("现有 / 所需    灯芯 {}/{}    铜钱 {}/{}    星砂 {}/{}", Rules::Wicks(h), Rules::MuralWicks,
                     h.coins, Rules::MuralCoins, h.ore, Rules::MuralOre),
         46, 904, 628, 48, 22, Ink);
    // Asked with the season, not the scene number, since ranks and the "gild" action count from 0.
    if (const std::string block = Block("gild", view.season); block.empty()) {
        // Names the rank after the step: from rank 1 it offers 2, the same rise by one that the
        // reply has to show.
        ui.AccentLink(fmt::format("添彩至 {} 阶", rank + 1), 200, 968, 320, 84, Confirm("gild", view.season), 32);
    } else {
        ui.T(block, 46, 976, 628, 68, 25, Gold);
    }
}

// --- Last week ---

void Mural::MuralStory(const MuralView& view) {
    // The season is worked out anew for the week before, as it may differ from the current one.
    // Week 707 looks back to 700.
    const int season = Rules::MuralSeason(view.week - 7);
    // kNoTopic when there is no winner to show. Both texts below test `blank` before they look up
    // a subject or a line with it.
    const int winner = Rules::MuralWinner(view.previous);
    const bool blank = winner == kNoTopic;
    // Rank 0 shows last week's painting without gilding, whatever rank the player's own scene has.
    MuralPreview(*this, season + 1, 0, winner);
    ui.T(Rules::MuralNames[season] + "  ·  " + (blank ? "留白" : Rules::MuralSubjects[Subject(season, winner)]), 46,
         560, 628, 70, 38, Ink, Mid, true);
    ui.T(blank ? "上周无人落笔，山间只留下风声。" : MuralLines[Subject(season, winner)], 100, 640, 520, 120, 28, Ink);
    ui.StoreLine(780);
    for (int topic = 0; topic < kMuralTopics; ++topic) {
        // In a blank week no topic equals `winner`, so no name turns red.
        DrawVotes(ui, season, topic, view.previous[topic], 802, topic == winner ? Red : Ink);
    }
    ui.T("上周票最多的题材入画，同票时取靠前的一项。", 46, 926, 628, 44, 23, Gold);
    ui.AccentLink("回到本周", 220, 996, 280, 84, Choose(shell, muralTab, MuralTab::Paint), 30);
}

}  // namespace jichuan
