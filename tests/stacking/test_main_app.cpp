// The stacking tests need an application object (the alignment jobs are threads, the wizard's
// tests drive widgets offscreen) and the engine's tables; both live for the whole program.
#include <QApplication>

#include <gtest/gtest.h>

#include "engine/core/EngineStartup.h"

namespace {
class AppEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "test_stacking";
        static char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        m_app = new QApplication(argc, argv);
        MP_UI_InitEngine(nullptr, 8);
    }
    void TearDown() override {
        delete m_app;
        m_app = nullptr;
    }
    QApplication* m_app = nullptr;
};
const auto* g_env = ::testing::AddGlobalTestEnvironment(new AppEnvironment);
}  // namespace
