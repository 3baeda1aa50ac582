/*
 * Builds the four-tab options dialog and maps the options record onto its controls and back. The
 * window owns a COptionsState and starts it in the constructor. ShowOptions fills the controls
 * from a record with their signals blocked, and Edited reads the controls over a copy of the
 * applied record. Every control change runs anythingChanged, which cleans the export names,
 * empties editor paths that name the program itself and enables the apply button. Apply, OK and
 * Cancel go through the state, which writes the file and pushes the engine values, while other
 * parts read the external editor settings straight from the controls.
 */
#include "presets/options/OptionsWindow.h"

#include "presets/options/CalculationPage.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "app/LanguageManager.h"
#include "app/StartupFiles.h"
#include "app/Style.h"
#include "app/WidgetIcons.h"
#include "app/widgets/Editors.h"
#include "app/widgets/ZyrSlider.h"
#include "engine/core/EngineState.h"
#include "model/ModelServices.h"
#include "presets/options/LuminanceWeights.h"

using Options::SProgramOptions;

namespace {

// The key is the lookup text in the ZyrOptionsWindow context, so an untranslated key shows as it
// is. The text is wrapped in a heading paragraph followed by an empty one.
QString Tip(const char* key) {
    return QStringLiteral("<H4><p>") + QCoreApplication::translate("ZyrOptionsWindow", key) +
           QStringLiteral("</p></H4><p></p>");
}

QLabel* FixedLabel(const QString& text, int width) {
    auto* label = new QLabel(text);
    label->setFixedWidth(width);
    return label;
}

// The margins are set on the content layout before the group box takes it over: 12 pixels left and
// right, 4 top and bottom.
QGroupBox* Group(const QString& title, QLayout* content) {
    auto* box = new QGroupBox(title);
    content->setContentsMargins(12, 4, 12, 4);
    box->setLayout(content);
    return box;
}

// The fixed-size constraint makes the page take the size of its content. The Build methods rely on
// this layout being a QVBoxLayout.
QWidget* Page(const char* objectName) {
    auto* page = new QWidget;
    page->setObjectName(objectName);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return page;
}

// Language candidates: code and name.
const char* const kLanguages[][2] = {
    {"de_DE", QT_TRANSLATE_NOOP("ZyrOptionsWindow", "Deutsch")},
    {"en_GB", QT_TRANSLATE_NOOP("ZyrOptionsWindow", "English GB")},
    {"en_US", QT_TRANSLATE_NOOP("ZyrOptionsWindow", "English US")},
    {"fr_FR", QT_TRANSLATE_NOOP("ZyrOptionsWindow", "French")},
    {"it_IT", QT_TRANSLATE_NOOP("ZyrOptionsWindow", "Italian")},
    {"es_ES", QT_TRANSLATE_NOOP("ZyrOptionsWindow", "Espanol")},
    {"jp_JP", QT_TRANSLATE_NOOP("ZyrOptionsWindow", "Japanese")},
    {"ru_RU", QT_TRANSLATE_NOOP("ZyrOptionsWindow", "Russian")},
};

}  // namespace

// OpenCL counts as usable only when the engine reports that no calculation mode is forced. The
// drive size is measured on the per-user program folder.
Options::COptionsState::SEnvironment ZyrOptionsWindow::DefaultEnvironment() {
    Options::COptionsState::SEnvironment env;
    env.filePath = Options::OptionsFilePath();
    env.programPath = QCoreApplication::applicationFilePath();
    env.driveSizeGB = Options::DriveSizeGB(Startup::ProgramHomePath());
    env.openClUsable = MP_UI_GetCalcForceMode() == MP_CALCMODE_NONE;
    return env;
}

ZyrOptionsWindow::ZyrOptionsWindow(QWidget* parent,
                                   const Options::COptionsState::SEnvironment* environment,
                                   Options::IEngineOptions* engine)
    : ZyrInfoDialog(parent) {
    // Without an injected engine sink the window creates and owns a CEngineOptions. It must exist
    // before the state is made, because the state keeps only a reference to it.
    if (!engine) {
        m_ownEngine = std::make_unique<Options::CEngineOptions>();
        engine = m_ownEngine.get();
    }
    // A null environment falls back to the running program's own file, path, drive and device; the
    // state keeps its own copy of whichever environment it gets.
    m_state = std::make_unique<Options::COptionsState>(
        environment ? *environment : DefaultEnvironment(), *engine, Options::LuminanceWeights());
    // The default warning is a modal message box with a single OK button, parented to this window.
    warn = [this](const QString& text) {
        QMessageBox box(QMessageBox::Warning, QString(), text, QMessageBox::Ok, this);
        box.exec();
    };
    // The default rename prompt returns false on cancel and leaves `name` untouched. On OK the
    // entered text is taken as it is, empty text included.
    askName = [this](const QString& current, QString* name) {
        QInputDialog dialog(this);
        dialog.setWindowTitle(tr("Exportfeld umbenennen"));
        dialog.setLabelText(tr("Vergeben Sie einen Namen:"));
        dialog.setTextValue(current);
        dialog.setOkButtonText(tr("OK"));
        dialog.setCancelButtonText(tr("Abbrechen"));
        dialog.setStyleSheet("QPushButton{min-width:80px; min-height: 25px}");
        if (dialog.exec() != QDialog::Accepted) return false;
        *name = dialog.textValue();
        return true;
    };

    setWindowIcon(ThemeIcon("properties"));
    setWindowTitle(tr("Einstellungen"));
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    MainLayout()->addLayout(column);

    // The pages are built before the tab widget exists; each Build method adds its groups to the
    // page's vertical layout.
    QWidget* program = Page("properties_program");
    QWidget* exportPage = Page("properties_program");
    QWidget* fileFormat = Page("properties_fileformat");
    QWidget* automatics = Page("properties_automatics");
    BuildProgramPage(program);
    BuildExportPage(exportPage);
    BuildFileFormatPage(fileFormat);
    BuildAutomaticsPage(automatics);

    m_pTabWidget = new QTabWidget;
    m_pTabWidget->setObjectName("options_programm_tab");
    m_pTabWidget->addTab(program, tr("Programm"));
    m_pTabWidget->addTab(exportPage, tr("Export"));
    m_pTabWidget->addTab(fileFormat, tr("Speicherformate"));
    m_pTabWidget->addTab(automatics, tr("Automatiken"));
    // Switching tabs replaces the help text; see tabChanged.
    connect(m_pTabWidget, &QTabWidget::currentChanged, this, &ZyrOptionsWindow::tabChanged);
    column->addWidget(m_pTabWidget);

    auto* buttons = new QHBoxLayout;
    auto* reset = new QPushButton(ThemeIcon("SetDefault"), QString());
    reset->setFixedSize(34, 34);
    reset->setToolTip(Tip("Einstellungen auf Standardwerte zurücksetzen"));
    auto* ok = new QPushButton(tr("OK"));
    auto* cancel = new QPushButton(tr("Abbrechen"));
    m_pApplyButton = new QPushButton(tr("Übernehmen"));
    ok->setToolTip(Tip("Einstellungen Bestätigen"));
    cancel->setToolTip(Tip("Einstellungen Abbrechen"));
    m_pApplyButton->setToolTip(Tip("Einstellungen Übernehmen"));
    for (QPushButton* b : {ok, cancel, m_pApplyButton}) b->setFixedSize(76, 34);
    ActiveStyle().SetRedButtonStyle(cancel);
    ActiveStyle().SetGreenButtonStyle(m_pApplyButton);
    // The application sheet pads buttons by 12 pixels a side: "Abbrechen" and "Übernehmen" would
    // lose their first and last letters in 76 pixels, so a longer text widens its button.
    for (QPushButton* b : {ok, cancel, m_pApplyButton}) {
        b->setStyleSheet(b->styleSheet() + QStringLiteral(" QPushButton { padding: 4px 4px; }"));
        // Example: a text 90 pixels wide gives a width of 90 + 14 = 104 pixels, while a text of 62
        // pixels or less keeps the 76-pixel width.
        b->setFixedWidth(std::max(76, b->fontMetrics().horizontalAdvance(b->text()) + 14));
    }
    buttons->addWidget(reset, 0, Qt::AlignBottom | Qt::AlignLeft);
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(m_pApplyButton);
    column->addLayout(buttons);
    // The reset button restores the defaults of the current tab only; see defaultClicked.
    connect(reset, &QPushButton::clicked, this, &ZyrOptionsWindow::defaultClicked);
    connect(ok, &QPushButton::clicked, this, &ZyrOptionsWindow::confirmClicked);
    connect(cancel, &QPushButton::clicked, this, &ZyrOptionsWindow::cancelClicked);
    connect(m_pApplyButton, &QPushButton::clicked, this, &ZyrOptionsWindow::applyClicked);

    // The calculation page is not among the four tabs built above; SetDefaults only asks it to
    // redisplay the luminance weights.
    m_pCalcPage = std::make_unique<CCalculationPage>();
    // Start-up: defaults, a missing file created, read, written back, engine values pushed.
    if (!m_state->Start())
        qWarning("options.ini could not be written: %s", qPrintable(m_state->Environment().filePath));
    // The controls show the applied record, which Start has already sanitized. The final
    // anythingChanged in ShowOptions raises the program-path warning when Start emptied a path.
    ShowOptions(m_state->Current());
    // The gamma-view and multithread switches go into the shared model settings, so they match the
    // file from the start.
    PushModelOptions();
    // The state is registered as the program-wide source of the progress and security-query
    // options; the destructor undoes this.
    SetProgressOptions(m_state.get());
    ok->setFocus();
    CreateInfoButton();
}

