// Helpers of the information tests: the application object, a temporary per-user folder and a
// recording URL opener.
#pragma once

#include <QApplication>
#include <QList>
#include <QTemporaryDir>
#include <QUrl>

#include "info/RecordingOpener.h"
#include "tests/common/TestApp.h"

inline QApplication& TestApplication() {
    return quietra_test::TestApplication("test_info");
}

// A fresh per-user folder ending in "/".
struct STempHome {
    QTemporaryDir dir;
    QString Path() const { return dir.path() + "/"; }
};
