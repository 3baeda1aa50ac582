/*
 * Provides the base widgets for dialogs and docks. ZyrInfoDialog lays its contents out in a
 * fixed-size horizontal layout; a derived dialog fills it and may then call CreateInfoButton,
 * after which showing, toggling and finishing the dialog keep its help area in step with the main
 * window's information toggle through the services interface. ZyrDockWidget wraps a fixed-width
 * content widget in a vertical scroll area and offers an inner layout for derived docks. The
 * message box, input dialog and text browser set window flags, buttons and context-menu behaviour
 * on their Qt bases.
 */
#include "app/DialogBases.h"

#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <memory>

#include "app/MainWindowServices.h"
#include "app/WidgetIcons.h"
#include "app/widgets/Common.h"

// ---------------------------------------------------------------------------------------------

_QTextBrowser::_QTextBrowser(QWidget* parent) : QTextBrowser(parent) {
    // The empty context-menu handler covers only the text area; the scroll bar gets its own policy
    // so no menu appears there either.
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
}

void _QTextBrowser::contextMenuEvent(QContextMenuEvent*) {}

// ---------------------------------------------------------------------------------------------

ZyrInfoDialog::ZyrInfoDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint) {
    // Window-modal: input is blocked to the parent window and its ancestors, not to the whole
    // application.
    setWindowModality(Qt::WindowModal);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    m_pMainLayout = new QHBoxLayout(this);
    m_pMainLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The fixed-size window hint does nothing on Linux: the layout's constraint keeps the
    // dialog at its contents' size.
    m_pMainLayout->setSizeConstraint(QLayout::SetFixedSize);
}

void ZyrInfoDialog::CreateInfoButton() {
    // A second call returns at once, so the separator and side layout are added only once.
    if (m_pInfoButton) return;
    auto* separator = new QWidget(this);
    separator->setFixedWidth(2);
    separator->setStyleSheet("border: 2px solid black;");
    separator->setAttribute(Qt::WA_StyledBackground);
    m_pMainLayout->addWidget(separator);

    m_pSideLayout = new QVBoxLayout();
    m_pSideLayout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pMainLayout->addLayout(m_pSideLayout);

    m_pInfoButton = new QPushButton(this);
    m_pInfoButton->setIcon(ThemeIcon("help"));
    m_pInfoButton->setFixedSize(34, 34);
    m_pInfoButton->setCheckable(true);
    m_pInfoButton->setToolTip(GUI::ToolTipHtml(tr("Informationen")));
    // The button starts hidden; its checked state is still set and read by showEvent,
    // infoButtonClicked and done.
    m_pInfoButton->hide();
    connect(m_pInfoButton, &QPushButton::clicked, this, &ZyrInfoDialog::infoButtonClicked);
    m_pSideLayout->addWidget(m_pInfoButton);

    m_pHelpText = new _QTextBrowser(this);
    m_pHelpText->setFixedWidth(300);
    m_pHelpText->setOpenExternalLinks(true);
    m_pSideLayout->addWidget(m_pHelpText);

    // The dialog's own toggling of the help area is passed on to the main window; without services
    // it does nothing.
    connect(this, &ZyrInfoDialog::showInfo, this, [](bool show) {
        if (IMainWindowServices* services = MainWindowServices())
            services->ShowInfoClickedExternal(show);
    });
}

void ZyrInfoDialog::showEvent(QShowEvent* event) {
    if (m_pInfoButton) {
        IMainWindowServices* services = MainWindowServices();
        // The help area opens only when services exist and their info toggle is on; the
        // information dock is hidden while the dialog shows the text itself.
        const bool checked = services && services->InfoToggleChecked();
        m_pInfoButton->setChecked(checked);
        m_pHelpText->setHtml(services ? services->InfoText() : QString());
        m_pHelpText->setVisible(checked);
        if (services) services->HideInfoDock();
        AdjustAndCentre(true);
    }
    QDialog::showEvent(event);
}

void ZyrInfoDialog::infoButtonClicked() {
    if (!m_pInfoButton) return;
    const bool on = m_pInfoButton->isChecked();
    m_pHelpText->setVisible(on);
    emit showInfo(on);
    // Resizes so the window gains or loses the 300-pixel help text.
    adjustSize();
}

