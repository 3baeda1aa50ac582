// The program's built-in icons, looked up by theme name, and the splash picture. They are drawn
// in code so that the program carries no binary images of its own.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

// "ProgressWait", "ProgressContinue", "ProgressStop", "Quietra"; an unknown name gives an
// empty icon.
QIcon AppIcon(const QString& name);
// The splash: images/quietrastartuppro.png of the program folder when it exists, else the
// built-in picture.
QPixmap SplashPixmap(const QString& programFolder);
