/*
 * Sets a crawler loose on a canvas of buttons and counts the clicks that reach each one, to check
 * what it taps, in what order and when it stops. A crawl starts with StartCrawl and goes on while
 * frames run, until StopCrawl or an exception.
 */
#include "frontend/debug/ui_crawler.h"

#include "support/world_test.h"
#include "theme/kit.h"

using namespace Engine;
using namespace Gonflo;

namespace {

class Crawler : public Testing::WorldTest {
protected:
    Theme::ChunkyButton& AddButton(const std::string& name) {
        // Each existing child, a dim included, moves the next button 200 further down: the first
        // at -200, the second at -400.
        const float y = -200.f * float(canvas.ChildCount() + 1);
        return *Kit::Button(canvas, name, name).At(Anchor::Top, 0, y).OnClick(*this, [this, name] { ++clicks[name]; });
    }

    Object& canvas = Kit::Canvas(Object::Create("Screen"));
    UICrawler& crawler = Object::Create("Crawler").Add<UICrawler>();
    std::map<std::string, int> clicks;
};

TEST_F(Crawler, TapsEveryReachableButtonInTurnWhileTimeStandsStill) {
    AddButton("Covered");
    // Added after Covered, the dim lies over it and keeps touches from it.
    Kit::Dim(canvas);
    AddButton("Locked").SetInteractable(false);
    for (const char* name : {"OpenDAILYGift", "A", "B", "C"}) AddButton(name);
    Time::SetScale(0);
    crawler.onTouched.Subscribe(*this, [this] {
        // Six touches over three buttons make two rounds.
        if (crawler.GetTouchReport().size() == 6) crawler.StopCrawl();
    });
    crawler.StartCrawl();
    RunSeconds(3);
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"A", 2}, {"B", 2}, {"C", 2}}));
}

TEST_F(Crawler, OutlivesAButtonThatGoesUnderItsFingerAndStopsAtAnException) {
    Theme::ChunkyButton& shy = AddButton("Shy");
    // The button goes on the press, before the finger lifts: the touch is reported, but no click
    // follows.
    shy.pressed.Subscribe(*this, [&] { shy.object.Destroy(); });
    crawler.StartCrawl();
    RunSeconds(1);
    EXPECT_THAT(crawler.GetTouchReport(), testing::ElementsAre(testing::StartsWith("Screen/Shy ")));
    EXPECT_TRUE(clicks.empty());

    AddButton("Broken").clicked.Subscribe(*this, [] { throw std::runtime_error("Broke"); });
    RunSeconds(1);
    EXPECT_FALSE(crawler.IsCrawling());
    EXPECT_EQ(crawler.ExceptionLog(), "Broke");
    EXPECT_EQ(TakeLog(Log::Level::Exception).size(), 1u);
}

}  // namespace
