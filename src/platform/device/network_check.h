#pragma once

#include <istream>
#include <optional>

namespace fd {

/// The forced answer of FACEDOWN_NETWORK ("0" unreachable, "1" reachable), none otherwise.
std::optional<bool> NetworkOverride(const char* value);

/// Whether an IPv4 routing table in the /proc/net/route format has a usable default route.
bool HasIpv4DefaultRoute(std::istream& table);

/// Whether an IPv6 routing table in the /proc/net/ipv6_route format has a usable default route.
bool HasIpv6DefaultRoute(std::istream& table);

/// Whether some interface other than loopback is up, running and has an address.
bool HasInterfaceUp();

/// Whether this machine can reach the network: a default route when the routing tables can be
/// read, otherwise an interface that is up.
bool MachineNetworkReachable();

}  // namespace fd
