#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Handle.h"
#include "engine/InputField.h"
#include "engine/Label.h"
#include "engine/Picture.h"
#include "paint/FightInk.h"
#include "ui/Anchors.h"
#include "ui/Art.h"
#include "ui/Palette.h"
#include "ui/Shell.h"

namespace jichuan {

class Engine;
class InkBreeze;
class PaperStage;
class Rigs;
class Session;
class Sound;

// The texture rectangle of one quarter of a 2 x 2 picture, counted row by row.
Rect AtlasRegion(int region);

// The construction kit. Each builder adds to the current layer, in units of the 720 x 1280 canvas, and returns what it
// made. A reference is good while the page is being built; keep a Handle for anything longer. Nothing takes taps
// until it is passed to `Tap`.
class Kit {
public:
    Kit(Engine& engine, const Session& session, Sound& sound, const Shell& shell);
    ~Kit();

    // --- The canvas ---

    // Starts a rebuild: drops the old page and makes an empty one, fitted to the window, over a background.
    void Frame(const TexturePtr& background);
    bool HasPage() const { return static_cast<bool>(root); }
    bool WindowChanged() const;
    Node& Root() const { return *root; }
    Node& Layer() const { return layer ? *layer : *root; }
    float Margin() const { return margin; }  // spare height above, and below, the canvas in a tall window
    float FooterShift() const;               // how far footers move down into it
    float BgExtent() const { return bgExtent; }

    // While one lives, builders add to its node: `Kit::Inside panel(ui, ui.R("人物栏", 0, 0, 720, 130));`
    class Inside {
    public:
        Inside(Kit& kit, Node& node) : kit(kit), previous(kit.layer) { kit.layer = node; }
        Inside(const Inside&) = delete;
        ~Inside() { kit.layer = previous; }

    private:
        Kit& kit;
        Handle<Node> previous;
    };

    // --- Pictures ---

    TexturePtr Paint(std::string_view key) const;  // the built-in "Paint/" + key; null when missing
    // As `Paint`, unless the picture pack in use replaces it. Ask at each draw rather than keeping the result.
    TexturePtr ReadPainting(std::string_view key) const;
    std::function<TexturePtr(std::string_view key)> changedArt;  // the pack's picture, or null

    // --- Nodes, text and boxes ---

    Node& R(std::string_view label, float x, float y, float w, float h, Node* parent = nullptr);
    // A title is set in the brush font, with each "·" turned into a space.
    Label& T(std::string_view text, float x, float y, float w, float h, int size, Color color, Align anchor = Mid,
             bool title = false);
    Picture& Raw(TexturePtr texture, float x, float y, float w, float h, Rect uv = {0, 0, 1, 1});
    Picture& Box(float x, float y, float w, float h, Color color, float radius = 15);
    // A box drawn with the soft shadow sprite: an ellipse that fades out at its rim.
    Picture& Shade(float x, float y, float w, float h, Color color);
    // A box drawn with the grained paper sprite.
    Picture& Paper(float x, float y, float w, float h, Color color, float radius = 15);
    void Sheet(float x, float y, float w, float h);
    Picture& Icon(int index, float x, float y, float size);
    Picture& Place(int row, float x, float y, float w, float h, float focus = 0.5f);
    Picture& Season(int index, float x, float y, float w, float h, bool road = false);
    Picture& ScenePanel(int index, float x, float y, float w, float h);
    InputField& Field(std::string_view value, std::string_view hint, float x, float y, float w, float height,
                      std::function<void(const std::string&)> changed, bool secret = false, int max = 32);

    // --- Buttons; each returns the node that takes the tap ---

    // The action is ignored while a request is in flight.
    Picture& Tap(Picture& image, Action tap);
    // An invisible button. Pressing it tints `face`, when given.
    Picture& TapArea(float x, float y, float w, float h, Action tap, Graphic* face = nullptr);
    // An invisible box that keeps taps from what lies beneath, or a tinted one.
    Picture& Blocker(float x, float y, float w, float h, Color color = kClear);
    // The standard button: a stamp when Red and large, else an ink link in Red, Green or (for any other colour) Gold.
    Picture& B(std::string_view label, float x, float y, float w, float h, Action tap, Color color = Red,
               int size = 30);
    Picture& InkLink(std::string_view label, float x, float y, float w, float h, Action tap, int size, Color ink,
                     bool backing);
    Picture& QuietLink(std::string_view label, float x, float y, float w, float h, Action tap, int size = 26);
    Picture& AccentLink(std::string_view label, float x, float y, float w, float h, Action tap, int size = 26);
    Picture& Ribbon(std::string_view label, float x, float y, float w, float h, Action tap, int size,
                    Handle<Label>* caption = nullptr);
    Picture& WordTap(std::string_view caption, float x, float y, float w, float height, int size, Action tap,
                     bool title = true);

    // --- Ornaments ---

    void StoreSeal(std::string_view text, float x, float y, float w, float height, bool filled);
    void StoreLine(float y, float x = 46, float w = 628);
    Picture& InkDab(float x, float y, float w, float h, Color tint);
    void InkArrow(float x, float y, bool left, Color ink);
    Picture& Diamond(float x, float y, float a, Color pigment, bool hollow = false);
    void Stroke(Label& text, Color color, float offset = 2);
    void Gauge(float x, float y, float w, float h, float ratio, Color color);
    void Footprint(float cx, float ground, float width);
    void Motes();
    InkBreeze& InkLayer(int mode);
    FightInk& InkLayer(FightInk::Kind kind);
    // A red dot that shows while something waits behind the feature key.
    void Dot(std::string_view key, float x, float y);
    void RefreshSignals();

    // --- Figures ---

    // A figure standing on a ground line. Costume -1 is what the player wears, 0 is plain, 1 to 4 an outfit.
    Node& Actor(int index, float cx, float ground, float width, bool shadow = true, int costume = -1);
    Node* DressedActor(int id, float cx, float ground, float width, bool shadow);

    // Fills `slot` with the named puppet. Null, with the slot left empty, under reduced motion or without such a rig.
    PaperStage* Puppet(Node& slot, std::string_view rig, float scale);
    // A figure that the art animates for one place alone, standing in a new node `name` at `place`. It shows even
    // under reduced motion, at rest. Null, with nothing added, when the art has no such rig.
    Node* OwnFigure(std::string_view name, std::string_view rig, Rect place, float scale);

    Anchors anchors;

private:
    struct Signal {
        Handle<Node> dot;
        std::string key;
    };

    Engine& engine;
    const Session& session;
    Sound& sound;
    const Shell& shell;
    std::unique_ptr<Rigs> rigs;
    // The own figures that the art lacks. It ships with the game, so one that is missing now stays missing, and a
    // figure drawn in every rebuild need not look for it each time.
    std::set<std::string, std::less<>> missingFigures;
    Handle<Node> root;
    Handle<Node> layer;
    Rect reported;  // the safe area as the last rebuild was told it
    Rect safe;      // and as it used it
    float margin = 0;
    float bgExtent = 1;
    std::vector<Signal> signals;
};

}  // namespace jichuan
