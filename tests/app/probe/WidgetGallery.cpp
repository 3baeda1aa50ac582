// widget_gallery [STYLE CODE]: every dialog base and widget of the GUI library on one screen in
// the given interface style (default 2), for looking at them (xvfb-run and a screenshot). Built
// with the tests, never run by them. Quits by itself after 20 s.
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPainter>
#include <QStandardItemModel>
#include <QTimer>
#include <QVBoxLayout>

#include "app/AboutWindow.h"
#include "app/Collapsible.h"
#include "app/DialogBases.h"
#include "app/MainWindowServices.h"
#include "app/Style.h"
#include "app/widgets/BaseLabel.h"
#include "app/widgets/Buttons.h"
#include "app/widgets/Editors.h"
#include "app/widgets/HelperDraw.h"
#include "app/widgets/OpacityLabel.h"
#include "app/widgets/Sliders.h"
#include "app/widgets/ZyrSlider.h"

namespace {

// Main-window services for the gallery alone: the info toggle always reports checked and enabled,
// the info text is the one string held here and replaced by SetInfoText, and the homepage is a
// fixed string.
class GalleryServices : public IMainWindowServices {
public:
    // Set in main right after the window is built; while it is null, WindowRect gives an empty
    // rectangle.
    QWidget* window = nullptr;
    QString text = "<h3>Belichtung</h3><p>The exposure dock sets brightness and contrast of the "
                   "result. Its help text appears here and beside dialogs with a help area.</p>";
    // Uses the frame geometry, so the rectangle includes the window frame.
    QRect WindowRect() const override { return window ? window->frameGeometry() : QRect(); }
    bool InfoToggleChecked() const override { return true; }
    bool InfoToggleEnabled() const override { return true; }
    // Toggle clicks, toggle restore and dock hiding are ignored, so the toggle state shown never
    // changes.
    void ShowInfoClickedExternal(bool) override {}
    void RestoreInfoToggle(bool) override {}
    QString InfoText() const override { return text; }
    void SetInfoText(const QString& html) override { text = html; }
    void HideInfoDock() override {}
    QString HomepageUrl() const override { return "https://quietra.example"; }
};

// A dock with a fixed caption whose help text is its own string, returned by GetDockInfoText.
class GalleryDock : public ZyrDockWidget {
public:
    explicit GalleryDock(QWidget* parent) : ZyrDockWidget("Belichtung", parent) {}
    QString GetDockInfoText() override { return "<p>Exposure dock help.</p>"; }
};

// A dialog whose controls are put in a column that is added to the base class's main layout, and
// which then gets its info button.
class HelpDialog : public ZyrInfoDialog {
public:
    explicit HelpDialog(QWidget* parent) : ZyrInfoDialog(parent) {
        setWindowTitle("Dialog with help area");
        auto* column = new QVBoxLayout();
        column->addWidget(new QLabel("Batch settings"));
        // A slider from 0 to 100 with the unit % and side labels left empty.
        column->addWidget(new GUI::CSlider(this, "Qualität", "", "", "%", 0, 100, 40));
        column->addWidget(new GUI::CLineEdit(1, "About", this));
        m_pMainLayout->addLayout(column);
        // m_pInfoButton is only used after CreateInfoButton, so the show call has to follow it.
        CreateInfoButton();
        m_pInfoButton->show();
    }
};

// An image label that draws the shapes of the drawing helpers.
class ShapesLabel : public GUI::CBaseLabel {
public:
    // The fixed 220 by 70 size holds every shape drawn below: they are centred at y 35, and the
    // right edge of the arc is at 180 + 22 = 202.
    explicit ShapesLabel(QWidget* parent) : GUI::CBaseLabel(parent) { setFixedSize(220, 70); }

protected:
    // The background is filled first and the border drawn last, so the border lies over the
    // shapes; the circle, cross and plus share the 2 pixel pen, and the arc gets its own 3 pixel
    // pen.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), GetBackgroundColor2());
        p.setPen(QPen(QColor(240, 200, 60), 2));
        Helper::DrawCircleWithShadow(p, QPoint(30, 35), 20, 2);
        Helper::DrawCrossWithShadow(p, QPointF(80, 35), 24, 2);
        Helper::DrawPlusWithShadow(p, QPointF(125, 35), 24, 2);
        p.setPen(QPen(Helper::MaximizeColor(QColor(40, 80, 120)), 3));
        Helper::DrawArc(p, QPointF(180, 35), 22, 30, 240);
        DrawBorder(p);
    }
};

