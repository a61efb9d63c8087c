// The hero's own actions, plain refreshes, and the operator's view of a hero.
#include "localstation/Feature.h"

namespace jichuan::localstation {
namespace {

// Pages refresh unasked and show any message as a toast, so there is one only when there is news.
void HandleSync(Context& context) {
    if (context.reply.message.empty()) context.reply.message = context.restLine;
}

void HandleAct(Context& context) {
    const Request& request = context.request;
    if (request.action == "sync") return HandleSync(context);
    DeedObserver observer(context);
    context.reply.message = Rules::Act(context.hero, request.action, request.arg, context.now);
    observer(request.action, request.arg);
}

std::string RunHero(Errand& errand) {
    const std::string name = errand.Text("NAME");
    World& world = errand.WorldOf(name);
    const Account& found = *world.FindAccount(name);
    if (errand.Has("--set")) {
        Account& account = world.EditAccount(found.id);
        account.hero = FromJson<Hero>(MergePatch(ToJson(account.hero), errand.Text("--set")));
        if (account.hero.name != name) throw InvalidData("a hero keeps the name of its account");
        Rules::Normalize(account.hero);
        ++account.rev;
    }
    return ToJson(found.hero) + "\n";
}

}  // namespace

Feature HeroesFeature() {
    return {.operations = {{"act", HandleAct}, {"sync", HandleSync}},
            .commands = {{"hero",
                          "Print a hero as JSON",
                          {{"NAME", "The account"}, {"--set", "JSON fields to merge into the hero first"}},
                          RunHero}}};
}

}  // namespace jichuan::localstation
