// Small modal choosers: a grid of picture buttons; a click records the button's index (from 0)
// and closes the window. Every showing starts with no choice (-1); closing in any other way
// leaves -1. The caller runs the picker with exec() and reads SelectedIndex().
#pragma once

#include <QSize>
#include <QString>
#include <QImage>
#include <QStringList>
#include <functional>
#include <thread>
#include <vector>

#include "app/DialogBases.h"
#include "mainwindow/StandIns.h"

class QPushButton;

class ZyrPictureButtonPicker : public ZyrInfoDialog {
    Q_OBJECT
public:
    int SelectedIndex() const { return m_iSelectedIndex; }
    int ButtonCount() const { return int(m_buttons.size()); }
    QPushButton* Button(int index) const { return m_buttons.at(size_t(index)); }
    QPushButton* CloseButton() const { return m_pCloseButton; }
    // The number of buttons in each row, top to bottom.
    std::vector<int> RowSizes() const { return m_rowSizes; }
    // Whether the worker's pictures are on the buttons (true when there are none to draw).
    bool PicturesDrawn() const { return m_bPicturesDrawn; }
    // Starts the worker's pictures (showing the window does it the first time).
    void StartDrawing();
    ~ZyrPictureButtonPicker() override;

signals:
    void picturesDrawn();

public slots:
    void pictureButtonClicked();
    void confirmClicked();
    void done(int result) override;

protected:
    struct SLayout {
        QString question;        // empty: none
        QString questionStyle;
        int count = 0;
        int perRow = 1;
        QSize buttonSize;
        const char* iconPattern = "";  // with the choice number from 1, e.g. "Gradient%02d"
        // Draws choice i (from 0) at the image size; when empty or null, the theme's picture.
        std::function<QImage(int, QSize)> draw;
        // Draws choice i on a worker after the window is built (the buttons show their theme
        // picture or number meanwhile); must not touch widgets.
        std::function<QImage(int, QSize)> drawOnWorker;
        QSize imageSize;
        QStringList names;       // empty: no name labels
        QString nameStyle;
        QStringList tooltips;    // one for all, or one per choice (translated)
        QString closeText;       // non-empty: a close button below the grid
        QString closeTooltip;
    };
    explicit ZyrPictureButtonPicker(QWidget* parent);
    void Build(const SLayout& layout);
    void showEvent(QShowEvent* event) override;

private:
    int m_iSelectedIndex = -1;
    bool m_bPicturesDrawn = true;
    std::function<QImage(int, QSize)> m_drawOnWorker;
    QSize m_imageSize;
    std::thread m_worker;
    std::vector<QPushButton*> m_buttons;
    std::vector<int> m_rowSizes;
    QPushButton* m_pCloseButton = nullptr;
};

// One of the 56 gradient presets of the geometry tool.
class ZyrGradientWindow : public ZyrPictureButtonPicker, public IGradientWindow {
    Q_OBJECT
public:
    explicit ZyrGradientWindow(QWidget* parent);
    QWidget* Widget() override { return this; }
    void Open() override { exec(); }
};

// Film grain off (0) or on (1) by default.
class ZyrGrainDefaultWindow : public ZyrPictureButtonPicker {
    Q_OBJECT
public:
    explicit ZyrGrainDefaultWindow(QWidget* parent);
};

// One of five tone-mapping styles.
class ZyrTMStyleWindow : public ZyrPictureButtonPicker, public ITMStyleWindow {
    Q_OBJECT
public:
    explicit ZyrTMStyleWindow(QWidget* parent);
    QWidget* Widget() override { return this; }
    void Open() override { exec(); }
};
