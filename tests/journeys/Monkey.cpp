#include "journeys/Monkey.h"

#include "app/Trail.h"
#include "engine/Engine.h"

namespace jichuan {

Monkey::Monkey(Playground& playground, Player& player, std::mt19937& random)
    : playground(playground), player(player), random(random), name(player.Hero().name), pages(Trail::PageKeys()) {}

void Monkey::Step() {
    stepsSignedOut = player.Session().InStation() ? 0 : stepsSignedOut + 1;
    if (stepsSignedOut > 8) {
        player.Restart().Login(name, Playground::kPassword);
        stepsSignedOut = 0;
    }
    player.hasty = Below(20) == 0;  // the next step may then find a request in flight
    Act();
    player.hasty = false;
    player.Engine().scene.Draw(drawList);  // the painters only work when asked for their meshes
}

void Monkey::Act() {
    constexpr Vec2 kWindows[] = {{720, 1280}, {1080, 2400}, {1920, 1080}, {333, 777}};
    constexpr int kLeaps[] = {20, 45, 301, 3600, 86400};
    if (Below(100) < wanderlust && !player.Session().busy) {
        player.Go(pages[Below(pages.size())]);
        return;
    }

    const int lot = Below(1000);
    // clang-format off
    if (lot < 760)      TapSomething();
    else if (lot < 800) player.Drag(AnyPoint(), AnyPoint());
    else if (lot < 860) player.Back();
    else if (lot < 920) player.Wait(Below(15) / 10.0);
    else if (lot < 950) player.Press(AnyPoint().x, AnyPoint().y).Wait(Below(12) / 10.0).Release();
    else if (lot < 965) player.Resize(kWindows[Below(std::size(kWindows))]);
    else if (lot < 980) player.Minimise().Restore();
    else if (lot < 998) playground.Pass(kLeaps[Below(std::size(kLeaps))]);
    else                player.Restart();
    // clang-format on
}

// Aims at a button, though whatever lies on top of it gets the tap.
void Monkey::TapSomething() {
    std::vector<Vec2> targets;
    const Scene& scene = player.Engine().scene;
    for (const Handle<Node>& node : scene.ActiveNodes()) {
        if (!node->HitTarget()) continue;
        const Vec2 centre = node->ScreenRect().Center();
        if (scene.HitTest(centre) == node.Get()) targets.push_back(centre);
    }
    const Vec2 point = targets.empty() || Below(12) == 0 ? AnyPoint() : targets[Below(targets.size())];
    player.Tap(point.x, point.y);
    if (player.Engine().input.Editing()) TypeSomething();
}

void Monkey::TypeSomething() {
    constexpr const char* kTexts[] = {"山", "灯火小筑", "今夜一起守灯吧，带上汤。", "123456", "　 ", "😀{}%s", "a|b·c"};
    player.Type(kTexts[Below(std::size(kTexts))]);
}

Vec2 Monkey::AnyPoint() {
    const Vec2 window = player.Engine().scene.ScreenSize();
    return {window.x * Below(1000) / 1000, window.y * Below(1000) / 1000};
}

}  // namespace jichuan