void ZyrInfoDialog::done(int result) {
    if (m_pInfoButton) {
        // Passes the button's final state back so the main window's toggle matches what was left
        // here.
        if (IMainWindowServices* services = MainWindowServices())
            services->RestoreInfoToggle(m_pInfoButton->isChecked());
    }
    QDialog::done(result);
}

void ZyrInfoDialog::AdjustAndCentre(bool centre) {
    adjustSize();
    if (!centre) return;
    IMainWindowServices* services = MainWindowServices();
    if (!services) return;
    adjustSize();
    QRect frame = frameGeometry();
    const QRect main = services->WindowRect();
    // Averaging the edges: a main window from (0,0) to (1919,1079) puts the centre at (959,539).
    frame.moveCenter(QPoint((main.left() + main.right()) / 2, (main.top() + main.bottom()) / 2));
    move(frame.topLeft());
}

// ---------------------------------------------------------------------------------------------

ZyrDockWidget::ZyrDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : QDockWidget(title, parent, flags), m_strTitle(title) {
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setFixedWidth(kDockWidth);

    m_pContentWidget = new QWidget();
    m_pContentWidget->setFixedWidth(kContentWidth);
    m_pScrollArea = new QScrollArea();
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The content grows with the controls a derived dock adds after construction.
    m_pScrollArea->setWidgetResizable(true);
    m_pScrollArea->horizontalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    m_pScrollArea->setWidget(m_pContentWidget);
    m_pContentLayout = new QVBoxLayout(m_pContentWidget);
    // Placed by a derived dock or released by the destructor.
    m_pInnerLayout = new QVBoxLayout();
    m_pInnerLayout->setContentsMargins(4, 5, 4, 5);
    setWidget(m_pScrollArea);
    setWindowTitle(m_strTitle);
}

ZyrDockWidget::~ZyrDockWidget() {
    // A layout added to another layout is parented to it and deleted with it; one never placed has
    // no parent and is deleted here, and the QPointer skips one that is already gone.
    if (m_pInnerLayout && !m_pInnerLayout->parent()) delete m_pInnerLayout.data();
}

void ZyrDockWidget::SetHighlighted(bool on) {
    if (!on) {
        setWindowTitle(m_strTitle);
        return;
    }
    setWindowTitle(">> " + m_strTitle + " <<");
    // Only turning the highlight on updates the information text; turning it off just restores the
    // plain title.
    if (IMainWindowServices* services = MainWindowServices())
        services->SetInfoText(GetDockInfoText());
}

// ---------------------------------------------------------------------------------------------

ZyrMessageBox::ZyrMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                             const QString& text, const QString& yesText, const QString& noText)
    : QMessageBox(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    setIcon(icon);
    setWindowTitle(title);
    setText(text);
    setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    // Without yes text there is only the no button, and IsYesClicked always returns false.
    if (!yesText.isEmpty()) m_pYesButton = addButton(yesText, QMessageBox::YesRole);
    m_pNoButton = addButton(noText, QMessageBox::NoRole);
    // No is the default, so Enter answers no unless SetYesDefault is called.
    setDefaultButton(m_pNoButton);
    // Escape and the close button both count as no.
    setEscapeButton(m_pNoButton);
}

ZyrMessageBox::~ZyrMessageBox() = default;

void ZyrMessageBox::SetYesDefault() {
    if (m_pYesButton) setDefaultButton(m_pYesButton);
}

bool ZyrMessageBox::IsYesClicked() const {
    return m_pYesButton && clickedButton() == m_pYesButton;
}

// ---------------------------------------------------------------------------------------------

ZyrInputDialog::ZyrInputDialog(QWidget* parent, const QString& title, const QString& label,
                               const QString& text, const QString& okText,
                               const QString& cancelText)
    : QInputDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setInputMode(QInputDialog::TextInput);
    // The 50 appended spaces lengthen the label text, which widens the dialog.
    setLabelText(label + QString(50, QLatin1Char(' ')));
    setWindowTitle(title);
    setTextValue(text);
    setOkButtonText(okText);
    setCancelButtonText(cancelText);
}
