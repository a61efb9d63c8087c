// The guild feast: three pots a day for one guild a week, and gifts for a cook's own bowls and for the guild's.
#include "localstation/handlers/Feast.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Table.h"
#include "localstation/Feature.h"
#include "localstation/Purse.h"
#include "localstation/handlers/Guilds.h"
#include "rules/Trial.h"

namespace jichuan::localstation {
namespace {

using Rules::Ensure;

constexpr int kPotsADay = 3;
// Counts the cooks of one guild's table in one week. Those who leave the guild keep their place on
// it.
constexpr int kMostCooks = 30;

struct Recipe {
    const char* item;
    int cost;
    int bowls;
};

// Dish names pair by position with kRecipes. The season changes the words only; ingredients, cost
// and bowls stay the same.
struct Menu {
    const char* title;
    const char* intro;
    std::array<const char*, 3> dishes;
};

// Both needs must be met. The first three gifts have a guild need of 0 and so depend on the cook's
// own bowls alone.
struct Prize {
    const char* name;
    int needMine;
    int needTotal;
    const char* item;
    int amount;
};

// clang-format off
constexpr std::array<Recipe, 3> kRecipes{{
    {"herbs",  2, 3},
    {"food",   2, 3},
    {"coins", 30, 2},
}};

// By season.
constexpr std::array<Menu, 4> kMenus{{
    {"渡口春盘", "渡口排起了长队，等船的小妖还没吃早饭。",   {"荠菜羹",   "松仁青团", "阳春面"}},
    {"井台凉席", "挑水的走了十八趟，给他们留一口清爽的。",   {"荷叶粥",   "松仁凉糕", "过水面"}},
    {"驿道秋宴", "赶集的担子压弯了腰，吃饱了才好翻山。",     {"野菌汤",   "松子焖饭", "桂花芋艿"}},
    {"雪门暖锅", "雪封了半条山路，扫雪的手都冻红了。",       {"姜草暖汤", "松仁腊粥", "白菜饺子"}},
}};

// A gift's id is its row. The guild's goals ascend.
constexpr std::array<Prize, 6> kPrizes{{
    {"灶边帮手",  6,   0, "ore",    4},
    {"掌勺熟手", 24,   0, "pages",  3},
    {"一席大厨", 48,   0, "dew",    2},
    {"同门小席",  6,  60, "polish", 2},
    {"满院饭香", 12, 180, "relic",  2},
    {"十里长席", 18, 420, "chest",  2},
}};
// clang-format on

struct Cook {
    int id = 0;
    int bowls = 0;

    JICHUAN_RECORD(id, bowls)
};

// Filed under `{guild, week}`. It outlasts the guild, and nobody is ever struck off it.
struct FeastTable {
    static constexpr char kKind[] = "feast-table";
    std::string name;
    std::vector<Cook> cooks;  // in the order of their first pots
    // CookPot adds the same bowls here and to one cook, so this equals the sum over the cooks.
    int total = 0;

    // An account that is not on the table counts as 0 bowls, the same as a cook with none.
    int BowlsOf(int account) const {
        const auto found = std::find_if(cooks.begin(), cooks.end(), [=](const Cook& c) { return c.id == account; });
        return found == cooks.end() ? 0 : found->bowls;
    }
    JICHUAN_RECORD(name, cooks, total)
};

// Filed under `{account, week}`.
struct FeastSeat {
    static constexpr char kKind[] = "feast-seat";
    // Stays 0 until the first pot, which makes it the test for having cooked that week. Later pots
    // cannot change it, because CookPot refuses a cook whose guild differs.
    int guild = 0;  // that the week's first pot was for
    // Gives used its meaning: ReadFeast takes the count as 0 once this day has passed, so nothing
    // has to be reset at midnight.
    int day = 0;    // of the latest pot
    int used = 0;
    std::array<bool, kPrizes.size()> claimed{};

