// A slot that shows one of its widgets or none while keeping its size, so a strip of controls
// does not jump when a mode hides some of them.
#pragma once

#include <QWidget>
#include <vector>

class QStackedLayout;

class CSePa_HideCapsule : public QWidget {
public:
    explicit CSePa_HideCapsule(QWidget* parent);
    // Adds a widget; its index.
    int Add(QWidget* widget);
    // The widget at the index, or null (with a trace line) outside the list.
    QWidget* GetObject(int index) const;
    // Shows the widget at the index; any other index shows nothing.
    void ShowWidget(int index);
    int Shown() const { return m_shown; }

private:
    QStackedLayout* m_layout;
    std::vector<QWidget*> m_widgets;
    int m_shown = -1;
};
