#include <gtest/gtest.h>

#include "engine/blocks/Tables.h"

namespace {
// The engine's math tables (square root, exp, ...) that some operators read.
class ToneEnvironment : public ::testing::Environment {
public:
    void SetUp() override { MP_BuildMathTables(); }
};
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new ToneEnvironment);
}  // namespace
