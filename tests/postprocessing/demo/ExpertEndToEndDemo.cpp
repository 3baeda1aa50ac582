// expert_end_to_end_demo PICTURE OUT SHOTDIR [LANGUAGE]: the main window on a screen (xvfb-run) with a
// photograph; "Experte" chosen, an operator found by the search field and added, a second one
// added, the second moved above the first, one unchecked; every step waits for
// the new preview, checks that the shown result changed and prints the chosen area's title;
// then "copy2original" takes the result into the picture (the shown result stays, every chosen
// operator is switched off); "Ergebnisbild speichern..." then writes OUT. LANGUAGE (de_DE when
// not given, or en_GB, fr_FR) chooses the translation. Screenshots with ImageMagick's import. Built with
// the tests, never run by them.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QWindow>
#include <cstdlib>
#include <functional>
#include <vector>
#include <iostream>

#include "docks/postprocessing/PostProcessingDock.h"
#include "mainwindow/MainWindow.h"
#include "pipeline/widgets/ChainEditorPanel.h"
#include "pipeline/widgets/OperatorLists.h"
#include "pipeline/widgets/OperatorListsPanel.h"
#include "pipeline/widgets/ParameterPageWidget.h"
#include "app/widgets/ZyrSlider.h"
#include <QPushButton>
#include "../../common/DemoSupport.h"

