// The profile bar over real profile folders in a home folder of the test's own: the camera
// profile made at the first showing, the list's order and gaps, saving only on a difference,
// adding, renaming and deleting, and the values kept from one run to the next.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>

#include "RawModuleFakePipeline.h"
#include "RawModuleTestSupport.h"
#include "model/Series.h"

namespace {
using V = SRawModuleData;

// Writes user profile number k with type 1 and a hash of its own file name. Since the hash is tied
// to the name, a copy under another number no longer matches it.
void WriteUserProfile(int k, const QString& name) {
    CRawModuleProfile p;
    p.SetFile(GetUserProfileFileName(k));
    p.m_Data.strName = name;
    p.m_Data.strHash = CalcProfileHash(p.GetFileName());
    p.m_Data.iType = 1;
    ASSERT_TRUE(p.Store());
}

// Replaces the name input and the message box with scripted answers. An empty queue answers
// nullopt, as a cancelled input would.
struct SBarFixture : SRawModuleFixture {
    std::deque<std::optional<QString>> names;  // answers of the name input
    QStringList messages;
    SBarFixture() {
        Bar().SetNameInput([this](QWidget*, const QString&, const QString&) -> std::optional<QString> {
            if (names.empty()) return std::nullopt;
            auto n = names.front();
            names.pop_front();
            return n;
        });
        Bar().SetMessage([this](QWidget*, const QString& title, const QString& text) { messages << title + ": " + text; });
    }
    CRawModuleProfileControls& Bar() { return *dialog->m_pProfileControls; }
    // Entries without item data are listed as "---"; these are the separators between user and
    // camera profiles.
    QStringList Entries() {
        QStringList out;
        for (int i = 0; i < Bar().m_pProfileComboBox->count(); ++i)
            out << (Bar().m_pProfileComboBox->itemData(i).isValid() ? Bar().m_pProfileComboBox->itemText(i) : "---");
        return out;
    }
};
}  // namespace

TEST(RawModuleProfileBar, FirstShowingMakesAndSelectsTheCameraProfile) {
    SBarFixture f;
    f.Open();
    // Without camera details, the camera profile is named Unknown. Its file is created at the
    // first showing, and it starts out equal to the defaults.
    EXPECT_TRUE(QFile::exists(GetCameraProfileFolder() + "/Unknown.prf"));
    EXPECT_EQ(f.Entries(), QStringList{"Unknown"});
    EXPECT_EQ(f.Bar().m_pLabel->text(), "Profile (1):");
    EXPECT_EQ(f.Bar().m_iAutoProfileIndex, 0);
    EXPECT_EQ(f.Bar().m_pProfileComboBox->currentIndex(), 0);
    EXPECT_EQ(f.Bar().m_CurrentProfile.m_strFile, "Unknown");
    EXPECT_TRUE(f.Current().IsEqual(f.dialog->m_DefaultData));
    EXPECT_FALSE(f.dialog->m_pLowerControls->m_pApplyButton->isEnabled());
    EXPECT_FALSE(f.Bar().m_pSaveButton->isEnabled());
    EXPECT_FALSE(f.Bar().m_pAutoProfileButton->isEnabled());
    // The current entry's menu offers only renaming.
    std::unique_ptr<QMenu> menu(f.Bar().CreateContextMenu(0));
    QStringList enabled;
    for (QAction* a : menu->actions())
        if (a->isEnabled()) enabled << a->text();
    EXPECT_EQ(enabled, QStringList{"Umbennen"});
    // No entry: the defaults, no current profile.
    f.Current().Set(V::eEXPOSE_EV, 0.9f);
    // Selecting index -1 puts the values back to the defaults and clears the current profile's
    // file.
    f.Bar().OnProfileSelected(-1);
    EXPECT_TRUE(f.Current().IsEqual(f.dialog->m_DefaultData));
    EXPECT_TRUE(f.Bar().m_CurrentProfile.m_strFile.isEmpty());
}

