// The background of a type page in the mask column: each page shows its own stretch of one
// vertical gradient that runs over the whole column (the reference widget), from the style's
// box colour "+1" at the top to its box colour at the bottom, so pages shown one below the
// other continue one gradient. Refreshed whenever the page is shown or resized.
#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>

class QWidget;

class CSePa_PageBackground : public QObject {
public:
    // Watches page (its parent); reference: the column the gradient spans (none: nothing drawn).
    CSePa_PageBackground(QWidget* page, QWidget* reference);
    // Sets the page's style sheet for its place in the reference widget; nothing without a
    // reference, with a reference of no height or with style colours that do not read.
    void Update();
    // The two box colours of the active style (top, bottom).
    static QColor TopColour();
    static QColor BottomColour();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_page;
    QPointer<QWidget> m_reference;
};
