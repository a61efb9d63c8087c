/*
 * Shows whether a player's sync gets slower as the world fills up. It registers one player, adds
 * the other accounts straight into the world, and then times the same sync request through the
 * station's handler, without sockets.
 */
#include <benchmark/benchmark.h>

#include "base/Disk.h"
#include "localstation/LocalStation.h"
#include "localstation/handlers/Players.h"
#include "rules/Core.h"
#include "wire/Reply.h"
#include "wire/Request.h"

namespace jichuan::localstation {
namespace {

// One player's full sync in a world of `range(0)` accounts of all levels, a few of which the player follows.
void SyncInAWorld(benchmark::State& state) {
    const TemporaryFolder data;
    LocalStation station({.data = data.Path(), .scryptCost = 2});
    const Request registration{.op = "register", .name = "阿栗", .password = "password"};
    const auto signIn =
        FromJson<Reply>(station.Handle(1, "/api", ToJson(registration), LocalStation::kLoopback).value());
    station.Edit(1, [&](World& world) {
        std::vector<int> follows;
        // Starts at 1 because the registered player is already one account: an argument of 10 adds
        // 9.
        for (int i = 1; i < state.range(0); ++i) {
            Hero hero = Rules::New("旅人" + std::to_string(i), i % 3, world.Number());
            // Levels run from 1 to 60; i = 2 gives 74 % 60 + 1 = 15. As 37 and 60 share no factor,
            // any 60 accounts in a row cover all levels.
            hero.level = 1 + i * 37 % 60;
            const int id = world.CreateAccount(hero).id;
            // With 2000 accounts the player follows numbers 97, 194, 291, 388 and 485; with 10
            // there is nobody to follow.
            if (i % 97 == 0 && follows.size() < 5) follows.push_back(id);
        }
        world.Edit<Ties>({signIn.id}).follows = follows;
    });

    const std::string sync = ToJson(Request{.op = "sync", .token = signIn.token});
    // One sync is checked beforehand, because the loop below does not look at its replies.
    if (!FromJson<Reply>(station.Handle(1, "/api", sync, LocalStation::kLoopback).value()).ok) {
        return state.SkipWithError("the sync was refused");
    }
    for (auto _ : state) benchmark::DoNotOptimize(station.Handle(1, "/api", sync, LocalStation::kLoopback));
}
BENCHMARK(SyncInAWorld)->ArgName("accounts")->Arg(10)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace jichuan::localstation