// One collapsible box with six slider variants; each slider is created with the box as parent and
// then added to it in the list's order.
QWidget* Sliders(QWidget* parent) {
    auto* box = new ZyrCollapsible(parent);
    box->SetTitle("Schieberegler");
    auto* a = new ZyrSlider(box, "Stärke", "weich", "scharf", false);
    a->setValueRel(0.3f);
    // A slider from 1 to 500 with the unit px; the stop string is in Qt's gradient syntax and runs
    // from dark to light grey.
    auto* b = new ZyrSlider(box, "Radius", "klein", "groß", "px", 1, 500, 5, 1, true,
                            "stop:0 #202020, stop:1 #e0e0e0", true);
    b->setValueRel(0.6f);
    auto* c = new ZyrSlider(box, "links", "rechts");
    auto* d = new GUI::CSlider(box, "Sättigung", "", "", "%", -100, 100, 40);
    // The marker is turned on before the reference and the value are set: the reference is given
    // as a relative position, the value in the range's units (-100 to 100).
    d->SetMarkerEnabled(true);
    d->SetReferenceValueRel(0.5f);
    d->SetValue(35, true);
    auto* e = new GUI::CSlider(box, "Deckkraft", "0", "1");
    e->SetOpacity(0.45f);
    auto* f = new ZyrSlider(box, "Aus", "", "", false);
    // The last slider is shown disabled.
    f->setEnabledSilent(false);
    for (QWidget* w : std::initializer_list<QWidget*>{a, b, c, d, e, f}) box->AddWidget(w, true, true);
    return box;
}

// A box marked as changed, with a row of three checkable buttons in one button group, a row of
// styled buttons, two check boxes and two hide capsules.
QWidget* Buttons(QWidget* parent) {
    auto* box = new ZyrCollapsible(parent);
    box->SetTitle("Knöpfe");
    box->SetChanged(true);
    auto* row = new QHBoxLayout();
    auto* group = new GUI::CButtonGroup(false, box);
    for (int i = 0; i < 3; ++i) {
        auto* button = new GUI::CPushButton(QString("Modus %1").arg(i + 1), box);
        button->setCheckable(true);
        // The button id is the loop index, so ids 0, 1 and 2 belong to Modus 1, 2 and 3.
        group->AddButton(button, i);
        row->addWidget(button);
    }
    // Id 1 presses the middle button, Modus 2.
    group->SetPressed(1, true);
    box->AddLayout(row, true);
    auto* row2 = new QHBoxLayout();
    auto* bordered = new GUI::CPushButton("Rand", box);
    bordered->SetColor(QColor(60, 160, 230));
    bordered->SetColorBorder(true);
    auto* faded = new GUI::COpacityPushButton(box);
    faded->setText("50 %");
    faded->SetOpacity(0.5f);
    auto* context = new GUI::CContextMenuPushButton(box);
    context->setText("Kontext");
    auto* disabled = new GUI::CPushButton("Gesperrt", box);
    disabled->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{bordered, faded, context, disabled}) row2->addWidget(w);
    box->AddLayout(row2, true);
    auto* check = new GUI::CCheckBox(box);
    check->setText("Markierung (geändert)");
    check->SetMarkerEnabled(true);
    // The marker is turned on before the value is set, and RefreshStyle runs after both.
    check->SetValue(true, true);
    check->RefreshStyle();
    auto* plainCheck = new GUI::CCheckBox(box);
    plainCheck->setText("Ohne Markierung");
    box->AddWidget(check, true, true);
    box->AddWidget(plainCheck, true, true);
    auto* capsules = new QHBoxLayout();
    auto* shown = new GUI::CPushButtonHideCapsule(box);
    shown->AddWidget(new QPushButton("Kapsel sichtbar"));
    // Index 0 shows the capsule's only widget.
    shown->ShowWidget(0);
    auto* hidden = new GUI::CPushButtonHideCapsule(box);
    auto* hiddenButton = new QPushButton("Kapsel versteckt");
    // The hidden button gets a known width of 120, so the space the capsule keeps can be seen
    // beside the label that follows.
    hiddenButton->setFixedWidth(120);
    hidden->AddWidget(hiddenButton);
    // -1 is the index passed for the capsule that shows nothing.
    hidden->ShowWidget(-1);
    capsules->addWidget(shown);
    capsules->addWidget(hidden);
    capsules->addWidget(new QLabel("<- Platz bleibt"));
    box->AddLayout(capsules, true);
    return box;
}

