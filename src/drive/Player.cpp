/*
 * Plays the client through an engine without a window and reports what is on the screen. Start
 * builds and prepares the engine and puts a Trail on top. Input methods then act on the engine,
 * shortcuts on the trail, and both end in Settle, which runs frames until the session is no longer
 * busy. Tapping a text goes through Find, which looks for a label that a tap would really reach,
 * and throws Stuck when there is none.
 */
#include "drive/Player.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/Trail.h"
#include "base/Text.h"
#include "engine/Engine.h"

namespace jichuan {
namespace {

constexpr double kFrame = 1.0 / 60;

// Climbs through the parents, because the node that was hit may be a plain part of a button whose
// handler sits higher up.
bool TakesTaps(const Node* node) {
    while (node != nullptr && !node->onClick && !node->onPress) node = node->Parent();
    return node != nullptr;
}

// A shade over the whole page, or a panel that swallows taps, drawn after the label and at this point.
bool Covered(const Scene& scene, const Label& label, Vec2 point) {
    // Turns true once the label itself has been passed, so neither the label nor anything listed
    // before it counts as cover. A later node that takes taps counts only when it is at least 720
    // by 1280.
    bool above = false;
    for (const Handle<Node>& node : scene.ActiveNodes()) {
        if (above && node->HitTarget() && node->ScreenRect().Contains(point)) {
            if (!TakesTaps(node.Get()) || (node->Size().x >= 720 && node->Size().y >= 1280)) return true;
        }
        above = above || node.Get() == &label;
    }
    return false;
}

}  // namespace

Player::Player(Options options) : options(std::move(options)) {
    Start();
}

// Defined here, where Engine and Trail are complete types: the header only declares them, and
// unique_ptr needs the full type to delete its object.
Player::Player(Player&&) noexcept = default;
Player::~Player() = default;

void Player::Start() {
    engine =
        std::make_unique<jichuan::Engine>(EngineOptions{.headless = true,
                                                        .size = options.size,
                                                        .data = options.data,
                                                        .trustedCertificate = options.deployment.trustedCertificate});
    // The network, calendar and station are set before the Trail is made, so its constructor
    // already works with an engine that has them.
    if (options.network) engine->http = options.network();
    if (options.calendar) engine->clock.SetUtcSeconds(options.calendar());
    if (!options.station.empty()) engine->settings.SetString("server", options.station);
    trail = std::make_unique<jichuan::Trail>(*engine, options.deployment);
    Settle();
}

Player& Player::Restart() {
    // The trail was built on a reference to the engine, so it has to go first.
    trail.reset();
    engine.reset();
    Start();
    return *this;
}

// On a real network the clock must not outrun the station, or every request would time out.
Player& Player::Settle() {
    engine->Step(kFrame);
    // At least one frame has run by now, even when `hasty` skips this loop. With a replaced
    // network, full frames follow without sleeping; with the real one, each 1 ms of sleep moves
    // the clock by 0.001 s, keeping the two close.
    while (trail->session.busy && !hasty) {
        if (!options.network) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        engine->Step(options.network ? kFrame : 0.001);
    }
    return *this;
}

// Short waits pass frame by frame, so that animations play; long ones in a few hundred strides.
Player& Player::Wait(double seconds) {
    // The two limits meet at 10 seconds: a wait of 6 passes in strides of 1/30 s, about 180 of
    // them, and one of 600 in strides of 2 s, about 300. The last stride is cut to what is left.
    const double stride = std::max(2 * kFrame, seconds / 300);
    for (double left = seconds; left > 0; left -= stride) {
        engine->Step(std::min(left, stride));
        if (!options.network) std::this_thread::sleep_for(std::chrono::milliseconds(1));  // lets polls be answered
        if (trail->session.busy) Settle();
    }
    return Settle();
}

Vec2 Player::Find(std::string_view text) const {
    const std::vector<VisibleLabel> labels = engine->scene.VisibleLabels();
    bool seen = false;
    // The first pass wants an equal text and the second one that contains it, so "OK" beats an
    // "OK, thanks" drawn above it. Each pass runs backwards, to meet the topmost label first.
    // `seen` only chooses between the two error messages.
    for (const bool whole : {true, false}) {
        for (auto found = labels.rbegin(); found != labels.rend(); ++found) {
            if (whole ? found->label->Text() != text : !Contains(found->label->Text(), text)) continue;
            seen = true;
            const Vec2 point = found->screenRect.Center();
            if (TakesTaps(engine->scene.HitTest(point)) && !Covered(engine->scene, *found->label, point)) return point;
        }
    }
    throw Stuck(std::string(text) + (seen ? " cannot be tapped on " : " is not on ") + Page() + ": " +
                Join(Texts(), " | "));
}

Player& Player::Tap(std::string_view text) {
    // Find throws before any input is sent, so a failed tap changes nothing.
    const Vec2 point = Find(text);
    return Tap(point.x, point.y);
}

Player& Player::Tap(float x, float y) {
    engine->input.Click({x, y});
    return Settle();
}

Player& Player::Press(float x, float y) {
    engine->input.Press({x, y});
    return Settle();
}

Player& Player::Move(float x, float y) {
    engine->input.Move({x, y});
    return Settle();
}

Player& Player::Release() {
    engine->input.Release();
    return Settle();
}

Player& Player::Drag(Vec2 from, Vec2 to) {
    Press(from.x, from.y);
    // Keeps each move under about 12 pixels: a drag of 100 takes 1 + 8 = 9 moves of some 11
    // pixels, each with its own frame. A drag of no length still makes one move.
    const int steps = 1 + static_cast<int>((to - from).Length() / 12);
    for (int step = 1; step <= steps; ++step) {
        const Vec2 point = from + (to - from) * (static_cast<float>(step) / steps);
        Move(point.x, point.y);
    }
    return Release();
}

Player& Player::Type(std::string_view text) {
    if (!engine->input.Editing()) throw Stuck("no field is being edited");
    engine->input.Type(text);
    return Settle();
}

Player& Player::Back() {
    engine->input.PressKey(Key::Back);
    return Settle();
}

Player& Player::Resize(Vec2 size) {
    engine->Resize(size);
    return Settle();
}

Player& Player::Minimise() {
    engine->SetPaused(true);
    return Settle();
}

Player& Player::Restore() {
    engine->SetPaused(false);
    return Settle();
}

Player& Player::Go(std::string page) {
    trail->HubOpen(std::move(page));
    return Settle();
}

Player& Player::Login(std::string_view name, std::string_view password) {
    return SignIn("login", name, password);
}

Player& Player::Register(std::string_view name, std::string_view password) {
    return SignIn("register", name, password);
}

Player& Player::SignIn(std::string page, std::string_view name, std::string_view password) {
    // A session that still has `net` goes back to the title before the new page opens. The name
    // and password are filled in before Connect is called.
    if (trail->session.net) trail->BackTitle();
    trail->Go(std::move(page));
    trail->station.choice.loginName = name;
    trail->station.choice.password = password;
    trail->station.courier.Connect();
    return Settle();
}

std::string Player::Page() const {
    return trail->session.page;
}

std::vector<std::string> Player::Texts() const {
    std::vector<std::string> texts;
    for (const VisibleLabel& visible : engine->scene.VisibleLabels()) texts.push_back(visible.label->Text());
    return texts;
}

bool Player::Sees(std::string_view part) const {
    const std::vector<std::string> texts = Texts();
    return std::any_of(texts.begin(), texts.end(), [part](const std::string& text) { return Contains(text, part); });
}

std::vector<std::string> Player::Blemishes() const {
    std::vector<std::string> texts;
    for (const VisibleLabel& visible : engine->scene.VisibleLabels()) {
        if (visible.label->Overflows() || visible.label->LacksGlyph()) texts.push_back(visible.label->Text());
    }
    return texts;
}

void Player::Shot(const std::string& png) {
    engine->SaveScreenshot(png);
}

const Hero& Player::Hero() const {
    // The reference is stale after Restart, which replaces both trail and engine.
    if (!trail->session.h) throw Stuck("nobody is signed in");
    return *trail->session.h;
}

Session& Player::Session() const {
    return trail->session;
}

}  // namespace jichuan
