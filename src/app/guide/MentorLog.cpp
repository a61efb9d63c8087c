/*
 * Decides which lesson comes next and whether it can be done now, from the hero and from the flags
 * that Record and the overlay set. Next asks Done about the lessons in order, and Barrier then
 * explains what holds the chosen one back. Nothing is saved here; Mentor does that.
 */
#include "app/guide/MentorLog.h"

#include <fmt/core.h>

#include "rules/Road.h"
#include "rules/Tables.h"

namespace jichuan {
namespace {

// The brew hint in MentorOverlay.cpp spells out these two costs, so they must change together.
constexpr int kPillCoins = 15;
constexpr int kPillHerbs = 4;

}  // namespace

void MentorLog::Record(std::string_view action, int arg) {
    if (action == "breath") breathed = true;
    if (action == "brew" && arg == 0) brewed = true;
}

bool MentorLog::Done(const Hero& h, Lesson lesson) const {
    switch (lesson) {
    case Lesson::Breath: return breathed || h.level > 1 || h.xp >= Rules::InventoryCap;
    case Lesson::Break: return h.level > 1;
    case Lesson::Cross: return h.stage > 0;
    case Lesson::Path: return h.stage > 1;
    case Lesson::Tower: return h.tower > 0 || (h.stage >= 2 && towerSeen);
    case Lesson::Pack: return inspected;
    case Lesson::Brew: return brewed;
    // End is never done, which is what stops the loop in Next.
    default: return false;
    }
}

Lesson MentorLog::Next(const Hero& h) const {
    int lesson = 0;
    while (Done(h, static_cast<Lesson>(lesson))) ++lesson;
    return static_cast<Lesson>(lesson);
}

std::string MentorLog::Destination(Lesson step) {
    // kLessons has no entry for End, so its index would run past the table.
    return std::string(step == Lesson::End ? "guide" : kLessons[static_cast<int>(step)].page);
}

std::string MentorLog::Barrier(const Hero& h, Lesson step) {
    if (step == Lesson::Brew) {
        if (h.pills >= Rules::InventoryCap) return "破境丹已满，先腾出行囊空间。";
        if (h.coins < kPillCoins) return fmt::format("还差 {} 铜钱。先领功课或巡山。", kPillCoins - h.coins);
        if (h.herbs < kPillHerbs) return fmt::format("还差 {} 草药。在药圃采摘或去巡山。", kPillHerbs - h.herbs);
    }
    if (step == Lesson::Tower && Rules::Pending(h)) return "请先在山路完成本卷抉择。";
    if (step == Lesson::Breath && h.breath <= 0) return "吐纳次数用完了，每 20 秒恢复一次。";
    return {};
}

}  // namespace jichuan
