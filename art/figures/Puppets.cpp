/*
 * Builds jointed puppets out of drawings. Each public function lists the bones for one drawing,
 * has a Cutter paint the drawing's groups into separate images at the wanted resolution, adds
 * named clips, and moves the finished rig out to the caller. A clip is a list of tracks, each one
 * motion of one bone, with key times in seconds. Spare faces must be named before the first clip
 * is added, because every clip itself has to shrink the ones it does not wear. The four keepers
 * share one set of clips, scaled by a single swing angle.
 */
#include "figures/Puppets.h"

#include "brush/Drawing.h"

namespace jichuan::art {
namespace {

using Keys = std::vector<Rig::Key>;

// Keys are {time, degrees}. Children ride on their parent bone, so an angle here adds to those
// further up the chain.
Rig::Track Turn(std::string bone, Keys keys) {
    return {std::move(bone), Rig::Motion::Turn, std::move(keys)};
}

// Keys are {time, x, y}. Negative y lifts, because the drawings measure y downward: Ali's sprout
// is at 50 and the feet at 351.
Rig::Track Move(std::string bone, Keys keys) {
    return {std::move(bone), Rig::Motion::Move, std::move(keys)};
}

// Keys are {time, x scale, y scale}, with 1, 1 as the size at rest. Zero makes the part vanish and
// a negative scale flips it.
Rig::Track Stretch(std::string bone, Keys keys) {
    return {std::move(bone), Rig::Motion::Stretch, std::move(keys)};
}

// Swings to each side `count` times between two moments, from rest to rest.
Rig::Track Sway(std::string bone, float degrees, float from, float to, int count = 1) {
    Keys keys{{from, 0}};
    // The peaks sit in the middle of 2 * count equal slices and change sides each time. A sway of
    // 1.5 from 0 to 3.6 peaks at 1.5 after 0.9 s and at -1.5 after 2.7 s. Negative degrees start
    // on the other side.
    for (int i = 0; i < 2 * count; ++i)
        keys.push_back({Lerp(from, to, (i + 0.5f) / (2 * count)), i % 2 ? -degrees : degrees});
    keys.push_back({to, 0});
    return Turn(std::move(bone), std::move(keys));
}

// Flattens the eyes to a tenth within 0.08 s and opens them 0.1 s later, so it must start at least
// 0.18 s before its clip ends to finish.
Rig::Track Blink(float time, std::string eyes = "eyes") {
    return Stretch(std::move(eyes), {{time, 1, 1}, {time + 0.08f, 1.1f, 0.1f}, {time + 0.18f, 1, 1}});
}

// A spare face is a part like any other, shrunk to nothing while it is not worn.
struct Mood {
    // Names one of the cutter's spare faces. Left empty it matches none, and the clip keeps the
    // ordinary face.
    std::string face;
    // Bones shrunk away while the face is worn. No clip here also stretches a bone that it hides,
    // so two Stretch tracks never meet on one bone.
    std::vector<std::string> hides;
    // Both moments are seconds from the start of the clip.
    float from = 0;
    float to = 0;
};

// Gives the bone the scale `during` between the mood's two moments and the opposite outside them:
// 1 shows a spare face, 0 hides what it replaces.
Rig::Track Switch(std::string bone, const Mood& mood, float during) {
    // Keys blend into each other, so the change is squeezed into 2 ms to look like a cut. A face
    // worn from 0.08 to 0.72 is still at zero at 0.078 and back at zero at 0.722.
    constexpr float kInstant = 0.002f;
    const float otherwise = 1 - during;
    return {std::move(bone),
            Rig::Motion::Stretch,
            {{mood.from - kInstant, otherwise, otherwise},
             {mood.from, during, during},
             {mood.to, during, during},
             {mood.to + kInstant, otherwise, otherwise}},
            false};
}

// Cuts a drawing into a puppet.
class Cutter {
public:
    // A group of the drawing, on a bone of the same name.
    struct Limb {
        // Also becomes the name of the bone and of the painted image, so tracks and Cut must spell
        // it the same way.
        std::string group;
        std::string parent;
        // A point of the whole drawing, not an offset from the parent's pivot.
        Point pivot;
    };

    // Limbs are listed parents first. The root bone is at `feet`.
    Cutter(std::string_view name, Point feet, const std::vector<Limb>& limbs) : drawing(name) {
        // Kept in units of the drawing, so it does not change with the resolution of the parts.
        rig.size = {drawing.Frame().width, drawing.Frame().height};
        // The one bone without a parent. Moving or stretching it takes the whole puppet along,
        // from the feet.
        rig.bones.push_back({"root", "", feet});
        for (const Limb& limb : limbs) rig.bones.push_back({limb.group, limb.parent, limb.pivot});
    }

