// The curve-file dialogs and the picker's curve buttons: start folder, titles and filter, the
// folder remembered, the curve clipboard file, and a failed write told to the user.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "chainediting/TestApp.h"
#include "pipeline/widgets/CurveFileDialogs.h"

namespace {

using chainediting_test::App;

TEST(CurveFileDialogs, StartFolderTitlesAndRememberedFolder) {
    EXPECT_EQ(CurveDialogStartFolder("/last", "/presets", "/home/"), "/presets");
    EXPECT_EQ(CurveDialogStartFolder("/last", "", "/home/"), "/last");
    EXPECT_EQ(CurveDialogStartFolder("", "", "/home/"), "/home/");

    CCurveFileDialogs d;
    d.home = "/home/";
    QString presets;
    QStringList remembered;
    struct { bool save; QString title, start, filter; } asked{};
    QString answer = "/chosen/curve.ini";
    d.lastDialogPath = [] { return QStringLiteral("/last"); };
    d.presetsFolder = [&] { return presets; };
    d.remember = [&](const QString& p) { remembered << p; };
    d.choose = [&](QWidget*, bool save, const QString& title, const QString& start, const QString& filter) {
        asked = {save, title, start, filter};
        return answer;
    };
    EXPECT_EQ(d.AskCurveFileToSave(nullptr), answer);
    EXPECT_TRUE(asked.save);
    EXPECT_EQ(asked.title, "Kurvendatei speichern");
    EXPECT_EQ(asked.start, "/last/My Curve");
    EXPECT_EQ(asked.filter, "Kuvendatei (*.ini)");
    EXPECT_EQ(remembered, QStringList{answer});
    // With a presets folder the dialog starts there and remembers nothing; a cancel gives "".
    presets = "/presets";
    answer.clear();
    EXPECT_EQ(d.AskCurveFileToLoad(nullptr), QString());
    EXPECT_FALSE(asked.save);
    EXPECT_EQ(asked.title, "Kurvendatei einladen");
    EXPECT_EQ(asked.start, "/presets");
    EXPECT_EQ(remembered.size(), 1);
}

TEST(CurveFileDialogs, PickerButtonsUseTheClipboardFileAndTellAFailedWrite) {
    App();
    QTemporaryDir dir;
    ZyrPositionPicker::SetCurveFolder(dir.path() + "/");
    CCurveFileDialogs d;
    QStringList told;
    QString chosen;
    d.choose = [&](QWidget*, bool, const QString&, const QString&, const QString&) { return chosen; };
    d.tell = [&](QWidget*, const QString&, const QString& text) { told << text; };
    ZyrPositionPicker::SetCurveFileDialogs(&d);

    CPickerModel a(ePickCurve, 0), b(ePickCurve, 0);
    a.SetCurvePreset(0, 3);  // "under exposed"
    b.SetCurvePreset(0, 1);
    ZyrPositionPicker pa(&a, "A", nullptr), pb(&b, "B", nullptr);
    QSignalSpy updated(&pb, &ZyrPositionPicker::valueUpdated);
    pa.CurveButton(0)->click();  // to "spline.ini"
    EXPECT_TRUE(QFile::exists(dir.path() + "/spline.ini"));
    pb.CurveButton(1)->click();  // from "spline.ini"
    EXPECT_EQ(updated.count(), 1);
    for (int k = 0; k < 12; ++k) EXPECT_FLOAT_EQ(b.Values()[size_t(k)], a.Values()[size_t(k)]) << k;
    EXPECT_EQ(pb.PresetCombo()->currentIndex(), 0);
    // Save to a place that cannot be written: the user is told, nothing is emitted.
    QFile blocker(dir.path() + "/blocker");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    chosen = dir.path() + "/blocker/curve.ini";
    pb.CurveButton(4)->click();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains("curve.ini"));
    EXPECT_EQ(updated.count(), 1);
    // A cancelled load changes nothing and emits nothing.
    chosen.clear();
    pb.CurveButton(5)->click();
    EXPECT_EQ(updated.count(), 1);
    ZyrPositionPicker::SetCurveFileDialogs(nullptr);
}

}  // namespace