    JICHUAN_RECORD(guild, day, used, claimed)
};

// Takes the table from the caller, so ReadFeast can pass its copy with the guild's current name. A
// cook with 5 bowls at a table of 200 has no gift ready: the lowest personal need is 6, for the
// guild's gifts as well.
std::vector<FeastGift> Gifts(Context& context, int week, const FeastTable& table) {
    const FeastSeat& seat = context.Mine<FeastSeat>(week);
    const int mine = table.BowlsOf(context.id);
    std::vector<FeastGift> gifts;
    for (int id = 0; id < std::ssize(kPrizes); ++id) {
        const Prize& prize = kPrizes[id];
        gifts.push_back({.id = id,
                         .week = week,
                         .mine = mine,
                         .total = table.total,
                         .needMine = prize.needMine,
                         .needTotal = prize.needTotal,
                         .amount = prize.amount,
                         .team = table.name,
                         .name = prize.name,
                         .item = prize.item,
                         .ready = !seat.claimed[id] && mine >= prize.needMine && table.total >= prize.needTotal,
                         .claimed = seat.claimed[id]});
    }
    return gifts;
}

// None for a week in which the player did not cook.
std::vector<FeastGift> EarnedGifts(Context& context, int week) {
    // Uses the guild the player cooked for, not the present one, so gifts earned there survive
    // leaving it.
    const int guild = context.Mine<FeastSeat>(week).guild;
    if (guild == 0) return {};
    return Gifts(context, week, context.world.Read<FeastTable>({guild, week}));
}

std::vector<FeastDish> Dishes(const Menu& menu, int day) {
    std::vector<FeastDish> dishes;
    for (int id = 0; id < std::ssize(kRecipes); ++id) {
        const Recipe& recipe = kRecipes[id];
        // One dish a day yields an extra bowl, in rotation: on day 20, 20 % 3 is 2, so the third
        // dish gives 3 bowls where it usually gives 2.
        dishes.push_back({menu.dishes[id], recipe.item, id, recipe.cost, recipe.bowls + (id == day % 3 ? 1 : 0)});
    }
    return dishes;
}

std::vector<FeastCook> Roster(World& world, const FeastTable& table) {
    std::vector<FeastCook> cooks;
    for (const Cook& cook : table.cooks) cooks.push_back({cook.id, cook.bowls, world.FindAccount(cook.id)->hero.name});
    // The stable sort leaves cooks with equal bowls in the order of their first pots.
    std::stable_sort(cooks.begin(), cooks.end(), [](const auto& a, const auto& b) { return a.bowls > b.bowls; });
    return cooks;
}

// Every check runs against one snapshot from ReadFeast, and all of them pass before the
// ingredients are taken and the records edited.
void CookPot(Context& context) {
    const Request& request = context.request;
    const FeastView view = ReadFeast(context);
    CheckInput(HasIndex(view.dishes, request.arg), "菜谱上没有这道菜");
    const FeastDish& dish = view.dishes[request.arg];
    Ensure(request.target == view.day, "今日菜谱已更新，请刷新后再开锅");
    Ensure(view.clan != 0, "先加入山门，再来开锅");
    // Having a guild is settled above, so an unbound player can fail here only because the table
    // is full.
    Ensure(view.eligible, view.bound != 0 ? "本周已为另一座山门开过锅" : "本周掌勺的名额已满");
    Ensure(view.used < view.limit, "今日已齐三锅，明日零点再来");
    // The request has to repeat the quote for the dish as things stand now, so a pot is not cooked
    // on terms that changed after the page was drawn.
    Ensure(request.text == dish.Quote(view), "灶上有变，请刷新后再开锅");
    Take(context, dish.item, dish.cost);

    FeastSeat& seat = context.EditMine<FeastSeat>(context.week);
    // Replaces the whole seat, so the claimed marks have to be carried over, or gifts already paid
    // this week could be taken again. The view's count is 0 on a new day, which makes this the
    // first pot.
    seat = {.guild = view.clan, .day = view.day, .used = view.used + 1, .claimed = seat.claimed};
    FeastTable& table = context.world.Edit<FeastTable>({view.clan, context.week});
    // Refreshed with each pot, so the table can still be named when the guild is no longer found.
    table.name = view.clanName;
    table.total += dish.bowls;
    // Tests the snapshot, because the seat has just been given its guild. This adds a cook once,
    // on the week's first pot, and the loop below then finds exactly that row.
    if (view.bound == 0) table.cooks.push_back({.id = context.id});
    for (Cook& cook : table.cooks) {
        if (cook.id == context.id) cook.bowls += dish.bowls;
    }
    context.reply.message = fmt::format("{}出锅，送出 {} 碗", dish.name, dish.bowls);
}

void HandleFeast(Context& context) {
    const Request& request = context.request;
    if (request.action == "show") return;
    if (request.action == "cook") return CookPot(context);
    if (request.action != "claim") RefuseAction();
    context.reply.message = ClaimFeastGift(context, request.target, request.arg);
}

void CountPending(Context& context) {
    int pending = 0;
    // Weeks go by the day number of their first day, hence 7. These are the same two weeks that
    // ClaimFeastGift accepts, so the count covers what can still be claimed.
    for (const int week : {context.week, context.week - 7}) {
        for (const FeastGift& gift : EarnedGifts(context, week)) pending += gift.ready;
    }
    context.reply.feastPending = pending;
}

}  // namespace

FeastView ReadFeast(Context& context) {
    World& world = context.world;
    const FeastSeat& seat = context.Mine<FeastSeat>(context.week);
    const int clan = GuildOf(world, context.id);
    // A player who has cooked this week keeps seeing that guild's table even after joining
    // another. With neither guild this is 0, a table that CookPot does not write to.
    const int team = seat.guild != 0 ? seat.guild : clan;
    FeastTable table = world.Read<FeastTable>({team, context.week});
    // Works on a copy of the table: the guild's current name wins, and the stored one remains if
    // the guild is not found.
    if (const Guild* guild = FindGuild(world, team)) table.name = guild->name;
    const Guild* own = FindGuild(world, clan);
    const Menu& menu = kMenus[Rules::TrialSeason(context.week)];
    const int people = std::ssize(table.cooks);

    // Once bound, a cook is eligible only while still in that guild, however full the table; an
    // unbound player needs a guild with fewer than 30 cooks. Pots used count if the seat's day is
    // today or later, so a clock set back does not grant new ones.
    return {.day = context.day,
            .week = context.week,
            .clan = clan,
            .bound = seat.guild,
            .used = seat.day >= context.day ? seat.used : 0,
            .limit = kPotsADay,
            .people = people,
            .maximum = kMostCooks,
            .mine = table.BowlsOf(context.id),
            .total = table.total,
            .clanName = own ? own->name : "",
            .teamName = table.name,
            .title = menu.title,
            .intro = menu.intro,
            .ends = FairAt(context.week + 7),
            .eligible = seat.guild != 0 ? seat.guild == clan : clan != 0 && people < kMostCooks,
            .dishes = Dishes(menu, context.day),
            .gifts = Gifts(context, context.week, table),
            .previous = EarnedGifts(context, context.week - 7),
            .cooks = Roster(world, table)};
}

std::string ClaimFeastGift(Context& context, int week, int id) {
    CheckInput(HasIndex(kPrizes, id), "没有这份回礼");
    Ensure(week == context.week || week == context.week - 7, "只能领本周和上周的回礼");
    // Worked out again from the stored seat and table, so the request decides only which gift is
    // meant, not whether it is due.
    const FeastGift gift = At(EarnedGifts(context, week), id);
    Ensure(!gift.claimed, "这份回礼已经领过");
    Ensure(gift.ready, "这份回礼还未达标");

    const std::vector<Goods> goods{{gift.item, gift.amount}};
    Give(context, goods, "合灶回礼");
    // Marks the seat of the gift's own week, which may be last week's.
    context.EditMine<FeastSeat>(week).claimed[id] = true;
    return gift.name + " · " + Describe(goods);
}

Feature FeastFeature() {
    return {.operations = {{"feast", HandleFeast, [](Context& c) { c.reply.feast = ReadFeast(c); }}},
            .everyReply = CountPending};
}

}  // namespace jichuan::localstation
