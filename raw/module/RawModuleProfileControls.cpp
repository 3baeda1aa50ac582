/*
 * Builds the RAW module's profile bar and keeps three things in step: the profile files on disk,
 * the list m_Profiles, and the combo box that shows it. LoadProfiles reads both folders and drops
 * files that fail validation. It creates the current camera's profile when that profile is
 * missing, then calls UpdateProfileList to rebuild the combo box. Each combo item carries an SDesc
 * key (key name and type); FindProfile maps a key to m_Profiles and FindItem maps it to a combo
 * index. Combo indices shift on every rebuild, so callers keep the key and look the item up again
 * afterwards. Selecting an entry copies that profile into m_CurrentProfile and emits
 * SigProfileDataSet; saving copies the module's current values back and writes the file.
 */
#include "raw/module/RawModuleProfileControls.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QSpacerItem>
#include <QStringList>
#include <QVBoxLayout>
#include <algorithm>

#include "app/DialogBases.h"
#include "app/widgets/Common.h"
#include "app/widgets/Dialog.h"
#include "engine/core/Helper.h"
#include "raw/module/RawModule.h"
#include "raw/module/RawModuleIcons.h"

namespace {
// Uses the same context as the QT_TRANSLATE_NOOP markers below, so the marked tooltip and menu
// texts are found when translated here at run time.
QString Tr(const char* source) { return QCoreApplication::translate("CRawModuleProfileControls", source); }

// Used with std::stable_sort, so names that are equal ignoring case, such as "alpha" and "Alpha",
// keep the order in which they stand in m_Profiles, which is the unsorted folder listing order.
bool CaseInsensitiveLessThan(const QPair<QString, QString>& a, const QPair<QString, QString>& b) {
    return a.first.toLower() < b.first.toLower();
}

// Style sheet of the name input dialog's buttons.
const char kInputStyle[] = "QPushButton{min-width:50px; min-height: 20px}";
}  // namespace

