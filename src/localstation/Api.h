#pragma once

#include <string>
#include <string_view>

#include "localstation/Line.h"

namespace jichuan::localstation {

// Answers a post to /api.
std::string AnswerApi(Line& line, std::string_view body);

// What every request of a player goes through before its handler.
void CatchUp(Context& context);
// And after it: the revision, and the views that do not depend on the operation.
void Complete(Context& context);

}  // namespace jichuan::localstation
