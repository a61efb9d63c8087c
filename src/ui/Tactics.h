#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The tactic chosen for each kind of fight. The station never hears of it: each device remembers it for each account.
namespace jichuan {

class Session;
class Settings;

inline constexpr int kTactics = 3;
inline constexpr std::array<const char*, kTactics> tacticNames{"稳守", "速攻", "养息"};
inline constexpr std::array<const char*, kTactics> tacticNotes{"重击先守", "争取早胜", "留住气血"};
inline constexpr std::array tacticModes{"主线", "望灯塔", "巡山", "灯外山河", "四时擂"};

inline constexpr int kRunningFight = -1;

// The settings key of a fight mode, or of `kRunningFight`, for the account that is signed in.
std::string TacticKey(const Session& session, int mode);
int SavedTactic(const Settings& settings, std::string_view key);

struct TacticChoice {
    std::string key;
    int tactic = 0;
};

// Stores all of them. False when the device cannot: then the old tactics stay in force.
bool StoreTactics(Settings& settings, const std::vector<TacticChoice>& choices);

}  // namespace jichuan
