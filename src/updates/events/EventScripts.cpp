/*
 * Ties the events page to the script cache and the update server. Planning and checking both go
 * through `EnsureEventModules`, which builds the cache and the chooser once. A check then fetches
 * manifest, signature and script in that order, each only after the one before was answered, and
 * hands all three over to be installed.
 */
#include "updates/events/EventScripts.h"

#include "base/Log.h"
#include "engine/Engine.h"
#include "updates/UpdateServer.h"
#include "updates/events/EventModules.h"

namespace jichuan {
namespace {

constexpr int kManifestSeconds = 8;
constexpr int kScriptSeconds = 15;

}  // namespace

EventScripts::EventScripts(Engine& engine, const UpdateServer& server) : engine(engine), server(server) {}

// Defined here because the header only declares the two owned classes, and `unique_ptr` needs
// their full definitions to delete them.
EventScripts::~EventScripts() = default;

bool EventScripts::EnsureEventModules() try {
    // Set last, so after an exception it is still null and the next call starts over.
    if (eventModules) return true;
    if (!server.RunsScripts()) return false;
    const auto verify = [this](std::string_view json, std::string_view sig) { return server.seal.Verify(json, sig); };
    const std::string root = std::filesystem::path(engine.dataFolder) / "events-v2";
    eventCache = std::make_unique<LuaPatch>(engine.disk, root, ClientBuild, verify);
    eventModules =
        std::make_unique<EventModules>(*eventCache, [this] { return engine.resources.Read("Lua/events.lua"); });
    return true;
} catch (const std::exception&) {
    return false;
}

std::optional<EventPagePlan> EventScripts::PlanEvents(const std::vector<EventBanner>& banners, int selected, int page) {
    return EnsureEventModules() ? eventModules->Plan(banners, selected, page) : std::nullopt;
}

Routine EventScripts::CheckEventModule(int release, std::function<bool()> stillWanted) {
    if (release <= 0 || !EnsureEventModules()) co_return;
    const std::string folder = LuaManifest::ServerFolder(release);

    StationLink json = server.Fetch(folder + LuaManifest::kJsonFile, kManifestSeconds, LuaPatch::MaxJson);
    co_await json.Send();
    if (!json.Answered()) co_return;

    StationLink sig = server.Fetch(folder + LuaManifest::kSignatureFile, kManifestSeconds, HotSeal::SignatureBytes);
    co_await sig.Send();
    if (!sig.Answered()) co_return;

    // Checked before the script is requested, because the manifest's `bytes` becomes the limit of
    // that download.
    const std::optional<LuaManifest> manifest = eventCache->Inspect(json.Data(), sig.Data());
    // A properly signed manifest of another release does not count as the one asked for.
    if (!manifest || manifest->release != release) co_return;

    StationLink script = server.Fetch(folder + manifest->FileName(), kScriptSeconds, manifest->bytes);
    co_await script.Send();
    // Asked after the last wait, since the answer may have changed during the downloads.
    if (!script.Answered() || !stillWanted()) co_return;

    if (!eventModules->Install(json.Data(), sig.Data(), script.Data())) {
        Log::Warning("Events: update rejected. Keeping the previous page.");
    }
}

}  // namespace jichuan
