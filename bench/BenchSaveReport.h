// What the result savers' benchmarks share: a save report that only notes a failure, and one
// temporary folder for the files a run writes.
#pragma once

#include <QTemporaryDir>

#include "mainwindow/output/ResultSavers.h"

namespace bench_save {

class CSilentReport : public Output::ISaveReport {
public:
    void Message(int, const QString&, int level, float) override { failed |= level == 2; }
    void Text(int, const QString&, int level) override { failed |= level == 2; }
    bool failed = false;
};

inline QTemporaryDir& Folder() {
    static QTemporaryDir dir;
    return dir;
}

}  // namespace bench_save
