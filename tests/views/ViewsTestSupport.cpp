/*
 * Makes the one QApplication that all view tests share, on its first call: the offscreen platform
 * unless QT_QPA_PLATFORM is already set, with a style made active. It also records the fake
 * preview host's commands as text and paints the position pixmap.
 */
#include "ViewsTestSupport.h"

#include <QImage>

#include "app/Style.h"

QApplication* ViewsApplication() {
    static QApplication* app = nullptr;
    // These are static because QApplication keeps referring to argc and argv for as long as it
    // lives.
    static int argc = 1;
    static char name[] = "test_views";
    static char* argv[] = {name, nullptr};
    if (!app) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        app = new QApplication(argc, argv);
        static CStyle style;
        SetActiveStyle(&style);
    }
    return app;
}

void CFakePreviewHost::PreviewCommand(EPreviewCommand command, bool on) {
    static const char* names[] = {"previewMode", "realTime", "refresh", "crop", "mirror",
                                  "flip", "rotateLeft", "rotateRight", "drawQuit"};
    commands << QStringLiteral("%1(%2)").arg(QLatin1String(names[int(command)])).arg(on ? 1 : 0);
}

QPixmap PositionPixmap(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x & 255, y & 255, 7));
    return QPixmap::fromImage(image);
}
