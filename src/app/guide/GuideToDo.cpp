// The guide book's to-do tab: a row for each thing that lights a red dot, then the day's suggestions.
#include <fmt/core.h>

#include "app/Trail.h"
#include "app/guide/GuideBook.h"
#include "rules/Rules.h"

namespace jichuan {

void GuideBook::MentorToDo() {
    // The clock is read before the rows are gathered, so a harvest that ripens in between leaves
    // guideState behind and the next RefreshToDo draws again.
    guideState = GuideClock();
    std::vector<GuideRow> rows;
    ListGifts(rows);
    ListHarvests(rows);
    // Taken before the suggestions are appended, this count splits the list: with 3 waiting rows
    // and 2 suggestions the title says 3, rows 0 to 2 get red buttons and rows 3 and 4 green ones.
    const int waiting = std::ssize(rows);
    ListSuggestions(rows);

    ui.T(fmt::format("待办 {} 项   ·   每日推荐不计入红点", waiting), 48, 340, 624, 69, 25, Gold);
    MentorPager(std::ssize(rows), [&](int index, Picture& plate) {
        const GuideRow& row = rows[index];
        const float y = plate.Position().y;
        ui.Tap(plate, row.visit);
        ui.Icon(row.art, 59, y + 25, 79);
        ui.T(row.name, 148, y + 10, 326, 51, 32, Ink, Left, true);
        ui.T(row.hint, 149, y + 58, 320, 65, 21, Gold, Left);
        ui.B(row.state + " >", 477, y + 30, 179, 71, row.visit, index < waiting ? Red : Green, 25);
    });
}

void GuideBook::ListGifts(std::vector<GuideRow>& rows) {
    const Reply& net = *session.net;
    // The same key tests the red dot and opens the page. A hint is built before the dot is tested,
    // so its expression must work even when no row results.
    const auto add = [&](const char* key, const char* name, std::string hint, const char* state, int art) {
        if (shell.ReadyDot(key)) rows.push_back({name, std::move(hint), state, art, Open(key)});
    };
    const auto toOrders = [this] {
        trail.store.PresetOrders();
        shell.Go("store");
    };

    add("feast", "山门合灶", "本周回礼或上周补领", "可领取", Art::Pot);
    add("wardrobe", "山场衣铺", "免费衣装已备好，去试穿看看", "可领取", Art::Cape);
    add("canteen", "四喜灶", "山居红点 · 街坊送来了回礼", "可领取", Art::Pot);
    if (Rules::Pending(*session.h))
        rows.push_back({"灯下抉择", "山路红点 · 卷末选择尚未写下", "待选择", Art::Lantern, Open("map")});
    add("party", "守灯夜行", session.PartyIs("win") ? "队伍已获胜，查看本人领奖资格" : "队伍尚在，点此回到队伍",
        "待处理", Art::Lantern);
    // This row needs its own visit, which presets the store before going there, so it tests the
    // dot itself instead of using add.
    if (shell.ReadyDot("store"))
        rows.push_back({"灯玉铺", "有待确认或待验单的模拟订单", "待处理", Art::JadeShop, toOrders});
    add("chat", "传声", "有未读的世界消息或私信", "待读", Art::Letter);
    add("trailbook", "行旅册", fmt::format("有 {} 项成长奖励可领", net.trailPending), "可领取", Art::Scroll);
    // The inbox may be null here, because this text is formatted whether or not the dot is lit; it
    // then counts as 0.
    add("inbox", "信箱", fmt::format("有 {} 封信件可以领取", net.inbox ? net.inbox->pending : 0), "可领取",
        Art::Letter);
    add("festival", "四季山会", "七日礼、周常或行旅令有奖励", "可领取", Art::FestivalLamp);
    add("events", "限时盛会", "本期已有任务达标", "可领取", Art::Event);
    add("league", "山门联赛", "有已结算的周奖", "可领取", Art::Bell);
    for (const Choice& task : Rules::Options(*session.h, "quest", session.Now())) {
        if (task.ready) rows.push_back({task.title, "每日功课 · " + task.detail, "可领取", Art::Scroll, Open("quest")});
    }
}

// These rows test the state behind a dot rather than ask ReadyDot. The tests for the garden, the
// benches and roaming are repeated in GuideClock, so a changed threshold must change in both
// places.
void GuideBook::ListHarvests(std::vector<GuideRow>& rows) {
    const Hero& h = *session.h;
    if (h.roam.pending >= 0)
        rows.push_back({"山野偶遇", "山路红点 · 有一段偶遇待选", "待选择", Art::Road, Open("roam")});
    if (session.RoamSeconds() >= Rules::RoamStep) {
        rows.push_back({"山野驻足", "山路红点 · 驻足已有收获", "可收获", Art::Road, Open("roam")});
    }
    if (session.GardenRipe()) rows.push_back({"药圃采药", "工坊红点 · 草药成熟了", "可收获", Art::Herb, Open("craft")});
    for (const int job : {0, 1}) {
        const int due = Rules::WorkDue(h.workshop.benches[job], session.Now());
        // The job is captured by value, since the button is pressed after this loop has ended. The
        // bench is preset before the page opens.
        const auto toBench = [this, job] {
            trail.workshop.PresetBench(job);
            shell.Go("workshop");
        };
        if (due <= 0) continue;
        rows.push_back({fmt::format("百工坊 · {}", Rules::WorkJobs[job]), fmt::format("工坊红点 · 已做好 {} 份", due),
                        "可收获", job == 0 ? Art::Pill : Art::Polish, toBench});
    }
    if (h.chest > 0) {
        rows.push_back({"山灵匣", fmt::format("行囊红点 · 还有 {} 匣未开", h.chest), "可开启", Art::Chest,
                        [this] { trail.bag.InspectSupply("chest"); }});
    }
    if (session.CanBreak())
        rows.push_back({"境界突破", "人物红点 · 修为和破境丹已备齐", "材料够", Art::Breath, Open("growth")});
    if (mentor.MentorNews() != 0) {
        rows.push_back(
            {"新去处", "指引红点 · 有开放提示未看", "已开放", Art::Lantern, [this] { MentorTab(Tab::Unlocks); }});
    }
}

void GuideBook::ListSuggestions(std::vector<GuideRow>& rows) const {
    const Hero& h = *session.h;
    const auto suggest = [&](bool apt, const char* key, const char* name, std::string hint, int art) {
        if (apt) rows.push_back({name, std::move(hint), "推荐", art, Open(key)});
    };
    const int guests = 3 - Rules::CanteenServed(h, session.Now());
    const bool roadOpen = !Rules::Pending(h);

    // A lit dot already gave the canteen a row in ListGifts, so the suggestion is held back to
    // avoid listing it twice. The trailbook below does the same.
    suggest(Rules::CanteenOpen(h) && guests > 0 && !shell.ReadyDot("canteen"), "canteen", "四喜灶",
            fmt::format("今日还可接待 {} 位食客", guests), Art::Pot);
    suggest(h.garden == 0, "craft", "播种药圃", "免费播种，45 秒后可采收", Art::Herb);
    suggest(h.roam.site < 0 && h.roam.pending < 0, "roam", "初探山野", "驻足可积累离线收获", Art::Road);
    suggest(roadOpen && h.stage > 1 && h.tower < Rules::MaxTower, "map", "挑战望灯塔",
            fmt::format("下一层是第 {} 层，提高静修速度", h.tower + 1), Art::Tower);
    suggest(roadOpen && h.stage < Rules::MaxStage, "map", "继续过山",
            fmt::format("第 {} 关 · {}", h.stage + 1, Rules::Place(h)), Art::Lantern);
    suggest(session.net->hasTrailbook && !shell.ReadyDot("trailbook"), "trailbook", "行旅册",
            "看看今天能推进的成长目标", Art::Scroll);
    // This stays last: it applies only when the gifts, the harvests and the suggestions above have
    // all added nothing to the shared list.
    suggest(rows.empty(), "manual", "山间修行", "整理功法与神通搭配", Art::Book);
}

// Changes exactly when a row that depends on time may have come or gone.
int64_t GuideBook::GuideClock() const {
    const Hero& h = *session.h;
    const auto due = [&](int job) { return Rules::WorkDue(h.workshop.benches[job], session.Now()) > 0; };
    // Each of the six flags is shifted in as one bit below the day. On day 100 with only the
    // garden ripe, the value goes 100, 201, 402 and so on to 6432, which is 100 * 64 + 32.
    int64_t state = h.day;
    for (const bool waiting : {session.GardenRipe(), due(0), due(1), session.RoamSeconds() >= Rules::RoamStep,
                               shell.ReadyDot("growth"), shell.ReadyDot("chat")}) {
        state = 2 * state + waiting;
    }
    return state;
}

void GuideBook::RefreshToDo() {
    if (guideTab == Tab::ToDo && GuideClock() != guideState) shell.Draw();
}

}  // namespace jichuan
