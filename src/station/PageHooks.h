#pragma once

#include <functional>
#include <string>

namespace jichuan {

// What the station's pages show of features that lie above them. The app connects these once, at start-up.
struct PageHooks {
    // The picture-pack tab of the updates page, and the tag on the title page.
    struct Editions {
        std::function<std::string()> updateTag;
        std::function<void()> editionCard;
        std::function<void()> tabOpened;     // checks, unless an index is already known
        std::function<void()> checkEdition;  // checks, unless a check is running
        std::function<bool()> newerOffered;  // the card has an offer of its own
        std::function<bool()> fetching;      // a pack is being downloaded
        std::function<void()> abortDownload;
        std::function<bool()> upgradeRequired;  // this client is too old for the public worlds
    } editions;

    // The ways on from a receipt.
    struct Receipts {
        std::function<void(int rev)> askAbout;  // opens a help-desk letter about it
        std::function<bool()> canResumeLetter;
        std::function<void()> restoreLetter;
        std::function<void()> presetOrders;  // the store is about to open, and should show its orders
    } receipts;

    std::function<void()> openOrigin;  // the story, returning to the title
};

}  // namespace jichuan
