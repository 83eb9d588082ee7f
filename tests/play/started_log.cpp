#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

/// Names each play test, as it begins, in the file beside the census's log, so that the census can tell a run of them
/// all from one of a few, however each of them ends.
class StartedLog : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo& test) override {
        const char* census = std::getenv("GONFLO_COMPONENT_LOG");
        if (!census) return;
        const std::string line = std::string(test.test_suite_name()) + '.' + test.name() + '\n';
        // One write in append mode, so that the lines of tests that run side by side never mix.
        const std::string path = std::string(census) + ".started";
        const int file = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
        const bool whole = file >= 0 && write(file, line.data(), line.size()) == ssize_t(line.size());
        if (file >= 0) close(file);
        if (!whole) ADD_FAILURE() << "The census cannot be told in " << path << " that this test began";
    }
};

[[maybe_unused]] const bool Listening = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new StartedLog);
    return true;
}();

}  // namespace
