// What the night co-op's pages promise and the station keeps to.
#pragma once

#include <array>

namespace jichuan {

// The values of `PartyView::state`. To the client any other is a finished party, like `kLose`.
struct PartyState {
    static constexpr char kLobby[] = "lobby";
    static constexpr char kWait[] = "wait";
    static constexpr char kFight[] = "fight";
    static constexpr char kWin[] = "win";
    static constexpr char kLose[] = "lose";
};

inline constexpr int kLeaderSeat = 0;
inline constexpr int kGuestSeat = 1;
inline constexpr int kInviteDigits = 6;

struct NightPrize {
    int coins;
    int polish;
    int relic;
};

// By tier.
inline constexpr std::array<NightPrize, 3> kNightPrizes{{{90, 1, 1}, {145, 2, 2}, {210, 3, 3}}};

}  // namespace jichuan
