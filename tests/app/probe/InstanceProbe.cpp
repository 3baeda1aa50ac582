// instance_probe KEY listen COUNT: becomes the first instance, prints "FIRST", then prints every
// received argument list as one JSON array per line and ends after COUNT lists (or 20 s).
// instance_probe KEY send ARGS...: as a second instance sends ARGS; exit 0 when delivered,
// 3 when it found itself first.
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>
#include <cstdio>

#include "app/SingleInstance.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return 64;
    CSingleInstance instance(args.at(1));
    if (args.at(2) == "listen") {
        if (instance.isRunning()) {
            std::printf("RUNNING\n");
            return 2;
        }
        const int wanted = args.size() > 3 ? args.at(3).toInt() : 1;
        int received = 0;
        QObject::connect(&instance, &CSingleInstance::messageAvailable, &app,
                         [&](const QStringList& list) {
                             const QByteArray line =
                                 QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact);
                             std::printf("%s\n", line.constData());
                             std::fflush(stdout);
                             if (++received >= wanted) app.quit();
                         });
        QTimer::singleShot(20000, &app, &QCoreApplication::quit);
        std::printf("FIRST\n");
        std::fflush(stdout);
        return app.exec() == 0 && received >= wanted ? 0 : 1;
    }
    if (!instance.isRunning()) {
        std::printf("FIRST\n");
        return 3;
    }
    return instance.sendMessage(args.mid(3)) ? 0 : 1;
}