// A box of inputs: a combo box, two line edits, three colour elements and a row of three spin
// boxes.
QWidget* Editors(QWidget* parent) {
    auto* box = new ZyrCollapsible(parent);
    box->SetTitle("Eingaben");
    auto* combo = new GUI::CComboBox(box, true);
    combo->addItems({"Standard", "Nicht wählbar", "Porträt", "Landschaft"});
    // Item 1 is the one that cannot be chosen; the current index is set to 2, past it.
    combo->SetItemSelectable(1, false);
    combo->setCurrentIndex(2);
    auto* edit = new GUI::CLineEdit(1, "About", box);
    edit->setText("Suchtext");
    // The same line edit as above but with an empty second argument, and a placeholder text in its
    // place.
    auto* emptyEdit = new GUI::CLineEdit(1, QString(), box);
    emptyEdit->setPlaceholderText("leer: kein Löschknopf");
    auto* rgb = new GUI::CColorElement(0, true, box);
    rgb->SetColor(QColor(200, 120, 40));
    auto* hsl = new GUI::CColorElement(1, true, box);
    hsl->SetColor(QColor(60, 140, 210));
    hsl->SetReadOnly(true);
    // Same colour and first argument as the first colour element, so only the disabled state
    // differs.
    auto* off = new GUI::CColorElement(0, true, box);
    off->SetColor(QColor(200, 120, 40));
    off->setEnabled(false);
    auto* spins = new QHBoxLayout();
    auto* spin = new GUI::CSpinBox(box, 0, 99);
    spin->setValue(42);
    auto* dspin = new GUI::CDoubleSpinBox(box);
    dspin->setValue(2.2);
    auto* ext = new GUI::CSpinBoxExt(box, 0, 255);
    ext->SetMarkerEnabled(true);
    // A spin box from 0 to 255 whose value 200 is set after its marker is turned on.
    ext->SetValue(200, true);
    spins->addWidget(spin);
    spins->addWidget(dspin);
    spins->addWidget(ext);
    // The widgets go in first and the spin box row last, so the row is at the bottom of the box.
    for (QWidget* w : std::initializer_list<QWidget*>{combo, edit, emptyEdit, rgb, hsl, off}) box->AddWidget(w, true, true);
    box->AddLayout(spins, true);
    return box;
}

}  // namespace

