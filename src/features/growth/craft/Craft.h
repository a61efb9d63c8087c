#pragma once

#include <optional>

#include "engine/Routine.h"
#include "paint/CraftInk.h"
#include "ui/Context.h"

namespace jichuan {

class Workshop;

// The yard: a free herb garden, three recipes and a bounty. Its five slots are the rules' option list for "craft".
class Craft : Context {
public:
    Craft(const Context& context, Workshop& workshop) : Context(context), workshop(workshop) {}

    void CraftPage();
    // Brings the garden up to date in place.
    void RefreshCraft();
    // Hears of every action that was carried out. True when it, or the workshop, has shown the outcome.
    bool FinishCraft(std::string_view action, int arg, const std::string& message);

private:
    static constexpr int kGarden = 0;
    static constexpr int kBounty = 4;
    static constexpr int kBountyCoins = 30;

    struct Slot {
        const char* name;
        const char* output;  // an item id
        int icon;
        int yield;  // the garden's grows with the lodge
        const char* unit;
    };
    // clang-format off
    static constexpr std::array<Slot, 5> kSlots{{
        {"药圃",     "herbs", Art::Herb,     0, ""},
        {"炼破境丹", "pills", Art::Pill,     1, "枚"},
        {"酿灵露",   "dew",   Art::Dew,      1, "瓶"},
        {"炒松子",   "food",  Art::PineNuts, 3, "份"},
        {"山场悬赏", "ore",   Art::Scroll,   5, ""},
    }};
    // clang-format on

    // An action on its way, and what was held before it.
    struct Pending {
        int slot;
        Choice choice;
        int before;
        int coins;
    };

    // One drawing of the page. A rebuild ends it, and with it the wait for its reply.
    struct CraftView {
        Handle<Label> garden;
        Handle<Label> hint;
        Handle<Label> timer;
        Handle<Label> summary;
        Handle<Picture> progress;
        Handle<Node> action;
        Handle<Node> flight;
        Handle<CraftInk> ink;
        std::optional<Pending> pending;
    };

    // The part of a recipe's detail that lists what goes in.
    static std::string Ingredients(const Choice& recipe);
    bool Shown() const { return static_cast<bool>(craftView.ink); }
    bool TakesTaps() const;
    Choice Option(int slot) const;

    void GardenAction();
    void PreviewCraft(int slot);
    std::string RecipeQuestion(int slot, const Choice& recipe) const;
    std::string BountyQuestion() const;
    // `snapshot` is the session's count of adoptions when the player looked at the numbers.
    void SubmitCraft(int slot, int snapshot);

    void DrawHead();
    void DrawGarden();
    void DrawGardenState();
    void RecipeRow(int slot, const Choice& choice, float y);
    Routine CraftNotice(Handle<Label> summary, std::string notice);
    Routine PackCraft(int slot);

    Workshop& workshop;
    CraftView craftView;
};

}  // namespace jichuan
