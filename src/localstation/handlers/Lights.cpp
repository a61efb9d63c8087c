// The lantern lanes. Their whole state is in the hero.
#include "rules/Lights.h"

#include "localstation/Feature.h"

namespace jichuan::localstation {
namespace {

void HandleLights(Context& context) {
    const Request& request = context.request;
    context.reply.message = Rules::LightAct(context.hero, request.action, request.arg, request.target, request.path,
                                            request.text, context.now);
}

}  // namespace

Feature LightsFeature() {
    return {.operations = {{"lights", HandleLights}}};
}

}  // namespace jichuan::localstation
