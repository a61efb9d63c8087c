// What a mural reply must look like before the client believes it.
#pragma once

#include <string_view>

namespace jichuan {

class Session;
struct Reply;
struct Request;

bool MuralVersion(std::string_view version);
// The reply carries a view that agrees with itself and with the reply's clock. Its tables may then be indexed freely.
bool ValidMural(const Reply& reply);
// A STALE refusal that brings a newer, sound state of the current sign-in.
bool MuralStale(const Session& session, const Reply& reply);
// Compared with the current reply, this one shows the write done at exactly its price.
bool ValidMuralWrite(const Session& session, const Request& request, const Reply& reply);

}  // namespace jichuan
