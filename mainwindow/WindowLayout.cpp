/*
 * Saves, restores and resets the main window's layout, working on an SLayoutParts bundle of
 * widgets and actions. The window itself is used directly, while most other parts are skipped when
 * null. WriteWindowState and ReadWindowState round-trip geometry, dock state, dock sizes and check
 * states through an INI file with matching keys. RestoreDefaultLayout builds a fixed arrangement
 * sized from the screen. EnterFullScreen records the normal geometry and each hidden widget's
 * visibility in SFullScreenMemory, which LeaveFullScreen reads to undo it, so the two are called
 * as a pair with the same memory. Small helpers persist the open state of collapsible sections and
 * the last file filter.
 */
#include "mainwindow/WindowLayout.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QMainWindow>
#include <QSettings>
#include <QToolBar>

namespace Layout {

namespace {

void SetVisible(QWidget* widget, bool visible) {
    if (widget) widget->setVisible(visible);
}

bool Checked(const QAction* action) { return action && action->isChecked(); }

void SetChecked(QAction* action, bool checked) {
    if (action) action->setChecked(checked);
}

// Reads a pair of size keys; true only when both exist.
bool ReadSize(const QSettings& s, const QString& group, QSize* size) {
    const QString w = group + "/width", h = group + "/height";
    // If either key is missing, size is left untouched and false is returned.
    if (!s.contains(w) || !s.contains(h)) return false;
    *size = QSize(s.value(w).toInt(), s.value(h).toInt());
    return true;
}

void ReadCheck(const QSettings& s, const char* key, QAction* action) {
    // Without the key, the action keeps its current state.
    if (action && s.contains(QLatin1String(key))) action->setChecked(s.value(QLatin1String(key)).toBool());
}

// Docks a dock widget in an area of the window, floating or not.
void Place(QMainWindow* window, QDockWidget* dock, Qt::DockWidgetArea area, bool floating) {
    // Null docks are ignored, so optional parts can be passed as they are.
    if (!dock) return;
    window->addDockWidget(area, dock);
    dock->setFloating(floating);
}

// A floating dock takes the size its contents ask for, never below its minimum.
void FitFloating(QDockWidget* dock) {
    // expandedTo takes the larger value in each dimension. For example, a hint of 200×50 with a
    // minimum of 150×80 gives 200×80.
    if (dock && dock->isFloating()) dock->resize(dock->sizeHint().expandedTo(dock->minimumSizeHint()));
}

}  // namespace

void WriteWindowState(const QString& file, const SLayoutParts& p) {
    QSettings s(file, QSettings::IniFormat);
    s.setValue("window/geometry", p.window->saveGeometry());
    // Version 0 must match the one passed to restoreState.
    s.setValue("window/state", p.window->saveState(0));
    if (p.presetsDock) {
        s.setValue("presetsdock/width", p.presetsDock->width());
        s.setValue("presetsdock/height", p.presetsDock->height());
    }
    // Keys are written only for parts that exist; ReadWindowState reads the same keys back.
    if (p.infoAct) s.setValue("infoact/checked", p.infoAct->isChecked());
    if (p.infoDock) {
        s.setValue("infodock/width", p.infoDock->width());
        s.setValue("infodock/height", p.infoDock->height());
    }
    if (p.exifAct) s.setValue("exifact/checked", p.exifAct->isChecked());
    // Only the menu action is saved; on reading, its value is applied to both histogram actions.
    if (p.histogramMenuAct) s.setValue("histogramact/checked", p.histogramMenuAct->isChecked());
    if (p.frameColorAct) s.setValue("framecoloract/checked", p.frameColorAct->isChecked());
    if (p.additionalButton) s.setValue("imagepreview/additional/checked", p.additionalButton->isChecked());
    if (p.compareAct) s.setValue("comparewindowact/checked", p.compareAct->isChecked());
    if (p.timelineAct) s.setValue("timelinewindowact/checked", p.timelineAct->isChecked());
    // Writes the file now rather than when the settings object is destroyed.
    s.sync();
}

void ReadWindowState(const QString& file, const SLayoutParts& p) {
    const QSettings s(file, QSettings::IniFormat);
    // Qt refuses a geometry or state it cannot read; the layout then stays as it is.
    if (s.contains("window/geometry")) p.window->restoreGeometry(s.value("window/geometry").toByteArray());
    if (s.contains("window/state")) p.window->restoreState(s.value("window/state").toByteArray(), 0);
    QSize size;
    // size is applied only when both of its keys were read.
    if (p.presetsDock && ReadSize(s, "presetsdock", &size)) p.presetsDock->resize(size);
    ReadCheck(s, "infoact/checked", p.infoAct);
    if (p.infoDock && ReadSize(s, "infodock", &size)) p.infoDock->resize(size);
    ReadCheck(s, "exifact/checked", p.exifAct);
    if (s.contains("histogramact/checked")) {
        const bool on = s.value("histogramact/checked").toBool();
        SetChecked(p.histogramMenuAct, on);
        SetChecked(p.histogramToolAct, on);
    }
    // The frame colour's slot runs only for a real change.
    if (p.frameColorAct && s.contains("framecoloract/checked") &&
        s.value("framecoloract/checked").toBool() != p.frameColorAct->isChecked())
        p.frameColorAct->toggle();
    if (p.additionalButton && s.contains("imagepreview/additional/checked"))
        p.additionalButton->setChecked(s.value("imagepreview/additional/checked").toBool());
    ReadCheck(s, "comparewindowact/checked", p.compareAct);
    ReadCheck(s, "timelinewindowact/checked", p.timelineAct);
    // The info dock shows only when its action is both enabled and checked; while that action is
    // disabled, the start dock shows instead.
    if (p.infoAct) {
        SetVisible(p.infoDock, p.infoAct->isEnabled() && p.infoAct->isChecked());
        SetVisible(p.startDock, !p.infoAct->isEnabled());
    }
    // The timeline action is matched to the undo points last, so it overrides the saved check.
    SyncTimelineAction(p);
}

void SyncTimelineAction(const SLayoutParts& p) {
    // All three parts are needed, including the undo-point counter callback.
    if (!p.timelineDock || !p.timelineAct || !p.undoPointCount) return;
    const bool points = p.undoPointCount() > 0;
    // trigger is used rather than setChecked, so the action's triggered handlers run. For example,
    // a checked action with 0 points is triggered to unchecked.
    if (points != p.timelineAct->isChecked()) p.timelineAct->trigger();
}

void RestoreDefaultLayout(const SLayoutParts& p, const QRect& screen, const QRect& available) {
    QMainWindow* w = p.window;
    if (p.toolBar) {
        p.toolBar->show();
        w->addToolBar(Qt::TopToolBarArea, p.toolBar);
    }
    if (p.toolBarImage) {
        w->addToolBar(Qt::TopToolBarArea, p.toolBarImage);
        w->insertToolBarBreak(p.toolBarImage);  // the preview's controls keep a row of their own
    }
    Place(w, p.operatorDock, Qt::LeftDockWidgetArea, false);
    Place(w, p.exposureDock, Qt::LeftDockWidgetArea, false);
    Place(w, p.presetsDock, Qt::LeftDockWidgetArea, false);
    Place(w, p.postProcessingDock, Qt::RightDockWidgetArea, false);
    // The EXIF dock and the histogram dock float by default.
    Place(w, p.exifDock, Qt::LeftDockWidgetArea, true);
    if (p.exifDock) {
        SetVisible(p.exifDock, Checked(p.exifAct));
        p.exifDock->resize(0, 0);  // its minimum size
    }
    Place(w, p.histogramDock, Qt::LeftDockWidgetArea, true);
    SetVisible(p.histogramDock, Checked(p.histogramMenuAct) || Checked(p.histogramToolAct));
    Place(w, p.infoDock, Qt::BottomDockWidgetArea, false);
    // The info dock is reset to hidden and unchecked.
    SetChecked(p.infoAct, false);
    SetVisible(p.infoDock, false);
    Place(w, p.startDock, Qt::TopDockWidgetArea, false);
    SetVisible(p.startDock, p.infoAct && !p.infoAct->isEnabled());
    // Toggled only when on, so the frame colour ends up off and its slot runs once.
    if (Checked(p.frameColorAct)) p.frameColorAct->toggle();
    if (p.additionalButton) p.additionalButton->setChecked(false);

    // Sized to 80% of the screen; for example, 1920×1080 gives 1536×864.
    w->resize(screen.width() * 8 / 10, screen.height() * 8 / 10);
    QRect frame = w->frameGeometry();
    // The frame, decorations included, is centred on the available area rather than on the full
    // screen.
    frame.moveCenter(available.center());
    w->move(frame.topLeft());

    // Geometry is read after the move, so the floating docks are placed relative to the window's
    // new position.
    const QRect g = w->geometry();
    const int exifHeight = p.exifDock ? p.exifDock->height() : 0;
    // The EXIF dock sits 40 px in from the right edge and 120 px below the top. The histogram sits
    // 170 px below that top plus the EXIF height; for example, an EXIF height of 300 puts it at
    // top + 470.
    if (p.exifDock) p.exifDock->move(g.x() + g.width() - p.exifDock->width() - 40, g.y() + 120);
    if (p.histogramDock)
        p.histogramDock->move(g.x() + g.width() - p.histogramDock->width() - 40, g.y() + exifHeight + 170);
    Place(w, p.compareDock, Qt::LeftDockWidgetArea, true);
    if (p.compareDock) {
        SetVisible(p.compareDock, Checked(p.compareAct));
        p.compareDock->move(g.x() + 40, g.y() + 120);
        FitFloating(p.compareDock);
    }
    Place(w, p.timelineDock, Qt::BottomDockWidgetArea, false);
    if (p.timelineDock) {
        SetVisible(p.timelineDock, Checked(p.timelineAct));
        p.timelineDock->move(g.x() + 40, g.y() + 120);
        FitFloating(p.timelineDock);
        // The timeline shares a tabbed area with the info dock.
        if (p.infoDock) w->tabifyDockWidget(p.infoDock, p.timelineDock);
    }
}

namespace {

// The widgets the full-screen interface hides, in the memory's order.
std::array<QWidget*, 9> HiddenInFullScreen(const SLayoutParts& p) {
    // The order fixes the indices of memory.visible; both full-screen functions use this list, so
    // the indices agree.
    return {p.exposureDock, p.operatorDock,  p.presetsDock, p.postProcessingDock, p.histogramDock,
            p.exifDock,     p.infoDock,      p.toolBar,     p.timelineDock};
}

std::array<QAction*, 6> DisabledInFullScreen(const SLayoutParts& p) {
    return {p.postProcessingAct, p.infoAct, p.exifAct, p.histogramMenuAct, p.histogramToolAct,
            p.resetWindowAct};
}

}  // namespace

void EnterFullScreen(const SLayoutParts& p, SFullScreenMemory& memory) {
    // The normal geometry is recorded before going full screen.
    memory.normalGeometry = p.window->normalGeometry();
    memory.maximised = p.window->isMaximized();
    p.window->showFullScreen();
    // The fit button is clicked only when it is not already checked, so fitting stays on.
    if (p.fitButton && !p.fitButton->isChecked()) p.fitButton->click();
    const auto widgets = HiddenInFullScreen(p);
    for (size_t i = 0; i < widgets.size(); ++i) {
        // A null slot is stored as not visible; a present widget is stored as visible when it was
        // not hidden.
        memory.visible[i] = widgets[i] && !widgets[i]->isHidden();
        if (widgets[i]) widgets[i]->hide();
    }
    for (QAction* a : DisabledInFullScreen(p))
        if (a) a->setEnabled(false);
}

void LeaveFullScreen(const SLayoutParts& p, const SFullScreenMemory& memory) {
    if (memory.maximised) {
        p.window->showMaximized();
    } else {
        p.window->showNormal();
        // An invalid stored geometry leaves whatever showNormal gives.
        if (memory.normalGeometry.isValid()) p.window->setGeometry(memory.normalGeometry);
    }
    // Leaving always switches the preview to actual size.
    if (p.actualSizeButton) p.actualSizeButton->click();
    const auto widgets = HiddenInFullScreen(p);
    for (size_t i = 0; i < widgets.size(); ++i)
        if (widgets[i]) widgets[i]->setVisible(memory.visible[i]);
    for (QAction* a : DisabledInFullScreen(p))
        if (a) a->setEnabled(true);
}

void SaveCollapsibleState(const QString& file, const QString& key, bool open) {
    // An empty key stores nothing.
    if (key.isEmpty()) return;
    QSettings s(file, QSettings::IniFormat);
    s.setValue(key, open);
}

bool LoadCollapsibleState(const QString& file, const QString& key) {
    // An empty key, or a missing value, counts as open.
    if (key.isEmpty()) return true;
    return QSettings(file, QSettings::IniFormat).value(key, true).toBool();
}

bool HasCollapsibleState(const QString& file, const QString& key) {
    return !key.isEmpty() && QSettings(file, QSettings::IniFormat).contains(key);
}

void SaveLastFileFilter(const QString& file, const QString& filter) {
    QSettings s(file, QSettings::IniFormat);
    s.setValue("FileFilter", filter);
}

QString LoadLastFileFilter(const QString& file) {
    // A missing file answers an empty filter.
    if (!QFileInfo::exists(file)) return QString();
    return QSettings(file, QSettings::IniFormat).value("FileFilter").toString();
}

}  // namespace Layout