ZyrOptionsWindow::~ZyrOptionsWindow() {
    // The registration is removed only while it is still this window's state, so a registration
    // made later elsewhere is kept.
    if (ProgressOptions() == m_state.get()) SetProgressOptions(nullptr);
}

void ZyrOptionsWindow::BuildProgramPage(QWidget* page) {
    // The cast holds because Page creates a QVBoxLayout.
    auto* pageLayout = static_cast<QVBoxLayout*>(page->layout());

    auto* paths = new QGridLayout;
    paths->setVerticalSpacing(10);
    const char* const labels[] = {QT_TR_NOOP("Projekte"), QT_TR_NOOP("Belichtungsreihen"),
                                  QT_TR_NOOP("Einzelbilder"), QT_TR_NOOP("Ergebnisbilder"),
                                  QT_TR_NOOP("Voreinstellungen")};
    const char* const tips[] = {"PATH_VANTIX", "PATH_SERIES", "PATH_SINGLE", "PATH_RESULTS",
                                "PATH_PRESETS"};
    // There is one row per default folder, indexed like SProgramOptions::folders, with a spacer,
    // label, line edit and browse button in columns 0 to 3.
    for (int i = 0; i < Options::kDefaultFolders; ++i) {
        QLabel* label = FixedLabel(tr(labels[i]), 160);
        m_pPathLineEdit[i] = new GUI::CLineEdit(1, QString());
        m_pPathLineEdit[i]->setFixedSize(400, 24);
        m_pPathLineEdit[i]->setToolTip(Tip(tips[i]));
        m_pPathLineEdit[i]->setContextMenuPolicy(Qt::NoContextMenu);
        m_pPathButton[i] = new QPushButton("...");
        m_pPathButton[i]->setFixedSize(64, 24);
        m_pPathButton[i]->setToolTip(Tip("Pfad auswählen"));
        paths->addItem(new QSpacerItem(25, 1), i, 0);
        paths->addWidget(label, i, 1);
        paths->addWidget(m_pPathLineEdit[i], i, 2);
        paths->addWidget(m_pPathButton[i], i, 3);
        connect(m_pPathLineEdit[i], &QLineEdit::textChanged, this, &ZyrOptionsWindow::anythingChanged);
        connect(m_pPathButton[i], &QPushButton::clicked, this, &ZyrOptionsWindow::selectPathClicked);
        // The series row (index 1) is built, wired and filled like the others but hidden, so its
        // value still passes through to the file.
        if (i == 1) {
            label->hide();
            m_pPathLineEdit[i]->hide();
            m_pPathButton[i]->hide();
        }
    }
    QGroupBox* pathGroup = Group(tr("Standardpfade"), paths);
    pageLayout->addWidget(pathGroup);

    auto* gamma = new QHBoxLayout;
    m_pGammaSpinBox = new QDoubleSpinBox;
    m_pGammaSpinBox->setFixedSize(50, 24);
    m_pGammaSpinBox->setDecimals(1);
    // The range and the single decimal match the 0.1..9.9 range of the record's gamma.
    m_pGammaSpinBox->setRange(0.1, 9.9);
    m_pGammaSpinBox->setSingleStep(0.1);
    m_pGammaSpinBox->setAccelerated(true);
    m_pGammaSpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pGammaSpinBox->setToolTip(Tip("Tooltip Zyr Gamma Wert"));
    m_pGammaViewCheckBox = new QCheckBox(tr("Zyr-Gamma in der Bildanzeige"));
    m_pGammaViewCheckBox->setToolTip(Tip("Tooltip Zyr Gamma View"));
    // The gamma view switch is hidden, yet ShowOptions still fills it and Edited still reads it.
    m_pGammaViewCheckBox->hide();
    gamma->addWidget(FixedLabel(tr("Zyr Gamma-Wert"), 160));
    gamma->addWidget(m_pGammaSpinBox);
    gamma->addSpacing(110);
    gamma->addWidget(new QLabel(tr("Wird nur bei Fließkomma-Bildformaten genutzt.")));
    gamma->addWidget(m_pGammaViewCheckBox);
    gamma->addStretch(1);
    pageLayout->addWidget(Group(tr("Gamma Optionen"), gamma));
    connect(m_pGammaSpinBox, &QDoubleSpinBox::valueChanged, this, &ZyrOptionsWindow::anythingChanged);
    connect(m_pGammaViewCheckBox, &QCheckBox::toggled, this, &ZyrOptionsWindow::anythingChanged);

    auto* language = new QHBoxLayout;
    m_pLanguageComboBox = new GUI::CComboBox;
    m_pLanguageComboBox->setFixedWidth(150);
    CLanguageManager* manager = CLanguageManager::instance();
    // Only languages with an installed translation are offered. The item data holds the locale
    // code that applyClicked passes to the language manager.
    for (const auto& [code, name] : kLanguages)
        if (manager->HasTranslation(code)) m_pLanguageComboBox->addItem(tr(name), QString(code));
    // An empty list falls back to a single English GB entry, so the box always has a current item.
    if (m_pLanguageComboBox->count() == 0) m_pLanguageComboBox->addItem(tr("English GB"), QString("en_GB"));
    language->addWidget(FixedLabel(tr("Anzeigesprache"), 160));
    language->addWidget(m_pLanguageComboBox);
    language->addSpacing(10);
    language->addWidget(new QLabel(tr("Erfordert einen Neustart des Programms.")));
    language->addStretch(1);
    QGroupBox* languageGroup = Group(tr("Sprache"), language);
    pageLayout->addWidget(languageGroup);
    connect(m_pLanguageComboBox, &QComboBox::currentIndexChanged, this, &ZyrOptionsWindow::anythingChanged);

    auto* openCl = new QHBoxLayout;
    m_pUseOpenCLBox = new QCheckBox(tr("OpenCL verwenden"));
    m_pUseOpenCLBox->setToolTip(Tip("OpenCL aktivieren/deaktivieren"));
    openCl->addWidget(m_pUseOpenCLBox);
    m_pOpenClGroup = Group(tr("GPU Beschleunigung"), openCl);
    // Without a usable device the group is disabled, titled as unavailable and hidden. ShowOptions
    // then shows the box unchecked, and Edited keeps the stored choice.
    if (!m_state->OpenClUsable()) {
        m_pUseOpenCLBox->setEnabled(false);
        m_pOpenClGroup->setTitle(m_pOpenClGroup->title() + " (" + tr("OpenCL nicht verfügbar") + ")");
        m_pOpenClGroup->hide();
    }
    pageLayout->addWidget(m_pOpenClGroup);
    connect(m_pUseOpenCLBox, &QCheckBox::toggled, this, &ZyrOptionsWindow::anythingChanged);

    auto* tips2 = new QHBoxLayout;
    m_pToolTipsCheckBox = new QCheckBox(tr("ToolTips Aktivieren"));
    m_pToolTipsCheckBox->setToolTip(Tip("ToolTips aktivieren/deaktivieren"));
    tips2->addWidget(m_pToolTipsCheckBox);
    pageLayout->addWidget(Group(tr("Groupbox ToolTips"), tips2));
    connect(m_pToolTipsCheckBox, &QCheckBox::toggled, this, &ZyrOptionsWindow::anythingChanged);

    auto* progress = new QHBoxLayout;
    m_pProgressBarComboBox = new GUI::CComboBox;
    m_pProgressBarComboBox->setFixedWidth(250);
    m_pProgressBarComboBox->addItems({tr("ProgressBar Nie"), tr("ProgressBar nach 1/2 Sekunden"),
                                      tr("ProgressBar nach 1 Sekunden"), tr("ProgressBar Immer")});
    m_pProgressBarComboBox->setToolTip(Tip("tooltip ProgressBar ComboBox"));
    progress->addWidget(FixedLabel(tr("Fortschrittsbalken:"), 160));
    progress->addWidget(m_pProgressBarComboBox);
    progress->addStretch(1);
    pageLayout->addWidget(Group(tr("Fortschrittsanzeige"), progress));
    connect(m_pProgressBarComboBox, &QComboBox::currentIndexChanged, this, &ZyrOptionsWindow::anythingChanged);

    auto* projects = new QHBoxLayout;
    // The slider's values 0..5 are taken directly as compressionLevel.
    m_pCompressionSlider = new ZyrSlider(nullptr, tr("Stufe"), tr("aus"), tr("hoch"), " ", 0, 5, 1, 1,
                                         true, "stop:0 #2f2f2f, stop:0.5 #7f7f7f, stop:1 #dfdfdf", false);
    m_pCompressionSlider->setDefaultValue(2);
    m_pCompressionSlider->setFixedWidth(220);
    m_pCompressionSlider->setToolTip(Tip("Tooltip Projektkompression"));
    m_pMultithreadCompressionCheckBox = new QCheckBox(tr("alle Prozessorkerne nutzen"));
    m_pMultithreadCompressionCheckBox->setToolTip(Tip("Tooltip MultithreadCompressionCheckBox"));
    projects->addWidget(FixedLabel(tr("Kompression"), 160));
    projects->addWidget(m_pCompressionSlider);
    projects->addWidget(FixedLabel(" ", 40));
    projects->addWidget(m_pMultithreadCompressionCheckBox);
    projects->addSpacing(110);
    pageLayout->addWidget(Group(tr("Projekte"), projects));
    connect(m_pCompressionSlider, &ZyrSlider::valueUpdated, this, &ZyrOptionsWindow::anythingChanged);
    // The box is connected through clicked, not toggled, so a setChecked call alone does not run
    // anythingChanged.
    connect(m_pMultithreadCompressionCheckBox, &QCheckBox::clicked, this, &ZyrOptionsWindow::anythingChanged);

    auto* undo = new QGridLayout;
    m_pUndoSaveCheckBox = new QCheckBox(tr("Undo Stufen in Projekten speichern"));
    m_pUndoSaveCheckBox->setToolTip(Tip("Tooltip Undo in Projekten speichern"));
    m_pUndoMaxAmount = new GUI::CComboBox;
    m_pUndoMaxAmount->setFixedWidth(100);
    // Indexes 0..5 are stored as undoAmountIndex; UndoAmount turns them into counts, with index 5
    // as the unlimited value.
    m_pUndoMaxAmount->addItems({"1", "5", "10", "20", "50", tr("beliebig")});
    m_pUndoMaxAmount->setToolTip(Tip("tooltip m_pUndoMaxAmount"));
    m_pUndoSafetySpinBox = new QDoubleSpinBox;
    m_pUndoSafetySpinBox->setFixedSize(60, 24);
    m_pUndoSafetySpinBox->setDecimals(0);
    m_pUndoSafetySpinBox->setSingleStep(1);
    m_pUndoSafetySpinBox->setAccelerated(true);
    m_pUndoSafetySpinBox->setSuffix(tr(" GB"));
    // The minimum free space can go up to the drive size; an unknown size (0) gives the range
    // 1..1. Example: a 500 GB drive allows 1..500.
    m_pUndoSafetySpinBox->setRange(1, std::max(1, m_state->Environment().driveSizeGB));
    m_pUndoSafetySpinBox->setContextMenuPolicy(Qt::NoContextMenu);
    m_pUndoSafetySpinBox->setToolTip(Tip("Tooltip UndoSafetySpeicherplatz"));
    undo->addWidget(FixedLabel(tr("Undo-Speicherung"), 160), 0, 0);
    undo->addWidget(m_pUndoSaveCheckBox, 0, 1, 1, 4);
    undo->addWidget(FixedLabel(tr("maximale Undo-Stufen"), 140), 1, 1);
    undo->addWidget(m_pUndoMaxAmount, 1, 2);
    auto* spaceLabel = new QLabel(tr("minimal freier Speicherplatz"));
    spaceLabel->setMinimumWidth(147);
    undo->addWidget(spaceLabel, 1, 3);
    undo->addWidget(m_pUndoSafetySpinBox, 1, 4);
    pageLayout->addWidget(Group(tr("Undo"), undo));
    connect(m_pUndoSaveCheckBox, &QCheckBox::clicked, this, &ZyrOptionsWindow::anythingChanged);
    connect(m_pUndoMaxAmount, &QComboBox::currentIndexChanged, this, &ZyrOptionsWindow::anythingChanged);
    connect(m_pUndoSafetySpinBox, &QDoubleSpinBox::valueChanged, this, &ZyrOptionsWindow::anythingChanged);

    // Both groups take the width the filled path group asks for, so the boxes line up. This has to
    // run after the path rows are added.
    languageGroup->setFixedWidth(pathGroup->sizeHint().width());
    m_pOpenClGroup->setFixedWidth(pathGroup->sizeHint().width());
}

