// The chosen-operator list and the parameter stack of the post-processing dock's expert mode:
// thin widgets over a CChainEditor (ChainEditor.h). The list's rows, check boxes, icons and
// context commands and the page widgets of the current row go through the editor, which edits
// the dock's current chain and asks the host to run it. Pages are built when first shown, one
// per operator, and refilled for each entry they show. A chain loaded by the program (a preset
// selected, a search step) shows its list at once and its page in later event-loop turns: a
// page not built yet is built in one turn, polished by the style in the next and filled and
// shown in a third, so that no single step of the interface thread carries all of it.
// Interface thread only.
#pragma once

#include <QWidget>

#include <map>
#include <memory>

#include "pipeline/widgets/ChainEditor.h"
#include "pipeline/widgets/SliderSweep.h"

class QListWidgetItem;
class QStackedWidget;
class _QListWidget;
class CParameterPageWidget;

class CChainEditorPanel : public QWidget {
    Q_OBJECT
public:
    CChainEditorPanel(const COperatorRegister& reg, IChainEditorHost& host, QWidget* parent);
    ~CChainEditorPanel() override;

    CChainEditor& Editor() { return *m_editor; }
    _QListWidget* ChosenList() const { return m_list; }
    QStackedWidget* ParameterStack() const { return m_stack; }
    // The page widget of an operator (built on first use).
    CParameterPageWidget* PageWidget(int operatorIndex);
    // The current row's page, filled with its entry (a page still waiting after a chain load is
    // shown first).
    CParameterPageWidget* CurrentPageWidget();
    // A chain load's page is still to be shown (it will be in a later event-loop turn).
    bool PagePending() const { return m_pagePending; }
    // The page widgets built so far (one per operator shown).
    int BuiltPages() const { return int(m_pages.size()); }

    // The dock's chain loading (null: no chain).
    void SetChain(CPostProcessing* chain);
    // The full-size picture of the current series, for the pickers' spin boxes.
    void AdaptToImage(int fullWidth, int fullHeight);
    // The sweep's engine (null: the engine's own settings and clock).
    void SetSweepEngine(ISweepEngine* engine);

signals:
    // The chosen list's rows or check states changed (the dock rewrites its title).
    void chosenChanged(int checked, int all);
    // The layer-mode browser button of the current page was clicked.
    void layerModeBrowserPressed();

public slots:
    // An available operator was double-clicked or added from its context menu.
    void addNewOperator(QListWidgetItem* item);
    // Starts the real-time sweep of texture button k's slider on the current page.
    void sliderButtonPressed(int k);
    // The preview of a sweep's recalculation is on screen.
    void previewShown();

private slots:
    void copyOperator(QListWidgetItem* item);
    void removeOperator(QListWidgetItem* item);
    void removeAllOperators();
    void resetOperator(QListWidgetItem* item);
    void operatorItemChanged(QListWidgetItem* item);
    void selectOperator(int row);
    void operatorOrderChanged();
    void groupSwitch(int which);
    void controlChanged(int kind, int k);
    void geometryButtonPressed(int button, int g);
    // Texture button k of a page: the selector's choice set on slider k and reported as a move.
    void textureButtonPressed(CParameterPageWidget* page, int k);

private:
    // The list, its icons and the stack follow the editor's rows and current row. pageLater: the
    // current page is filled and shown in a later event-loop turn (a refresh before then shows it
    // at once; several chain loads in one turn show one page).
    void Refresh(bool pageLater = false);
    // The current row's page built if needed, filled and made the stack's current widget.
    void ShowCurrentPage();
    // One step of a chain load's page (build, polish, or fill and show), each in its own turn.
    void PageStep();
    void SchedulePageStep();
    void SweepStep();
    std::unique_ptr<CChainEditor> m_editor;
    ISweepEngine m_defaultEngine;
    ISweepEngine* m_engine = &m_defaultEngine;
    std::unique_ptr<CSliderSweep> m_sweep;
    bool m_waitingForPreview = false;
    _QListWidget* m_list = nullptr;
    QStackedWidget* m_stack = nullptr;
    std::map<int, CParameterPageWidget*> m_pages;
    int m_imageWidth = 0, m_imageHeight = 0;
    bool m_refreshing = false;
    bool m_pagePending = false;
    bool m_pageStepScheduled = false;
};
