// Demo prompts that show the real boxes: each one is photographed a second after it is up (the
// next name of `names`, else "box") and closed.
#pragma once

#include <QApplication>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include "../../common/DemoSupport.h"

namespace quietra_demo {

class CShotPrompts : public CDemoPrompts {
public:
    QString shots;
    QStringList names;
    void Tell(EIcon icon, const QString& title, const QString& text) override {
        const QString name = names.isEmpty() ? QString("box") : names.takeFirst();
        QTimer::singleShot(1000, [this, name] {
            Shot(shots + "/" + name + ".png");
            if (QWidget* box = QApplication::activeModalWidget()) box->close();
        });
        CDemoPrompts::Tell(icon, title, text);
    }
};

}  // namespace quietra_demo
