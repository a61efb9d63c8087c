#pragma once

#include "rules/Records.h"
#include "ui/Context.h"

namespace jichuan {

// The lamp trail: a map of four areas, an index of all 36 lamps, the book in which they are etched, and the finale.
class Beyond : Context {
public:
    explicit Beyond(const Context& context) : Context(context) {}

    void OpenBeyond();
    void BeyondPage();
    void BeyondTick();
    bool BeyondBack();

    // Each goes to the page and shows one of its views.
    void GoToLamp(int node);
    void GoToFinale();
    void GoToEtching();  // the book, at the first area that can be etched

    std::function<void()> Depart;  // plans a trip along the trail

private:
    static constexpr int kLampStars = 3;
    static constexpr int kAllAreas = -1;

    bool Arrive();
    void ShowLamp(int node);
    void ShowBook();
    void ShowIndex();
    void ShowFinale();
    void BeyondSelectArea(int area);
    void Swiped(int area, float dx);
    void SweepPrompt(const Choice& sweep);
    void AskEtch(const BeyondEtch& etch);
    bool AllLit() const;
    int Lit() const;
    int LitIn(int area) const;
    int NextLampIn(int area) const;
    // The first lit lamp that is short of a star, or -1.
    int FirstUnfinished() const;

    void DrawHeader();
    void DrawMap();
    void DrawAreaTabs(int shown);
    void BeyondScroll(const BeyondNode& shown);
    void DrawLampMark(int node);
    void DrawDetail(const BeyondNode& shown);
    void DrawButtons(const BeyondNode& shown);
    void DrawMainButton(const BeyondNode& shown);

    void BeyondProgress();
    void DrawIndexArea(int area, float top);
    void DrawIndexCell(int node, float x, float y);
    void BeyondEtching();
    void DrawEtchRow(int area, float top);
    void BeyondEpilogue();
    void DrawFeast();

    int beyondNode = 0;
    bool beyondBook = false;
    bool beyondIndex = false;
    bool beyondFinale = false;  // ignored until every lamp is lit
    int beyondDay = 0;          // of the last drawing
};

}  // namespace jichuan
