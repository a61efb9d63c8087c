// The weekly mural of a linked world. Only each player's strokes are stored; the world's counts are summed from them.
#include <fmt/core.h>

#include <array>

#include "base/Errors.h"
#include "localstation/Feature.h"
#include "rules/Catalogs.h"
#include "rules/Wicks.h"
#include "wire/MuralBlock.h"

namespace jichuan::localstation {
namespace {

constexpr int kWeekDays = 7;

// One for each player and week.
struct Strokes {
    static constexpr char kKind[] = "mural.strokes";
    // Storing the topic + 1 lets a zeroed record mean that nothing was painted. Topic 0 on a
    // Tuesday makes `choices[1]` equal to 1.
    std::array<int, kWeekDays> choices{};  // from Monday on: the topic + 1, or 0
    bool gilded = false;

    JICHUAN_RECORD(choices, gilded)
};

struct Album {
    static constexpr char kKind[] = "mural.album";
    // Bit n stands for season n, so seasons 0 and 2 together are 5.
    int owned = 0;  // a bit for each season
    std::array<int, kMuralSeasons> ranks{};
    // Either kPlainVillage or the season + 1, which is why readers subtract 1 before indexing.
    int display = kPlainVillage;

    JICHUAN_RECORD(owned, ranks, display)
};

// Exists while the operator has paused the world's mural.
struct Pause {
    // Its presence alone means paused; `since` plays no part in that.
    static constexpr char kKind[] = "mural.pause";
    int64_t since = 0;

