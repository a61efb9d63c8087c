// The `code` of an answer.
#pragma once

namespace jichuan::Code {

inline constexpr char kOk[] = "OK";
inline constexpr char kAuth[] = "AUTH";                // the token is not, or no longer, valid
inline constexpr char kMaintenance[] = "MAINTENANCE";  // the station is closed
inline constexpr char kWorld[] = "WORLD";              // the request is meant for another world
inline constexpr char kExpired[] = "EXPIRED";          // a prepared recovery code was confirmed too late

// These five promise that nothing was changed, so they settle a write.
inline constexpr char kStale[] = "STALE";  // made on an older state; the reply carries the fresh one
inline constexpr char kRule[] = "RULE";
inline constexpr char kInput[] = "INPUT";
inline constexpr char kRate[] = "RATE";
inline constexpr char kBusy[] = "BUSY";

}  // namespace jichuan::Code
