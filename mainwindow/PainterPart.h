// The selective painter behind the main window's interface: the painter model (masks,
// composite pictures, project data) answers the window's geometry and clear calls now; the
// painter's own window is still to come, so opening it only records the call.
#pragma once

#include "mainwindow/StandIns.h"
#include "painter/model/PainterModel.h"

class CSelectivePainterPart : public TStandInDialog<ISelectivePainter> {
public:
    explicit CSelectivePainterPart(QWidget* parent)
        : TStandInDialog<ISelectivePainter>(parent), m_model(nullptr) {}
    // Each call is recorded as well (the window's command tests read the log).
    void Mirror() override { Record("Mirror"), m_model.Mirror(); }
    void Flip() override { Record("Flip"), m_model.Flip(); }
    void RotateLeft() override { Record("RotateLeft"), m_model.RotateLeft(); }
    void RotateRight() override { Record("RotateRight"), m_model.RotateRight(); }
    void Crop(int left, int top, int right, int bottom) override {
        Record(QStringLiteral("Crop(%1,%2,%3,%4)").arg(left).arg(top).arg(right).arg(bottom));
        m_model.Crop(left, top, right, bottom);
    }
    void Clear() override { Record("Clear"), m_model.Clear(); }
    CSePa_PainterModel* Model() override { return &m_model; }

private:
    CSePa_PainterModel m_model;
};
