// Helpers of the RAW module tests: the application object and a dialog on a series of a given
// size (none: no series) whose yes/no questions answer from a queue.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>

#include "raw/module/RawModule.h"
#include "raw/module/RawModuleProfile.h"
#include "tests/common/TestApp.h"

inline QApplication& TestApplication() {
    return quietra_test::TestApplication("test_rawmodule");
}

struct SRawModuleFixture {
    // Profiles go to a home folder of the test's own, gone with it.
    QTemporaryDir home;
    std::optional<SRawModuleSeriesFacts> series;
    std::deque<bool> answers;  // empty: every question is answered yes
    QStringList questions;     // the titles asked
    std::unique_ptr<CRawModule> dialog;

    explicit SRawModuleFixture(std::optional<QSize> size = QSize(97, 61)) {
        TestApplication();
        RawModuleProfiles::SetHomePath(home.path());
        if (size) series = SRawModuleSeriesFacts{1, *size};
        dialog = std::make_unique<CRawModule>(nullptr, [this] { return series; });
        dialog->SetQuestion([this](QWidget*, const QString& title, const QString&) {
            questions << title;
            if (answers.empty()) return true;
            const bool a = answers.front();
            answers.pop_front();
            return a;
        });
    }
    CRawModuleControls& Controls() { return *dialog->m_pControls; }
    SRawModuleData& Current() { return dialog->m_CurrentData; }
    // Prepared for the series and shown (not modal).
    void Open() {
        ASSERT_TRUE(dialog->Prepare());
        dialog->show();
    }
    template <class T = CRawModuleControlBase>
    T* Control(int item) {
        return dynamic_cast<T*>(Controls().GetControl(item));
    }
};
