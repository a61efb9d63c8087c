#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "support/Journey.h"
#include "support/StationProcess.h"

namespace jichuan {

// The real program served from a folder of its own, and a player on it over HTTPS, for tests in which strangers
// attack it from other addresses while the player plays.
class HostileStation : public Journey {
protected:
    static constexpr int kPrice = 35;  // of the purchase that the player makes again and again

    HostileStation();

    // Starts `serve` on `data` with `options`, and a player on the folder `device` who trusts its certificate.
    void Serve(const std::string& options = "", const std::string& device = "device");
    // The player signs up and looks around, the operator gives the hero `given` coins, and the player signs in again.
    void Arrive(int given);
    // The operator's `hero` command on the player's hero, with `options`; returns the hero that it prints.
    Hero Operate(const std::string& options = "");
    // The player buys, one purchase after another, until `lasts` is false; each is settled at once and kept once.
    // `each` adds the checks of a test after every purchase.
    void BuyWhile(
        const std::function<bool()>& lasts, const std::function<void()>& each = [] {},
        std::chrono::milliseconds pause = std::chrono::milliseconds(20));

    std::string data = folder.Path("served");
    std::optional<StationProcess> process;
    int securePort = 0;
    int plainPort = 0;
    std::optional<Player> player;
    int coins = 0;  // that the hero should have
    int bought = 0;
};

}  // namespace jichuan