void ZyrOptionsWindow::BuildExportPage(QWidget* page) {
    auto* column = new QVBoxLayout;
    auto* format = new QHBoxLayout;
    m_pExportFormatComboBox = new GUI::CComboBox;
    m_pExportFormatComboBox->setFixedWidth(130);
    // The item order matches saveFormat: index 0 is .tif, 1 is .jpg and 2 is .tiff, with the
    // extension kept as item data.
    m_pExportFormatComboBox->addItem(tr("TIF 8-Bit (*.tif)"), ".tif");
    m_pExportFormatComboBox->addItem(tr("Jpeg 8-Bit (*.jpg)"), ".jpg");
    m_pExportFormatComboBox->addItem(tr("TIFF 16-Bit (*.tiff)"), ".tiff");
    m_pExportFormatComboBox->setToolTip(Tip("tooltip Exportformat"));
    m_pUseOriginalPathCheckBox = new QCheckBox(tr("Exportdateien im Originalpfad speichern"));
    m_pUseOriginalPathCheckBox->setToolTip(Tip("Tooltip im Originalpfad speichern"));
    format->addWidget(FixedLabel(tr("Exportformat:"), 164));
    format->addWidget(m_pExportFormatComboBox);
    format->addStretch(1);
    format->addWidget(m_pUseOriginalPathCheckBox);
    column->addLayout(format);
    connect(m_pExportFormatComboBox, &QComboBox::currentIndexChanged, this, &ZyrOptionsWindow::anythingChanged);
    connect(m_pUseOriginalPathCheckBox, &QCheckBox::clicked, this, &ZyrOptionsWindow::anythingChanged);

    // The naming row is a widget of its own so that anythingChanged can show it only while the
    // original-path box is checked.
    m_pNamingRow = new QWidget;
    auto* naming = new QHBoxLayout(m_pNamingRow);
    naming->setContentsMargins(0, 10, 0, 0);
    m_pExportPrefixLineEdit = new GUI::CLineEdit(1, QString());
    m_pExportSuffixLineEdit = new GUI::CLineEdit(1, QString());
    m_pExportPrefixLineEdit->setToolTip(Tip("Prefix eingeben"));
    m_pExportSuffixLineEdit->setToolTip(Tip("Suffix eingeben"));
    m_pExportExampleLabel = new QLabel;
    m_pExportExampleLabel->setMinimumWidth(210);
    m_pExportExampleLabel->setToolTip(Tip("Suffix Extend on FileExist"));
    naming->addWidget(FixedLabel(tr("Datei-Prefix:"), 70));
    naming->addWidget(m_pExportPrefixLineEdit);
    naming->addSpacing(20);
    naming->addWidget(FixedLabel(tr("Datei-Suffix:"), 70));
    naming->addWidget(m_pExportSuffixLineEdit);
    naming->addSpacing(20);
    naming->addWidget(m_pExportExampleLabel);
    for (GUI::CLineEdit* edit : {m_pExportPrefixLineEdit, m_pExportSuffixLineEdit}) {
        edit->setFixedSize(110, 24);
        edit->setContextMenuPolicy(Qt::NoContextMenu);
        connect(edit, &QLineEdit::textChanged, this, &ZyrOptionsWindow::anythingChanged);
    }
    column->addWidget(m_pNamingRow);

    auto* slots_ = new QGridLayout;
    slots_->setContentsMargins(0, 10, 0, 0);
    slots_->setVerticalSpacing(10);
    for (int i = 0; i < Options::kEditorSlots; ++i) {
        // Renaming is offered only where EditorRenamable allows it; otherwise the button shows the
        // "No" icon and is disabled.
        const bool renamable = Options::EditorRenamable(i);
        m_pExternalCheckBox[i] = new QCheckBox;
        m_pExternalCheckBox[i]->setFixedWidth(160);
        m_pExternalRenameButton[i] =
            new QPushButton(ThemeIcon(renamable ? "RenameExternalEditor" : "RenameExternalEditorNo"), QString());
        m_pExternalRenameButton[i]->setFixedSize(24, 24);
        m_pExternalRenameButton[i]->setEnabled(renamable);
        m_pExternalRenameButton[i]->setToolTip(
            Tip(renamable ? "tooltip Externe Anwendung umbenennen"
                          : "tooltip Externe Anwendung kann nicht umbenannt werden"));
        m_pExternalPathLineEdit[i] = new GUI::CLineEdit(1, QString());
        m_pExternalPathLineEdit[i]->setFixedSize(376, 24);
        m_pExternalPathLineEdit[i]->setContextMenuPolicy(Qt::NoContextMenu);
        if (i == 0) m_pExternalPathLineEdit[i]->setToolTip(Tip("EXTERNAL_EDITOR"));
        m_pExternalSelectButton[i] = new QPushButton("...");
        m_pExternalSelectButton[i]->setFixedSize(64, 24);
        m_pExternalSelectButton[i]->setToolTip(Tip("Programm auswählen"));
        slots_->addWidget(m_pExternalCheckBox[i], i, 0);
        slots_->addWidget(m_pExternalRenameButton[i], i, 1, Qt::AlignLeft);
        slots_->addWidget(m_pExternalPathLineEdit[i], i, 2);
        slots_->addWidget(m_pExternalSelectButton[i], i, 3, Qt::AlignRight);
        // A slot checkbox runs its own handler, which keeps a single slot selected, and that
        // handler then calls anythingChanged.
        connect(m_pExternalCheckBox[i], &QCheckBox::clicked, this, &ZyrOptionsWindow::selectExternalCheckboxClicked);
        connect(m_pExternalRenameButton[i], &QPushButton::clicked, this, &ZyrOptionsWindow::selectRenameExternalClicked);
        connect(m_pExternalPathLineEdit[i], &QLineEdit::textChanged, this, &ZyrOptionsWindow::anythingChanged);
        connect(m_pExternalSelectButton[i], &QPushButton::clicked, this, &ZyrOptionsWindow::selectExternalClicked);
    }
    column->addLayout(slots_);
    auto* content = new QHBoxLayout;
    content->addLayout(column);
    content->addSpacing(25);
    page->layout()->addWidget(Group(tr("Externe Programme"), content));
}

