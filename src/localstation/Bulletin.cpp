/*
 * Keeps one bulletin for a world and gives the operator a command to show, post or clear it.
 * RunBulletin checks the combination of options, has Compose build the text and the window, stores
 * the result and prints what each chosen world now holds. CurrentBulletin reads the same document
 * and adjusts it to a given moment.
 */
#include "localstation/Bulletin.h"

#include <fmt/core.h>

#include "base/Text.h"
#include "localstation/Feature.h"
#include "localstation/Options.h"

namespace jichuan::localstation {
namespace {

constexpr int64_t kNewsSeconds = 7 * kSecondsPerDay;
constexpr int64_t kMaintenanceSeconds = 3600;
constexpr int kLongestTitle = 24;
constexpr int kLongestBody = 300;

struct Posted {
    static constexpr char kKind[] = "bulletin";
    BulletinView bulletin;

    JICHUAN_RECORD(bulletin)
};

// With --maintenance the title and body have ready texts. A plain bulletin without --body has an
// empty one.
BulletinView Compose(const Errand& errand) {
    const bool closing = errand.Has("--maintenance");
    BulletinView bulletin{.maintenance = closing,
                          .title = errand.Text("--title", closing ? "驿站维护" : "驿站公告"),
                          .body = errand.Text("--body", closing ? "驿站正在维护，请稍后再来。" : "")};
    // Lengths are in UTF-16 units, so a character outside the basic plane, such as most emoji,
    // counts as two.
    if (Utf16Length(bulletin.title) > kLongestTitle || Utf16Length(bulletin.body) > kLongestBody) {
        throw InvalidData(fmt::format("a title holds {} characters and a body {}", kLongestTitle, kLongestBody));
    }
    // The upper bound leaves room for the longer of the two default windows, so a default end
    // can't pass kLastSecond.
    bulletin.starts = errand.Number("--starts", 1, kLastSecond - kNewsSeconds, errand.now);
    // A given end must lie after both the start and the present: with a start of 500 at second
    // 1000, the least is 1001.
    bulletin.ends = errand.Number("--ends", std::max(bulletin.starts, errand.now) + 1, kLastSecond,
                                  bulletin.starts + (closing ? kMaintenanceSeconds : kNewsSeconds));
    return bulletin;
}

std::string RunBulletin(Errand& errand) {
    const bool posting = errand.Has("--title") || errand.Has("--body") || errand.Has("--maintenance");
    if (posting && errand.Has("--clear")) throw InvalidData("--clear takes no new bulletin");
    // A window alone would have no effect, since Compose runs only when posting. Like the check
    // above, this refuses before a world is touched.
    if (!posting && (errand.Has("--starts") || errand.Has("--ends"))) {
        throw InvalidData("a window needs --title, --body or --maintenance");
    }

    std::string report;
    for (World* world : errand.Worlds()) {
        if (errand.Has("--clear")) world->Erase<Posted>({});
        if (posting) {
            // The assignment replaces the whole bulletin, id included, so the new id has to be
            // drawn after it.
            BulletinView& bulletin = world->Edit<Posted>().bulletin = Compose(errand);
            bulletin.id = world->NextId("bulletin");
        }
        // Runs without posting or clearing too, which is how the bulletin is shown.
        report += fmt::format("world {}: {}\n", world->Number(), ToJson(world->Read<Posted>().bulletin));
    }
    return report;
}

}  // namespace

BulletinView CurrentBulletin(World& world, int64_t now) {
    BulletinView bulletin = world.Read<Posted>().bulletin;
    // The end is exclusive, and a bulletin is visible before its start. For maintenance from 1000
    // to 4600, second 999 gives the text with maintenance false, 1000 gives it with true, and 4600
    // gives an empty bulletin.
    if (now >= bulletin.ends) return {};
    bulletin.maintenance = bulletin.maintenance && now >= bulletin.starts;
    return bulletin;
}

Feature BulletinFeature() {
    return {.commands = {{"bulletin",
                          "Show, post or take down the bulletin; close the station for maintenance",
                          {{"--title", "The heading"},
                           {"--body", "The text"},
                           {"--maintenance", "Close the station during the window", true},
                           {"--starts", "Start of the window in unix seconds (default: now)"},
                           {"--ends", "End of the window (default: after a week, or an hour of maintenance)"},
                           {"--clear", "Take the bulletin down and reopen the station", true}},
                          RunBulletin}}};
}

}  // namespace jichuan::localstation
