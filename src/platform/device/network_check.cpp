/*
 * Decides whether the machine looks connected by reading its state, without sending anything. On a
 * native build the IPv4 routing table is tried first, then the IPv6 one; the interface list is
 * used only when the IPv4 table cannot be opened. The table parsers take any stream, so they can
 * be fed text instead of the system's files.
 */
#include "platform/device/network_check.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <net/route.h>
#include <sys/socket.h>

#include <fstream>
#include <limits>
#include <sstream>
#include <string>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace fd {
namespace {

// Flags are hexadecimal in both tables; an unparsable field counts as no flags.
unsigned long HexFlags(const std::string& text) {
    try {
        return std::stoul(text, nullptr, 16);
    } catch (const std::exception&) {
        return 0;
    }
}

bool Usable(const std::string& iface, unsigned long flags) {
    // A reject route is up but refuses its traffic, so RTF_UP alone is not enough.
    return iface != "lo" && (flags & RTF_UP) && !(flags & RTF_REJECT);
}

}  // namespace

std::optional<bool> NetworkOverride(const char* value) {
    if (!value)
        return std::nullopt;
    const std::string text(value);
    if (text == "0")
        return false;
    if (text == "1")
        return true;
    // Any other text, the empty string included, forces nothing and leaves the decision to the
    // caller.
    return std::nullopt;
}

bool HasIpv4DefaultRoute(std::istream& table) {
    std::string line;
    std::getline(table, line);  // column headings
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string iface, destination, gateway, flags, refcnt, use, metric, mask;
        // The mask is the eighth column, so a shorter line is skipped; columns after it are
        // ignored.
        if (!(fields >> iface >> destination >> gateway >> flags >> refcnt >> use >> metric >>
              mask))
            continue;
        // A zero destination under a zero mask matches every address, which makes it the default
        // route. Flags "0003" parse to 3, which has the RTF_UP bit set.
        if (destination == "00000000" && mask == "00000000" && Usable(iface, HexFlags(flags)))
            return true;
    }
    return false;
}

bool HasIpv6DefaultRoute(std::istream& table) {
    std::string line;
    // Unlike the IPv4 table, this one has no heading line, so the first line is already a route.
    while (std::getline(table, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, source_prefix, next_hop, metric, refcnt, use,
            flags, iface;
        if (!(fields >> destination >> prefix >> source >> source_prefix >> next_hop >> metric >>
              refcnt >> use >> flags >> iface)) {
            continue;
        }
        // The address is written as 32 hexadecimal digits without colons, and prefix length "00"
        // matches everything.
        if (destination == std::string(32, '0') && prefix == "00" &&
            Usable(iface, HexFlags(flags))) {
            return true;
        }
    }
    return false;
}

bool HasInterfaceUp() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return false;
    bool found = false;
    for (const ifaddrs* i = list; i && !found; i = i->ifa_next) {
        // An interface can be listed without an address, so the pointer is tested before its
        // family is read.
        const bool addressed = i->ifa_addr && (i->ifa_addr->sa_family == AF_INET ||
                                               i->ifa_addr->sa_family == AF_INET6);
        const unsigned flags = i->ifa_flags;
        found = addressed && (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK);
    }
    freeifaddrs(list);
    return found;
}

bool MachineNetworkReachable() {
#ifdef __EMSCRIPTEN__
    // A page cannot see the machine's routes; the browser says whether it is online.
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
#endif
    std::ifstream ipv4("/proc/net/route");
    if (!ipv4)
        return HasInterfaceUp();
    if (HasIpv4DefaultRoute(ipv4))
        return true;
    std::ifstream ipv6("/proc/net/ipv6_route");
    // A missing IPv6 table counts as no route.
    return ipv6 && HasIpv6DefaultRoute(ipv6);
}

}  // namespace fd