void ZyrOptionsWindow::BuildFileFormatPage(QWidget* page) {
    auto* jpeg = new QHBoxLayout;
    // The quality range 10..100 percent is the range of jpegQuality.
    m_pFFjpgQualitySlider = new ZyrSlider(nullptr, tr("Qualität"), tr("kleine Datei"), tr("hoch"), "%", 10,
                                          100, 1, 1, true, "stop:0 #bf3f3f, stop:1 #3fbf3f", false);
    m_pFFjpgQualitySlider->setDefaultValue(95);
    m_pFFjpgQualitySlider->setFixedWidth(250);
    m_pFFjpgQualitySlider->setToolTip(Tip("Tooltip jpg qualität"));
    m_pFFjpgOptimizeCheckBox = new QCheckBox(tr("Optimiertes Jpeg"));
    m_pFFjpgOptimizeCheckBox->setToolTip(Tip("Tooltip Jpeg optimize"));
    m_pFFjpgProgressiveCheckBox = new QCheckBox(tr("Progressive Jpeg speichern"));
    m_pFFjpgProgressiveCheckBox->setToolTip(Tip("Tooltip Jpeg progressive"));
    // A stretch after each widget spreads the three controls evenly across the row.
    for (QWidget* w : std::initializer_list<QWidget*>{m_pFFjpgQualitySlider, m_pFFjpgOptimizeCheckBox,
                                                      m_pFFjpgProgressiveCheckBox}) {
        jpeg->addWidget(w);
        jpeg->addStretch(1);
    }
    connect(m_pFFjpgQualitySlider, &ZyrSlider::valueUpdated, this, &ZyrOptionsWindow::anythingChanged);
    connect(m_pFFjpgOptimizeCheckBox, &QCheckBox::toggled, this, &ZyrOptionsWindow::anythingChanged);
    connect(m_pFFjpgProgressiveCheckBox, &QCheckBox::toggled, this, &ZyrOptionsWindow::anythingChanged);

    auto* tiff = new QHBoxLayout;
    m_pFFtifCompressionComboBox = new GUI::CComboBox;
    // The item indexes 0..3 are the tifCompression values; the PNG box below maps to
    // pngCompression the same way.
    m_pFFtifCompressionComboBox->addItems({tr("nicht komprimiert"), tr("Packbits"), tr("Deflate"), tr("LZW")});
    m_pFFtifCompressionComboBox->setToolTip(Tip("Tooltip Fileformat Tif Compression Type"));
    tiff->addWidget(FixedLabel(tr("Kompression"), 120));
    tiff->addWidget(m_pFFtifCompressionComboBox);
    tiff->addStretch(1);

    auto* png = new QHBoxLayout;
    m_pFFpngCompressionComboBox = new GUI::CComboBox;
    m_pFFpngCompressionComboBox->addItems({tr("nicht komprimiert"), tr("png compress schnell"),
                                           tr("png compress normal"), tr("png compress maximal")});
    m_pFFpngCompressionComboBox->setToolTip(Tip("Tooltip Fileformat Png Compression Type"));
    m_pFFpngInterlaceCheckBox = new QCheckBox(tr("Interlaced"));
    m_pFFpngInterlaceCheckBox->setToolTip(Tip("Tooltip png interlace"));
    png->addWidget(FixedLabel(tr("Kompression"), 120));
    png->addWidget(m_pFFpngCompressionComboBox);
    png->addStretch(1);
    png->addWidget(m_pFFpngInterlaceCheckBox);
    png->addStretch(1);
    for (GUI::CComboBox* combo : {m_pFFtifCompressionComboBox, m_pFFpngCompressionComboBox}) {
        combo->setFixedWidth(200);
        connect(combo, &QComboBox::currentIndexChanged, this, &ZyrOptionsWindow::anythingChanged);
    }
    connect(m_pFFpngInterlaceCheckBox, &QCheckBox::toggled, this, &ZyrOptionsWindow::anythingChanged);

    // Each format gets a group with the fixed page width of 689 pixels, the same width as the
    // automatics groups.
    for (auto [title, layout] : {std::pair<QString, QLayout*>{tr("Jpeg"), jpeg}, {tr("Tiff"), tiff}, {tr("Png"), png}}) {
        QGroupBox* group = Group(title, layout);
        group->setFixedWidth(689);
        page->layout()->addWidget(group);
    }
}

