/*
 * Steers a Player through the game's pages, by fixed points on the screen or by the labels in
 * sight. Slot, Road, Hub and Sign go through Home first, so they do not depend on the page they
 * start from, while the helpers for rows, frames, fights and lanterns act on what is open. Home,
 * TapBeside and TapInFrame throw Stuck when they cannot go on.
 */
#include "support/Villager.h"

#include <algorithm>

#include "engine/Engine.h"
#include "features/calendar/lights/LightGrid.h"
#include "ui/Kit.h"

namespace jichuan::villager {
namespace {

constexpr int kMostPresses = 8;
constexpr double kSlideSeconds = 0.8;

}  // namespace

Player& FillIn(Player& player, std::string_view name, std::string_view password) {
    return player.Tap(400, 425).Type(name).Tap(400, 514).Type(password);
}

Player& Home(Player& player) {
    for (int presses = 0; player.Page() != "home"; ++presses) {
        // Checked before the press, so the page that the eighth press leads to still counts.
        if (presses == kMostPresses) throw Stuck("back does not lead home from " + player.Page());
        player.Back();
    }
    return player;
}

Player& Slot(Player& player, std::string_view label) {
    return Home(player).Tap(label);
}

// Its label changes with the season.
Player& Road(Player& player) {
    return Home(player).Tap(180, 1215);
}

Player& Hub(Player& player, std::string_view section, std::string_view entry) {
    return Slot(player, "百事").Tap(section).Tap(entry);
}

Player& Sign(Player& player, std::string_view street, std::string_view sign) {
    // The middle street has the same name as a slot of the bottom bar.
    (street == "山居" ? Home(player).Tap(294, 175) : Home(player).Tap(street)).Wait(kSlideSeconds);
    // A sign that is out of sight is reached through the list of all landmarks.
    if (!player.Sees(sign)) player.Tap("全部地标");
    return player.Tap(sign);
}

Player& TapBeside(Player& player, std::string_view title, float x) {
    for (const VisibleLabel& shown : player.Engine().scene.VisibleLabels()) {
        // Matches by prefix, so a title may be followed by more text; the first such label wins.
        if (shown.label->Text().starts_with(title)) return player.Tap(x, shown.screenRect.Center().y + 20);
    }
    throw Stuck("no row " + std::string(title) + " on " + player.Page());
}

Player& TapInFrame(Player& player) {
    Vec2 sum;
    int bars = 0;
    for (const Handle<Node>& node : player.Engine().scene.ActiveNodes()) {
        const auto* bar = dynamic_cast<const Picture*>(node.Get());
        // A side of the frame is a yellow picture whose shorter side is exactly 5.
        if (!bar || bar->GetColor() != Yellow || std::min(bar->Size().x, bar->Size().y) != 5) continue;
        sum += bar->ScreenRect().Center();
        ++bars;
    }
    if (bars != 4) throw Stuck("no gold frame on " + player.Page());
    // The mean of the four centres is the middle: for a frame of 100 by 60 they are (50, 0), (50,
    // 60), (0, 30) and (100, 30), which gives (50, 30).
    return player.Tap(sum.x / 4, sum.y / 4);
}

Player& FightOut(Player& player) {
    player.Tap("自动战斗");
    // Looks once a second, and gives up waiting after 40.
    for (int second = 0; second < 40 && player.Page() == "fight"; ++second) player.Wait(1);
    return player.Wait(2);
}

Vec2 CellCentre(const LightBoard& board, char letter) {
    const int cell = LightSketch::Pos(letter);
    // Cells count along the rows: on a board of size 5, cell 7 is column 2 of row 1, with its
    // centre at (2.5, 1.5) cells.
    const Vec2 cells{cell % board.size + 0.5f, cell / board.size + 0.5f};
    return LightGrid::kArea.Origin() + cells * (LightGrid::kArea.w / board.size);
}

Player& Connect(Player& player, const LightBoard& board) {
    for (const std::string_view path : board.paths) {
        const Vec2 start = CellCentre(board, path.front());
        // A path is one unbroken drag from its first cell to its last; releasing earlier would
        // split it.
        player.Press(start.x, start.y);
        for (const char letter : path.substr(1)) {
            const Vec2 next = CellCentre(board, letter);
            player.Move(next.x, next.y);
        }
        player.Release();
    }
    return player;
}

}  // namespace jichuan::villager
