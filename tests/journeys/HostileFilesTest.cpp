// The real program serving a published file to strangers who ask for it and never read, while a player plays.
#include <filesystem>
#include <fstream>

#include "journeys/HostileStation.h"
#include "support/Stranger.h"

namespace jichuan {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr size_t kSize = 4 << 20;

long ResidentKilobytes(int pid) {
    std::ifstream status(fmt::format("/proc/{}/status", pid));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return ParseInteger<long>(Split(Trim(line.substr(6)), ' ')[0]).value_or(0);
    }
    return 0;
}

int DescriptorsOf(int pid) {
    const std::filesystem::directory_iterator files(fmt::format("/proc/{}/fd", pid));
    return static_cast<int>(std::distance(begin(files), end(files)));
}

struct Attack {
    const char* name;
    std::string range;  // the Range header that each stranger sends
    const char* status;
    size_t length;  // of the body that the first stranger finally reads
};

class HostileFiles : public HostileStation {
protected:
    HostileFiles() {
        Disk().MakeFolder(data + "/site/updates-v2");
        Disk().Write(data + "/site/updates-v2/" + kPack, std::string(kSize, 'x'));
        Serve(fmt::format("--updates '{}/site'", data));
    }

    std::string Asking(const std::string& range) const {
        return fmt::format("GET /updates-v2/{} HTTP/1.1\r\nHost: station\r\n{}Connection: close\r\n\r\n", kPack,
                           range.empty() ? "" : "Range: " + range + "\r\n");
    }

    // Until the station has closed every descriptor that the strangers cost it, or `patience` is over.
    int AwaitDescriptors(int wanted, std::chrono::seconds patience) const {
        int held = DescriptorsOf(process->Pid());
        for (const auto until = Steady::now() + patience; held > wanted && Steady::now() < until;) {
            std::this_thread::sleep_for(100ms);
            held = DescriptorsOf(process->Pid());
        }
        return held;
    }

    const std::string kPack = std::string(64, 'c') + ".png";
};

TEST_F(HostileFiles, StrangersWhoAskForAFileAndNeverReadItHoldLittleWhileThePlayerPlaysAndDownloadsIt) {
    constexpr int kStrangers = 200;
    constexpr long kGenerousKilobytes = 256 << 10;  // where a copy of the file for each came to 950 MB
    const Attack attacks[] = {
        {"the whole file", "", "HTTP/1.1 200", kSize},
        {"a span that ends past any number", "bytes=0-18446744073709551615", "HTTP/1.1 206", kSize},
        {"all but its first byte", "bytes=1-", "HTTP/1.1 206", kSize - 1},
    };
    Arrive(9000);
    for (const Attack& attack : attacks) {
        SCOPED_TRACE(attack.name);
        const int descriptors = DescriptorsOf(process->Pid());
        const long before = ResidentKilobytes(process->Pid());
        long most = before;
        std::vector<std::unique_ptr<Stranger>> strangers;
        for (int one = 0; one < kStrangers; ++one) {
            strangers.push_back(std::make_unique<Stranger>(fmt::format("127.0.0.{}", 2 + one % 4), plainPort));
            ASSERT_TRUE(strangers.back()->Connected());
            strangers.back()->Send(Asking(attack.range));
        }

        // Meanwhile the player plays, and fetches the same file whole on a connection of its own.
        ASSERT_NO_FATAL_FAILURE(BuyWhile([until = Steady::now() + 2s] { return Steady::now() < until; },
                                         [&] { most = std::max(most, ResidentKilobytes(process->Pid())); }, 50ms));
        Stranger downloader("127.0.0.1", plainPort);
        downloader.Send(Asking(""));
        const std::string download = downloader.Receive(10s);
        EXPECT_THAT(download, testing::StartsWith("HTTP/1.1 200"));
        EXPECT_EQ(download.size() - download.find("\r\n\r\n") - 4, kSize);
        EXPECT_LT(most - before, kGenerousKilobytes) << "an unread answer should hold a piece of the file, not all";

        // A stranger who reads at last gets all it asked for.
        const std::string late = strangers.front()->Receive(10s);
        EXPECT_THAT(late, testing::StartsWith(attack.status));
        EXPECT_EQ(late.size() - late.find("\r\n\r\n") - 4, attack.length);
        strangers.clear();
        EXPECT_LE(AwaitDescriptors(descriptors, 10s), descriptors + 8)
            << "the files that they asked for should be closed";
    }
    EXPECT_EQ(process->Stop(SIGTERM), 0);
}

}  // namespace
}  // namespace jichuan