void ZyrOptionsWindow::BuildAutomaticsPage(QWidget* page) {
    // Adds one group box with `widgets` stacked vertically. A hidden group stays in the layout,
    // and its controls are still filled and read.
    auto add = [&](const QString& title, std::initializer_list<QWidget*> widgets, bool hidden = false) {
        auto* layout = new QVBoxLayout;
        layout->setSpacing(12);
        for (QWidget* w : widgets) layout->addWidget(w);
        QGroupBox* group = Group(title, layout);
        group->setFixedWidth(689);
        group->setVisible(!hidden);
        page->layout()->addWidget(group);
    };
    // The checkbox is created into the member passed by reference, given its tooltip and wired
    // through toggled; it is returned so that the calls can sit inside the add lists.
    auto box = [&](QCheckBox*& member, const QString& text, const char* tip) {
        member = new QCheckBox(text);
        member->setToolTip(Tip(tip));
        connect(member, &QCheckBox::toggled, this, &ZyrOptionsWindow::anythingChanged);
        return member;
    };
    auto* first = new QWidget;
    auto* firstRow = new QHBoxLayout(first);
    m_pAutoFirstImageComboBox = new GUI::CComboBox;
    m_pAutoFirstImageComboBox->setFixedWidth(200);
    m_pAutoFirstImageComboBox->addItems({tr("Zyr-Bild"), tr("Tonemapping/Post-Processing")});
    m_pAutoFirstImageComboBox->setToolTip(Tip("Tooltip AutoFirstImage ComboBox"));
    firstRow->addWidget(FixedLabel(tr("Erste Bildanzeige:"), 150));
    firstRow->addWidget(m_pAutoFirstImageComboBox);
    connect(m_pAutoFirstImageComboBox, &QComboBox::currentIndexChanged, this, &ZyrOptionsWindow::anythingChanged);
    // The first-image group is hidden, but autoFirstImage still travels through its combo box.
    add(tr("Primäre Anzeige"), {first}, true);
    add(tr("Entrauschungsverhalten"),
        {box(m_pAutoDenoiseCheckBox, tr("Automatische Entrauschungsoptimierung aktiv"),
             "tooltip Automatische Entrauschungsoptimierung aktivieren"),
         box(m_pDenoiseQualityResetCheckBox, tr("Automatisch Entrauschungsqualität zurücksetzen"),
             "tooltip Automatisch Entrauschungsqualität zurücksetzen")});
    add(tr("Post-Processing Automatik Groupbox"),
        {box(m_pResetGrainEngineCheckBox, tr("Körnungs-Engine auf Standardwerte zurücksetzen"),
             "tooltip Körnungs-Engine zurücksetzen")});
    add(tr("Sicherheitsabfragen"),
        {box(m_pAutoSafeBoxCheckBox, tr("Sicherheitsabfragen immer anzeigen"), "Tooltip Sicherheitsabfragen CheckBox"),
         box(m_pAutoInfoBoxCheckBox, tr("Informationsdialoge immer anzeigen"), "Tooltip Informationsdialoge CheckBox")});
    add(tr("automatische Undo-Punkte"),
        {box(m_pAutoUndoRAWCheckBox, tr("automatischen Undo-Punkt vor der RAW-Entwicklung"), "Tooltip AutoUndoRAW CheckBox"),
         box(m_pAutoUndoZyrpaintCheckBox, tr("automatischen Undo-Punkt vor dem Zyr-Painter"),
             "Tooltip AutoUndoZyrpaint CheckBox"),
         box(m_pAutoUndoStencilCheckBox, tr("automatischen Undo-Punkt vor der Sensorfehlerkorrektur"),
             "Tooltip AutoUndoStencil CheckBox"),
         box(m_pAutoUndoSelectivePaintCheckBox, tr("automatischen Undo-Punkt vor dem selektiven Zeichnen"),
             "Tooltip AutoUndoSelectivePaint CheckBox"),
         box(m_pAutoUndoColorModuleCheckBox, tr("automatischen Undo-Punkt vor dem Farbmodul"),
             "Tooltip AutoUndoColorModule CheckBox")});
    // These two switches stay hidden inside a visible group; ShowOptions still fills them and
    // Edited still reads them.
    m_pAutoUndoZyrpaintCheckBox->hide();
    m_pAutoUndoColorModuleCheckBox->hide();
    add(tr("Bildvorbereitung"), {box(m_pAutoRawDevOnImportCheckBox, tr("Bildvorbereitung bei Import anzeigen"),
                                     "Tooltip BildvorbereitungImport CheckBox")});
    add(tr("Bildspeicherung"), {box(m_pAutoSaveImageCropWindowCheckBox, tr("Beim Speichern CropWindow anzeigen"),
                                    "Tooltip AutoSaveImageCropWindowCheckBox CheckBox")});
    add(tr("Bilddatenbrowser / Stapelverarbeitung"),
        {box(m_pBatchAutoLoadCheckBox,
             tr("den Bilddatenbrowser automatisch mit dem zuletzt genutzten Verzeichnis starten"),
             "Tooltip BatchAutoLoad CheckBox"),
         box(m_pBatchRecsursiveCheckBox,
             tr("im Bilddatenbrowser / Stapelverarbeitung 'Unterordner einbeziehen'' aktivieren"),
             "Tooltip BatchRecursive CheckBox"),
         box(m_pBatchAutoAddExtensionCheckBox, tr("automatisch die Datenextension hinzufügen"),
             "Tooltip AutoAddExtension CheckBox")});
    // The online services: no request at all while no server is named; the usage request only
    // with the user's consent. Both take effect at the next start.
    auto* server = new QWidget;
    auto* serverRow = new QHBoxLayout(server);
    serverRow->setContentsMargins(0, 0, 0, 0);
    m_pOnlineServerLineEdit = new GUI::CLineEdit(1, QString());
    m_pOnlineServerLineEdit->setFixedSize(400, 24);
    // The placeholder is only a hint. An empty field stores an empty server, which means no
    // request at all.
    m_pOnlineServerLineEdit->setPlaceholderText("https://");
    m_pOnlineServerLineEdit->setToolTip(Tip("Tooltip Online Server"));
    connect(m_pOnlineServerLineEdit, &QLineEdit::textChanged, this, &ZyrOptionsWindow::anythingChanged);
    serverRow->addWidget(FixedLabel(tr("Server für Updates:"), 150));
    serverRow->addWidget(m_pOnlineServerLineEdit);
    serverRow->addStretch(1);
    add(tr("Online-Dienste"), {server, box(m_pUsageStatisticsCheckBox, tr("anonyme Nutzungsstatistik senden"),
                                           "Tooltip Nutzungsstatistik CheckBox")});
}

