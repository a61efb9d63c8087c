#pragma once

#include <string>

#include "station/Feature.h"
#include "station/PageHooks.h"

namespace jichuan {

class PostKeeper;
struct PostState;
struct SlipLine;

// The station's book of the player's last writes, and the place where a write in doubt is checked.
class Receipts : Feature {
public:
    Receipts(const Feature& feature, PostKeeper& keeper, const PageHooks::Receipts& hooks);

    void ReadBook(int index);
    void PostBack();
    void ReceiptPage();

private:
    void ResolvePost();
    void OpenSlip(const ReceiptEntry& slip);
    void ShowList();
    // Leaves a verdict behind. The ticket is finished only now, so the player cannot miss what became of the write.
    void ClosePost(const std::string& target);
    Action CloseTo(std::string target);

    void DrawHeader();
    void DrawList(const ReceiptBook& book);
    void DrawRow(const ReceiptEntry& slip, float y);
    void DrawEmpty(std::string_view headline, std::string_view note);
    void DrawSlip(const ReceiptEntry& slip);
    void DrawCell(const SlipLine& line, float x, float y);
    void DrawMessage(std::string_view heading, std::string_view body);
    void DrawCheck();
    void DrawStorage();
    void DrawHoldings();
    void DrawSignOut();
    void DrawDetailActions(const ReceiptEntry& slip);
    void DrawVerdictActions();

    PostKeeper& keeper;
    PostState& shown;
    const PageHooks::Receipts& hooks;
};

}  // namespace jichuan