TEST(RawModuleProfileBar, ListOrderSeparatorAndTheNextFreeUserFile) {
    SBarFixture f;
    QDir().mkpath(GetCameraProfileFolder());
    f.Open();  // only the camera profile: no separator
    EXPECT_EQ(f.Entries(), QStringList{"Unknown"});
    WriteUserProfile(0, "beta");
    WriteUserProfile(2, "Alpha");
    // A copy under another number fails its digest and is left out.
    ASSERT_TRUE(QFile::copy(GetUserProfileFolder() + "/UserProfile0.prf", GetUserProfileFolder() + "/UserProfile5.prf"));
    f.Bar().LoadProfiles();
    // User profiles come first, sorted by name, then a separator, then the camera profile. Number
    // 1, the gap between 0 and 2, becomes the next free file.
    EXPECT_EQ(f.Entries(), (QStringList{"Alpha", "beta", "---", "Unknown"}));
    EXPECT_EQ(f.Bar().m_strNextUserFile, "UserProfile1.prf");
    EXPECT_EQ(f.Bar().m_iAutoProfileIndex, 3);
    EXPECT_EQ(f.Bar().m_pLabel->text(), "Profile (3):");
    // After a reload, no entry is selected.
    EXPECT_EQ(f.Bar().m_pProfileComboBox->currentIndex(), -1);
}

TEST(RawModuleProfileBar, SavingIsAskedOnlyOnADifferenceAndReachesTheFile) {
    SBarFixture f;
    f.Open();
    // Closing with unchanged values asks nothing. After a change, closing asks once, and the
    // answer true writes Param/eEXPOSE_EV into the camera file.
    f.dialog->reject();
    EXPECT_FALSE(f.questions.contains("Profil speichern"));
    f.dialog->show();
    f.Current().Set(V::eEXPOSE_EV, 0.75f);
    f.dialog->OnUpdate(4);
    EXPECT_TRUE(f.Bar().m_pSaveButton->isEnabled());
    EXPECT_TRUE(f.Bar().m_pResetToProfileButton->isEnabled());
    f.answers = {true};
    f.dialog->reject();
    EXPECT_EQ(f.questions.count("Profil speichern"), 1);
    QSettings s(GetCameraProfileFolder() + "/Unknown.prf", QSettings::IniFormat);
    EXPECT_FLOAT_EQ(s.value("Param/eEXPOSE_EV").toFloat(), 0.75f);

    // The next run: the camera profile brings the saved value back.
    SBarFixture next;
    // The second fixture is pointed at the first one's home folder, so it reads the saved profile.
    // Closing then asks nothing, since nothing differs.
    RawModuleProfiles::SetHomePath(f.home.path());
    next.Open();
    EXPECT_FLOAT_EQ(next.Current().Value(V::eEXPOSE_EV), 0.75f);
    next.dialog->reject();
    EXPECT_FALSE(next.questions.contains("Profil speichern"));
}