    // Paints the groups, which are listed back to front.
    void Cut(const std::vector<std::string>& groups, float resolution) {
        // Pixels left free on each side, for paint that strays over the drawing's frame and for
        // the border added to each part below.
        constexpr int kMargin = 4;
        for (const std::string& group : groups) {
            // A sheet for each group lets Painted() below measure that group alone.
            Canvas sheet(rig.size.x * resolution + 2 * kMargin, rig.size.y * resolution + 2 * kMargin);
            // Shifting before scaling keeps the margin in pixels: a point p of the drawing lands
            // on p * resolution + 4. The area below undoes exactly this.
            sheet.Translate(kMargin, kMargin);
            sheet.Scale(resolution);
            drawing.Paint(sheet, {.only = {group}});

            // Trims the sheet to its paint but keeps a border of two pixels, which leaves the soft
            // edge whole.
            const Rect used = sheet.Painted().Grown(2);
            Canvas part(used.width, used.height);
            // Draws the sheet at its full size, shifted so that the corner of the used area falls
            // on the corner of the part.
            part.Paste(sheet, {-used.x, -used.y, sheet.Bounds().width, sheet.Bounds().height});
            // Back from pixels to units of the drawing. At a resolution of 0.9, a part that starts
            // at pixel 94 starts at (94 - 4) / 0.9 = 100 units.
            const Rect area{(used.x - kMargin) / resolution, (used.y - kMargin) / resolution, used.width / resolution,
                            used.height / resolution};
            // The image and its bone share the group's name. Parts are added in painting order, so
            // a later one covers an earlier one.
            rig.parts.push_back({group, group, area, std::move(part)});
        }
    }

    // Adds to the given tracks what the mood needs. Without a mood there is nothing to hide, and
    // the spare faces are just kept out of sight.
    void Animate(std::string clip, float duration, std::vector<Rig::Track> tracks, const Mood& mood = {}) {
        for (const std::string& face : spareFaces) {
            // A single key of zero scale holds for the whole clip. A spare face that got no track
            // would show on top of the ordinary one.
            tracks.push_back(face == mood.face ? Switch(face, mood, 1) : Stretch(face, {{0, 0, 0}}));
        }
        for (const std::string& hidden : mood.hides) tracks.push_back(Switch(hidden, mood, 0));
        rig.clips.push_back({std::move(clip), duration, std::move(tracks)});
    }

