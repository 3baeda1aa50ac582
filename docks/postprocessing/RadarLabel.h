// The magnifier's view: a label that says when it is clicked.
#pragma once

#include <QLabel>

class _QRadarLabel : public QLabel {
    Q_OBJECT
public:
    explicit _QRadarLabel(QWidget* parent = nullptr) : QLabel(parent) {}

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override {
        QLabel::mousePressEvent(event);
        emit clicked();
    }
};
