// The opacity mixin of the widget library and its plain users: a widget that paints itself
// with an opacity, a label that applies a style sheet of its own each time it is shown, and a
// group box drawn with the opacity.
#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QString>

namespace GUI {

// Derives from a Qt widget class W and adds the opacity with which the widget paints itself.
template <class W>
class COpacityBase : public W {
public:
    using W::W;

    // Stores a different opacity and repaints the widget at once; an equal value does nothing.
    void SetOpacity(float opacity) {
        if (opacity == m_fOpacity) return;
        m_fOpacity = opacity;
        this->repaint();
    }

    float m_fOpacity = 1.0f;
};

// A label that paints only its text, with the opacity, into its contents rectangle (left
// aligned, word wrapped), and applies its stored style sheet when it is shown.
class COpacityLabel : public COpacityBase<QLabel> {
public:
    explicit COpacityLabel(const QString& text = QString(), QWidget* parent = nullptr);

    // Stores the style sheet; it becomes the label's style sheet at the next show.
    void SetStyleText(const QString& style) { m_sStyle = style; }
    void SetStyle(const QString& style) { SetStyleText(style); }
    const QString& StyleText() const { return m_sStyle; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QString m_sStyle;
};

// A group box whose frame and title the style draws with the opacity.
class COpacityGroupBox : public COpacityBase<QGroupBox> {
public:
    explicit COpacityGroupBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace GUI
