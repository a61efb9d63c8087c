#pragma once

#include <optional>

#include "features/calendar/mural/MuralScenes.h"
#include "station/Feature.h"

namespace jichuan {

// The painting that a whole world makes each week: a stroke a day, the album of unlocked scenes, and last week's tale.
class Mural : Feature {
public:
    explicit Mural(const Feature& feature) : Feature(feature) {}

    void OpenMural();
    void RefreshMural();
    void MuralPage();
    void MuralTick();
    // The app goes to the background, where a question would outlive its day.
    void PauseMural();

    // Its requests are sent from its own page only.
    bool Admits(const Request& request) const;
    // Judges the successful reply to a "show", and shows the failure when it is not sound.
    bool CheckRead(const Reply& reply);
    void ReceiveMural(const Request& request, const Reply& reply);
    // A request has failed, whoever shows that.
    void StopWaiting() { muralLoading = false; }
    void MuralFailed(const Reply* reply, const std::string& failure);

private:
    enum class MuralTab { Paint, Gallery, Story };

    // Mural.cpp
    bool OnPage() const;
    std::string Block(std::string_view action, int arg) const;
    void ConfirmMural(const std::string& action, int arg);
    void AskPaint(int topic, Action send);
    void AskGild(int season, Action send);
    void SendMural(int source, const std::string& action, int arg);
    void Select(const MuralView& view);

    // MuralPage.cpp
    Action Confirm(std::string action, int arg);
    void DrawTabs();
    void MuralToday(const MuralView& view);
    void DrawSubject(const MuralView& view, int topic);
    void DrawWeek(const MuralView& view);
    void DrawStroke(const MuralView& view);
    void MuralGallery(const MuralView& view);
    void DrawSceneChoices(int shown);
    void DrawOtherSeason(const MuralView& view);
    void DrawGilding(const MuralView& view);
    void MuralStory(const MuralView& view);

    MuralTab muralTab = MuralTab::Paint;
    int muralTopic = kNoTopic;
    int muralScene = -1;  // the scene looked at in the album; -1 until a view arrives
    bool muralLoading = false;
    std::optional<std::string> muralError;  // shown in place of the mural
};

}  // namespace jichuan
