#pragma once

#include <vector>

#include "app/guide/MentorLog.h"
#include "ui/Context.h"
#include "ui/Pager.h"

namespace jichuan {

class Mentor;
class Trail;
struct MentorGate;

// 提灯指引: the lessons, the reason for every red dot, what has opened, and a way to each activity.
class GuideBook : Context {
public:
    enum class Tab { Steps, ToDo, Unlocks, Routes };

    GuideBook(const Context& context, Trail& trail, Mentor& mentor) : Context(context), trail(trail), mentor(mentor) {}

    void Guide();
    void Preset(Tab tab);
    void MentorTab(Tab tab);
    // Rebuilds the to-do tab when time alone has changed its list.
    void RefreshToDo();

private:
    static constexpr int RowsPerPage = 4;

    struct GuideRow {
        std::string name;
        std::string hint;
        std::string state;
        int art;
        Action visit;
    };

    // Draws the pager, then the rows of its page: `drawRow` gets each one's index and its plate.
    void MentorPager(int count, const std::function<void(int index, Picture& plate)>& drawRow);
    void MentorSteps();
    void DrawLesson(int index, Lesson current);
    void MentorToDo();
    void MentorUnlocks();
    void DrawGate(const MentorGate& gate, Picture& plate, bool fresh);
    void VisitGate(const MentorGate& gate);
    void MentorRoutes();

    void ListGifts(std::vector<GuideRow>& rows);
    void ListHarvests(std::vector<GuideRow>& rows);
    void ListSuggestions(std::vector<GuideRow>& rows) const;
    Action Open(std::string key) const;
    int64_t GuideClock() const;

    Trail& trail;
    Mentor& mentor;
    Tab guideTab = Tab::Steps;
    Pager guideOffset;
    int64_t guideState = 0;  // `GuideClock` when the to-do tab was drawn
};

}  // namespace jichuan
