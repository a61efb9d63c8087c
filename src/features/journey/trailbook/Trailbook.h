#pragma once

#include <array>

#include "station/Feature.h"

namespace jichuan {

// The book of goals that the station keeps: the first seven days, lasting achievements, and the gift for coming back.
class Trailbook : Feature {
public:
    explicit Trailbook(const Feature& feature) : Feature(feature) {}

    void TrailbookPage();
    void TrailbookTick();
    void ResetTrailbook() { state = {}; }
    // For the calendar; the caller draws.
    void PresetSection(int section);

private:
    enum Section { kStart, kLong, kReturn, kSections, kUnchosen = -1 };
    static constexpr std::array bookSections{"start", "long", "return"};  // the `kind` of a section's goals
    static constexpr std::array bookTitles{"启程七日", "山行成就", "故人归山"};

    using Rows = std::vector<const TrailGoal*>;

    // It belongs to one sign-in.
    struct State {
        std::string bookOwner;
        int bookTab = kUnchosen;
        int bookSelection = 0;   // a goal's id
        int bookRefreshDay = 0;  // on which the station wrote the book last drawn
        int64_t bookRetryAt = 0;
    };

    const TrailbookView* Book() const;
    static Rows RowsOf(const TrailbookView& book, int section);
    static bool AnyReady(const TrailbookView& book, int section);
    static int OpeningSection(const TrailbookView& book);
    int SelectedRow(const Rows& rows) const;
    void CheckOwner();
    void NoteBook(const TrailbookView& book);
    void Select(int section, int goal);
    void BookDetails(const TrailGoal& goal);
    void ClaimTrail(const TrailGoal& goal);
    void BookDestination(const TrailGoal& goal);
    void BookRules();

    void DrawWithoutBook();
    void BookPanel(int section);
    void DrawHeadline(const TrailbookView& book, int claimed, int count);
    void DrawSections(const TrailbookView& book);
    void DrawRows(const TrailbookView& book, const Rows& rows);
    void BookRow(const TrailGoal& goal, float y, bool selected, const TrailbookView& book);
    // Why the goal has no button, or empty.
    std::string_view Standing(const TrailGoal& goal, const TrailbookView& book) const;

    State state;
};

}  // namespace jichuan
