#include "station/StationAddress.h"

#include <gtest/gtest.h>

namespace jichuan {
namespace {

const PublicWorlds kWorlds("https://play.example");

TEST(StationAddress, HasOneSpelling) {
    const std::pair<const char*, const char*> cases[] = {
        {"　HTTPS://Play.Example/ ", "https://play.example"},
        {"PLAY.example", "https://play.example"},
        {"play.example/River/", "https://play.example/river"},
        {"192.168.1.20:18772", "http://192.168.1.20:18772"},
        {"HTTP://LocalHost:18770/Base//", "http://localhost:18770/Base"},
        {" / ", ""},
    };
    for (const auto& [typed, normal] : cases) EXPECT_EQ(kWorlds.Normalize(typed), normal);

    EXPECT_EQ(kWorlds.CloudId("https://play.example/"), 1);
    EXPECT_EQ(kWorlds.CloudId("https://play.example/river"), 2);
    EXPECT_EQ(kWorlds.CloudId("http://play.example"), 0);
}

TEST(StationAddress, AllowsPlainHttpOnlyInTheLocalNetwork) {
    for (const char* typed : {"10.0.0.5", "127.0.0.1:18770", "172.16.0.1", "172.31.255.255", "192.168.1.2/river",
                              "localhost", "https://elsewhere.example"}) {
        EXPECT_TRUE(SafeEndpoint(kWorlds.Normalize(typed))) << typed;
    }
    for (const char* typed :
         {"", "172.32.0.1", "192.169.0.1", "203.0.113.5", "elsewhere.example", "[::1]", "010.0.0.1", "012.0.0.1",
          "127.1", "10.0.0.1.example.com", "10.0.0.1\\@x", "me@192.168.1.2", "192.168.1.2/?a=1", "192.168.1.2/#x",
          "192.168.1.2/?", "ftp://10.0.0.1", "https://me:secret@elsewhere.example"}) {
        EXPECT_FALSE(SafeEndpoint(kWorlds.Normalize(typed))) << typed;
    }
}

TEST(StationAddress, KeepsOnlyTheHostWhenThePortChanges) {
    EXPECT_EQ(kWorlds.WithPort("https://192.168.1.20:18772/x", 18774), "http://192.168.1.20:18774");
    EXPECT_EQ(kWorlds.WithPort("https://play.example", 18774), "http://127.0.0.1:18774");
    EXPECT_EQ(kWorlds.WithPort("", 18770), "http://127.0.0.1:18770");
    EXPECT_EQ(kWorlds.WithPort("203.0.113.5", 18770), std::nullopt);
}

}  // namespace
}  // namespace jichuan
