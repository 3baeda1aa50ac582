// The icons of the main window's actions and menus, drawn in code by icon name (the program
// carries no icon files and asks no desktop theme): a few commands have a picture of their
// own, every other name gets a coloured tile with its initials, its colour taken from the name.
#pragma once

#include <QIcon>
#include <QString>

QIcon ActionIcon(const QString& name);
