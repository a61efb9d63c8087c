/*
 * Composes the small decorations from boxes and sprites. Parts drawn under `Inside` are placed
 * from the corner of their outer node and move with it. Most are finished once drawn, but motes
 * are moved by an update function on the engine clock, and signal dots are shown or hidden again
 * by `RefreshSignals`.
 */
#include <cmath>

#include "base/Numbers.h"
#include "engine/Engine.h"
#include "paint/InkBreeze.h"
#include "ui/Kit.h"
#include "ui/Session.h"
#include "ui/Sprites.h"

namespace jichuan {
namespace {

constexpr Rect kCanvas{0, 0, 720, 1280};

void FloatMotes(Node& swarm, double time) {
    int index = 0;
    for (const auto& mote : swarm.Children()) {
        // Each place follows from the index and the time alone, so no mote keeps any state. Mote 8
        // sways 22 either side of 712 % 655 + 44 = 101, while its y runs from 665 down towards 273
        // and then jumps back.
        const float phase = static_cast<float>(7.13 * index + 0.44 * time);
        mote->SetPosition({89 * index % 655 + 44 + 22 * std::sin(phase), 665 - Repeat(31 * phase, 392)});
        mote->SetScale(0.64f + 0.45f * std::sin(3 * phase));
        ++index;
    }
}

}  // namespace

void Kit::StoreSeal(std::string_view text, float x, float y, float w, float height, bool filled) {
    Box(x, y, w, height, Red, 3);
    // The unfilled seal is a red box with a paler one laid 2 units inside it, which leaves a red
    // rim.
    if (!filled) Box(x + 2, y + 2, w - 4, height - 4, Rice, 2);
    T(text, x + 3, y - 1, w - 6, height, 24, filled ? Cream : Red, Mid, true);
}

void Kit::StoreLine(float y, float x, float w) {
    Box(x, y, w, 1.6f, Rule, 0);
}

Picture& Kit::InkDab(float x, float y, float w, float h, Color tint) {
    Picture& dab = Raw(Sprites::Dab(), x, y, w, h);
    dab.SetColor(tint);
    return dab;
}

void Kit::InkArrow(float x, float y, bool left, Color ink) {
    for (const float angle : {-43.f, 43.f}) {
        Picture& bar = Box(x, y - 1.25f, 12, 2.5f, ink, 1);
        // With the pivot at the middle of the bar's left end, both bars turn about (x, y) and meet
        // there as the tip.
        bar.SetPivot({0, 0.5f});
        bar.SetRotation(left ? angle : 180 + angle);
    }
}

Picture& Kit::Diamond(float x, float y, float a, Color pigment, bool hollow) {
    // 0.7071 of the side is half the diagonal, the distance from the centre of the turned square
    // to its tip.
    Picture& square = Box(x - 0.7071f * a, y, a, a, pigment, 0);
    square.SetRotation(45);
    if (hollow) {
        Inside turned(*this, square);
        Box(1.5f, 1.5f, a - 3, a - 3, Rice, 0);
    }
    return square;
}

void Kit::Stroke(Label& text, Color color, float offset) {
    text.SetOutline(color, offset);
}

void Kit::Gauge(float x, float y, float w, float h, float ratio, Color color) {
    const float radius = h / 2;
    Box(x, y, w, h, {0.5596942f, 0.5284847f, 0.46571764f, 0.7f}, radius);
    Box(x + 2, y + 2, w - 4, h - 4, Pale, radius);
    const float fill = (w - 6) * Clamp01(ratio);
    // A fill of 2 units or less is left out. With w = 200, a ratio of 0.5 fills 97, while 0.01
    // would give 1.94 and draws nothing.
    if (fill > 2) Box(x + 3, y + 3, fill, h - 6, color, radius);
}

void Kit::Footprint(float cx, float ground, float width) {
    // For a width of 100 the shadow runs from 8.2 above the ground line to 3.6 below it.
    Shade(cx - 0.46f * width, ground - 0.082f * width, 0.92f * width, 0.118f * width,
          Color::FromBytes(53, 53, 44, 102));
}

void Kit::Motes() {
    Node& swarm = Layer().Add("浮光");
    Inside inside(*this, swarm);
    for (int i = 0; i < 14; ++i) Box(0, 0, i % 6 + 4, i % 6 + 4, {0.983f, 0.92652315f, 0.78559685f, 0.77f}, 4);
    swarm.update = [this, &swarm](float) { FloatMotes(swarm, engine.clock.Time()); };
    // The motes are all made at (0, 0), so this first call spreads them out before the page is
    // seen.
    swarm.update(0);
}

InkBreeze& Kit::InkLayer(int mode) {
    InkBreeze& breeze = Layer().Add<InkBreeze>("灯影", kCanvas);
    breeze.mode = mode;
    breeze.still = session.stillFight;
    return breeze;
}

FightInk& Kit::InkLayer(FightInk::Kind kind) {
    FightInk& painter = Layer().Add<FightInk>("笔痕", kCanvas);
    painter.kind = kind;
    painter.ink = Ink;
    painter.seal = Red;
    painter.timber = Gold;
    return painter;
}

void Kit::Dot(std::string_view key, float x, float y) {
    Picture& disc = Box(x, y, 18, 18, Cream, 9);
    Inside inside(*this, disc);
    Box(3, 3, 12, 12, Red, 6);
    disc.SetActive(shell.ReadyDot(key));
    // Kept as a handle because the list can outlast the node; `RefreshSignals` skips a dot that is
    // gone.
    signals.push_back({disc, std::string(key)});
}

void Kit::RefreshSignals() {
    for (const Signal& signal : signals) {
        if (signal.dot) signal.dot->SetActive(shell.ReadyDot(signal.key));
    }
}

}  // namespace jichuan
