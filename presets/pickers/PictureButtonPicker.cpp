/*
 * Builds a modal grid of picture buttons from an SLayout and records which one was clicked. Each
 * button's picture comes from the layout's synchronous draw function, otherwise from the theme,
 * otherwise from a numbered grey tile. When a worker draw function is given, a thread started at
 * the first showing draws each choice from plain values. It posts each result back to the GUI
 * thread, which swaps the icon and, after the last one, signals that all pictures are in. The
 * destructor joins that thread.
 */
#include "presets/pickers/PictureButtonPicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include "app/WidgetIcons.h"
#include "presets/pickers/PickerPictures.h"

namespace {

QString Tip(const QString& text) {
    return QStringLiteral("<H4><p>") + text + QStringLiteral("</p></H4><p></p>");
}

// The theme's picture, or a plain numbered tile when the theme has none.
QIcon Picture(const QString& name, int number, QSize size) {
    QIcon icon = ThemeIcon(name);
    if (!icon.isNull()) return icon;
    // Fallback tile: dark grey with the one-based choice number centred. The font is a quarter of
    // the height but at least 10 px, so 64 px gives 16 and 360 px gives 90.
    QPixmap pixmap(size);
    pixmap.fill(QColor(0x2e, 0x2e, 0x2e));
    QPainter p(&pixmap);
    p.setPen(QColor(0xbf, 0xbf, 0xbf));
    QFont font = p.font();
    font.setPixelSize(std::max(10, size.height() / 4));
    p.setFont(font);
    p.drawText(pixmap.rect(), Qt::AlignCenter, QString::number(number));
    return QIcon(pixmap);
}

}  // namespace

ZyrPictureButtonPicker::ZyrPictureButtonPicker(QWidget* parent) : ZyrInfoDialog(parent) {}

// Waits for the worker to finish every draw before the members it captured are destroyed.
ZyrPictureButtonPicker::~ZyrPictureButtonPicker() {
    if (m_worker.joinable()) m_worker.join();
}

void ZyrPictureButtonPicker::Build(const SLayout& l) {
    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    MainLayout()->addLayout(column);
    const bool captioned = !l.names.isEmpty();
    if (!l.question.isEmpty()) {
        auto* question = new QLabel(l.question);
        question->setAlignment(Qt::AlignCenter);
        question->setStyleSheet(l.questionStyle);
        column->addWidget(question);
        column->addSpacing(10);
    }
    QHBoxLayout* row = nullptr;
    for (int i = 0; i < l.count; ++i) {
        // A new row starts every perRow buttons, and m_rowSizes counts the buttons in each row:
        // five buttons at three per row give {3, 2}.
        if (i % l.perRow == 0) {
            row = new QHBoxLayout;
            if (captioned) row->setAlignment(Qt::AlignHCenter);
            column->addLayout(row);
            m_rowSizes.push_back(0);
        }
        ++m_rowSizes.back();
        auto* button = new QPushButton;
        button->setFixedSize(l.buttonSize);
        button->setIconSize(l.imageSize);
        // The synchronous draw runs on the GUI thread during building. A null result falls back to
        // the theme picture or the numbered tile.
        const QImage drawn = l.draw ? l.draw(i, l.imageSize) : QImage();
        // The pattern takes the one-based number, so choice 0 with Gradient%02d looks up
        // Gradient01.
        button->setIcon(drawn.isNull() ? Picture(QString::asprintf(l.iconPattern, i + 1), i + 1, l.imageSize)
                                       : QIcon(QPixmap::fromImage(drawn)));
        // Uses the per-choice tooltip when the list is long enough, otherwise the first one, or an
        // empty string when the list is empty.
        button->setToolTip(Tip(l.tooltips.size() > i ? l.tooltips[i] : l.tooltips.value(0)));
        connect(button, &QPushButton::clicked, this, &ZyrPictureButtonPicker::pictureButtonClicked);
        m_buttons.push_back(button);
        if (captioned) {
            auto* cell = new QVBoxLayout;
            auto* name = new QLabel(l.names.value(i));
            name->setAlignment(Qt::AlignCenter);
            name->setStyleSheet(l.nameStyle);
            cell->addWidget(name);
            cell->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
            row->addLayout(cell);
        } else {
            row->addWidget(button, 0, Qt::AlignRight | Qt::AlignBottom);
        }
    }
    // Drawn once the window is first shown: a window that is never shown costs nothing.
    m_drawOnWorker = l.drawOnWorker;
    m_imageSize = l.imageSize;
    // Pictures count as drawn from the start unless a worker will deliver them.
    m_bPicturesDrawn = !m_drawOnWorker;
    if (!l.closeText.isEmpty()) {
        auto* last = new QHBoxLayout;
        m_pCloseButton = new QPushButton(l.closeText);
        m_pCloseButton->setFixedSize(106, 34);
        m_pCloseButton->setToolTip(Tip(l.closeTooltip));
        connect(m_pCloseButton, &QPushButton::clicked, this, &ZyrPictureButtonPicker::confirmClicked);
        last->addWidget(m_pCloseButton, 0, Qt::AlignRight | Qt::AlignBottom);
        column->addLayout(last);
    }
}

