#pragma once

#include <memory>
#include <optional>

#include "paint/CultivationInk.h"
#include "ui/Context.h"

namespace jichuan {

class Growth;

struct Footing {
    float centre;
    float ground;
    float width;
};

// Where the hero stands on the growth page.
inline constexpr Footing kGrowthFigure{358, 485, 192};

// Holding a breath button down: it charges, sends "breath", waits for the reply and charges again. Each reply rebuilds
// the page and with it the button, so the hold follows the pointer itself, and each drawing binds its button anew.
class Breathing : Context {
public:
    // The widgets of the growth page that the drawings of a hold are placed by.
    struct PageMarks {
        Handle<Node> points;
        Handle<Node> bar;
        Handle<Node> hint;
    };

    Breathing(const Context& context, const Growth& growth) : Context(context), growth(growth) {}

    void BindBreath(Node& button);
    void SetPageMarks(const PageMarks& marks) { pageMarks = marks; }
    // The press no longer counts as a tap either.
    void CancelBreath();
    // The reply to a "breath" has been adopted.
    void CompleteBreath();

    // The steps of a frame.
    bool StillHolding();
    void Animate(bool holding);
    void RepeatWhenDue();

private:
    // Seconds.
    static constexpr double FirstInhale = 0.38;
    static constexpr double NextInhale = 0.55;
    static constexpr double kPauseAfterReply = 0.2;
    static constexpr double BreathFlight = 0.48;

    // The reply whose energy is flying to the bar.
    struct Arrival {
        int adoption;
        std::string page;
        double at;
    };

    void Press(Pointer& pointer);
    void Charge(double seconds);
    bool Covered() const;
    Choice BreathOption() const;

    float Flight();
    void PaintBreath(float fill, float flight);
    void BindBreathArt();
    void BindLamp();

    const Growth& growth;
    std::shared_ptr<Pointer> breathPointer;  // null without a hold
    std::string breathPage;
    double inhaleAt = 0;
    double repeatAt = 0;
    bool awaitingBreath = false;
    std::optional<Arrival> breathReply;

    Handle<Node> breathHit;
    Handle<Node> breathSeat;  // the button that the two drawings were made for
    Handle<CultivationInk> breathingInk;
    Handle<CultivationInk> breathingLamp;
    PageMarks pageMarks;
};

}  // namespace jichuan
