// The centre of the selective painter window: a stack of the painting view (page 0), the
// texture selector (page 1) and the colour wheel (page 2). Opening the selector or the wheel
// stops painting; Escape or the page's close button returns to the painting view. And the mask
// column's scroll area, which keeps its scroll position while a page disables the column.
#pragma once

#include <QColor>
#include <QScrollArea>

#include "app/widgets/Buttons.h"

class CSePa_ColorWheel;
class CSePa_Selector;
class ISePa_UserTextures;
class QShortcut;
class QStackedWidget;

class CSePa_CentralControls : public GUI::CLocalSectionFrame {
    Q_OBJECT
public:
    enum { ePainting = 0, eSelector = 1, eColorWheel = 2 };
    // view: the painting view, placed on page 0.
    CSePa_CentralControls(QWidget* parent, QWidget* view, ISePa_UserTextures* textures);

    int Page() const;
    CSePa_Selector* Selector() const { return m_selector; }
    CSePa_ColorWheel* ColorWheel() const { return m_wheel; }
    QShortcut* EscapeShortcut() const { return m_escape; }
    QStackedWidget* Stack() const { return m_stack; }

signals:
    void SigStopPainting();
    void SigUpdate(quint32 flags);
    void SigZoomMin();

public slots:
    void OnOpenSelector(int textureId);
    void OnOpenColorWheel(int colorId, QColor current);
    void OnCloseCentralControls();
    void OnResetSelector();

private:
    void OpenPage(int page);

    QStackedWidget* m_stack;
    CSePa_Selector* m_selector;
    CSePa_ColorWheel* m_wheel;
    QShortcut* m_escape;
};

class CSePa_ScrollArea : public QScrollArea {
    Q_OBJECT
public:
    explicit CSePa_ScrollArea(QWidget* parent) : QScrollArea(parent) {}
    // Remembers the vertical position before disabling and puts it back afterwards.
    void setEnabled(bool enabled);
    void RestoreVisibleRegion();
    int RememberedPosition() const { return m_position; }

private:
    int m_position = 0;
};
