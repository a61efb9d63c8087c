#pragma once

#include "ui/Context.h"

namespace jichuan {

// The bag has a tab in the same row, but is a page of its own.
enum class CultivationTab { Bag, Manuals, Spells, Tempering, Relics };

// The hero's lasting improvements. Every offer is an option of the rules, sent even when it is not ready: the
// station's refusal says what is missing.
class CultivationPage : Context {
public:
    explicit CultivationPage(const Context& context) : Context(context) {}

    void Cultivation();
    void ShowCultivationTab(CultivationTab tab);
    void ShowTempering(int slot);
    Action TabLink(CultivationTab tab);
    void SignOut();

private:
    void DrawHead();
    void CultivationNote(std::string_view text);
    Action Sending(const Choice& option) const;

    void Study(bool antique);
    void StudyRow(const Choice& option, bool antique, float y, float height);
    void StudyMarks(float x, float y, int rank, int cap);

    void SpellBook();
    void SpellRow(const Choice& option, float y);

    void Tempering();
    void TemperPlate(int slot);
    void DrawAffixes();

    CultivationTab cultivationTab = CultivationTab::Manuals;
    int temperSlot = 0;
};

}  // namespace jichuan