void ZyrOptionsWindow::ShowOptions(const SProgramOptions& o) {
    // m_bLoading tells anythingChanged that the controls are being filled: the language and
    // security-query warnings stay off, and the program-path warning follows the state's flag.
    m_bLoading = true;
    // All child widgets are collected once and their signals blocked, so the setters below do not
    // each call anythingChanged; a single call at the end updates the dependent controls.
    const QList<QWidget*> all = findChildren<QWidget*>();
    for (QWidget* w : all) w->blockSignals(true);
    for (int i = 0; i < Options::kDefaultFolders; ++i) m_pPathLineEdit[i]->setText(o.folders[i]);
    m_pUseOriginalPathCheckBox->setChecked(o.useOriginalPath);
    m_pExportFormatComboBox->setCurrentIndex(o.saveFormat);
    for (int i = 0; i < Options::kEditorSlots; ++i) {
        m_pExternalPathLineEdit[i]->setText(o.editorPaths[i]);
        m_sExternalName[i] = o.editorNames[i];
        // Only the slot at editorIndex is shown checked; m_iSelectedExternal mirrors that index
        // below.
        m_pExternalCheckBox[i]->setChecked(i == o.editorIndex);
    }
    m_iSelectedExternal = o.editorIndex;
    m_pExportPrefixLineEdit->setText(o.exportPrefix);
    m_pExportSuffixLineEdit->setText(o.exportSuffix);
    m_pGammaSpinBox->setValue(o.gamma);
    m_pGammaViewCheckBox->setChecked(o.gammaView);
    SelectCurrentLanguage();
    // Without a usable device the box shows unchecked, whatever the stored choice.
    m_pUseOpenCLBox->setChecked(m_state->OpenClUsable() && o.openClActivated);
    m_pCompressionSlider->setValueSilent(o.compressionLevel);
    m_pMultithreadCompressionCheckBox->setChecked(o.multithreadCompression);
    m_pUndoSaveCheckBox->setChecked(o.undoSave);
    m_pUndoMaxAmount->setCurrentIndex(o.undoAmountIndex);
    m_pUndoSafetySpinBox->setValue(o.undoSafetyGB);
    m_pToolTipsCheckBox->setChecked(o.toolTips);
    m_pProgressBarComboBox->setCurrentIndex(o.progressIndex);
    m_pFFjpgQualitySlider->setValueSilent(o.jpegQuality);
    m_pFFjpgProgressiveCheckBox->setChecked(o.jpegProgressive);
    m_pFFjpgOptimizeCheckBox->setChecked(o.jpegOptimize);
    m_pFFtifCompressionComboBox->setCurrentIndex(o.tifCompression);
    m_pFFpngCompressionComboBox->setCurrentIndex(o.pngCompression);
    m_pFFpngInterlaceCheckBox->setChecked(o.pngInterlace);
    m_pAutoFirstImageComboBox->setCurrentIndex(o.autoFirstImage);
    m_pResetGrainEngineCheckBox->setChecked(o.resetGrainEngine);
    m_pAutoDenoiseCheckBox->setChecked(o.autoDenoise);
    m_pDenoiseQualityResetCheckBox->setChecked(o.denoiseQualityReset);
    m_pAutoSafeBoxCheckBox->setChecked(o.securityQueries);
    m_pAutoInfoBoxCheckBox->setChecked(o.infoBoxes);
    m_pAutoUndoRAWCheckBox->setChecked(o.autoUndoRaw);
    m_pAutoUndoZyrpaintCheckBox->setChecked(o.autoUndoZyrpaint);
    m_pAutoUndoStencilCheckBox->setChecked(o.autoUndoStencil);
    m_pAutoUndoSelectivePaintCheckBox->setChecked(o.autoUndoSelectivePaint);
    m_pAutoUndoColorModuleCheckBox->setChecked(o.autoUndoColorModule);
    m_pAutoRawDevOnImportCheckBox->setChecked(o.rawDevOnImport);
    m_pAutoSaveImageCropWindowCheckBox->setChecked(o.cropWindowOnSave);
    m_pBatchRecsursiveCheckBox->setChecked(o.batchRecursive);
    m_pBatchAutoLoadCheckBox->setChecked(o.batchAutoLoad);
    m_pBatchAutoAddExtensionCheckBox->setChecked(o.batchAutoAddExtension);
    m_pOnlineServerLineEdit->setText(o.onlineServer);
    m_pUsageStatisticsCheckBox->setChecked(o.usageStatistics);
    for (QWidget* w : all) w->blockSignals(false);
    // This runs with m_bLoading still true and ends by enabling the apply button. Callers that
    // show a saved state disable the button again afterwards.
    anythingChanged();
    m_bLoading = false;
}

SProgramOptions ZyrOptionsWindow::Edited() const {
    // Edited starts from the applied record, so any field the controls do not set keeps its
    // applied value, such as openClActivated without a device. The language is not part of the
    // record; applyClicked passes it to the language manager.
    SProgramOptions o = m_state->Current();
    for (int i = 0; i < Options::kDefaultFolders; ++i) o.folders[i] = m_pPathLineEdit[i]->text();
    o.useOriginalPath = m_pUseOriginalPathCheckBox->isChecked();
    o.saveFormat = m_pExportFormatComboBox->currentIndex();
    for (int i = 0; i < Options::kEditorSlots; ++i) {
        o.editorPaths[i] = m_pExternalPathLineEdit[i]->text();
        o.editorNames[i] = m_sExternalName[i];
    }
    o.editorIndex = m_iSelectedExternal;
    o.exportPrefix = m_pExportPrefixLineEdit->text();
    o.exportSuffix = m_pExportSuffixLineEdit->text();
    o.gamma = m_pGammaSpinBox->value();
    o.gammaView = m_pGammaViewCheckBox->isChecked();
    // Without a device the stored choice stays as it was.
    if (m_state->OpenClUsable()) o.openClActivated = m_pUseOpenCLBox->isChecked();
    o.compressionLevel = m_pCompressionSlider->value();
    o.multithreadCompression = m_pMultithreadCompressionCheckBox->isChecked();
    o.undoSave = m_pUndoSaveCheckBox->isChecked();
    o.undoAmountIndex = m_pUndoMaxAmount->currentIndex();
    o.undoSafetyGB = m_pUndoSafetySpinBox->value();
    o.toolTips = m_pToolTipsCheckBox->isChecked();
    o.progressIndex = m_pProgressBarComboBox->currentIndex();
    o.jpegQuality = m_pFFjpgQualitySlider->value();
    o.jpegProgressive = m_pFFjpgProgressiveCheckBox->isChecked();
    o.jpegOptimize = m_pFFjpgOptimizeCheckBox->isChecked();
    o.tifCompression = m_pFFtifCompressionComboBox->currentIndex();
    o.pngCompression = m_pFFpngCompressionComboBox->currentIndex();
    o.pngInterlace = m_pFFpngInterlaceCheckBox->isChecked();
    o.autoFirstImage = m_pAutoFirstImageComboBox->currentIndex();
    o.resetGrainEngine = m_pResetGrainEngineCheckBox->isChecked();
    o.autoDenoise = m_pAutoDenoiseCheckBox->isChecked();
    o.denoiseQualityReset = m_pDenoiseQualityResetCheckBox->isChecked();
    o.securityQueries = m_pAutoSafeBoxCheckBox->isChecked();
    o.infoBoxes = m_pAutoInfoBoxCheckBox->isChecked();
    o.autoUndoRaw = m_pAutoUndoRAWCheckBox->isChecked();
    o.autoUndoZyrpaint = m_pAutoUndoZyrpaintCheckBox->isChecked();
    o.autoUndoStencil = m_pAutoUndoStencilCheckBox->isChecked();
    o.autoUndoSelectivePaint = m_pAutoUndoSelectivePaintCheckBox->isChecked();
    o.autoUndoColorModule = m_pAutoUndoColorModuleCheckBox->isChecked();
    o.rawDevOnImport = m_pAutoRawDevOnImportCheckBox->isChecked();
    o.cropWindowOnSave = m_pAutoSaveImageCropWindowCheckBox->isChecked();
    o.batchRecursive = m_pBatchRecsursiveCheckBox->isChecked();
    o.batchAutoLoad = m_pBatchAutoLoadCheckBox->isChecked();
    o.batchAutoAddExtension = m_pBatchAutoAddExtensionCheckBox->isChecked();
    // The server text is trimmed, so a field of blanks is stored as empty, which means no request.
    o.onlineServer = m_pOnlineServerLineEdit->text().trimmed();
    o.usageStatistics = m_pUsageStatisticsCheckBox->isChecked();
    return o;
}