TEST(RawModuleProfileBar, AddRenameAndDeleteUserProfiles) {
    SBarFixture f;
    f.Open();
    QSignalSpy updates(&f.Bar(), &CRawModuleProfileControls::SigUpdate);
    // The blank name is refused first. The second answer then creates UserProfile0, selects it and
    // emits one update with flag 4.
    f.names = {QString("  "), QString("Mein Profil")};
    f.Bar().AddUserProfile();  // blank: refused
    EXPECT_EQ(f.Entries(), QStringList{"Unknown"});
    f.Bar().AddUserProfile();
    EXPECT_TRUE(QFile::exists(GetUserProfileFolder() + "/UserProfile0.prf"));
    EXPECT_EQ(f.Entries(), (QStringList{"Mein Profil", "---", "Unknown"}));
    EXPECT_EQ(f.Bar().m_pProfileComboBox->currentIndex(), 0);
    EXPECT_EQ(f.Bar().m_CurrentProfile.m_strFile, "UserProfile0");
    ASSERT_EQ(updates.count(), 1);
    EXPECT_EQ(updates[0][0].toUInt(), 4u);

    // Renaming: blank refused, a name kept in the same file.
    f.names = {QString(""), QString("Abend")};
    // Renaming reuses the same file and rewrites Header/strName; a blank answer leaves the old
    // name.
    f.Bar().RenameProfile(0);
    EXPECT_EQ(f.Entries()[0], "Mein Profil");
    f.Bar().RenameProfile(0);
    EXPECT_EQ(f.Entries()[0], "Abend");
    QSettings s(GetUserProfileFolder() + "/UserProfile0.prf", QSettings::IniFormat);
    EXPECT_EQ(s.value("Header/strName").toString(), "Abend");

    // Deleting the current profile clears it: a later save writes no file again.
    f.Bar().DeleteProfile(0);
    EXPECT_FALSE(QFile::exists(GetUserProfileFolder() + "/UserProfile0.prf"));
    EXPECT_EQ(f.Entries(), QStringList{"Unknown"});
    EXPECT_TRUE(f.Bar().m_CurrentProfile.m_strFile.isEmpty());
    f.Current().Set(V::eEXPOSE_EV, 0.6f);
    f.Bar().StoreCurrentProfile();
    EXPECT_FALSE(QFile::exists(GetUserProfileFolder() + "/UserProfile0.prf"));
}

TEST(RawModuleProfileBar, TwoHundredFiftyUserProfilesAreTheLimit) {
    SBarFixture f;
    // The 250 user profiles plus the camera profile give 251 entries. With no free number left,
    // m_strNextUserFile is empty.
    for (int k = 0; k < CRawModuleProfileControls::kMaxUserProfiles; ++k) WriteUserProfile(k, QString("P%1").arg(k));
    f.Open();
    EXPECT_EQ(f.Bar().m_Profiles.size(), 251);
    EXPECT_TRUE(f.Bar().m_strNextUserFile.isEmpty());
    f.names = {QString("mehr")};
    // Adding beyond the limit shows only the information message and leaves the list as it was.
    f.Bar().AddUserProfile();
    EXPECT_EQ(f.messages, QStringList{"Information: Es können keine weiteren User Profile hinzugefügt werden."});
    EXPECT_EQ(f.Bar().m_Profiles.size(), 251);
}

namespace {
// A series whose master picture names its camera and ISO, as its EXIF would.
class CCameraPipeline : public CFakePipeline {
public:
    // Builds a series with one exposure carrying make, model and ISO. The master flag is set after
    // the exposure is inserted.
    CCameraPipeline(const QString& make, const QString& model, int iso) {
        auto* e = new CExposure();
        e->m_sMake = make;
        e->m_sModel = model;
        e->m_iIso = iso;
        m_Series.InsertExposure(e);
        e->m_bMaster = true;
    }
    // Returns the pipeline's own series to the dialog.
    CExposureSeries* Series() const override { return const_cast<CExposureSeries*>(&m_Series); }
    CExposureSeries m_Series;
};
}  // namespace

TEST(RawModuleProfileBar, CameraAndIsoNameTheCameraProfile) {
    SBarFixture f;
    f.dialog->SetPipeline(std::make_unique<CCameraPipeline>("Canon", "EOS 5D", 100));
    f.Open();
    // The camera text reads "make model - ISO n". The key name replaces each space with an
    // underscore.
    EXPECT_EQ(f.dialog->CameraText(), "Canon EOS 5D - ISO 100");
    EXPECT_TRUE(QFile::exists(GetCameraProfileFolder() + "/Canon EOS 5D - ISO 100.prf"));
    EXPECT_EQ(f.Entries(), QStringList{"Canon EOS 5D - ISO 100"});
    EXPECT_EQ(f.Bar().m_pProfileComboBox->currentIndex(), 0);
    EXPECT_EQ(f.Bar().m_CurrentProfile.GetKeyName(), "Canon_EOS_5D_-_ISO_100");
}
