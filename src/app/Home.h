#pragma once

#include "app/VillageSlide.h"
#include "ui/Context.h"

namespace jichuan {

class Trail;

// The village: a panorama of three streets with its signs, and below it the next step that the game suggests.
class Home : Context {
public:
    Home(const Context& context, Trail& trail) : Context(context), trail(trail) {}

    void House();
    // Brings the ribbon and the cultivation line up to date in place.
    void RefreshVillage();

    // Slides back to the middle street; false when it is there already.
    bool Recentre();
    // Closes the landmarks or re-centres; false when there is nothing left to undo.
    bool HomeBack();
    void SignOut();

private:
    static constexpr int kMiddleStreet = 1;

    struct Signpost {
        float x, y;  // its centre on the panorama
        int art;
        std::string_view caption;
        std::string_view dest;
        bool accent = false;
    };

    struct Objective {
        std::string title;
        std::string hint;
        std::string_view button;
        std::string_view target;  // a page, or the action "breath" or "break"
    };

    void DrawBackdrop(float extra);
    void DrawMarketStreet();
    void DrawLodgeStreet();
    void DrawHungLantern();
    void DrawMillStreet();
    void Sign(Signpost sign);
    float Ground(float y) const;
    void Visit(std::string_view dest);
    void DrawStreetTabs();
    void StreetSelected(int selected);
    void DrawLandmarksToggle(float top);
    void ToggleLandmarks();

    void DrawRibbon();
    Objective NextObjective() const;
    Objective PartyObjective() const;
    void FollowObjective();
    void DrawCultivation();
    void VillageChoice(const Choice& choice, int slot, float x, float width);
    void DrawDew();
    void AskDew();

    Trail& trail;
    int street = kMiddleStreet;
    float extra = 0;  // the height that a tall window adds to the view
    bool landmarksExpanded = false;
    std::string_view objective;

    Handle<VillageSlide> streetScroll;
    std::array<Handle<Picture>, VillageSlide::kStreets> streetTabs;
    std::array<Handle<Label>, VillageSlide::kStreets> streetNames;
    Handle<Label> routeName;
    Handle<Label> routeHint;
    Handle<Label> routeButton;
    Handle<Label> xpCounter;
};

}  // namespace jichuan
