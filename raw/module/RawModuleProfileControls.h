// The profile bar of the RAW module: the camera and user profiles in one list, buttons to go
// back to a profile's stored values, save into it, add a user profile, jump to the camera's
// own profile or reset to the defaults, and a context menu to select, rename or delete an
// entry. The list is read from the two profile folders at every showing; the camera profile
// of the picture is made when it is missing.
#pragma once

#include <QPair>
#include <QPoint>
#include <QVector>
#include <functional>
#include <optional>

#include "app/widgets/Buttons.h"
#include "app/widgets/Editors.h"
#include "app/widgets/Sliders.h"
#include "raw/module/RawModuleProfile.h"

class CRawModule;
class QLabel;
class QMenu;

class CRawModuleProfileControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    static constexpr int kMaxUserProfiles = 250;
    using NameInput = std::function<std::optional<QString>(QWidget* parent, const QString& title, const QString& text)>;
    using Message = std::function<void(QWidget* parent, const QString& title, const QString& text)>;

    explicit CRawModuleProfileControls(CRawModule* pModule);

    void LoadProfiles();
    void QuerySaveProfile();
    void UpdateButtons();
    void UpdateProfileList();
    int FindProfile(const CRawModuleProfile::SDesc& key) const;
    int FindItem(const CRawModuleProfile::SDesc& key) const;
    void AddItem(const QPair<QString, QString>& entry, int iType);
    void StoreCurrentProfile();
    void RenameProfile(int iCBIdx);
    void DeleteProfile(int iCBIdx);
    void AddUserProfile();
    // The context menu of an entry (built, not shown): three actions, data 0 select, 1 rename,
    // 2 delete; select and delete are offered only for an entry other than the current one.
    QMenu* CreateContextMenu(int iCBIdx);
    void RunContextAction(int iCBIdx, int action);
    // The camera key of the current picture.
    CRawModuleProfile::SDesc AutoKey() const;
    // Names come from an input dialog and notes from an information box; tests answer them.
    void SetNameInput(NameInput input) { m_NameInput = std::move(input); }
    void SetMessage(Message message) { m_Message = std::move(message); }

    int m_iAutoProfileIndex = -1;
    QString m_strNextUserFile;
    QLabel* m_pLabel = nullptr;
    GUI::CPushButton* m_pAutoProfileButton = nullptr;
    GUI::CPushButton* m_pResetToDefaultsButton = nullptr;
    GUI::CPushButton* m_pResetToProfileButton = nullptr;
    GUI::CPushButton* m_pSaveButton = nullptr;
    GUI::CPushButton* m_pAddUserProfileButton = nullptr;
    GUI::CComboBox* m_pProfileComboBox = nullptr;
    CRawModuleProfile m_CurrentProfile;
    QVector<CRawModuleProfile> m_Profiles;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages);

public slots:
    void OnSetAutoProfile();
    void OnProfileSelected(int iCBIdx);
    void OnResetToProfile();
    void OnSaveProfile();
    void OnProfileContextMenu(int iCBIdx, QPoint GlobalPos);
    void OnAddUserProfile();

private:
    bool Ask(const QString& title, const QString& text);
    std::optional<QString> AskName(const QString& title, const QString& text);
    CRawModuleProfile::SDesc ItemKey(int iCBIdx) const;
    bool ValidIndex(int i) const { return i >= 0 && i < m_pProfileComboBox->count(); }

    CRawModule* m_pModule;
    NameInput m_NameInput;
    Message m_Message;
};
