/*
 * Keeps one QApplication for the output tests: EnsureTestApp builds it on the first call and
 * returns at once afterwards, and a gtest global environment deletes it at teardown. ExivValue
 * opens a saved file with exiv2 and looks up one key, in the IPTC data when the key starts with
 * "Iptc.", otherwise in the EXIF data.
 */
#include "OutputTestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QByteArray>

namespace {

QApplication* g_app = nullptr;

class CAppEnvironment : public testing::Environment {
public:
    void TearDown() override {
        delete g_app;
        g_app = nullptr;
    }
};

[[maybe_unused]] testing::Environment* const g_environment = testing::AddGlobalTestEnvironment(new CAppEnvironment);

}  // namespace

void EnsureTestApp() {
    static int argc = 1;
    static char name[] = "test_output";
    static char* argv[] = {name, nullptr};
    if (g_app) return;
    // Chooses the offscreen platform unless one is already set, so the widget cases run without a
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    g_app = new QApplication(argc, argv);
}

std::string ExivValue(const std::string& path, const std::string& key) {
    auto image = Exiv2::ImageFactory::open(path);
    image->readMetadata();
    if (key.rfind("Iptc.", 0) == 0) {
        const auto& data = image->iptcData();
        auto it = data.findKey(Exiv2::IptcKey(key));
        return it == data.end() ? std::string() : it->toString();
    }
    const auto& data = image->exifData();
    auto it = data.findKey(Exiv2::ExifKey(key));
    return it == data.end() ? std::string() : it->toString();
}
