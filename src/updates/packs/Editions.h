#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Routine.h"
#include "station/PageHooks.h"
#include "ui/Context.h"
#include "updates/packs/PackCache.h"

namespace jichuan {

class EventScripts;
class StationLink;
class UpdateServer;
struct StationClient;

// "3 KB", "1.50 MB"
std::string SizeNote(int64_t size);

// The update channel: asks for the newest signed index, installs its picture pack when the player wishes, and lends
// that pack's paintings to the pages.
class Editions : Context {
public:
    Editions(const Context& context, const UpdateServer& server, StationClient& station, EventScripts& scripts);

    // Makes the stored pack current, or failing that the one before it. Call it before the first page is drawn.
    void RestorePack();
    // The check of the start-up. Unlike later ones, it leaves the note of a fallback standing.
    void CheckAtStart();
    // What the title page, the updates page and the sign-in need of it.
    PageHooks::Editions Hooks();
    // The pack's painting for that key, or null.
    TexturePtr ChangedArt(std::string_view key);

    int ActiveEdition() const { return edition ? edition->release : 0; }

private:
    enum class Note { Clear, Keep };

    bool HasPatch() const;
    bool UpgradeRequired() const;
    bool NewerClient() const;
    std::string UpdateTag() const;
    void PackRefresh();

    Routine CheckEdition(Note note = Note::Clear);
    // Accepts or refuses a downloaded index, and says which.
    std::string Consider(std::string json, std::string sig);

    Routine InstallPack();
    // These two return what went wrong, if anything.
    std::string Keep(const HotPainting& painting, const StationLink& link) const;
    std::string Activate(const HotIndex& wanted);
    bool Remember(int release);
    void SwitchPack(std::optional<HotIndex> pack);
    void AbortDownload();

    void EditionCard();
    void DrawOffer();

    const UpdateServer& server;
    StationClient& station;
    EventScripts& scripts;
    PackCache cache;

    std::optional<HotIndex> edition;    // in use; without one, the built-in paintings are
    std::optional<HotIndex> available;  // the newest that the server has offered
    std::string signedIndex;            // `available` as it was received
    std::string indexSignature;
    std::string checkInfo;
    std::string packInfo;
    bool looking = false;
    bool fetching = false;
    StationLink* currentFile = nullptr;
    // Shared with the widgets that show them. Null for a painting that turned out unusable.
    std::map<std::string, TexturePtr, std::less<>> changedArt;
};

}  // namespace jichuan
