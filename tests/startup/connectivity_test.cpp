/*
 * Runs the connection check against a local server that can answer, hang up or stay silent, and
 * watches when the game is blocked. BootProbing points the probe at that server, Pass lets game
 * time go by, and TakeRequests gives what has arrived since it was last called.
 */
#include "engine/net/http.h"
#include "engine/ui/ui.h"
#include "publisher/publisher.h"
#include "startup/game_test.h"
#include "support/loopback_server.h"

using namespace Engine;
using namespace Gonflo;
using Mood = Testing::LoopbackServer::Mood;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

struct ConnectivityTest : Testing::GameTest {
    Testing::LoopbackServer server;

    void BootProbing(bool airplaneMode = true) {
        BootServices(fmt::format(R"({{"QuickWinsV2": {{"AirplaneMode": {}}}, "Publisher": {{"probe": "{}/"}}}})",
                                 airplaneMode, server.Address()));
    }
    /// Every request is answered within the frame that follows it.
    void Pass(float seconds) {
        for (int frame = 0; frame < RoundToInt(seconds / FrameSeconds); ++frame) {
            Http::WaitForAnswers();
            RunFrames();
        }
    }
    bool IsBlocked() const { return UiPointer::Raycast({10, 10}) && Shows("No connection"); }
};

TEST_F(ConnectivityTest, SwitchedOffItSendsNothing) {
    BootProbing(false);
    Pass(5);
    EXPECT_THAT(server.TakeRequests(), IsEmpty());
    EXPECT_FALSE(UiPointer::Raycast({10, 10}));
}

TEST_F(ConnectivityTest, BlocksTheGameWhileOfflineUntilARetrySucceeds) {
    std::vector<bool> watched;
    server.Serve("/", "Hello");
    BootProbing();
    Publisher::Instance().RegisterDisconnectionWatch(
        *this, [&] { watched.push_back(false); }, [&] { watched.push_back(true); });
    Pass(7);
    EXPECT_THAT(server.TakeRequests(), SizeIs(3));
    EXPECT_FALSE(IsBlocked());

    server.SetMood(Mood::HangingUp);
    Pass(10);
    // The first failure stops the probing, so ten seconds bring one request; the next waits for
    // Retry.
    EXPECT_THAT(server.TakeRequests(), SizeIs(1));
    EXPECT_TRUE(IsBlocked());

    server.SetMood(Mood::Answering);
    Tap("Retry");
    Pass(4);
    // One request from Retry and one from the probing that it resumes.
    EXPECT_THAT(server.TakeRequests(), SizeIs(2));
    EXPECT_FALSE(UiPointer::Raycast({10, 10}));
    EXPECT_THAT(watched, ElementsAre(false, true));
}

TEST_F(ConnectivityTest, AMissingPageIsOnlineAndARefusalIsNot) {
    // Nothing is served at "/", so the probe gets an error status, which still proves a
    // connection.
    BootProbing();
    Pass(1);
    EXPECT_THAT(server.TakeRequests(), ElementsAre("/"));
    EXPECT_FALSE(IsBlocked());
    server.Stop();
    Pass(4);
    EXPECT_TRUE(IsBlocked());
}

TEST_F(ConnectivityTest, FramesGoOnWhileAHostIsSilentUntilTheTimeOut) {
    server.SetMood(Mood::Silent);
    BootProbing();
    // Plain frames, unlike Pass, do not wait for the answer, so the request is still pending after
    // them.
    RunFrames(10);
    EXPECT_EQ(Http::PendingCount(), 1);
    EXPECT_FALSE(IsBlocked());
    Pass(1);
    EXPECT_TRUE(IsBlocked());
}

}  // namespace