void ZyrOptionsWindow::SelectCurrentLanguage() {
    // The manager's current locale is selected; a locale missing from the list leaves the box as
    // it is.
    const int index = m_pLanguageComboBox->findData(CLanguageManager::instance()->m_strLocale);
    if (index >= 0) m_pLanguageComboBox->SetCurrentIndex(index, true);
}

void ZyrOptionsWindow::anythingChanged() {
    QObject* from = sender();
    // Warnings come only from user changes. They never appear while loading, and the
    // security-query warning appears only when the box is switched off in the visible window.
    if (!m_bLoading && from == m_pLanguageComboBox)
        warn(tr("Messagebox Erfordert einen Neustart des Programms."));
    if (!m_bLoading && from == m_pAutoSafeBoxCheckBox && !m_pAutoSafeBoxCheckBox->isChecked() && isVisible())
        warn(tr("Das Abschalten der Sicherheitsabfragen ist gefährlich."));
    // The prefix and suffix row matters only while exports go to the original path.
    m_pNamingRow->setVisible(m_pUseOriginalPathCheckBox->isChecked());
    for (GUI::CLineEdit* edit : {m_pExportPrefixLineEdit, m_pExportSuffixLineEdit}) {
        // Cleaning replaces characters one for one, so the text keeps its length and the old
        // cursor position stays valid; the blocker stops setText from calling this method again.
        // Example: typing "a/b" gives "a_b", with the cursor still after the b.
        const QString clean = Options::CleanExportName(edit->text());
        if (clean != edit->text()) {
            const QSignalBlocker block(edit);
            const int cursor = edit->cursorPosition();
            edit->setText(clean);
            edit->setCursorPosition(cursor);
        }
    }
    // The example is built from a default record that holds only the prefix, suffix and format
    // taken from the controls.
    SProgramOptions naming;
    naming.exportPrefix = m_pExportPrefixLineEdit->text();
    naming.exportSuffix = m_pExportSuffixLineEdit->text();
    naming.saveFormat = m_pExportFormatComboBox->currentIndex();
    m_pExportExampleLabel->setText(Options::ExportExample(naming));
    // Slot names live in m_sExternalName until apply, and the checkbox texts are refreshed from
    // them on every change.
    for (int i = 0; i < Options::kEditorSlots; ++i) m_pExternalCheckBox[i]->setText(m_sExternalName[i]);
    bool cleared = false;
    // An editor path that names the running program is emptied at once, with its signals blocked
    // so that clearing it does not call this method again.
    for (GUI::CLineEdit* edit : m_pExternalPathLineEdit) {
        if (Options::IsProgramItself(edit->text(), m_state->Environment().programPath)) {
            const QSignalBlocker block(edit);
            edit->clear();
            cleared = true;
        }
    }
    // While loading, the warning also follows the state's flag, so a path emptied by the last read
    // or apply is reported when the controls are filled.
    if (cleared || (m_bLoading && m_state->ProgramPathCleared()))
        warn(tr("Unzulässiger Export exe Pfad gefunden"));
    // Any change enables apply, even one that puts back the applied values.
    m_pApplyButton->setEnabled(true);
}

