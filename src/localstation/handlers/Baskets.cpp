/*
 * Offers three loads a week and trades a chosen basket of goods for jade. BasketOffers builds the
 * offers from the table, the player's counts for the week and the reason that bars each one.
 * HandleBasket builds them again on a request, so an exchange is held to the same terms as the
 * display. The count is stored only when an exchange goes through.
 */
#include "localstation/handlers/Baskets.h"

#include <fmt/core.h>

#include "base/Table.h"
#include "localstation/Purse.h"

namespace jichuan::localstation {
namespace {

struct Load {
    const char* title;
    int price;
    int limit;
    int stage;
    int firstDay;  // 0 is Monday; all close when the week ends
    struct {
        const char* item;
        int count;
    } picks[3];
};

// clang-format off
constexpr std::array<Load, 3> kLoads{{
    {"山脚杂货", 20, 3, 0, 0, {{"herbs", 30}, {"ore", 14},   {"food", 20}}},
    {"行路补给", 45, 2, 3, 0, {{"pills", 4},  {"dew", 6},    {"chest", 3}}},
    {"周末珍藏", 80, 1, 6, 5, {{"pages", 30}, {"polish", 16}, {"relic", 16}}},
}};
// clang-format on

struct Exchanges {
    static constexpr char kKind[] = "baskets";
    int week = 0;
    std::array<int, kLoads.size()> used{};

    JICHUAN_RECORD(week, used)
};

// The week is part of the id, so a choice made on last week's offer matches none.
int FirstOfferId(const Context& context) {
    // Week 704 gives the ids 7040 to 7042, and week 711 starts at 7110.
    return context.week * 10;
}

// Counts of an earlier week read as zero; the stored record stays as it is until HandleBasket
// writes.
Exchanges ThisWeek(Context& context) {
    const Exchanges& stored = context.Mine<Exchanges>();
    return stored.week == context.week ? stored : Exchanges{.week = context.week};
}

// The first bar that applies wins; an empty text means the player may take the offer.
std::string Reason(Context& context, const BasketOffer& offer) {
    if (context.now < offer.starts) return FairTime(offer.starts, "M 月 d 日") + "开担";
    if (context.hero.stage < offer.stage) return fmt::format("过第 {} 关后可换", offer.stage);
    if (offer.used >= offer.limit) return "本期已换完";
    if (Jade(context) < offer.price) return fmt::format("还差 {} 灯玉", offer.price - Jade(context));
    return "";
}

}  // namespace

std::vector<BasketOffer> BasketOffers(Context& context) {
    const Exchanges exchanges = ThisWeek(context);
    std::vector<BasketOffer> offers;
    for (int index = 0; index < std::ssize(kLoads); ++index) {
        const Load& load = kLoads[index];
        BasketOffer offer{.id = FirstOfferId(context) + index,
                          .price = load.price,
                          .limit = load.limit,
                          .used = exchanges.used[index],
                          .stage = load.stage,
                          .starts = FairAt(context.week + load.firstDay),
                          .ends = FairAt(context.week + 7),
                          .title = load.title};
        offer.reason = Reason(context, offer);
        for (const auto& [item, count] : load.picks) offer.picks.push_back({item, count});
        offers.push_back(std::move(offer));
    }
    return offers;
}

void HandleBasket(Context& context) {
    const Request& request = context.request;
    // Widened first, so that an extreme `arg` cannot overflow; an id of another week falls outside
    // the three.
    const int64_t index = int64_t{request.arg} - FirstOfferId(context);
    Rules::Ensure(HasIndex(kLoads, index), "这担山货已收摊");
    const BasketOffer offer = BasketOffers(context)[index];
    CheckInput(HasIndex(offer.picks, int64_t{request.target} - 1), "请先挑一份山货");
    // The request carries the price the player saw, so a changed price stops the exchange before
    // any jade moves.
    Rules::Ensure(request.path == offer.price, "货价有变，请刷新后再选");
    Rules::Ensure(offer.reason.empty(), offer.reason);

    const auto& [item, count] = offer.picks[request.target - 1];
    ChangeJade(context, -offer.price, "四喜挑担 · " + offer.title);
    Give(context, {{item, count}}, offer.title);
    Exchanges exchanges = ThisWeek(context);
    ++exchanges.used[index];
    // Replaces the whole record, which drops an earlier week's counts along with its week.
    context.EditMine<Exchanges>() = exchanges;
    context.reply.message = "带走了" + Describe({{item, count}});
}

}  // namespace jichuan::localstation
