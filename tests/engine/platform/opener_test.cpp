/*
 * Checks which links are handed to the desktop's opener and what is reported when that fails. The
 * first tests start real processes through Platform::OpenWith, with a small shell script or a
 * missing program as the opener. The last one replaces the opener with a function that records the
 * links, so that a refused link can be told from one that was passed on.
 */
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/platform/platform.h"
#include "engine/storage/files.h"
#include "engine/storage/resources.h"
#include "support/world_test.h"

using namespace Engine;
using namespace testing;

namespace {

class OpenerTest : public Testing::WorldTest {
protected:
    OpenerTest() {
        // A stand-in for the desktop's opener: it writes down what it was given, and opens nothing.
        opener = folder.Path() + "/opener";
        // The script writes to a second name and then renames it, so a reader finds either no
        // answer or a whole one.
        const std::string script =
            "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"$0.part\" && mv \"$0.part\" \"$0.asked\"\n";
        EXPECT_FALSE(Files::Replace(opener, script));
        // The script is started as a program, which needs the right to execute.
        chmod(opener.c_str(), 0755);
    }

    /// What the stand-in was given, once it has run: its count of arguments and the first.
    std::string Asked() const {
        // The opener runs as a process of its own and may finish after the call that started it,
        // so this looks again every 10 ms, for about 10 seconds at most.
        for (int tries = 0; tries < 1000; ++tries) {
            if (const auto asked = Files::Read(opener + ".asked")) return *asked;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return "(the opener never ran)";
    }

    Files::TemporaryFolder folder;
    std::string opener;
};

TEST_F(OpenerTest, ALinkGoesToTheOpenerAsOneArgumentAndItsAnswerIsTheOutcome) {
    Platform::SetOpener([this](const std::string& url) { return Platform::OpenWith(opener, url); });
    // These characters mean something to a shell. The link has to arrive unchanged and as a single
    // argument, which the leading 1 in the answer confirms.
    const std::string link = "https://gonflo.example/a;b$(true)'&c";
    EXPECT_TRUE(Platform::OpenUrl(link));
    EXPECT_EQ(Asked(), "1|" + link);

    const std::optional<std::string> page = Platform::ResourceLink("legal/privacy.html");
    ASSERT_TRUE(page);
    EXPECT_TRUE(Platform::OpenUrl(*page));
    EXPECT_TRUE(TakeLog(Log::Level::Warning).empty());
}

TEST_F(OpenerTest, WhereNoOpenerCanBeStartedTheLinkIsNotOpened) {
    const std::string link = "https://gonflo.example/privacy";
    // One is a full path to no file, the other a bare name without a folder.
    for (const std::string& missing : {folder.Path() + "/none", std::string("gonflo-no-such-opener")}) {
        Platform::SetOpener([missing](const std::string& url) { return Platform::OpenWith(missing, url); });
        EXPECT_FALSE(Platform::OpenUrl(link)) << missing;
        EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("cannot be started"))) << missing;
    }
}

TEST_F(OpenerTest, OnlyWebLinksAndTheGamesOwnPagesAreOpened) {
    std::vector<std::string> asked;
    Platform::SetOpener([&asked](const std::string& url) {
        asked.push_back(url);
        return true;
    });
    EXPECT_FALSE(Platform::ResourceLink("legal/none.html"));
    EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("Not a file of the game's")));
    const std::string page = *Platform::ResourceLink("legal/privacy.html");
    EXPECT_EQ(page.substr(7),
              std::filesystem::absolute(*Resources::Locate("legal/privacy.html")).lexically_normal().string());
    // A link to a file is opened only as the game made it.
    for (const std::string& refused :
         {std::string("file:///etc/passwd"), page + "#", std::string("javascript:alert(1)")}) {
        EXPECT_FALSE(Platform::OpenUrl(refused)) << refused;
        EXPECT_THAT(TakeLog(Log::Level::Warning), ElementsAre(HasSubstr("Not a link that can be opened"))) << refused;
    }
    EXPECT_TRUE(Platform::OpenUrl(page));
    // Just the accepted page is in the list, so the refused links never reached the opener.
    EXPECT_THAT(asked, ElementsAre(page));
}

}  // namespace
