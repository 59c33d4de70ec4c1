// A test suite whose tests share one private bus (support/private_bus.h), started before
// its first test and stopped after its last.
#pragma once

#include <gtest/gtest.h>

#include "support/private_bus.h"

class TPrivateBusSuite : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { bus_ = new TPrivateBus; }
    static void TearDownTestSuite() {
        delete bus_;
        bus_ = nullptr;
    }

    static inline TPrivateBus* bus_ = nullptr;
};
