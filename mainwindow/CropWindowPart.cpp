/*
 * Builds the crop window with the primary screen's size, or 1920 x 1080 when there is no screen.
 * Its picture callback reads the main window's current image on each call.
 */
#include "mainwindow/CropWindowPart.h"

#include <QGuiApplication>
#include <QScreen>

#include "mainwindow/MainWindow.h"

namespace {

QSize PrimaryScreenSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1920, 1080);
}

}  // namespace

CCropWindowPart::CCropWindowPart(QWidget* parent)
    : CCropWindow(parent, PrimaryScreenSize(), [window = qobject_cast<ZyrMainWindow*>(parent)]() -> SCropPicture {
          if (!window) return {};
          const SImageRef image = window->GetCurrentImage();
          SCropPicture picture{image.pixels, image.width, image.height, 0, 0};
          ISeriesAccess* series = window->Series();
          // The full size stays 0 x 0 unless the series exists, has entries and yields a master.
          // Otherwise it is the master's size, for example 6000 x 4000 while the current image is
          // smaller.
          const RgbImagePtr master = series && series->Count() > 0 ? series->Master() : nullptr;
          if (master) {
              picture.fullWidth = master->width;
              picture.fullHeight = master->height;
          }
          return picture;
      }) {}