    JICHUAN_RECORD(since)
};

struct Tally {
    int people = 0;
    std::vector<int> votes = std::vector<int>(kMuralTopics);
};

// Over the first `days` of the week.
Tally CountStrokes(World& world, int week, int days) {
    Tally tally;
    for (const Filed<Strokes>& strokes : world.Numbered<Strokes>(week)) {
        bool painted = false;
        for (int day = 0; day < days; ++day) {
            if (strokes->choices[day] == 0) continue;
            ++tally.votes.at(strokes->choices[day] - 1);
            painted = true;
        }
        tally.people += painted;
    }
    return tally;
}

// Without the world's counts, which no rule depends on.
MuralView OwnView(Context& context) {
    const Strokes& strokes = context.Mine<Strokes>(context.week);
    const Album& album = context.Mine<Album>();
    // A week is named by the day number of its Monday, so this runs from 0 to 6 and can index
    // `choices`.
    const int today = context.day - context.week;
    MuralView view{.week = context.week,
                   .day = context.day,
                   .season = Rules::MuralSeason(context.week),
                   .choice = strokes.choices[today],
                   .owned = album.owned,
                   .paused = context.world.Find<Pause>() != nullptr,
                   .gilded = strokes.gilded,
                   .ranks = {album.ranks.begin(), album.ranks.end()}};
    // Bit 0 is Monday. Strokes on Monday and Wednesday give a mask of 5.
    for (int day = 0; day <= today; ++day) view.mask |= (strokes.choices[day] != 0) << day;
    return view;
}

std::string Paint(Context& context, const MuralView& before) {
    const int topic = context.request.arg;
    // Here `path` carries the day the page was showing, so a stroke sent across midnight is not
    // booked on the new day.
    Rules::Ensure(context.request.path == context.day, "画卷已换日，请重新查看");
    context.EditMine<Strokes>(context.week).choices[context.day - context.week] = topic + 1;

    // `before` was read ahead of this stroke, hence the + 1, which holds only if today's place was
    // still empty.
    const int days = PaintedDays(before) + 1;
    const std::string line = "已画下" + Rules::MuralSubjects[before.season * kMuralTopics + topic];
    // The scene is unlocked once, by the stroke that reaches the required number of days; later
    // strokes in a season already owned just report the count.
    if (days < Rules::MuralDays || OwnsScene(before, before.season))
        return fmt::format("{} · 本周已绘 {} 日", line, days);
    context.EditMine<Album>().owned |= 1 << before.season;
    return fmt::format("{} · 解锁{}", line, Rules::MuralNames[before.season]);
}

std::string Gild(Context& context, int season) {
    int& rank = context.EditMine<Album>().ranks[season];
    // Here `path` carries the rank the player saw. A request repeated after it has succeeded
    // brings the old rank and is refused, so it is not paid for twice.
    Rules::Ensure(context.request.path == rank, "山景阶数已变，请重新查看");
    // The balances are not checked here; HandleMural must have consulted MuralBlock before
    // calling.
    context.hero.lights->credits -= Rules::MuralWicks;
    context.hero.coins -= Rules::MuralCoins;
    context.hero.ore -= Rules::MuralOre;
    context.EditMine<Strokes>(context.week).gilded = true;
    // The increment inside this call is what raises the stored rank, as `rank` refers into the
    // album.
    return fmt::format("{}添彩至 {} 阶", Rules::MuralNames[season], ++rank);
}

std::string Display(Context& context, int scene) {
    CheckInput(context.request.path == 0);
    context.EditMine<Album>().display = scene;
    return scene == kPlainVillage ? "山居已恢复原景" : "山居已换上" + Rules::MuralNames[scene - 1];
}

void HandleMural(Context& context) {
    const Request& request = context.request;
    const std::string& action = request.action;
    Rules::Ensure(context.world.Linked(), "这座驿站没有合绘");
    if (action == "show") return;
    // Unknown actions are refused here, so the choice at the end can take whatever is neither
    // "paint" nor "gild" as "display".
    if (action != "paint" && action != "gild" && action != "display") RefuseAction();

    Rules::Ensure(request.target == context.week, "画卷已换周，请重新查看");
    const MuralView view = OwnView(context);
    // MuralBlock returns the reason for a refusal, or an empty string to let the action through.
    // It sees the same view that Paint later receives as the state before the stroke.
    const std::string block =
        MuralBlock(context.hero, Rules::Wicks(context.hero), view, context.Mine<Album>().display, action, request.arg);
    Rules::Ensure(block.empty(), block);
    context.reply.message = action == "paint"  ? Paint(context, view)
                            : action == "gild" ? Gild(context, request.arg)
                                               : Display(context, request.arg);
}

void ViewMural(Context& context) {
    MuralView& view = context.reply.mural.emplace(OwnView(context));
    // The + 1 takes in today, so on a Monday one day is counted. The previous week is counted in
    // full.
    const Tally tally = CountStrokes(context.world, context.week, context.day - context.week + 1);
    view.people = tally.people;
    view.votes = tally.votes;
    view.previous = CountStrokes(context.world, context.week - kWeekDays, kWeekDays).votes;
}

// Runs for every reply, as the backdrop is registered under `everyReply`. The plain village has no
// season behind it and so shows rank 0.
void ShowBackdrop(Context& context) {
    const Album& album = context.Mine<Album>();
    context.reply.muralDisplay = album.display;
    context.reply.muralRank = album.display == kPlainVillage ? 0 : album.ranks.at(album.display - 1);
}

std::string RunMural(Errand& errand) {
    if (errand.Has("--pause") && errand.Has("--resume")) throw InvalidData("give --pause or --resume, not both");
    std::string report;
    for (World* world : errand.Worlds()) {
        if (!world->Linked()) continue;
        // Pausing a paused world keeps its first `since`. With neither option the loop changes
        // nothing and reports the state of each linked world.
        if (errand.Has("--pause") && !world->Find<Pause>()) world->Edit<Pause>().since = errand.now;
        if (errand.Has("--resume")) world->Erase<Pause>({});
        report += fmt::format("world {}: {}\n", world->Number(), world->Find<Pause>() ? "paused" : "open");
    }
    // The report gains a line for each linked world, so it stays empty only when there is none.
    if (report.empty()) throw InvalidData("only worlds 1 and 2 have a mural");
    return report;
}

}  // namespace

Feature MuralFeature() {
    return {.operations = {{"mural", HandleMural, ViewMural}},
            .everyReply = ShowBackdrop,
            .commands = {{"mural",
                          "Pause or resume the weekly mural",
                          {{"--pause", "Refuse strokes and gilding", true}, {"--resume", "Take them again", true}},
                          RunMural}}};
}

}  // namespace jichuan::localstation
