/*
 * Builds the program's main window: a title, a line saying whether calculation runs with OpenCL on
 * the GPU or on the CPU, the operating-system text and the list of arguments the program received.
 * CPlaceholderWindowFactory::Create is the only way to get one from outside, and it hands
 * ownership to the caller. Arguments that arrive later through ReceiveMessage replace the shown
 * list and bring the window to the front. TextureSlotFiller hands back a function that fills only
 * the generated system textures.
 */
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "app/AppIcons.h"
#include "app/MainWindowFactory.h"
#include "app/StartupFiles.h"
#include "app/Style.h"
#include "app/Version.h"
#include "engine/textures/TextureGenerator.h"

namespace {

// The QMainWindow is a member rather than a heap object, so it is destroyed with this object. The
// pointer from Widget is valid only while the object lives, and every child widget, parented
// through central, goes with it.
class CPlaceholderWindow : public IMainWindow {
public:
    CPlaceholderWindow(int openClFlag, const QStringList& arguments, const QString& os)
        : m_home(Startup::ProgramHomePath()) {
        m_window.setObjectName("QuietraMainWindow");
        m_window.setWindowTitle(QStringLiteral("Quietra %1").arg(Quietra::kVersionText));
        m_window.setWindowIcon(AppIcon("Quietra"));
        auto* central = new QWidget(&m_window);
        auto* layout = new QVBoxLayout(central);
        layout->setContentsMargins(24, 24, 24, 24);
        auto* title = new QLabel(QStringLiteral("Quietra"), central);
        QFont font = title->font();
        font.setPixelSize(28);
        font.setBold(true);
        title->setFont(font);
        layout->addWidget(title);
        // Flag 0 is the only value that shows GPU calculation; -1 or any other value shows CPU
        // calculation.
        const QString mode =
            openClFlag == 0
                ? QCoreApplication::translate("ZyrMainWindow", "Berechnung mit OpenCL (GPU)")
                : QCoreApplication::translate("ZyrMainWindow", "Berechnung auf der CPU");
        layout->addWidget(new QLabel(mode, central));
        layout->addWidget(new QLabel(os, central));
        // Must be created before ShowArguments below, which writes into this label.
        m_arguments = new QLabel(central);
        m_arguments->setWordWrap(true);
        layout->addWidget(m_arguments);
        ShowArguments(arguments);
        layout->addStretch(1);
        auto* close = new QPushButton(QCoreApplication::translate("ZyrMainWindow", "Beenden"),
                                      central);
        QObject::connect(close, &QPushButton::clicked, &m_window, &QWidget::close);
        ActiveStyle().SetGreenButtonStyle(close);
        layout->addWidget(close, 0, Qt::AlignRight);
        m_window.setCentralWidget(central);
        m_window.statusBar()->showMessage(QStringLiteral("%1").arg(Quietra::kVersionText));
        // Set after all children are added, so the resolved style sheet applies to the whole tree
        // at once.
        m_window.setStyleSheet(ActiveStyle().ResolvedApplicationStyleSheet());
        m_window.resize(720, 440);
    }

    QWidget* Widget() override { return &m_window; }
    // The new list replaces the old text instead of being appended.
    void ReceiveMessage(const QStringList& arguments) override {
        ShowArguments(arguments);
        m_window.raise();
        m_window.activateWindow();
    }
    QString GetProgramHomePath() const override { return m_home; }
    bool SaveRecoveryProject(const QString&) override { return false; }  // nothing to save

private:
    void ShowArguments(const QStringList& arguments) {
        // One argument per line; for example {"-a", "file"} shows as two lines.
        m_arguments->setText(arguments.isEmpty() ? QString() : arguments.join('\n'));
    }

    QMainWindow m_window;
    QLabel* m_arguments = nullptr;
    QString m_home;
};

}  // namespace

// Without texture files: the program's generated textures only.
std::function<int()> IMainWindow::TextureSlotFiller() {
    // Whatever MP_FillSystemTextures returns becomes the function's int result when the caller
    // invokes it.
    return [] { return int(MP_FillSystemTextures()); };
}

std::unique_ptr<IMainWindow> CPlaceholderWindowFactory::Create(int openClFlag,
                                                               const QStringList& arguments,
                                                               const QString& operatingSystem) {
    return std::make_unique<CPlaceholderWindow>(openClFlag, arguments, operatingSystem);
}
