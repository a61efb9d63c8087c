#include "station/StationLink.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/Clock.h"
#include "station/ReplyChecks.h"

namespace jichuan {
namespace {

// A transport that answers each look with whatever `answer` gives.
class Link : public testing::Test, Http {
protected:
    StationLink& Start(int seconds = 6, int maxBytes = 1000) {
        routines.StopAll();
        link.emplace(static_cast<Http&>(*this), clock, "http://127.0.0.1/api", "{}", seconds, maxBytes);
        routines.Start(link->Send());
        return *link;
    }

    StationLink& Answered(HttpReply reply, int maxBytes = 1000) {
        answer = [reply] { return reply; };
        return Start(6, maxBytes);
    }

    void Wait(double seconds) {
        clock.Advance(seconds);
        clock.Tick();
        routines.Resume();
    }

    std::function<std::optional<HttpReply>()> answer = [] { return std::nullopt; };
    int open = 0;

private:
    struct Exchange : HttpExchange {
        explicit Exchange(Link& test) : test(test) { ++test.open; }
        ~Exchange() override { --test.open; }
        std::optional<HttpReply> Poll() override { return test.answer(); }
        Link& test;
    };

    std::unique_ptr<HttpExchange> Start(HttpRequest) override { return std::make_unique<Exchange>(*this); }

    Clock clock{Clock::Mode::Manual};
    std::optional<StationLink> link;
    Routines routines{clock};
};

TEST_F(Link, TimesOutByItsOwnClockWithinLimits) {
    for (const auto& [asked, granted] : {std::pair{0, 1}, {6, 6}, {300, 120}}) {
        StationLink& link = Start(asked);
        Wait(granted - 0.25);
        EXPECT_FALSE(link.Done());
        Wait(0.5);
        EXPECT_EQ(LinkIssue(link), "驿站连接超时 · TIMEOUT");
        EXPECT_EQ(open, 0);
    }
}

TEST_F(Link, KeepsItsFirstOutcome) {
    StationLink& aborted = Start();
    aborted.Abort();
    answer = [] { return HttpReply{.status = 200, .data = "late"}; };
    Wait(10);
    EXPECT_EQ(LinkIssue(aborted), "已取消下载");
    EXPECT_EQ(aborted.Data(), "");

    StationLink& finished = Start();
    finished.Abort();
    EXPECT_EQ(finished.Data(), "late");
}

TEST_F(Link, PutsEveryEndingIntoWords) {
    EXPECT_EQ(LinkIssue(Answered({.status = 200, .data = "four"}, 4)), "未取得有效回信");
    EXPECT_EQ(LinkIssue(Answered({.status = 200, .data = "four"}, 3)), "回信过长 · LIMIT");
    EXPECT_EQ(LinkIssue(Answered({.status = 200})), "回信格式异常 · FORMAT");
    EXPECT_EQ(LinkIssue(Answered({.status = 429})), "请求过多 · 429");
    EXPECT_EQ(LinkIssue(Answered({.status = 502})), "驿站未响应 · HTTP 502");
    EXPECT_EQ(LinkIssue(Answered({.fault = "ODD", .status = 200})), "驿站未响应 · HTTP 0");

    answer = []() -> std::optional<HttpReply> { throw std::runtime_error("broken"); };
    EXPECT_EQ(LinkIssue(Start()), "无法连接网络 · NETWORK");
}

TEST_F(Link, YieldsOnlyWholeAnswers) {
    EXPECT_TRUE(ReplyFrom(Answered({.status = 200, .data = R"({"code":"RULE"})"})));
    EXPECT_FALSE(ReplyFrom(Answered({.status = 500, .data = R"({"code":"RULE"})"})));
    for (const char* body : {"", R"( {"code":"OK"})", R"({"code":"OK")", R"({"code":""})", R"({"code":7})"}) {
        EXPECT_FALSE(ReplyFrom(Answered({.status = 200, .data = body}))) << body;
    }

    EXPECT_TRUE(NoticeFrom(Answered({.status = 200, .data = R"({"now":1,"version":"1.2","bulletin":{}})"})));
    for (const char* body :
         {R"({"now":1,"version":"1.2"})", R"({"now":1,"bulletin":{}})", R"({"version":"1.2","bulletin":{}})"}) {
        EXPECT_FALSE(NoticeFrom(Answered({.status = 200, .data = body}))) << body;
    }
}

}  // namespace
}  // namespace jichuan
