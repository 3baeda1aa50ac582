#include "AppTestSupport.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

ZyrApplication* g_app = nullptr;

// The application object must go before the program's static objects do: the test
// environment's tear-down destroys it at the end of the run.
class CAppEnvironment : public testing::Environment {
public:
    void TearDown() override {
        delete g_app;
        g_app = nullptr;
    }
};

[[maybe_unused]] testing::Environment* const g_environment =
    testing::AddGlobalTestEnvironment(new CAppEnvironment);

}  // namespace

ZyrApplication* TestApp() {
    static int argc = 1;
    static char name[] = "test_app";
    static char* argv[] = {name, nullptr};
    if (!g_app) {
        // A key of its own: never meets a running program or another test process.
        g_app = new ZyrApplication(argc, argv, QStringLiteral("QUIETRA_TEST_%1").arg(::getpid()));
    }
    return g_app;
}

// Qt's test helpers create the primary keyboard device once and never free it (Qt keeps it for
// the whole process); the leak checker of the sanitizer build is told so.
extern "C" const char* __lsan_default_suppressions() { return "leak:QInputDevice\n"; }
