#pragma once

#include <atomic>
#include <deque>

#include "base/Disk.h"
#include "drive/Player.h"
#include "localstation/LocalStation.h"
#include "support/Network.h"
#include "ui/Session.h"

namespace jichuan {

// A real station and any number of real clients in one process, on one clock that moves only when told to.
class Playground {
public:
    static constexpr int kWorld = 1;
    static constexpr char kAddress[] = "http://127.0.0.1:18772";
    static constexpr char kPassword[] = "shanlu-88";
    static constexpr int64_t kStart = 1798603200;  // Wednesday 2026-12-30, noon at UTC+8

    Playground();

    // A new device on the title page, with `address` preselected.
    Player& NewPlayer(std::string address = kAddress, Vec2 size = {720, 1280});
    // A new account on a new device, at home, with the story and the tutorial's invitation behind it.
    Player& Register(std::string_view name, std::string address = kAddress);
    // Changes the hero on the station, and lets the client fetch it.
    void Edit(Player& player, const std::function<void(Hero&)>& change);
    // Moves the station's clock and every client's. (`Player::Wait` moves that client's alone.)
    void Pass(int64_t seconds);

    // Heroes to hand to `Edit`.
    static void MidGame(Hero& h);
    static void Finished(Hero& h);

    TemporaryFolder folder;
    std::atomic<int64_t> now = kStart;
    localstation::LocalStation station;
    Network network{station};

private:
    std::deque<Player> players;
};

}  // namespace jichuan
