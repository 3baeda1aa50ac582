// The test program's application object: a ZyrApplication, so the busy filter and the crash
// handler run exactly as in the program. Created on first use on the main thread.
#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include "app/Application.h"

ZyrApplication* TestApp();

// A temporary folder path with a trailing "/".
inline QString Slash(const QTemporaryDir& dir) { return dir.path() + "/"; }

// Folder of the built program (Quietra, GpuGate, translations/).
inline QString AppDir() { return QStringLiteral(QUIETRA_APP_DIR); }