namespace {

// A checksum of the result the window shows.
quint64 ResultSum(const ZyrMainWindow& window) {
    const SImageRef image = window.GetCurrentImage();
    if (!image.pixels) return 0;
    quint64 sum = 1469598103934665603ull;
    const size_t n = size_t(image.width) * size_t(image.height) * 3;
    for (size_t i = 0; i < n; i += 7) sum = (sum ^ image.pixels[i]) * 1099511628211ull;
    return sum;
}

// Mean absolute sample difference of a picture against a copy of the same size (-1: sizes differ).
double MeanDifference(const SImageRef& image, const std::vector<uint16_t>& before) {
    const size_t n = size_t(image.width) * size_t(image.height) * 3;
    if (!image.pixels || n != before.size() || n == 0) return -1.0;
    double sum = 0.0;
    for (size_t i = 0; i < n; ++i) sum += std::abs(int(image.pixels[i]) - int(before[i]));
    return sum / double(n);
}

// The first shown item of the post-processing list whose operator has this kernel.
QListWidgetItem* ShownItem(COperatorListsPanel& lists, const char* kernel) {
    QListWidget* list = lists.PostProcessList();
    for (int r = 0; r < list->count(); ++r) {
        QListWidgetItem* it = list->item(r);
        const int op = it->data(kOperatorIndexRole).toInt();
        if (!it->isHidden() && lists.Register().Definitions()[size_t(op)].kernel == QLatin1String(kernel)) return it;
    }
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::cerr << "usage: expert_end_to_end_demo PICTURE OUT SHOTDIR [LANGUAGE]" << std::endl;
        return 2;
    }
    QApplication app(argc, argv);
    quietra_demo::CDemoEngine engine;
    QTranslator program;
    const QString language = argc > 4 ? QString::fromLocal8Bit(argv[4]) : QStringLiteral("de_DE");
    if (program.load("zyrvantix_" + language, QStringLiteral(QUIETRA_TRANSLATIONS))) app.installTranslator(&program);
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const QString shots = QString::fromLocal8Bit(argv[3]);
    quietra_demo::CDemoPrompts prompts;
    prompts.save = out;
    SMainWindowOptions options;
    options.prompts = &prompts;
    options.homePath = QDir::tempPath() + "/quietra-expert-e2e-home/";
    // A stored grain default: no first-start question over the preview.
    QDir().mkpath(options.homePath);
    QSettings(options.homePath + "graindefaultmode.ini", QSettings::IniFormat).setValue("graindefault", 0);
    auto* window = new ZyrMainWindow(-1, QString(), "Linux", options);
    window->move(0, 0);
    window->resize(1900, 1150);
    window->show();
    auto* dock = window->findChild<ZyrPostProcessingDockWidget*>();
    auto* editor = window->findChild<CChainEditorPanel*>();
    auto* lists = window->findChild<COperatorListsPanel*>();
    if (!dock || !editor || !lists) {
        std::cerr << "no expert dock in the window" << std::endl;
        return 1;
    }
    std::vector<std::pair<const char*, std::function<void()>>> steps;
    size_t next = 0;
    int failures = 0;
    quint64 lastSum = 0;
    bool started = false;
    QElapsedTimer clock;
    std::function<void()> runNext;
    _QListWidget* chosen = editor->ChosenList();
    int first = -1;  // row of the first added operator
    std::vector<uint16_t> shownBefore;  // the result before copy to original
    auto title = [&] { return dock->m_pChosenGroupBox->title().toStdString(); };
    runNext = [&] {
        if (next >= steps.size()) {
            std::cout << "step: save" << std::endl;
            QFile::remove(out);
            QObject::connect(window, &ZyrMainWindow::resultSaved, [&] {
                QFile file(out);
                const QByteArray head = file.open(QIODevice::ReadOnly) ? file.read(4) : QByteArray();
                const bool tiff = head == QByteArray("II*\0", 4) || head == QByteArray("MM\0*", 4);
                std::cout << "  saved " << QFileInfo(out).size() << " bytes" << (tiff ? ", a TIFF file" : "") << std::endl;
                if (!tiff) ++failures;
                QTimer::singleShot(300, [&] { app.exit(failures); });
            });
            // The hidden optimizer area and the page's hidden layer-mode button, shown for a
            // picture of them and hidden again.
            QList<QWidget*> hidden{dock->m_pOptimizeTypBrowserButton, dock->m_pOptimizeTypComboBox,
                                   dock->m_pOptimizeOpacitySlider};
            for (QWidget* w : dock->m_pOptimizeSliders) hidden << w;
            for (QWidget* w : hidden) w->show();
            dock->m_pOptimizerGroupBox->show();
            dock->m_pOptimizerGroupBox->adjustSize();
            dock->m_pOptimizerGroupBox->grab().save(shots + "/e2e_optimizer_area" +
                                                     (argc > 4 ? "_" + language : QString()) + ".png");
            dock->m_pOptimizerGroupBox->hide();
            for (QWidget* w : hidden) w->hide();
            if (CParameterPageWidget* page = editor->CurrentPageWidget())
                for (int k = 0; page->Page().Count(eCOMBO) > k; ++k)
                    if (QPushButton* b = page->LayerModeButton(k)) {
                        b->show();
                        page->grab().save(shots + "/e2e_layer_mode_button.png");
                        b->hide();
                        break;
                    }
            // The crop window would come first while the dock is shown (a modal window nobody
            // answers here): the dock is closed for the save; the chain stays as edited.
            dock->hide();
            window->saveResultImage();
            return;
        }
        const auto& [name, step] = steps[next++];
        std::cout << "step: " << name << std::endl;
        clock.restart();
        step();
    };
    QObject::connect(window, &ZyrMainWindow::resultShown, [&] {
        if (!started) {
            started = true;
            dock->show();
            dock->raise();
            window->resizeDocks({dock}, {300}, Qt::Horizontal);
            dock->m_pExpertModeButton->click();
            lastSum = ResultSum(*window);
            QTimer::singleShot(800, [&] {
                quietra_demo::Shot(shots + "/e2e_0_expert.png");
                runNext();
            });
            return;
        }
        if (next == 0) return;
        const quint64 sum = ResultSum(*window);
        const bool changed = sum != lastSum;
        const bool copyStep = QLatin1String(steps[next - 1].first) == QLatin1String("copy-to-original");
        if (copyStep) {
            // The picture now holds the result shown before (made again from the full size), and
            // no chosen operator adds to it: mean differences in 16-bit units.
            const double picture = MeanDifference(window->GetSeriesImage(), shownBefore);
            const double shown = MeanDifference(window->GetCurrentImage(), shownBefore);
            int checked = 0;
            for (int r = 0; r < chosen->count(); ++r) checked += chosen->item(r)->checkState() == Qt::Checked;
            // The full-size result made for the copy is shown first; the picture's own comes after.
            if (checked != 0 && clock.elapsed() < 60000) return;
            std::cout << "  preview after " << clock.elapsed() << " ms, picture vs result before " << picture
                      << ", shown vs result before " << shown << ", " << checked << " chosen operators on, " << title()
                      << std::endl;
            if (checked != 0 || picture > 1500.0) ++failures;
        } else {
            std::cout << "  preview after " << clock.elapsed() << " ms, " << (changed ? "changed" : "UNCHANGED") << ", "
                      << title() << ", chain of " << dock->PostProcessing()->Operators().size() << std::endl;
            if (!changed) ++failures;
        }
        lastSum = sum;
        const QString file = shots + QStringLiteral("/e2e_%1_%2.png").arg(next).arg(QString::fromLatin1(steps[next - 1].first));
        QTimer::singleShot(400, [&, file] {
            quietra_demo::Shot(file);
            runNext();
        });
    });
    steps.push_back({"search-and-add", [&] {
        // Typed into the search field: the list keeps the operators whose name holds the text.
        QString name;
        for (const SOperatorDefinition& d : lists->Register().Definitions())
            if (d.kernel == QLatin1String("MP_calcPixelDeNoiseLumHD")) name = d.name;
        // One key event per character with its text (QTest's key clicks know ASCII only; a
        // translated name may hold accents).
        for (const QChar ch : name.left(6)) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(lists->SearchEdit(), &press);
        }
        std::cout << "  searched \"" << name.left(6).toStdString() << "\": "
                  << dock->m_pPostProcessCollapsible->TitleLabel()->text().toStdString() << std::endl;
        QListWidgetItem* it = ShownItem(*lists, "MP_calcPixelDeNoiseLumHD");
        if (!it) {
            std::cerr << "operator not found by the search" << std::endl;
            app.exit(1);
            return;
        }
        first = chosen->count();
        emit lists->PostProcessList()->itemDoubleClicked(it);
    }});
    steps.push_back({"add-second", [&] {
        lists->SearchEdit()->clear();
        QListWidget* list = lists->PostProcessList();
        for (int r = 0; r < list->count(); ++r) {
            const int op = list->item(r)->data(kOperatorIndexRole).toInt();
            if (lists->Register().Definitions()[size_t(op)].type == eOP_COLOR) {
                emit list->itemDoubleClicked(list->item(r));
                return;
            }
        }
    }});
    steps.push_back({"second-above-first", [&] {
        // The list's own move (its menu's "zum Listenanfang"): a synthetic mouse drag does not
        // reach the drag loop of this window system.
        chosen->MoveItem(chosen->item(chosen->count() - 1), true);
        first += 1;
        std::cout << "  rows:";
        for (int r = 0; r < chosen->count(); ++r) std::cout << " \"" << chosen->item(r)->text().toStdString() << "\"";
        std::cout << std::endl;
    }});
    steps.push_back({"uncheck", [&] { chosen->item(first)->setCheckState(Qt::Unchecked); }});
    steps.push_back({"copy-to-original", [&] {
        const SImageRef image = window->GetCurrentImage();
        shownBefore.assign(image.pixels, image.pixels + size_t(image.width) * size_t(image.height) * 3);
        dock->m_pCopyToOriginalButton->click();
    }});
    QTimer::singleShot(1000, [&] { window->loadImageFromAction(picture); });
    QTimer::singleShot(240000, [&] {
        std::cerr << "timed out at step " << next << std::endl;
        app.exit(3);
    });
    const int rc = app.exec();
    delete window;
    MP_UI_ReleaseEngine();
    return rc;
}
