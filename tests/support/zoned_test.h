#pragma once

#include <ctime>

#include "support/world_test.h"

namespace Testing {

/// A fresh world in Paris's time zone. UTC comes back after the test.
class ZonedTest : public WorldTest {
protected:
    ZonedTest() { SetZone("Europe/Paris"); }
    ~ZonedTest() override { SetZone("UTC"); }

    static void SetZone(const char* name) {
        setenv("TZ", name, true);
        tzset();
    }
};

}  // namespace Testing
