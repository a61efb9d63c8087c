// The three operations of /api that need no sign-in. They refuse by throwing.
#pragma once

#include "localstation/Line.h"

namespace jichuan::localstation {

Reply Register(Line& line, const Request& request);
Reply LogIn(Line& line, const Request& request);
Reply LogOut(Line& line, const Request& request);

}  // namespace jichuan::localstation
