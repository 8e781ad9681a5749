/*
 * Checks how a default route is recognised in routing tables and how the override text is read.
 * The tables are text in the layout of Linux's /proc/net/route and /proc/net/ipv6_route, passed in
 * as streams, so the machine's own network has no influence.
 */
#include "platform/device/network_check.h"

#include <gtest/gtest.h>

#include <sstream>

namespace fd {
namespace {

// The IPv4 table begins with this heading and the IPv6 one has none, so only Ipv4 puts it before
// its rows.
constexpr const char* kIpv4Header =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";

bool Ipv4(const std::string& rows) {
    std::istringstream table(kIpv4Header + rows);
    return HasIpv4DefaultRoute(table);
}

bool Ipv6(const std::string& rows) {
    std::istringstream table(rows);
    return HasIpv6DefaultRoute(table);
}

TEST(NetworkCheck, Ipv4DefaultRouteMustBeUpAndOffLoopback) {
    // A destination and mask of zero make a default route. Flags 0003 contain the lowest bit,
    // which means up; the 0002 further down lacks it.
    EXPECT_TRUE(Ipv4("eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n"));
    EXPECT_FALSE(Ipv4("")) << "no routes at all";
    EXPECT_FALSE(Ipv4("eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n"))
        << "only the local network";
    EXPECT_FALSE(Ipv4("eth0\t00000000\t0102A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n"))
        << "default route down";
    EXPECT_FALSE(Ipv4("lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n"));
    EXPECT_FALSE(Ipv4("eth0 garbage\n"));
}

TEST(NetworkCheck, Ipv6DefaultRouteIgnoresTheUnreachableOne) {
    const std::string zero(32, '0');
    const std::string hop = "fe800000000000000000000000000001";
    EXPECT_TRUE(
        Ipv6(zero + " 00 " + zero + " 00 " + hop + " 00000400 00000001 00000000 00000003 wlan0\n"));
    // This row also has a zero destination and prefix, but its flags 00200200 include the reject
    // bit 0x200 and it sits on the loopback.
    EXPECT_FALSE(
        Ipv6(zero + " 00 " + zero + " 00 " + zero + " ffffffff 00000001 00000000 00200200 lo\n"))
        << "the kernel's reject route";
    EXPECT_FALSE(Ipv6("fe800000000000000000000000000000 40 " + zero + " 00 " + zero +
                      " 00000100 00000001 00000000 00000001 wlan0\n"))
        << "link-local only";
}

TEST(NetworkCheck, OverrideAcceptsOnlyZeroOrOne) {
    // An optional holding false is not equal to an empty one, so "0" is a real answer and not a
    // missing override.
    EXPECT_EQ(NetworkOverride("0"), false);
    EXPECT_EQ(NetworkOverride("1"), true);
    EXPECT_EQ(NetworkOverride(nullptr), std::nullopt);
    EXPECT_EQ(NetworkOverride("yes"), std::nullopt);
    EXPECT_EQ(NetworkOverride(""), std::nullopt);
}

}  // namespace
}  // namespace fd