// Order of setup: style and style sheet, then the main-window services, then the window with its
// dock and central widgets, then four non-modal dialogs placed to its right; the 20 second timer
// ends the run.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    SStyleSettings settings;
    // The style code is the first argument read as a number, so widget_gallery 3 gives 3; without
    // an argument it is 2, and an argument that is not a number gives 0 through toInt.
    settings.code = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 2;
    CStyle style(settings);
    // The style is made active and its style sheet applied to the whole application before any
    // widget is created.
    SetActiveStyle(&style);
    app.setStyleSheet(style.ResolvedApplicationStyleSheet());
    GalleryServices services;
    // Installed before any dock or dialog is built, and cleared after exec while the services
    // object still exists.
    SetMainWindowServices(&services);

    QMainWindow window;
    // Set right after the window exists, so WindowRect follows the real frame from then on.
    services.window = &window;
    window.setWindowTitle(QString("Widget gallery, style %1").arg(settings.code));
    auto* dock = new GalleryDock(&window);
    // The dock's contents are built with its content widget as parent.
    dock->ContentLayout()->addWidget(Sliders(dock->ContentWidget()));
    auto* closed = new ZyrCollapsible(dock->ContentWidget());
    closed->SetTitle("Geschlossen");
    closed->AddWidget(new QLabel("hidden"), true, true);
    // The box is closed after its label has been added, so it is shown closed with content in it.
    closed->SetOpened(false);
    dock->ContentLayout()->addWidget(closed);
    auto* fixed = new ZyrCollapsible(dock->ContentWidget());
    fixed->SetTitle("Nicht einklappbar");
    fixed->AddWidget(new QLabel("always open"), true, true);
    // Shown as a box that cannot be folded up.
    fixed->SetCollapsible(false);
    dock->ContentLayout()->addWidget(fixed);
    // The stretch goes in after all boxes, so they stay packed at the top of the dock.
    dock->ContentLayout()->addStretch();
    dock->SetHighlighted(true);
    window.addDockWidget(Qt::LeftDockWidgetArea, dock);

    auto* central = new QWidget(&window);
    auto* column = new QVBoxLayout(central);
    // The button box sits in a global section frame and the input box below it in a local one, so
    // both frame kinds can be compared.
    auto* frame = new GUI::CGlobalSectionFrame(central);
    auto* frameLayout = new QVBoxLayout(frame);
    frameLayout->addWidget(Buttons(frame));
    column->addWidget(frame);
    auto* local = new GUI::CLocalSectionFrame(central);
    auto* localLayout = new QVBoxLayout(local);
    localLayout->addWidget(Editors(local));
    column->addWidget(local);
    auto* opacityBox = new GUI::COpacityGroupBox(central);
    opacityBox->setTitle("Gruppe mit Deckkraft 0.6");
    opacityBox->SetOpacity(0.6f);
    auto* opacityLayout = new QHBoxLayout(opacityBox);
    opacityLayout->addWidget(new ShapesLabel(opacityBox));
    // The file name is cut in the middle to 20 with ... as the mark; the size is 1536 × 1048576 =
    // 1610612736 bytes, which still fits in a 32-bit unsigned value.
    auto* label = new GUI::COpacityLabel(
        Helper::ElideMiddle("a_very_long_picture_file_name_0001.tif", "...", 20) + "  " +
            Helper::FormatMemorySize(1536u * 1048576u),
        opacityBox);
    label->SetOpacity(0.7f);
    opacityLayout->addWidget(label);
    column->addWidget(opacityBox);
    // The label holds nine text lines but the area is fixed at 70 pixels, so the content must
    // scroll.
    auto* scroll = new GUI::CScrollArea(central, true);
    auto* scrollContent = new QLabel("Scroll area with border\n\n\n\n\n\n\nend");
    scroll->setWidget(scrollContent);
    scroll->setFixedHeight(70);
    column->addWidget(scroll);
    window.setCentralWidget(central);
    // The main window takes x 0 to 900, so every dialog, placed at x 905 or further right, lies
    // beside it.
    window.move(0, 0);
    window.resize(900, 1000);
    window.show();

    auto* about = new ZyrAboutWindow(&window);
    // Each dialog is made non-modal and shown with show(), so all of them stay open together
    // beside the main window.
    about->setModal(false);
    about->move(905, 0);
    about->show();
    auto* message = new ZyrMessageBox(&window, QMessageBox::Question, "Frage",
                                      "Soll das Projekt gespeichert werden?", "Ja", "Nein");
    message->SetYesDefault();
    message->setModal(false);
    message->move(905, 640);
    message->show();
    auto* help = new HelpDialog(&window);
    help->setModal(false);
    help->show();
    help->move(1240, 620);
    auto* input = new ZyrInputDialog(&window, "Name", "Presetname:", "Mein Preset", "OK", "Abbrechen");
    input->setModal(false);
    input->move(905, 830);
    input->show();

    // The run ends by itself after 20 s; after exec the services and the style are cleared.
    QTimer::singleShot(20000, &app, &QApplication::quit);
    const int result = app.exec();
    SetMainWindowServices(nullptr);
    SetActiveStyle(nullptr);
    return result;
}