void ZyrPictureButtonPicker::pictureButtonClicked() {
    // Finds which button sent the click. The index stays -1 if the sender is none of them.
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (sender() == m_buttons[i]) m_iSelectedIndex = int(i);
    close();
}

void ZyrPictureButtonPicker::confirmClicked() { close(); }

void ZyrPictureButtonPicker::done(int result) { QDialog::done(result); }

void ZyrPictureButtonPicker::StartDrawing() {
    // Returns when there is nothing to draw or drawing has already started. The thread is created
    // at most once per window, because it stays joinable until the destructor joins it.
    if (!m_drawOnWorker || m_worker.joinable()) return;
    // The pictures are made by the engine's operators off the GUI thread from plain values;
    // each arrives on the GUI thread, where only its button's icon changes.
    const int count = int(m_buttons.size());
    // Size and function are copied into the thread, so it reads no member while the GUI thread
    // runs.
    m_worker = std::thread([this, count, size = m_imageSize, draw = m_drawOnWorker] {
        for (int i = 0; i < count; ++i) {
            const QImage image = draw(i, size);
            // Queued to this object, so the icon changes happen on the GUI thread in choice order.
            QMetaObject::invokeMethod(
                this,
                [this, i, image, last = i + 1 == count] {
                    if (!image.isNull()) m_buttons[size_t(i)]->setIcon(QIcon(QPixmap::fromImage(image)));
                    // Only the call for the final choice marks the pictures as drawn and emits the
                    // signal, once, even when some images were null.
                    if (last) {
                        m_bPicturesDrawn = true;
                        emit picturesDrawn();
                    }
                },
                Qt::QueuedConnection);
        }
    });
}

void ZyrPictureButtonPicker::showEvent(QShowEvent* event) {
    StartDrawing();
    // Cleared before every showing, so closing without a click leaves -1.
    m_iSelectedIndex = -1;
    QDialog::showEvent(event);
}

ZyrGradientWindow::ZyrGradientWindow(QWidget* parent) : ZyrPictureButtonPicker(parent) {
    setWindowTitle(tr("Select a Gradient Preset"));
    SLayout l;
    l.count = 56;
    l.perRow = 8;
    l.buttonSize = QSize(72, 72);
    l.iconPattern = "Gradient%02d";
    // GradientPicture runs synchronously during construction. Its cache lets later windows reuse
    // the 56 pictures at 64x64.
    l.draw = GradientPicture;
    l.imageSize = QSize(64, 64);
    l.tooltips = {tr("Tooltip GradientButtonPreset auswählen")};
    l.closeText = tr("Schließen");
    l.closeTooltip = tr("Fenster schließen");
    Build(l);
}

ZyrGrainDefaultWindow::ZyrGrainDefaultWindow(QWidget* parent) : ZyrPictureButtonPicker(parent) {
    setWindowTitle(tr("Select a GrainDefault Preset"));
    SLayout l;
    l.question = tr("Welchen GrainDefault-Stil bevorzugen Sie?");
    l.questionStyle = "QLabel { font: bold 18px; }";
    l.count = 2;
    l.perRow = 2;
    l.buttonSize = QSize(504, 384);
    l.iconPattern = "graindefault_%02d";
    // Drawn on the worker after the first showing; each picture runs the grain operator over a
    // 480x360 scene.
    l.drawOnWorker = GrainDefaultPicture;
    l.imageSize = QSize(480, 360);
    l.names = {tr("GrainDefault 1 Name"), tr("GrainDefault 2 Name")};
    l.nameStyle = "QLabel { font: bold 15px; }";
    l.tooltips = {tr("Tooltip GrainDefaultButton inaktiv auswählen"),
                  tr("Tooltip GrainDefaultButton aktiv auswählen")};
    Build(l);
}

ZyrTMStyleWindow::ZyrTMStyleWindow(QWidget* parent) : ZyrPictureButtonPicker(parent) {
    setWindowTitle(tr("Select a TMStyle Preset"));
    SLayout l;
    l.question = tr("Welchen Zyr-Stil bevorzugen Sie?");
    l.questionStyle = "QLabel { font: bold 16px; }";
    l.count = 5;
    l.perRow = 3;
    l.buttonSize = QSize(370, 250);
    l.iconPattern = "TMStyle%02d";
    l.drawOnWorker = ToneMappingPicture;
    l.imageSize = QSize(360, 240);
    l.names = {tr("TMStyle 1 Name"), tr("TMStyle 2 Name"), tr("TMStyle 3 Name"), tr("TMStyle 4 Name"),
               tr("TMStyle 5 Name")};
    l.nameStyle = "QLabel { font: bold 14px; }";
    l.tooltips = {tr("Tooltip TMStyleButtonPreset auswählen")};
    Build(l);
}
