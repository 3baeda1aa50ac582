#include <gtest/gtest.h>

#include "engine/blocks/Tables.h"

namespace {
// The engine's math tables (exp, log, ...) that the tone mappers read.
class ToneMapEnvironment : public ::testing::Environment {
public:
    void SetUp() override { MP_BuildMathTables(); }
};
const auto* const kEnv = ::testing::AddGlobalTestEnvironment(new ToneMapEnvironment);
}  // namespace
