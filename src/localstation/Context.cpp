/*
 * Sets up what a request works with and holds the helpers that handlers use to refuse, to announce
 * and to draw numbers.
 */
#include "localstation/Context.h"

#include <random>

#include "localstation/storage/Transaction.h"
#include "rules/Trial.h"

namespace jichuan::localstation {
namespace {

// Takes the hero by value, so ticking changes a copy and just the text is kept.
std::string RestLine(Hero copy, int64_t now) {
    return Rules::Tick(copy, now);
}

}  // namespace

void CheckInput(bool valid, std::string_view message) {
    if (!valid) throw Rejection(Code::kInput, message);
}

void RefuseAction() {
    throw Rejection(Code::kInput, "不认识的操作");
}

// Members are set in the order of their declaration: day and week need now, and restLine is taken
// from the hero before EditAccount is called.
Context::Context(Transaction& transaction, World& world, int account, const Request& request, Reply& reply)
    : request(request),
      reply(reply),
      world(world),
      now(transaction.Now()),
      day(Rules::Day(now)),
      week(Rules::TrialWeek(now)),
      restLine(RestLine(world.FindAccount(account)->hero, now)),
      account(world.EditAccount(account)),
      id(account),
      hero(world.EditAccount(account).hero),
      transaction(transaction) {}

void Context::Announce(int topic) {
    transaction.Announce(topic);
}

Database& Context::Db() {
    return transaction.Db();
}

int RandomBelow(int bound) {
    thread_local std::random_device source;
    // Both ends are inclusive, so a bound of 6 gives 0 to 5. The bound must be at least 1.
    return std::uniform_int_distribution(0, bound - 1)(source);
}

}  // namespace jichuan::localstation
