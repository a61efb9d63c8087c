#pragma once

#include <string>
#include <string_view>

#include "rules/Records.h"
#include "ui/Context.h"

namespace jichuan {

// Three loadouts kept on the station. One is edited at a time, as a draft on the device. Saving only records it; using
// it switches the hero on the station and the five tactics on the device.
class Plans : Context {
public:
    explicit Plans(const Context& context) : Context(context) {}

    void OpenPlans();
    void PlansPage();
    // True when an unsaved draft has to be asked about first.
    bool PlansBack();
    // The reply to a plan action has been adopted. Returns what to tell the player.
    std::string PlanAfter(std::string_view action, int arg, std::string message);

private:
    // One choice in the rows of arts, companions and outfits.
    struct Tile {
        int value = 0;
        std::string name;
        bool owned = false;
        std::string note;  // shown when it is owned
        int icon = -1;
    };
    struct Group;

    static std::string PlanLabel(int slot);
    static std::string PlanPet(int id);
    static std::string PlanLine(const OutfitPlan& plan);

    void LoadPlan(int slot);
    Action Loading(int slot);
    OutfitPlan CurrentPlan() const;
    bool PlanDirty() const;
    bool SlotChanged() const { return planSource != session.h->plans[planSlot]; }
    void LeavePlan(Action next);
    void Capture();

    void PlanSubmit(std::string_view action);
    void Clear();
    void Save();
    void Use();
    Action Sending(std::string action, int code);
    bool StorePlanTactics();

    void DrawTopBar();
    void DrawSlot(int slot, const OutfitPlan& current);
    void PlanComparison();
    void PlanMetric(float y, std::string_view label, int own, int other, std::string_view unit = {});
    void DrawPanelSwitch();
    void PlanItemRows();
    void DrawGroup(const Group& group, const std::vector<Tile>& tiles, float y);
    void DrawTile(const Group& group, const Tile& tile, float x, float y, float width);
    void PlanStrategyRows(const OutfitPlan& current);
    std::string_view FooterLine() const;
    void DrawButtons();

    OutfitPlan planDraft;
    int planSlot = 0;
    int planSource = 0;   // the slot's code when it was loaded; 0 for an empty slot
    int planInitial = 0;  // the draft's code at that time
    bool planTactics = false;
};

}  // namespace jichuan
