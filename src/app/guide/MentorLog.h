#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/Record.h"
#include "ui/Art.h"

namespace jichuan {

struct Hero;

// In teaching order.
enum class Lesson { Breath, Break, Cross, Path, Tower, Pack, Brew, End };

struct LessonInfo {
    const char* name;
    int art;
    std::string_view page;  // where it is taught
};

// clang-format off
inline constexpr std::array<LessonInfo, 7> kLessons{{
    {"吐纳山气",   Art::Breath,  "home"},
    {"第一次突破", Art::Lantern, "home"},
    {"越过首关",   Art::Road,    "map"},
    {"再过一关",   Art::Road,    "map"},
    {"认识望灯塔", Art::Tower,   "map"},
    {"查看丹露",   Art::Bag,     "bag"},
    {"炼破境丹",   Art::Pill,    "craft"},
}};
// clang-format on

// What the guide must remember and cannot read from the hero. It is kept on the device only.
struct MentorLog {
    int seen = 0;  // a bit for each gate that the player has been shown as open
    bool breathed = false;
    bool towerSeen = false;
    bool inspected = false;  // the bag was shown on its dew tab
    bool brewed = false;
    bool paused = false;  // follow mode was started, and neither finished nor ended

    void Record(std::string_view action, int arg);
    bool Done(const Hero& h, Lesson lesson) const;
    // The first lesson not done, even when later ones are.
    Lesson Next(const Hero& h) const;
    static std::string Destination(Lesson step);
    // Why the lesson cannot be done just now; empty when it can.
    static std::string Barrier(const Hero& h, Lesson step);

    bool operator==(const MentorLog&) const = default;
    JICHUAN_RECORD(seen, breathed, towerSeen, inspected, brewed, paused)
};

}  // namespace jichuan
