// The real program beside crowds that sign in from addresses of their own, while its owner and others sign in too.
#include <future>
#include <thread>

#include "journeys/HostileStation.h"
#include "support/SignInCrowd.h"
#include "support/Stranger.h"

namespace jichuan {
namespace {

using namespace std::chrono_literals;

// Its player is the station's owner, who signs in beside the crowds.
class HostileSignIns : public HostileStation {
protected:
    // A station of its own, with the owner's account on it.
    void Serve(int run) {
        data = folder.Path(fmt::format("served{}", run));
        HostileStation::Serve("", fmt::format("device{}", run));
        player->Register("阿栗", kPassword);
    }

    bool OwnerGetsIn() { return player->Login("阿栗", kPassword).Page() == "home"; }

    // Five newcomers, each from an address of its own, sign up and then sign in. Returns how many of them got in.
    std::future<int> Others() {
        return std::async(std::launch::async, [this] {
            int admitted = 0;
            for (int one = 1; one <= 5; ++one) {
                Request mine{.op = "register", .name = fmt::format("邻{}", one), .password = kPassword};
                for (const char* op : {"register", "login"}) {
                    mine.op = op;
                    Stranger stranger(fmt::format("127.3.0.{}", one), plainPort);
                    stranger.Post("/api", ToJson(mine));
                    const std::string answer = stranger.Answer(10s);
                    admitted += !answer.empty() && FromJson<Reply>(answer).ok;
                }
            }
            return admitted;
        });
    }
};

TEST_F(HostileSignIns, NoCrowdThatSignsInShutsOutTheOwnerOrTheOthers) {
    const struct {
        const char* crowd;
        std::unique_ptr<SignInCrowd> (*gather)(int port);
        std::vector<std::string> answers;  // what the crowd may be answered; the first at least once
    } crowds[] = {
        {"400 addresses, each at a made-up name every 2 s",
         [](int port) { return SignInCrowd::MadeUpNames(port); },
         {"INPUT"}},
        {"one address at its own account over 16 kept connections",
         [](int port) { return SignInCrowd::OneHog(port); },
         {"OK", "RATE"}},
    };
    for (int run = 0; const auto& row : crowds) {
        Serve(run++);
        const auto crowd = row.gather(plainPort);
        std::this_thread::sleep_for(1500ms);  // in full swing
        auto others = Others();
        int in = 0;
        for (int attempt = 0; attempt < 6; ++attempt) in += OwnerGetsIn();
        EXPECT_GE(in, 4) << row.crowd << ": the owner's sign-ins of 6";
        EXPECT_GE(others.get(), 8) << row.crowd << ": others' sign-ups and sign-ins of 10";
        crowd->Dismiss();
        EXPECT_TRUE(OwnerGetsIn()) << row.crowd << ": the owner at once after";

        const std::map<std::string, int> codes = crowd->Codes();
        EXPECT_GT(codes.contains(row.answers[0]) ? codes.at(row.answers[0]) : 0, 0) << row.crowd;
        for (const auto& [code, count] : codes) EXPECT_THAT(row.answers, testing::Contains(code)) << row.crowd;
        EXPECT_EQ(process->Stop(SIGTERM), 0) << row.crowd;
    }
}

}  // namespace
}  // namespace jichuan
