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
          SImageRef image = window->GetCurrentImage();
          // In finishing the current image is the chain's work buffer, which a preview run fills
          // at the preview box's size rather than the series': it is read at its own size.
          const SImageRef result = window->GetResultImage();
          if (result.pixels && result.pixels == image.pixels) image = result;
          SCropPicture picture{image.pixels, image.width, image.height, 0, 0};
          ISeriesAccess* series = window->Series();
          const RgbImagePtr master = series && series->Count() > 0 ? series->Master() : nullptr;
          if (master) {
              picture.fullWidth = master->width;
              picture.fullHeight = master->height;
          }
          return picture;
      }) {}
