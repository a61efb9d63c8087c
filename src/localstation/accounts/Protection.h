#pragma once

#include <string>
#include <string_view>

#include "localstation/Line.h"

namespace jichuan::localstation {

// Answers a post to /identity.
std::string AnswerIdentity(Line& line, std::string_view body);

}  // namespace jichuan::localstation
