/*
 * Calls one core library function to prove that the library links.
 */
#include <gtest/gtest.h>

namespace lab { int coreLibraryVersion(); }

TEST(Smoke, CoreLinks) { EXPECT_EQ(lab::coreLibraryVersion(), 1); }