    // Fill this before the first Animate, which reads it afresh for each clip. Leave it empty for
    // a puppet with one face.
    std::vector<std::string> spareFaces;
    // Moved out when the puppet is finished, so the cutter is of no use afterwards.
    Rig rig;

private:
    Drawing drawing;
};

// clang-format off
void AnimateAliAtHome(Cutter& ali) {
    // The tracks begin and end at rest, so the clip can follow itself without a jump.
    ali.Animate("idle", 3.6f, {
        Stretch("body", {{0, 1, 1}, {0.9f, 0.99f, 1.02f}, {1.8f, 1, 1}, {2.7f, 0.99f, 1.02f}, {3.6f, 1, 1}}),
        Stretch("flame", {{0, 1, 1}, {0.5f, 0.9f, 1.15f}, {1.1f, 1.05f, 0.9f}, {1.9f, 0.9f, 1.2f}, {2.8f, 1.05f, 0.92f}, {3.6f, 1, 1}}),
        Sway("head", 1.5f, 0, 3.6f), Sway("sprout", -8, 0, 3.6f, 2), Sway("tails", 7, 0, 3.6f, 2),
        Sway("lantern", 4, 0, 3.6f), Sway("backArm", 5, 0, 3.6f), Blink(2.3f)});
    // The body swells until 0.35 s while the flame shrinks, then the flame flares to 1.6 times its
    // height at 0.62 s as the breath goes out. The calm face covers the same stretch of time.
    ali.Animate("breath", 0.85f, {
        Stretch("body", {{0, 1, 1}, {0.35f, 1.05f, 1.07f}, {0.65f, 1.03f, 0.95f}, {0.85f, 1, 1}}),
        Turn("head", {{0, 0}, {0.35f, -6}, {0.65f, 4}, {0.85f, 0}}),
        Turn("backArm", {{0, 0}, {0.35f, 40}, {0.85f, 0}}),
        Stretch("mouth", {{0, 1, 1}, {0.2f, 0.5f, 0.7f}, {0.65f, 0.5f, 0.9f}, {0.85f, 1, 1}}),
        Stretch("flame", {{0, 1, 1}, {0.35f, 0.8f, 0.7f}, {0.62f, 1.5f, 1.6f}, {0.85f, 1, 1}}),
        Sway("sprout", -14, 0, 0.85f), Sway("tails", 14, 0, 0.85f)},
        {"calm", {"eyes"}, 0.08f, 0.72f});
    // The root squashes until 0.3 s, and only then do the leap and the limbs start. It is highest
    // at 0.65 s, lands at 1.05 s and gives once more at 1.08 s. The lantern hangs from the front
    // arm by way of the stick, so its own turn is on top of the arm's 16 degrees.
    ali.Animate("spark", 1.45f, {
        Stretch("root", {{0, 1, 1}, {0.3f, 1.08f, 0.88f}, {0.5f, 0.95f, 1.08f}, {0.9f, 1, 1}, {1.08f, 1.06f, 0.93f}, {1.45f, 1, 1}}),
        Move("root", {{0.3f, 0, 0}, {0.65f, 0, -44}, {1.05f, 0, 0}}),
        Turn("frontArm", {{0.3f, 0}, {0.6f, 16}, {1.1f, 16}, {1.45f, 0}}),
        Turn("lantern", {{0.3f, 0}, {0.7f, -28}, {1.1f, -8}, {1.45f, 0}}),
        Turn("backArm", {{0.3f, 0}, {0.6f, 80}, {1.1f, 70}, {1.45f, 0}}),
        Stretch("flame", {{0, 1, 1}, {0.3f, 0.6f, 0.6f}, {0.6f, 2.1f, 2.4f}, {1.1f, 1.6f, 1.8f}, {1.45f, 1, 1}}),
        Sway("sprout", 18, 0.3f, 1.45f, 2), Sway("tails", 20, 0.3f, 1.45f, 2)},
        {"glad", {"eyes"}, 0.45f, 1.3f});
    // The head rides on the body, so at the bottom of the bow it is tipped by 10 + 9 = 19 degrees.
    // The lantern turns the other way, which keeps it hanging nearly straight.
    ali.Animate("bow", 0.95f, {
        Turn("body", {{0, 0}, {0.35f, 10}, {0.6f, 10}, {0.95f, 0}}),
        Turn("head", {{0, 0}, {0.4f, 9}, {0.6f, 9}, {0.95f, 0}}),
        Turn("sprout", {{0, 0}, {0.45f, 34}, {0.95f, 0}}),
        Turn("lantern", {{0, 0}, {0.4f, -14}, {0.95f, 0}}),
        Stretch("mouth", {{0, 1, 1}, {0.2f, 0.6f, 0.3f}, {0.75f, 0.6f, 0.3f}, {0.95f, 1, 1}}),
        Stretch("flame", {{0, 1, 1}, {0.4f, 0.6f, 0.5f}, {0.95f, 1, 1}})},
        {"calm", {"eyes"}, 0.12f, 0.8f});
    // Two hops, the second lower: up 38 at 0.32 s and 28 at 0.8 s, down at 0.56 s and 1.04 s. The
    // squashes of the root are timed to the take-off and the landings, so move both tracks
    // together.
    ali.Animate("cheer", 1.2f, {
        Move("root", {{0.1f, 0, 0}, {0.32f, 0, -38}, {0.56f, 0, 0}, {0.8f, 0, -28}, {1.04f, 0, 0}}),
        Stretch("root", {{0, 1, 1}, {0.1f, 1.06f, 0.92f}, {0.3f, 0.97f, 1.04f}, {0.56f, 1.06f, 0.92f}, {0.8f, 0.98f, 1.03f}, {1.05f, 1.04f, 0.95f}, {1.2f, 1, 1}}),
        Turn("backArm", {{0, 0}, {0.3f, 85}, {0.56f, 45}, {0.8f, 85}, {1.2f, 0}}),
        Stretch("mouth", {{0, 1, 1}, {0.2f, 1.3f, 1.35f}, {1, 1.3f, 1.35f}, {1.2f, 1, 1}}),
        Sway("backLeg", 16, 0.1f, 1.04f, 2), Sway("frontLeg", -16, 0.1f, 1.04f, 2), Sway("head", -5, 0, 1.2f),
        Sway("lantern", 15, 0, 1.2f, 2), Sway("tails", 20, 0, 1.2f, 2), Sway("sprout", 16, 0, 1.2f, 2)},
        {"glad", {"eyes"}, 0.08f, 1.1f});
}

void AnimateAliFighting(Cutter& ali) {
    // Draws back until 0.16 s and hits at 0.3 s, to the right. The lantern reaches its furthest
    // turn 0.05 s after the arm, as if flung.
    ali.Animate("strike", 0.6f, {
        Turn("body", {{0, 0}, {0.16f, -10}, {0.3f, 11}, {0.6f, 0}}),
        Move("root", {{0, 0, 0}, {0.16f, -12, 0}, {0.3f, 26, -6}, {0.6f, 0, 0}}),
        Turn("frontArm", {{0, 0}, {0.16f, -8}, {0.3f, 38}, {0.6f, 0}}),
        Turn("lantern", {{0, 0}, {0.2f, 18}, {0.35f, -100}, {0.6f, 0}}),
        Turn("backLeg", {{0.16f, 0}, {0.3f, 30}, {0.6f, 0}}),
        Turn("backArm", {{0, 0}, {0.3f, 55}, {0.6f, 0}}),
        Stretch("flame", {{0.1f, 1, 1}, {0.32f, 1.8f, 2}, {0.6f, 1, 1}}),
        Sway("tails", -18, 0, 0.6f), Sway("sprout", 20, 0, 0.6f)});
    // Equal keys at 0.15 s and 0.5 s hold the crouch in between. The head has two tracks, which do
    // not clash because one moves it and the other turns it.
    ali.Animate("guard", 0.7f, {
        Stretch("root", {{0, 1, 1}, {0.15f, 1.06f, 0.9f}, {0.5f, 1.06f, 0.9f}, {0.7f, 1, 1}}),
        Move("head", {{0, 0, 0}, {0.15f, -6, 14}, {0.5f, -6, 14}, {0.7f, 0, 0}}),
        Turn("head", {{0, 0}, {0.15f, 9}, {0.5f, 9}, {0.7f, 0}}),
        Turn("frontArm", {{0, 0}, {0.15f, -20}, {0.5f, -20}, {0.7f, 0}}),
        Turn("lantern", {{0, 0}, {0.2f, 26}, {0.5f, 18}, {0.7f, 0}}),
        Turn("backArm", {{0, 0}, {0.15f, -60}, {0.5f, -60}, {0.7f, 0}}),
        Stretch("mouth", {{0, 1, 1}, {0.15f, 0.8f, 0.25f}, {0.5f, 0.8f, 0.25f}, {0.7f, 1, 1}})},
        {"calm", {"eyes"}, 0.1f, 0.55f});
    // The negative height turns the mouth upside down, passing through zero on the way.
    ali.Animate("hurt", 0.55f, {
        Move("root", {{0, 0, 0}, {0.1f, -22, -6}, {0.55f, 0, 0}}),
        Turn("body", {{0, 0}, {0.1f, -13}, {0.35f, 3}, {0.55f, 0}}),
        Turn("frontLeg", {{0, 0}, {0.1f, -32}, {0.45f, 0}}),
        Turn("backArm", {{0, 0}, {0.1f, 65}, {0.55f, 0}}),
        Stretch("mouth", {{0, 1, 1}, {0.08f, 0.6f, -0.9f}, {0.42f, 0.6f, -0.9f}, {0.55f, 1, 1}}),
        Sway("lantern", -24, 0, 0.55f), Sway("sprout", 26, 0, 0.55f, 2)},
        {"pained", {"eyes"}, 0.03f, 0.44f});
}

// A keeper of the lands beyond: it faces left, across the fight, and swings what it carries.
struct Keeper {
    // These three are bone names of the keeper's own drawing.
    std::string body;
    std::string eyes;
    std::string prop;
    // The clips use multiples of it: with 6, the prop swings 18 degrees in a strike and 24 in a
    // heavy blow or when hurt.
    float swing;  // degrees, at rest
};

// Needs no spare faces: pain shows as flattened eyes. Bones other than the root, body, eyes and
// prop get no track and simply ride along with their parents.
void AnimateKeeper(Cutter& cutter, const Keeper& k) {
    cutter.Animate("idle", 3.6f, {
        Stretch(k.body, {{0, 1, 1}, {1.8f, 1.012f, 1.02f}, {3.6f, 1, 1}}),
        Sway(k.prop, k.swing, 0, 3.6f), Blink(2.4f, k.eyes)});
    // Mirrors Ali's strike: back to the right until 0.18 s, then 26 units to the left at 0.3 s.
    cutter.Animate("strike", 0.6f, {
        Turn(k.body, {{0, 0}, {0.18f, 7}, {0.3f, -12}, {0.6f, 0}}),
        Move("root", {{0, 0, 0}, {0.18f, 10, 0}, {0.3f, -26, 0}, {0.6f, 0, 0}}),
        Sway(k.prop, 3 * k.swing, 0, 0.6f)});
    // Crouches until 0.18 s, leaps to 52 units at 0.38 s and comes down 34 units to the left at
    // 0.52 s. The deepest squash follows at 0.55 s, just after the landing.
    cutter.Animate("heavy", 0.9f, {
        Move("root", {{0.18f, 0, 0}, {0.38f, -14, -52}, {0.52f, -34, 0}, {0.9f, 0, 0}}),
        Stretch("root", {{0, 1, 1}, {0.18f, 1.07f, 0.88f}, {0.36f, 0.95f, 1.07f}, {0.55f, 1.12f, 0.86f}, {0.9f, 1, 1}}),
        Turn(k.body, {{0.18f, 0}, {0.38f, 6}, {0.54f, -12}, {0.9f, 0}}),
        Sway(k.prop, 4 * k.swing, 0.18f, 0.9f, 2)});
    cutter.Animate("hurt", 0.55f, {
        Move("root", {{0, 0, 0}, {0.1f, 20, 0}, {0.55f, 0, 0}}),
        Turn(k.body, {{0, 0}, {0.1f, 10}, {0.35f, -3}, {0.55f, 0}}),
        Stretch(k.eyes, {{0, 1, 1}, {0.05f, 1.1f, 0.3f}, {0.4f, 1.1f, 0.3f}, {0.55f, 1, 1}}),
        Sway(k.prop, -4 * k.swing, 0, 0.55f)});
}

// The fight stands a keeper's picture so that the feet, 97.5 % down its square, are on the ground line.
Rig Standing(Cutter& keeper) {
    // Only the stated height shrinks. Bones and parts keep their places, and whoever aligns the
    // bottom of the size with the ground gets the feet there instead of the edge of the picture.
    keeper.rig.size.y *= 0.975f;
    // Empties the cutter's rig, so this has to be the last use of it.
    return std::move(keeper.rig);
}

}  // namespace

Rig AliPuppet(float resolution) {
    // Body, front arm, stick, lantern and flame form one chain, so a turn of the arm carries the
    // light with it. The legs hang from the root and stay put when the body bends.
    Cutter ali("ali", {188, 351}, {
        {"backLeg",  "root",     {162, 310}},
        {"frontLeg", "root",     {214, 310}},
        {"body",     "root",     {188, 316}},
        {"scarf",    "body",     {186, 250}},
        {"tails",    "body",     {130, 257}},
        {"backArm",  "body",     {134, 266}},
        {"frontArm", "body",     {232, 266}},
        {"stick",    "frontArm", {276, 266}},
        {"lantern",  "stick",    {360, 84}},
        {"flame",    "lantern",  {360, 182}},
        {"head",     "body",     {186, 240}},
        {"sprout",   "head",     {187, 50}},
        {"mouth",    "head",     {203, 213}},
        {"eyes",     "head",     {202, 189}},
        {"glad",     "head",     {202, 189}},
        {"calm",     "head",     {202, 189}},
        {"pained",   "head",     {202, 189}}});
    // Painting order, which is independent of the order of the bones: the front arm comes last so
    // that it covers the stick it holds.
    ali.Cut({"tails", "backLeg", "frontLeg", "body", "scarf", "sprout", "head", "mouth", "eyes", "glad", "calm", "pained",
             "backArm", "stick", "lantern", "flame", "frontArm"}, resolution);
    ali.spareFaces = {"glad", "calm", "pained"};
    AnimateAliAtHome(ali);
    AnimateAliFighting(ali);
    // A member of a local is not moved by itself on return. Without std::move all the painted
    // parts would be copied.
    return std::move(ali.rig);
}

Rig GuPuppet(float resolution) {
    // The buckets hang from the two ends of the yoke and the yoke from the body, so a bend of the
    // body reaches them too.
    Cutter gu("gu", {145, 294}, {
        {"legs",        "root", {145, 280}},
        {"body",        "root", {145, 274}},
        {"yoke",        "body", {145, 182}},
        {"leftBucket",  "yoke", {37, 186}},
        {"rightBucket", "yoke", {252, 186}},
        {"leftArm",     "body", {98, 210}},
        {"rightArm",    "body", {194, 210}},
        {"cap",         "body", {145, 122}},
        {"eyes",        "body", {150, 173}},
        {"glad",        "body", {150, 173}}});
    gu.Cut({"yoke", "leftBucket", "rightBucket", "legs", "leftArm", "rightArm", "body", "eyes", "glad", "cap"}, resolution);
    gu.spareFaces = {"glad"};
    // The buckets swing against the yoke: at 0.8 s it stands at 2.5 degrees and they at -6, which
    // leaves them at -3.5 in all.
    gu.Animate("idle", 3.2f, {
        Stretch("body", {{0, 1, 1}, {1.6f, 0.985f, 1.025f}, {3.2f, 1, 1}}),
        Sway("yoke", 2.5f, 0, 3.2f), Sway("leftBucket", -6, 0, 3.2f), Sway("rightBucket", -6, 0, 3.2f),
        Sway("cap", -1.5f, 0, 3.2f), Blink(1.1f)});
    // The right arm waves by going between about 50 and 5 degrees three times before it drops.
    gu.Animate("greet", 1.2f, {
        Move("root", {{0.1f, 0, 0}, {0.3f, 0, -20}, {0.5f, 0, 0}}),
        Turn("body", {{0, 0}, {0.4f, -6}, {0.85f, -6}, {1.2f, 0}}),
        Move("cap", {{0.15f, 0, 0}, {0.38f, 0, -9}, {0.6f, 0, 0}}),
        Turn("rightArm", {{0, 0}, {0.25f, 50}, {0.42f, 5}, {0.6f, 50}, {0.78f, 5}, {0.95f, 45}, {1.2f, 0}}),
        Sway("leftBucket", 14, 0.1f, 1.2f, 2), Sway("rightBucket", 14, 0.1f, 1.2f, 2)},
        {"glad", {"eyes"}, 0.12f, 1.05f});
    return std::move(gu.rig);
}

Rig BluewingPuppet(float resolution) {
    // The letter is a part of its own on the beak, which lets a scene leave it out without
    // touching the bird.
    Cutter bird("bluewing", {196, 252}, {
        {"legs",   "root", {196, 216}},
        {"body",   "root", {196, 210}},
        {"tail",   "body", {136, 166}},
        {"crest",  "body", {220, 52}},
        {"wing",   "body", {190, 148}},
        {"beak",   "body", {276, 104}},
        {"letter", "beak", {302, 108}},
        {"eyes",   "body", {244, 94}}});
    bird.Cut({"tail", "legs", "crest", "body", "eyes", "letter", "beak", "wing"}, resolution);
    // The wing flutters only between 0.5 s and 1.1 s, with peaks at 0.575, 0.725, 0.875 and 1.025
    // s, and rests otherwise.
    bird.Animate("idle", 2.8f, {
        Sway("body", 2, 0, 2.8f), Sway("tail", 6, 0, 2.8f, 2), Sway("crest", -8, 0, 2.8f, 2),
        Sway("letter", 6, 0, 2.8f), Sway("wing", 9, 0.5f, 1.1f, 2), Blink(1.9f)});
    // Three full wing beats, 0.24 s apart, carry the flight. The bird is down at 0.9 s and then
    // leans forward, deepest at 1 s, to hand the letter over.
    bird.Animate("deliver", 1.3f, {
        Move("root", {{0, 0, 0}, {0.35f, 8, -42}, {0.65f, 16, -34}, {0.9f, 10, 0}, {1.3f, 0, 0}}),
        Turn("wing", {{0, 0}, {0.12f, 70}, {0.24f, -10}, {0.36f, 70}, {0.48f, -10}, {0.6f, 70}, {0.72f, -10}, {0.84f, 45}, {1, 0}}),
        Turn("body", {{0, 0}, {0.3f, -8}, {0.75f, 0}, {1, 16}, {1.3f, 0}}),
        Turn("legs", {{0, 0}, {0.3f, 24}, {0.65f, 20}, {0.88f, 0}}),
        Sway("tail", -14, 0, 1.3f, 2), Sway("letter", 16, 0, 1.3f, 2), Sway("crest", -14, 0, 1.3f)});
    return std::move(bird.rig);
}

Rig MossPuppet(float resolution) {
    Cutter moss("moss", {180, 350}, {
        {"legs",    "root", {180, 320}},
        {"body",    "root", {180, 316}},
        {"farArm",  "body", {78, 208}},
        {"nearArm", "body", {288, 206}},
        {"fern",    "body", {190, 66}},
        {"mouth",   "body", {152, 246}},
        {"eyes",    "body", {152, 194}},
        {"glad",    "body", {152, 210}},
        {"pained",  "body", {152, 196}}});
    moss.Cut({"legs", "farArm", "fern", "body", "eyes", "mouth", "glad", "pained", "nearArm"}, resolution);
    // Both faces need tracks in each clip below, including those that wear neither.
    moss.spareFaces = {"glad", "pained"};
    moss.Animate("idle", 4, {
        Stretch("body", {{0, 1, 1}, {2, 1.015f, 0.98f}, {4, 1, 1}}),
        Sway("farArm", 5, 0, 4), Sway("nearArm", -5, 0, 4), Sway("fern", 7, 0, 4, 2), Blink(2.9f)});
    moss.Animate("strike", 0.6f, {
        Turn("body", {{0, 0}, {0.18f, 8}, {0.3f, -11}, {0.6f, 0}}),
        Move("root", {{0, 0, 0}, {0.18f, 10, 0}, {0.3f, -26, 0}, {0.6f, 0, 0}}),
        Turn("farArm", {{0, 0}, {0.18f, -25}, {0.3f, 60}, {0.6f, 0}}),
        Sway("nearArm", 18, 0, 0.6f), Sway("fern", -20, 0, 0.6f)});
    // Both arms go up with the leap, to 115 and -125 degrees at 0.38 s, and come down at 0.54 s,
    // right after the feet at 0.52 s.
    moss.Animate("heavy", 0.9f, {
        Move("root", {{0.18f, 0, 0}, {0.38f, -14, -58}, {0.52f, -34, 0}, {0.9f, 0, 0}}),
        Stretch("root", {{0, 1, 1}, {0.18f, 1.07f, 0.88f}, {0.36f, 0.95f, 1.07f}, {0.55f, 1.13f, 0.84f}, {0.9f, 1, 1}}),
        Turn("body", {{0.18f, 0}, {0.38f, 6}, {0.54f, -10}, {0.9f, 0}}),
        Turn("farArm", {{0.1f, 0}, {0.38f, 115}, {0.54f, -10}, {0.9f, 0}}),
        Turn("nearArm", {{0.1f, 0}, {0.38f, -125}, {0.54f, 14}, {0.9f, 0}}),
        Sway("fern", 24, 0.2f, 0.9f, 2)});
    moss.Animate("hurt", 0.55f, {
        Move("root", {{0, 0, 0}, {0.1f, 20, 0}, {0.55f, 0, 0}}),
        Turn("body", {{0, 0}, {0.1f, 10}, {0.35f, -3}, {0.55f, 0}}),
        Turn("farArm", {{0, 0}, {0.1f, 55}, {0.55f, 0}}),
        Turn("nearArm", {{0, 0}, {0.1f, -45}, {0.55f, 0}}),
        Sway("fern", -26, 0, 0.55f, 2)},
        {"pained", {"eyes"}, 0.03f, 0.44f});
    // Two nods, at 0.3 s and 0.8 s, with the body almost upright between them. The glad face
    // replaces the mouth as well as the eyes here.
    moss.Animate("thanks", 1.3f, {
        Turn("body", {{0, 0}, {0.3f, -11}, {0.55f, -2}, {0.8f, -11}, {1.3f, 0}}),
        Turn("farArm", {{0, 0}, {0.3f, 35}, {0.9f, 35}, {1.3f, 0}}),
        Turn("nearArm", {{0, 0}, {0.3f, 60}, {0.9f, 60}, {1.3f, 0}}),
        Sway("fern", -16, 0, 1.3f, 2)},
        {"glad", {"eyes", "mouth"}, 0.08f, 1.2f});
    return std::move(moss.rig);
}
Rig DumplingPuppet(float resolution) {
    // The ledger and the arms are separate bones on the same pivot, so a clip that moves one must
    // move the other too.
    Cutter dumpling("dumpling", {196, 345}, {
        {"legs",   "root", {196, 318}},
        {"body",   "root", {196, 322}},
        {"eyes",   "body", {206, 184}},
        {"ledger", "body", {196, 262}},
        {"arms",   "body", {196, 262}}});
    dumpling.Cut({"legs", "body", "eyes", "ledger", "arms"}, resolution);
    dumpling.Animate("idle", 3.4f, {
        Stretch("body", {{0, 1, 1}, {1.7f, 1.015f, 0.985f}, {3.4f, 1, 1}}),
        Move("ledger", {{0, 0, 0}, {1.7f, 0, -3}, {3.4f, 0, 0}}), Move("arms", {{0, 0, 0}, {1.7f, 0, -3}, {3.4f, 0, 0}}),
        Blink(2.1f)});
    // The ledger rises 12 units and the arms 10, so it is offered up a little beyond the hands.
    dumpling.Animate("thanks", 1.3f, {
        Turn("body", {{0, 0}, {0.3f, 9}, {0.9f, 9}, {1.3f, 0}}),
        Move("ledger", {{0, 0, 0}, {0.3f, 0, -12}, {0.9f, 0, -12}, {1.3f, 0, 0}}),
        Move("arms", {{0, 0, 0}, {0.3f, 0, -10}, {0.9f, 0, -10}, {1.3f, 0, 0}})});
    return std::move(dumpling.rig);
}

Rig EgretPuppet(float resolution) {
    Cutter egret("keepers#egret", {146, 249}, {
        {"egretLegs",  "root",      {150, 180}},
        {"egretBody",  "root",      {150, 184}},
        {"egretEyes",  "egretBody", {95, 36}},
        {"egretCheek", "egretBody", {106, 48}},
        {"egretLamp",  "egretBody", {40, 46}}});
    egret.Cut({"egretLegs", "egretBody", "egretEyes", "egretCheek", "egretLamp"}, resolution);
    // The lamp is the prop. At 6 degrees it has the widest swing of the keepers.
    AnimateKeeper(egret, {"egretBody", "egretEyes", "egretLamp", 6});
    return Standing(egret);
}

Rig FrogPuppet(float resolution) {
    Cutter frog("keepers#frog", {132, 249}, {
        {"frogFeet",     "root",     {132, 240}},
        {"frogBody",     "root",     {128, 238}},
        {"frogUmbrella", "frogBody", {112, 196}},
        {"frogEyes",     "frogBody", {124, 124}},
        {"frogFace",     "frogBody", {128, 180}}});
    // The umbrella is painted first, so it passes behind the frog as it swings.
    frog.Cut({"frogUmbrella", "frogFeet", "frogBody", "frogEyes", "frogFace"}, resolution);
    AnimateKeeper(frog, {"frogBody", "frogEyes", "frogUmbrella", 3});
    return Standing(frog);
}

Rig MousePuppet(float resolution) {
    Cutter mouse("keepers#mouse", {115, 249}, {
        {"mouseFeet",  "root",      {115, 240}},
        {"mouseBody",  "root",      {120, 238}},
        {"mouseTail",  "mouseBody", {165, 228}},
        {"mouseSheaf", "mouseBody", {170, 150}},
        {"mouseEyes",  "mouseBody", {92, 110}},
        {"mouseFace",  "mouseBody", {70, 135}},
        {"mouseArm",   "mouseBody", {125, 185}}});
    mouse.Cut({"mouseTail", "mouseSheaf", "mouseFeet", "mouseBody", "mouseEyes", "mouseFace", "mouseArm"}, resolution);
    // Only the arm swings. The tail and the sheaf have no tracks of their own and follow the body.
    AnimateKeeper(mouse, {"mouseBody", "mouseEyes", "mouseArm", 5});
    return Standing(mouse);
}

Rig SheepPuppet(float resolution) {
    // The flake hangs from the root, not the body, so it stays level while the sheep leans. The
    // eyes and the face belong to the head.
    Cutter sheep("keepers#sheep", {150, 249}, {
        {"sheepLegs",  "root",      {150, 205}},
        {"sheepBody",  "root",      {150, 208}},
        {"sheepHead",  "sheepBody", {100, 110}},
        {"sheepEyes",  "sheepHead", {66, 115}},
        {"sheepFace",  "sheepHead", {60, 138}},
        {"sheepFlake", "root",      {196, 42}}});
    sheep.Cut({"sheepLegs", "sheepBody", "sheepHead", "sheepEyes", "sheepFace", "sheepFlake"}, resolution);
    // The head serves as the prop, and takes the eyes and the face along.
    AnimateKeeper(sheep, {"sheepBody", "sheepEyes", "sheepHead", 3});
    return Standing(sheep);
}
// clang-format on

}  // namespace jichuan::art
