#pragma once

#include "ui/Context.h"

namespace jichuan {

class OptionCards;
class Origin;
class Storybook;
class Trips;

// The main road: the volume being walked, with its next stage or the decision that ends it.
class RoadMap : Context {
public:
    RoadMap(const Context& context, OptionCards& cards, Trips& trips, Storybook& storybook, Origin& origin)
        : Context(context), cards(cards), trips(trips), storybook(storybook), origin(origin) {}

    void Journey();

private:
    void DrawHeading(bool choiceDue);
    void DrawCrossing();
    void DrawDecision(const Choice& choice, int slot);
    void DrawDecisionScene(int slot, float x);
    void DrawRoad();
    void DrawNextStage(const Choice& stage);
    void DrawSideCard(const Choice& choice, int slot);

    // The six stages after `start`, on a wavy line around y = `baseline`.
    void MapMilestones(int start, int baseline);
    void DrawMilestone(int stage, Vec2 centre);
    void VisitMilestone(int stage);

    OptionCards& cards;
    Trips& trips;
    Storybook& storybook;
    Origin& origin;
};

}  // namespace jichuan
