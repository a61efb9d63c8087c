#include "support/Playground.h"

#include "app/Trail.h"
#include "engine/Engine.h"
#include "rules/Tables.h"

namespace jichuan {

Playground::Playground()
    : station({.data = folder.Path("station"),
               .clock = [this] { return now.load(); },
               .durable = false,
               .scryptCost = 4,
               .registrationsPerMinute = 1000,
               .watchPatience = {}}) {}

Player& Playground::NewPlayer(std::string address, Vec2 size) {
    return players.emplace_back(Player::Options{.data = folder.Path("device" + std::to_string(players.size())),
                                                .station = std::move(address),
                                                .size = size,
                                                .network = [this] { return network.Connect(); },
                                                .calendar = [this] { return now.load(); }});
}

Player& Playground::Register(std::string_view name, std::string address) {
    Player& player = NewPlayer(std::move(address));
    player.Register(name, kPassword);
    if (!player.Session().InStation()) throw Stuck("the registration failed");
    return player.Go("home").Tap("自己逛逛");
}

void Playground::Edit(Player& player, const std::function<void(Hero&)>& change) {
    station.EditHero(player.Session().net->world, player.Hero().name, change);
    player.Trail().station.courier.Send("sync");
    player.Settle();
    player.Trail().Draw();  // without the toast
}

void Playground::Pass(int64_t seconds) {
    for (Player& player : players) player.Settle();
    now += seconds;
    for (Player& player : players) {
        player.Engine().clock.Advance(seconds);
        player.Settle();
    }
}

void Playground::MidGame(Hero& h) {
    h.level = 11;
    h.stage = 10;
    h.tower = 14;
    h.decisions = {1, 0, 0, 0};
    h.camp = 3;
    h.skill = 4;
    h.gear = {5, 4, 4};
    h.pet = 0;
    h.pets = {3, 1, 0};
    h.bonds = {6, 4, 2};
    for (const Rules::Item& item : Rules::Items) h.*item.counter = 40;
    h.coins = 4800;
}

void Playground::Finished(Hero& h) {
    h.level = Rules::MaxLevel;
    h.stage = Rules::MaxStage;
    h.tower = Rules::MaxTower;
    h.decisions = {1, 2, 1, 1};
    h.camp = Rules::MaxCamp;
    h.skill = 12;
    h.lamp = 18;
    h.gear = {12, 12, 12};
    h.grades = {3, 3, 3};
    h.manuals = {6, 6, 6, 6};
    h.relics = {5, 5, 5};
    h.learned = 63;
    h.pet = 2;
    h.pets = {8, 8, 8};
    for (const Rules::Item& item : Rules::Items) h.*item.counter = 12345;
    h.coins = 9876543;
}

}  // namespace jichuan
