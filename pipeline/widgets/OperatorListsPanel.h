// The operator lists as the post-processing dock shows them in expert mode: the search line, the
// category, panorama and importance filter buttons and the two lists of available operators.
// The panel owns the operator definitions it reads at construction and is the program's kernel
// register while it exists. Interface thread only.
#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "pipeline/widgets/OperatorLists.h"

class COperatorListsPanel : public QWidget, public IOperatorFilterButtons {
    Q_OBJECT
public:
    // home: the per-user program folder ("/" at the end); addonFiles: the operator file names of
    // the active add-ons.
    COperatorListsPanel(const QString& home, const QStringList& addonFiles, QWidget* parent = nullptr);
    ~COperatorListsPanel() override;

    const COperatorRegister& Register() const { return m_register; }
    ZyrTonemappingListWidget* ToneMappingList() const { return m_tmList; }
    ZyrPostProcessListWidget* PostProcessList() const { return m_ppList; }
    QLineEdit* SearchEdit() const { return m_search; }
    QPushButton* CategoryButton(EPPOperatorType type) const { return m_category[type]; }
    QPushButton* PanoramaButton() const { return m_panorama; }
    // "FilterListAllActive" / "FilterListAllInActive".
    QPushButton* AllButton(bool active) const { return active ? m_allOn : m_allOff; }
    // 0 all, 1..3 one class (post-processing list); tone-mapping list 0 all, 1, 2.
    QPushButton* ImportanceButton(int i) const { return m_importance[i]; }
    QPushButton* ToneMappingImportanceButton(int i) const { return m_tmImportance[i]; }

    // The buttons and the search text as the filters read them.
    SOperatorFilterState FilterState() const;
    bool IsCategoryChecked(EPPOperatorType type) const override;

signals:
    // The post-processing list was filtered: shown items of all.
    void filtered(int shown, int all);

public slots:
    void updateFilterList();
    void updateFilterTMList();

private slots:
    void filterButtonClicked();
    void filterImportanceButtonClicked();
    void filterTMImportanceButtonClicked();
    void listItemEntered(QListWidgetItem* item);

private:
    COperatorRegister m_register;
    IKernelRegister* m_previousRegister = nullptr;
    QLineEdit* m_search = nullptr;
    QPushButton* m_category[8] = {};
    QPushButton* m_panorama = nullptr;
    QPushButton* m_allOn = nullptr;
    QPushButton* m_allOff = nullptr;
    QPushButton* m_importance[4] = {};
    QPushButton* m_tmImportance[3] = {};
    ZyrTonemappingListWidget* m_tmList = nullptr;
    ZyrPostProcessListWidget* m_ppList = nullptr;
};