CRawModuleProfileControls::CRawModuleProfileControls(CRawModule* pModule)
    : GUI::CGlobalSectionFrame(pModule), m_pModule(pModule) {
    setObjectName(QStringLiteral("raw_profile_controls"));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // The order of the addWidget calls sets the bar from left to right: add, label, reset to
    // defaults, reset to profile, list, save, auto. The expanding spacers at both ends keep the
    // row centred.
    auto* outer = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    outer->addLayout(row);
    // Makes the bar's 26x26 icon buttons, parented to this widget; the tooltip texts are marked
    // for translation at the call and translated here.
    const auto button = [this](const char* icon, const char* tip) {
        auto* b = new GUI::CPushButton(this);
        b->setFixedSize(26, 26);
        b->setIcon(RawModuleIcon(QString::fromLatin1(icon)));
        b->setToolTip(GUI::ToolTipHtml(Tr(tip)));
        return b;
    };
    row->addItem(new QSpacerItem(10, 36, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pAddUserProfileButton =
        button("RawProfileNew", QT_TRANSLATE_NOOP("CRawModuleProfileControls", "tooltip Raw Adjust Window Add User Profile"));
    connect(m_pAddUserProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnAddUserProfile);
    row->addWidget(m_pAddUserProfileButton);
    row->addSpacing(Helper::ScalePixels(52));
    m_pLabel = new QLabel(this);
    row->addWidget(m_pLabel);
    row->addSpacing(Helper::ScalePixels(13));
    m_pResetToDefaultsButton =
        button("RAWunbearbeitet", QT_TRANSLATE_NOOP("CRawModuleProfileControls", "tooltip Raw Adjust Window Reset To Defaults"));
    // Resetting to defaults is handled by the module itself; this class only refreshes its buttons
    // later through UpdateButtons.
    connect(m_pResetToDefaultsButton, &QPushButton::clicked, m_pModule, &CRawModule::OnResetToDefaults);
    row->addWidget(m_pResetToDefaultsButton);
    m_pResetToProfileButton =
        button("RAWreset", QT_TRANSLATE_NOOP("CRawModuleProfileControls", "tooltip Raw Adjust Window Reset To Profile"));
    connect(m_pResetToProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnResetToProfile);
    row->addWidget(m_pResetToProfileButton);
    m_pProfileComboBox = new GUI::CComboBox(this);
    m_pProfileComboBox->setToolTip(
        GUI::ToolTipHtml(Tr(QT_TRANSLATE_NOOP("CRawModuleProfileControls", "tooltip Raw Adjust Window List Of Profiles"))));
    m_pProfileComboBox->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    m_pProfileComboBox->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pProfileComboBox->setMaxVisibleItems(30);
    // UpdateProfileList blocks this signal while it refills the list, so only a real change of
    // selection reaches OnProfileSelected.
    connect(m_pProfileComboBox, &QComboBox::currentIndexChanged, this, &CRawModuleProfileControls::OnProfileSelected);
    connect(m_pProfileComboBox, &GUI::CComboBox::SigContextMenu, this, &CRawModuleProfileControls::OnProfileContextMenu);
    row->addWidget(m_pProfileComboBox);
    m_pSaveButton = button("RAWsave", QT_TRANSLATE_NOOP("CRawModuleProfileControls", "tooltip Raw Adjust Window Save Profile"));
    connect(m_pSaveButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSaveProfile);
    row->addWidget(m_pSaveButton);
    row->addSpacing(Helper::ScalePixels(52));
    m_pAutoProfileButton =
        button("AutoProfile", QT_TRANSLATE_NOOP("CRawModuleProfileControls", "tooltip Raw Adjust Window Set Auto Profile"));
    connect(m_pAutoProfileButton, &QPushButton::clicked, this, &CRawModuleProfileControls::OnSetAutoProfile);
    row->addWidget(m_pAutoProfileButton);
    row->addItem(new QSpacerItem(10, 36, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));

    // Default name input: gives nullopt when the dialog is cancelled, and otherwise the edited
    // text, which starts as the given text; SetNameInput replaces it.
    m_NameInput = [](QWidget* parent, const QString& title, const QString& text) -> std::optional<QString> {
        ZyrInputDialog dialog(parent, title, Tr("Vergeben sie einen Namen:"), text, Tr("OK"), Tr("Abbrechen"));
        dialog.setStyleSheet(QString::fromLatin1(kInputStyle));
        if (dialog.exec() != QDialog::Accepted) return std::nullopt;
        return dialog.textValue();
    };
    m_Message = [](QWidget* parent, const QString& title, const QString& text) {
        GUI::Information(parent, title, text, Tr("Ok"));
    };
}

bool CRawModuleProfileControls::Ask(const QString& title, const QString& text) {
    return m_pModule->Ask(this, title, text);
}

std::optional<QString> CRawModuleProfileControls::AskName(const QString& title, const QString& text) {
    // With no input function set, asking for a name acts like a cancel.
    return m_NameInput ? m_NameInput(this, title, text) : std::nullopt;
}

CRawModuleProfile::SDesc CRawModuleProfileControls::AutoKey() const {
    // Uses the same key that LoadProfiles gives the camera profile it creates: the key name of the
    // camera text, with type 0.
    return CRawModuleProfile::SDesc(ToProfileKeyName(m_pModule->CameraText()), 0);
}

CRawModuleProfile::SDesc CRawModuleProfileControls::ItemKey(int iCBIdx) const {
    // An item without an SDesc, such as the separator, yields a default SDesc with an empty name
    // and type 0.
    return m_pProfileComboBox->itemData(iCBIdx, Qt::UserRole).value<CRawModuleProfile::SDesc>();
}

// ---- reading the folders ----

void CRawModuleProfileControls::LoadProfiles() {
    // Nothing stays current after reloading: UpdateProfileList leaves the combo box with no
    // selection, and the signal that would fire is blocked.
    m_CurrentProfile.m_strFile.clear();
    m_CurrentProfile.m_Data.Reset();
    m_Profiles.clear();
    const struct {
        QString folder;
        int type;
    } folders[] = {{GetUserProfileFolder(), 1}, {GetCameraProfileFolder(), 0}};
    for (const auto& f : folders) {
        const QDir dir(f.folder);
        for (const QString& name : dir.entryList({QStringLiteral("*.prf")}, QDir::Files, QDir::Unsorted)) {
            QSettings settings(dir.filePath(name), QSettings::IniFormat);
            SRawModuleData data;
            RawModuleProfileFile::Load(data, settings, m_pModule->m_DefaultData);
            // The digest is computed from the file name as found, so a file copied or renamed to
            // another name fails here and is skipped.
            if (!RawModuleProfileFile::Validate(data, CalcProfileHash(name), f.type)) {
                GUI::Trace(QStringLiteral("Profile isn't valid: ") + name);
                continue;
            }
            CRawModuleProfile profile;
            profile.SetFile(name);
            profile.m_Data = data;
            m_Profiles.append(profile);
        }
    }
    const QString camera = m_pModule->CameraText();
    // When the picture's camera has no valid profile yet, one is made from the defaults. Its
    // digest is built from camera + ".prf", the same name that validation hashes at the next load.
    if (FindProfile(CRawModuleProfile::SDesc(ToProfileKeyName(camera), 0)) < 0) {
        CRawModuleProfile profile;
        profile.SetFile(camera);
        profile.m_Data = m_pModule->m_DefaultData;
        profile.m_Data.strName = camera;
        profile.m_Data.strHash = CalcProfileHash(camera + QStringLiteral(".prf"));
        profile.m_Data.iType = 0;
        profile.Store();
        m_Profiles.append(profile);
    }
    UpdateProfileList();
}

void CRawModuleProfileControls::UpdateProfileList() {
    // The auto index and the next free user file are computed again on every rebuild, because both
    // depend on the current list.
    m_iAutoProfileIndex = -1;
    m_strNextUserFile.clear();
    QStringList taken;
    QVector<QPair<QString, QString>> user, camera;
    for (const CRawModuleProfile& p : m_Profiles) {
        if (p.m_Data.iType == 1) {
            // taken holds the file names of the user profiles. The loop below picks the first k
            // whose GetUserProfileFileName(k) is not among them: with k 0 and 2 taken, it picks 1.
            // When all 250 are taken the name stays empty, and AddUserProfile then reports that no
            // more profiles can be added.
            taken << p.GetFileName();
            user.append({p.GetName(), p.GetKeyName()});
        } else {
            camera.append({p.GetName(), p.GetKeyName()});
        }
    }
    std::stable_sort(user.begin(), user.end(), CaseInsensitiveLessThan);
    std::stable_sort(camera.begin(), camera.end(), CaseInsensitiveLessThan);
    for (int k = 0; k < kMaxUserProfiles && m_strNextUserFile.isEmpty(); ++k)
        if (!taken.contains(GetUserProfileFileName(k), Qt::CaseSensitive)) m_strNextUserFile = GetUserProfileFileName(k);
    {
        // The blocker keeps clear(), addItem() and setCurrentIndex(-1) from calling
        // OnProfileSelected. After the rebuild no item is current, and callers that want a
        // selection restore it by key.
        const QSignalBlocker block(m_pProfileComboBox);
        m_pProfileComboBox->clear();
        for (const auto& e : user) AddItem(e, 1);
        // A separator appears only when both groups have entries; it carries no SDesc, which is
        // why FindItem checks canConvert.
        if (!user.isEmpty() && !camera.isEmpty()) m_pProfileComboBox->insertSeparator(m_pProfileComboBox->count());
        for (const auto& e : camera) AddItem(e, 0);
        m_pProfileComboBox->setCurrentIndex(-1);
    }
    // Looked up only after the refill, since sorting and the separator decide where the camera
    // entry lands.
    m_iAutoProfileIndex = FindItem(AutoKey());
    m_pLabel->setText(Tr("Profile (%1):").arg(m_Profiles.size()));
}

int CRawModuleProfileControls::FindProfile(const CRawModuleProfile::SDesc& key) const {
    // Linear search by key name and type, so one key name can be present once as a user profile
    // and once as a camera profile.
    for (int i = 0; i < m_Profiles.size(); ++i)
        if (m_Profiles[i].GetDesc() == key) return i;
    return -1;
}

int CRawModuleProfileControls::FindItem(const CRawModuleProfile::SDesc& key) const {
    for (int i = 0; i < m_pProfileComboBox->count(); ++i) {
        const QVariant data = m_pProfileComboBox->itemData(i, Qt::UserRole);
        if (data.canConvert<CRawModuleProfile::SDesc>() && data.value<CRawModuleProfile::SDesc>() == key) return i;
    }
    return -1;
}

void CRawModuleProfileControls::AddItem(const QPair<QString, QString>& entry, int iType) {
    const CRawModuleProfile::SDesc key(entry.second, iType);
    // Adds only entries whose key resolves to a profile, so every item's data can be mapped back
    // through FindProfile.
    if (FindProfile(key) < 0) return;
    m_pProfileComboBox->addItem(QIcon(), entry.first, QVariant::fromValue(key));
}

// ---- selecting, saving, the buttons ----

void CRawModuleProfileControls::OnSetAutoProfile() {
    // Changing the index runs OnProfileSelected through the combo box signal.
    if (ValidIndex(m_iAutoProfileIndex)) m_pProfileComboBox->setCurrentIndex(m_iAutoProfileIndex);
}

void CRawModuleProfileControls::OnProfileSelected(int iCBIdx) {
    GUI::Trace(QStringLiteral("GCRawModuleProfileControls::OnProfileSelected() -> Index: %1").arg(iCBIdx));
    // Starts from the defaults with an empty file name. An index of -1 or an unknown key leaves it
    // that way, which QuerySaveProfile, DeleteProfile and AddUserProfile read as "no profile". The
    // signal is emitted in every case.
    m_CurrentProfile.m_strFile.clear();
    m_CurrentProfile.m_Data.Reset();
    m_CurrentProfile.m_Data = m_pModule->m_DefaultData;
    if (ValidIndex(iCBIdx)) {
        const int i = FindProfile(ItemKey(iCBIdx));
        if (i >= 0) m_CurrentProfile = m_Profiles[i];
    }
    emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnResetToProfile() {
    // Re-emits the data signal with m_CurrentProfile unchanged, so the stored values of the
    // current profile are applied again.
    if (Ask(Tr("Einstellungen zurücksetzen"), Tr("Sollen die Einstellungen auf die gespeicherten Werte zurückgesetzt werden?")))
        emit SigProfileDataSet(true, true);
}

void CRawModuleProfileControls::OnSaveProfile() {
    if (!Ask(Tr("Einstellungen speichern"), Tr("Sollen die Einstellungen gespeichert werden?"))) return;
    // After this, the stored data equals the module's current values, so UpdateButtons disables
    // saving and resetting to the profile.
    StoreCurrentProfile();
    emit SigProfileDataSet(false, false);
}

void CRawModuleProfileControls::QuerySaveProfile() {
    // Asks only when a profile is current (its file name is set) and the module's values differ
    // from the stored ones.
    if (m_CurrentProfile.m_strFile.isEmpty() || m_pModule->m_CurrentData.IsEqual(m_CurrentProfile.m_Data)) return;
    if (Ask(Tr("Profil speichern"), Tr("Soll das Profil gespeichert werden?"))) StoreCurrentProfile();
}

void CRawModuleProfileControls::StoreCurrentProfile() {
    // The values are copied before writing. The list entry with the same key is replaced
    // afterwards, so selecting that profile again gives the saved values.
    m_CurrentProfile.m_Data = m_pModule->m_CurrentData;
    m_CurrentProfile.Store();
    const int i = FindProfile(m_CurrentProfile.GetDesc());
    if (i >= 0) m_Profiles[i] = m_CurrentProfile;
}

void CRawModuleProfileControls::UpdateButtons() {
    // Every button except Add needs a valid current item. Auto is also off when there is no camera
    // item or when the camera item is already current.
    const bool current = ValidIndex(m_pProfileComboBox->currentIndex());
    const SRawModuleData& data = m_pModule->m_CurrentData;
    const bool offProfile = current && !data.IsEqual(m_CurrentProfile.m_Data);
    m_pResetToDefaultsButton->setEnabled(current && !data.IsEqual(m_pModule->m_DefaultData));
    m_pResetToProfileButton->setEnabled(offProfile);
    m_pSaveButton->setEnabled(offProfile);
    m_pAutoProfileButton->setEnabled(current && ValidIndex(m_iAutoProfileIndex) &&
                                      m_iAutoProfileIndex != m_pProfileComboBox->currentIndex());
    m_pAddUserProfileButton->setEnabled(true);
}

// ---- the context menu ----

QMenu* CRawModuleProfileControls::CreateContextMenu(int iCBIdx) {
    // The menu is parented to this widget and OnProfileContextMenu deletes it. Each action's data
    // holds its index in the array below, which RunContextAction reads.
    auto* menu = new QMenu(this);
    const bool other = iCBIdx != m_pProfileComboBox->currentIndex();
    const struct {
        const char* text;
        const char* icon;
        bool enabled;
    } actions[] = {
        {QT_TRANSLATE_NOOP("CRawModuleProfileControls", "Auswählen"), "RAWProfileActivate", other},
        {QT_TRANSLATE_NOOP("CRawModuleProfileControls", "Umbennen"), "RAWProfileRename", true},
        {QT_TRANSLATE_NOOP("CRawModuleProfileControls", "Löschen"), "RAWProfileDelete", other},
    };
    for (int i = 0; i < 3; ++i) {
        QAction* a = menu->addAction(RawModuleIcon(QString::fromLatin1(actions[i].icon)), Tr(actions[i].text));
        a->setData(i);
        a->setEnabled(actions[i].enabled);
    }
    return menu;
}

void CRawModuleProfileControls::OnProfileContextMenu(int iCBIdx, QPoint GlobalPos) {
    if (!ValidIndex(iCBIdx)) return;
    QMenu* menu = CreateContextMenu(iCBIdx);
    // adjustSize gives the menu its real height first, so the menu opens with its bottom edge at
    // the clicked point.
    menu->adjustSize();
    const QAction* chosen = menu->exec(QPoint(GlobalPos.x(), GlobalPos.y() - menu->height()));
    const int action = chosen ? chosen->data().toInt() : -1;
    // The chosen index is read before the menu is deleted; the action then runs with no menu left.
    delete menu;
    if (action >= 0) RunContextAction(iCBIdx, action);
}

void CRawModuleProfileControls::RunContextAction(int iCBIdx, int action) {
    // Closes the combo box's list before a selection, rename dialog or question appears.
    m_pProfileComboBox->hidePopup();
    if (action == 0) m_pProfileComboBox->setCurrentIndex(iCBIdx);
    else if (action == 1) RenameProfile(iCBIdx);
    else if (action == 2 && Ask(Tr("Profil löschen"), Tr("Soll das Profil wirklich gelöscht werden?"))) DeleteProfile(iCBIdx);
}

void CRawModuleProfileControls::RenameProfile(int iCBIdx) {
    // Renaming changes only the stored display name. The file name, and so the key, stay the same,
    // which lets the selection be found again after the rebuild. Renaming "Zeta" to "Alpha" moves
    // the entry up, and the indices shift.
    const int i = FindProfile(ItemKey(iCBIdx));
    if (i < 0) return;
    const std::optional<QString> name = AskName(Tr("Profil umbennen"), m_Profiles[i].GetName());
    if (!name) return;
    // A blank name would make the profile fail its check at the next showing: refused.
    if (name->trimmed().isEmpty()) {
        GUI::Trace(QStringLiteral("CRawModuleProfileControls::RenameProfile -> Empty name refused."));
        return;
    }
    const int current = m_pProfileComboBox->currentIndex();
    const std::optional<CRawModuleProfile::SDesc> currentKey =
        ValidIndex(current) ? std::optional(ItemKey(current)) : std::nullopt;
    // The change is made on a copy, written to disk, and only then put back into the list.
    CRawModuleProfile copy = m_Profiles[i];
    copy.m_Data.strName = *name;
    copy.Store();
    m_Profiles[i] = copy;
    UpdateProfileList();
    if (currentKey) {
        const int item = FindItem(*currentKey);
        // The rebuild left the index at -1, so this re-selection fires OnProfileSelected. That
        // reloads m_CurrentProfile from the list and emits SigProfileDataSet.
        if (item >= 0) m_pProfileComboBox->setCurrentIndex(item);
    }
}

void CRawModuleProfileControls::DeleteProfile(int iCBIdx) {
    const int i = FindProfile(ItemKey(iCBIdx));
    if (i >= 0 && !m_Profiles[i].m_strFile.isEmpty()) {
        // The profile leaves the list only when its file was removed, so the list matches the disk
        // either way.
        if (QFile::remove(m_Profiles[i].GetPath())) {
            // The deleted profile must not stay current: a later save would write it again.
            if (m_CurrentProfile.GetDesc() == m_Profiles[i].GetDesc()) {
                m_CurrentProfile.m_strFile.clear();
                m_CurrentProfile.m_Data = m_pModule->m_DefaultData;
            }
            m_Profiles.removeAt(i);
        } else {
            GUI::Trace(QStringLiteral("CRawModuleProfileControls::DeleteProfile -> Not removed: ") + m_Profiles[i].GetPath());
        }
    }
    UpdateProfileList();
    // When the current profile was the deleted one, its file name was cleared above, and nothing
    // is selected.
    if (!m_CurrentProfile.m_strFile.isEmpty()) {
        const int item = FindItem(m_CurrentProfile.GetDesc());
        if (item >= 0) m_pProfileComboBox->setCurrentIndex(item);
    }
}

void CRawModuleProfileControls::OnAddUserProfile() {
    GUI::Trace(QStringLiteral("CRawModuleProfileControls::OnAddUserProfile()"));
    AddUserProfile();
}

void CRawModuleProfileControls::AddUserProfile() {
    // m_strNextUserFile comes from the last UpdateProfileList; it is empty when all user slots are
    // in use.
    if (m_strNextUserFile.isEmpty()) {
        if (m_Message)
            m_Message(this, Tr("Information"), Tr("Es können keine weiteren User Profile hinzugefügt werden."));
        return;
    }
    const std::optional<QString> name = AskName(Tr("User Profil hinzufügen"), Tr("Mein Profil"));
    if (!name) return;
    if (name->trimmed().isEmpty()) {
        GUI::Trace(QStringLiteral("CRawModuleProfileControls::AddUserProfile -> Empty name refused."));
        return;
    }
    CRawModuleProfile profile;
    profile.SetFile(m_strNextUserFile);
    profile.m_Data = m_pModule->m_DefaultData;
    profile.m_Data.strName = *name;
    // Hashes the full file name with its extension, matching what LoadProfiles passes to Validate
    // for a file found in the folder.
    profile.m_Data.strHash = CalcProfileHash(profile.GetFileName());
    profile.m_Data.iType = 1;
    // A profile that did not reach the disk would be gone at the next showing.
    if (!profile.Store()) return;
    m_Profiles.append(profile);
    UpdateProfileList();
    // Selects the new profile; if it cannot be found, the previously current profile is selected
    // again, because the rebuild cleared the selection.
    int item = FindItem(profile.GetDesc());
    if (item < 0 && !m_CurrentProfile.m_strFile.isEmpty()) item = FindItem(m_CurrentProfile.GetDesc());
    if (item >= 0) m_pProfileComboBox->setCurrentIndex(item);
    emit SigUpdate(4);
}
