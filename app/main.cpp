#include <QDir>
#include <thread>

#include "engine/core/EngineStartup.h"

int main(int argc, char** argv) {
    const QByteArray textures = (QDir::currentPath() + "/textures/").toUtf8();
    MP_UI_InitEngine(textures.constData(), int(std::thread::hardware_concurrency()));
    MP_UI_ReleaseEngine();
    return 0;
}
