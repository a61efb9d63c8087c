/*
 * Routes a request path to the code that answers it, and gives operators and tests direct ways
 * into the same storage. Handle tries three fixed paths, then the channels of the features, and
 * builds a new Line for each call. Run and the Edit methods open one transaction, apply the change
 * and commit last, so an exception on the way skips the commit. The shared state lives in Service,
 * which this class owns.
 */
#include "localstation/LocalStation.h"

#include "base/Disk.h"
#include "localstation/Api.h"
#include "localstation/Bulletin.h"
#include "localstation/Feature.h"
#include "localstation/Service.h"
#include "localstation/accounts/Protection.h"

namespace jichuan::localstation {
namespace {

const Account& Named(World& world, std::string_view name) {
    const Account* account = world.FindAccount(name);
    if (!account) throw InvalidData("there is no account named " + std::string(name));
    return *account;
}

}  // namespace

LocalStation::LocalStation(const Options& options) {
    // The folder must exist before Service is built, because its storage is given a database file
    // inside it.
    Disk().MakeFolder(options.data);
    service = std::make_unique<Service>(options);
}

// Defined here because the header only declares Service, and unique_ptr needs the whole type to
// delete it.
LocalStation::~LocalStation() = default;

std::optional<std::string> LocalStation::Handle(int world, std::string_view path, std::string_view body,
                                                std::string_view client, Patience* patience) {
    // A body of 16384 bytes still passes; one of 16385 is emptied.
    if (body.size() > kLongestBody) body = "";  // refused like any other malformed body
    Line line(*service, world, client);
    line.patience = patience;
    if (path == "/api") return AnswerApi(line, body);
    if (path == "/identity") return AnswerIdentity(line, body);
    if (path == "/bulletin") return Describe(world);
    for (const Feature& feature : Features()) {
        for (const Channel& channel : feature.channels) {
            if (channel.path != path) continue;
            try {
                return channel.answer(line, body);
            } catch (const std::exception&) {
                // Refused rethrows the exception being handled, so it has to be called inside this
                // handler.
                return ToJson(line.Refused());
            }
        }
    }
    return std::nullopt;
}

// Skips EnsureOpen, so players can still read the bulletin while the world is closed. It only
// reads and therefore does not commit.
std::string LocalStation::Describe(int world) {
    Transaction transaction(service->storage);
    return ToJson(Station{.world = world,
                          .linked = IsLinked(world),
                          .version = service->Version(),
                          .sandbox = true,
                          .now = transaction.Now(),
                          .bulletin = CurrentBulletin(transaction.In(world), transaction.Now())});
}

void LocalStation::Listen(const Patience& patience, std::weak_ptr<const std::function<void()>> wake) {
    // Passes on the count Line::Watch took before its last look, not the present one, so that a
    // ring since that look can be noticed.
    service->storage.bells.Listen(patience.topic, patience.heard, std::move(wake));
}

void LocalStation::ReleaseWatchers(bool release) {
    service->storage.bells.Silence(release);
}

std::string LocalStation::Run(std::string_view name, const Arguments& arguments) {
    for (const Feature& feature : Features()) {
        for (const Command& command : feature.commands) {
            if (command.name != name) continue;
            Transaction transaction(service->storage);
            Errand errand(transaction, arguments);
            std::string report = command.run(errand);
            transaction.Commit();
            return report;
        }
    }
    throw InvalidData("there is no command named " + std::string(name));
}

void LocalStation::Edit(int world, const std::function<void(World&)>& change) {
    Transaction transaction(service->storage);
    change(transaction.In(world));
    transaction.Commit();
}

// Needs no token and does not check for maintenance. The request is blank, and whatever the change
// puts in the reply is dropped.
void LocalStation::EditAs(int world, std::string_view name, const std::function<void(Context&)>& change) {
    Transaction transaction(service->storage);
    const Request request;
    Reply reply;
    Context context(transaction, transaction.In(world), Named(transaction.In(world), name).id, request, reply);
    change(context);
    transaction.Commit();
}

void LocalStation::EditHero(int world, std::string_view name, const std::function<void(Hero&)>& change) {
    Edit(world, [&](World& opened) {
        Account& account = opened.EditAccount(Named(opened, name).id);
        change(account.hero);
        // Edit does not touch the revision, so it is raised by hand: a client that still holds 7
        // finds the account at 8.
        ++account.rev;
    });
}

Hero LocalStation::HeroOf(int world, std::string_view name) {
    Transaction transaction(service->storage);
    // Returns a copy of the stored hero, without the update that building a Context brings.
    return Named(transaction.In(world), name).hero;
}

void LocalStation::SetMaintenance(bool closed) {
    // Goes through the operator command, so tests close a world the same way an operator does.
    Run("bulletin", {{closed ? "--maintenance" : "--clear", ""}});
}

void LocalStation::SetVersion(std::string version) {
    service->SetVersion(std::move(version));
}

}  // namespace jichuan::localstation