void ZyrOptionsWindow::selectPathClicked() {
    // The row is found by comparing the sender with each button; a call from elsewhere falls back
    // to row 0.
    int row = 0;
    for (int i = 0; i < Options::kDefaultFolders; ++i)
        if (sender() == m_pPathButton[i]) row = i;
    const QString dir = QFileDialog::getExistingDirectory(this, tr("Pfad auswählen"), m_pPathLineEdit[row]->text(),
                                                          QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string and leaves the path as it was. Otherwise setText
    // runs anythingChanged through textChanged.
    if (!dir.isEmpty()) m_pPathLineEdit[row]->setText(dir);
}

void ZyrOptionsWindow::selectExternalCheckboxClicked() {
    int slot = 0;
    for (int i = 0; i < Options::kEditorSlots; ++i)
        if (sender() == m_pExternalCheckBox[i]) slot = i;
    // The checkboxes act like radio buttons. The other boxes are cleared with setChecked, which
    // emits toggled and not clicked, so this handler is not entered again.
    for (int i = 0; i < Options::kEditorSlots; ++i)
        if (i != slot) m_pExternalCheckBox[i]->setChecked(false);
    m_iSelectedExternal = slot;
    // Example: clicking slot 4 selects 4, and clicking the checked slot 4 again unchecks it, so
    // slot 0 is checked and selected instead.
    if (!m_pExternalCheckBox[slot]->isChecked()) {
        m_pExternalCheckBox[0]->setChecked(true);
        m_iSelectedExternal = 0;
    }
    anythingChanged();
}

void ZyrOptionsWindow::selectRenameExternalClicked() {
    for (int i = 0; i < Options::kEditorSlots; ++i) {
        if (sender() != m_pExternalRenameButton[i]) continue;
        QString name;
        // The prompt starts from the checkbox text, which holds the current name; cancelling it
        // keeps the old name.
        if (!askName(m_pExternalCheckBox[i]->text(), &name)) return;
        m_sExternalName[i] = name;
        anythingChanged();
        // updateSendToTexts is called only when it is set, after the new name has been shown.
        if (updateSendToTexts) updateSendToTexts();
        return;
    }
}

void ZyrOptionsWindow::selectExternalClicked() {
    // The slot is the one whose select button sent the call. Otherwise, as when called from
    // ChooseExternalEditor, it is the checked slot, and slot 0 when none is checked.
    int row = -1;
    for (int i = 0; i < Options::kEditorSlots; ++i)
        if (sender() == m_pExternalSelectButton[i]) row = i;
    for (int i = 0; row < 0 && i < Options::kEditorSlots; ++i)
        if (m_pExternalCheckBox[i]->isChecked()) row = i;
    if (row < 0) row = 0;
    // Any program: there is no file-name ending to filter by here.
    const QString file = chooseProgram ? chooseProgram(tr("Programm auswählen"), m_pExternalPathLineEdit[row]->text())
                                       : QFileDialog::getOpenFileName(this, tr("Programm auswählen"),
                                                                      m_pExternalPathLineEdit[row]->text());
    // An empty result (cancelled) keeps the path. Otherwise the path is stored with native
    // separators, so on Windows forward slashes become backslashes.
    if (!file.isEmpty()) m_pExternalPathLineEdit[row]->setText(QDir::toNativeSeparators(file));
}

// The selection changes only in the controls. setChecked emits no clicked signal, so no handler
// runs and apply is not enabled, and the change reaches the file only with the next apply.
void ZyrOptionsWindow::SelectExternalEditor(int slot) {
    if (slot < 0 || slot >= Options::kEditorSlots) return;
    for (int i = 0; i < Options::kEditorSlots; ++i) m_pExternalCheckBox[i]->setChecked(i == slot);
    m_iSelectedExternal = slot;
}

SExternalEditorSettings ZyrOptionsWindow::ExternalEditors() const {
    // The controls as they stand: outside the open window they show the applied options.
    const SProgramOptions o = Edited();
    SExternalEditorSettings e;
    // The loop copies no more slots than the settings can hold. Below, folder index 3 is the
    // results folder.
    for (int i = 0; i < Options::kEditorSlots && i < int(e.paths.size()); ++i) {
        e.paths[size_t(i)] = o.editorPaths[i];
        e.names[size_t(i)] = o.editorNames[i];
    }
    e.selected = o.editorIndex;
    e.saveFormat = o.saveFormat;
    e.useOriginalPath = o.useOriginalPath;
    e.prefix = o.exportPrefix;
    e.suffix = o.exportSuffix;
    e.resultsFolder = o.folders[3];
    return e;
}

QString ZyrOptionsWindow::ChooseExternalEditor() {
    // A program is chosen for the checked slot, then every pending change is applied and written
    // to the file before the selected path is returned.
    selectExternalClicked();
    applyClicked();
    return SelectedExternalEditorPath();
}

QString ZyrOptionsWindow::GetExternalEditorPath(int slot) const {
    if (slot < 0 || slot >= Options::kEditorSlots) return {};
    const QString path = m_pExternalPathLineEdit[slot]->text();
    const QFileInfo info(path);
    // Only an existing executable file is returned; anything else reads as no editor, an empty
    // string.
    return !path.isEmpty() && info.isFile() && info.isExecutable() ? path : QString();
}

QString ZyrOptionsWindow::GetDefaultPath(int index) const {
    // An index outside 0..4 and a path that is not an existing folder both give the process's
    // current directory, while an empty field stays empty.
    if (index < 0 || index >= Options::kDefaultFolders) return QDir::currentPath();
    const QString path = m_pPathLineEdit[index]->text();
    if (path.isEmpty()) return path;
    return QFileInfo(path).isDir() ? path : QDir::currentPath();
}

void ZyrOptionsWindow::SetDefaults(bool program, bool external, bool calculation, bool fileFormat,
                                   bool automatics) {
    // The defaults are laid over the controls' current values, so only the groups asked for
    // change, and nothing is written until apply.
    const SProgramOptions d = Options::DefaultOptions(m_state->Environment().driveSizeGB);
    SProgramOptions o = Edited();
    if (program) {
        o.folders = d.folders;
        // The OpenCL choice is set on; Edited still drops it when no device is usable.
        o.openClActivated = true;
        o.gamma = d.gamma;
        o.gammaView = d.gammaView;
        o.compressionLevel = d.compressionLevel;
        o.multithreadCompression = d.multithreadCompression;
        o.undoSave = d.undoSave;
        // With an unknown drive size the minimum free space keeps its current value instead of
        // taking the default.
        o.undoSafetyGB = m_state->Environment().driveSizeGB > 0 ? d.undoSafetyGB : o.undoSafetyGB;
        o.undoAmountIndex = d.undoAmountIndex;
        o.toolTips = d.toolTips;
        o.progressIndex = d.progressIndex;
    }
    if (external) {
        o.saveFormat = d.saveFormat;
        o.useOriginalPath = d.useOriginalPath;
        o.editorPaths = d.editorPaths;
        o.editorNames = d.editorNames;
        o.editorIndex = 0;
        o.exportPrefix = d.exportPrefix;
        o.exportSuffix = d.exportSuffix;
    }
    if (calculation) {
        // The luminance weights are reset at once in their own store, not through the record. The
        // reset button never asks for this case.
        Options::LuminanceWeights().SelectPreset(Options::kLuminanceChoiceHdtv);
        if (m_pCalcPage) m_pCalcPage->ShowLuminanceWeights();
    }
    if (fileFormat) {
        o.jpegQuality = d.jpegQuality;
        o.jpegOptimize = d.jpegOptimize;
        o.jpegProgressive = d.jpegProgressive;
        o.tifCompression = d.tifCompression;
        o.pngCompression = d.pngCompression;
        o.pngInterlace = d.pngInterlace;
    }
    if (automatics) {
        SProgramOptions merged = o;
        merged.autoFirstImage = d.autoFirstImage;
        merged.resetGrainEngine = d.resetGrainEngine;
        merged.autoDenoise = d.autoDenoise;
        merged.denoiseQualityReset = d.denoiseQualityReset;
        merged.securityQueries = d.securityQueries;
        merged.infoBoxes = d.infoBoxes;
        merged.autoUndoRaw = d.autoUndoRaw;
        merged.autoUndoZyrpaint = d.autoUndoZyrpaint;
        merged.autoUndoStencil = d.autoUndoStencil;
        merged.autoUndoSelectivePaint = d.autoUndoSelectivePaint;
        merged.autoUndoColorModule = d.autoUndoColorModule;
        merged.rawDevOnImport = d.rawDevOnImport;
        merged.cropWindowOnSave = d.cropWindowOnSave;
        merged.batchRecursive = d.batchRecursive;
        merged.batchAutoLoad = d.batchAutoLoad;
        merged.batchAutoAddExtension = d.batchAutoAddExtension;
        o = merged;
    }
    // ShowOptions leaves m_bLoading false, so the caller's value is restored afterwards; its final
    // anythingChanged enables apply.
    const bool loading = m_bLoading;
    ShowOptions(o);
    m_bLoading = loading;
}

void ZyrOptionsWindow::defaultClicked() {
    const int page = m_pTabWidget->currentIndex();
    // Tab 0 resets the program options, 1 the export, 2 the file formats and 3 the automatics; the
    // calculation defaults cannot be reached from here.
    SetDefaults(page == 0, page == 1, false, page == 2, page == 3);
}

void ZyrOptionsWindow::applyClicked() {
    // m_bApplied is set even when the write below fails.
    m_bApplied = true;
    const QString code = m_pLanguageComboBox->currentData().toString();
    CLanguageManager* manager = CLanguageManager::instance();
    // The locale is changed only when a code is selected and differs from the current one. This
    // happens before the record is written and whatever the outcome of that write.
    if (!code.isEmpty() && code != manager->m_strLocale) manager->SetLocale(code);
    // On failure the controls keep the edits, the applied record stays as it was and apply stays
    // enabled.
    if (!m_state->Apply(Edited())) {
        warn(tr("Die Einstellungen konnten nicht gespeichert werden."));
        return;
    }
    // The controls are refilled from the applied record to show what sanitizing changed, such as
    // an emptied editor path. Apply is disabled only after that, because ShowOptions enables it.
    ShowOptions(m_state->Current());
    PushModelOptions();
    m_pApplyButton->setEnabled(false);
    if (updateSendToTexts) updateSendToTexts();
}

void ZyrOptionsWindow::PushModelOptions() {
    CModelSettings& model = Model::DefaultSettings();
    // The model's current options are the base, so previewMode and filterMode are kept and only
    // the two switches from the record are replaced.
    model.SetOptions(m_state->ModelOptions(model.Options()));
}

void ZyrOptionsWindow::confirmClicked() {
    // The window closes even when the apply failed, after its warning.
    applyClicked();
    close();
}

void ZyrOptionsWindow::cancelClicked() {
    // Reread restores the record from the file into both the state and the controls, dropping
    // every unapplied edit.
    ShowOptions(m_state->Reread());
    m_pApplyButton->setEnabled(false);
    if (updateSendToTexts) updateSendToTexts();
    close();
}

void ZyrOptionsWindow::tabChanged(int index) {
    QString text;
    // Tabs 0 and 1 share the program help text built from five keys; tab 2 shows the file format
    // text and any other index the automatics text.
    if (index <= 1) {
        for (const char* key : {"ZyrOptionsWindow Programm quietra", "ZyrOptionsWindow ToolTips",
                                "ZyrOptionsWindow GammaConversion", "ZyrOptionsWindow Compression",
                                "ZyrOptionsWindow Undo"})
            text += tr(key);
    } else {
        text = tr(index == 2 ? "ZyrOptionsWindow Fileformat" : "ZyrOptionsWindow Automatics");
    }
    // When there is no help text area, nothing is shown.
    if (HelpText()) HelpText()->setHtml(text);
}

void ZyrOptionsWindow::showEvent(QShowEvent* event) {
    m_bApplied = false;
    // setCurrentIndex emits currentChanged only when the index changes, so on tab 0 the help text
    // is set directly.
    if (m_pTabWidget->currentIndex() == 0)
        tabChanged(0);
    else
        m_pTabWidget->setCurrentIndex(0);
    ZyrInfoDialog::showEvent(event);
    // Apply is disabled after the base show, so the window opens with nothing pending.
    m_pApplyButton->setEnabled(false);
}
