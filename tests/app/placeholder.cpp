/*
 * One test that always passes, so the app test program has a test.
 */
#include <gtest/gtest.h>
TEST(App, Builds) { SUCCEED(); }
