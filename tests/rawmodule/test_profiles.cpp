// Profile files: digest, header checks in their order, only active values written, file
// names and key names; and the horizon pick's angle arithmetic.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "raw/module/RawModuleContent.h"
#include "raw/module/RawModuleProfile.h"
#include "raw/module/RawModuleView.h"

namespace {
using CM = CRawModuleContentManagement;
using V = SRawModuleData;

// Guard for the shared active lists. The constructor clears every list and marks float indices 0
// to floats-1 active. The destructor clears again, which also drops any bool values a test appends
// (as the Store test does with ePANORAMA_MODE), so the next test starts from empty lists.
struct SActiveValues {
    SActiveValues(int floats) {
        CM::ClearAll();
        for (int e = 0; e < floats; ++e) CM::m_ActiveFloatValues.Append(e);
    }
    ~SActiveValues() { CM::ClearAll(); }
};

// Builds the smallest header that Validate accepts for a user profile (expected type 1) stored
// under fileName: a non-empty name, the digest of that same file name, and type 1. The version
// fields keep the defaults that the "valid" case accepts.
SRawModuleData ValidUserProfile(const QString& fileName) {
    SRawModuleData d;
    d.strName = QStringLiteral("Mein Profil");
    d.strHash = CalcProfileHash(fileName);
    d.iType = 1;
    return d;
}
}  // namespace

// The digest is 32 lowercase hex characters (16 MD5 bytes). It differs between file names, and it
// differs from the MD5 of the bare name, so more than the name goes into the hash.
TEST(RawProfileFiles, DigestIsMd5OfNameAndAFixedEightCharacterText) {
    const QString h = CalcProfileHash(QStringLiteral("UserProfile3.prf"));
    EXPECT_EQ(h.size(), 32);
    EXPECT_EQ(h, h.toLower());
    EXPECT_NE(h, CalcProfileHash(QStringLiteral("UserProfile4.prf")));
    // Not the bare file name's digest: something is appended.
    EXPECT_NE(h, QString::fromLatin1(QCryptographicHash::hash("UserProfile3.prf", QCryptographicHash::Md5).toHex()));
}

// Each case starts from a valid profile, applies one change, and compares both the result and the
// single line Validate prints. "empty name" also breaks the type, yet only the name line appears,
// so the name is checked before the type. "major 0 after a wrong digest" reports the digest, so
// the digest is compared before the major version. An empty digest is reported as a name fault.
TEST(RawProfileFiles, ValidateFailsInOrderWithItsLine) {
    const QString name = QStringLiteral("UserProfile3.prf");
    struct Case {
        const char* what;
        std::function<void(SRawModuleData&)> change;
        QString expectedHash;
        int expectedType;
        bool valid;
        QString line;
    };
    const QString good = CalcProfileHash(name);
    // Passing the digest of another file name as expected stands for a profile file that was
    // renamed or copied: the stored digest no longer matches the name it is found under.
    const QString moved = CalcProfileHash(QStringLiteral("UserProfile4.prf"));
    const std::vector<Case> cases = {
        {"valid", [](SRawModuleData&) {}, good, 1, true, {}},
        {"minor 7 accepted", [](SRawModuleData& d) { d.iVersionMinor = 7; }, good, 1, true, {}},
        {"empty name", [](SRawModuleData& d) { d.strName.clear(); d.iType = 0; }, good, 1, false,
         "strName isn't valid: \n"},
        {"empty digest beside a name", [](SRawModuleData& d) { d.strHash.clear(); }, good, 1, false,
         "strName isn't valid: Mein Profil\n"},
        {"user profile in the camera folder", [](SRawModuleData&) {}, good, 0, false,
         "iType isn't valid: 1 - Expected: 0\n"},
        {"moved file", [](SRawModuleData&) {}, moved, 1, false, "strHash isn't valid: " + good + "\n"},
        {"major 0 after a wrong digest", [](SRawModuleData& d) { d.iVersionMajor = 0; }, moved, 1, false,
         "strHash isn't valid: " + good + "\n"},
        {"major 0", [](SRawModuleData& d) { d.iVersionMajor = 0; }, good, 1, false, "iVersionMajor isn't valid: 0\n"},
    };
    for (const Case& c : cases) {
        SRawModuleData d = ValidUserProfile(name);
        c.change(d);
        // Capture starts right before Validate, so only its own output is compared. An empty
        // expected line means a valid profile prints nothing.
        testing::internal::CaptureStdout();
        const bool valid = RawModuleProfileFile::Validate(d, c.expectedHash, c.expectedType);
        const QString out = QString::fromStdString(testing::internal::GetCapturedStdout());
        EXPECT_EQ(valid, c.valid) << c.what;
        EXPECT_EQ(out, c.line) << c.what;
    }
}

TEST(RawProfileFiles, StoreWritesHeaderAndOnlyActiveValuesLoadFillsTheRestFromDefaults) {
    QTemporaryDir dir;
    SActiveValues active(10);
    // The single active switch. Together with the 10 active floats it sets the 11 Param keys
    // expected below.
    CM::m_ActiveBoolValues.Append(V::ePANORAMA_MODE);
    SRawModuleData data = ValidUserProfile(QStringLiteral("UserProfile0.prf"));
    for (int e = 0; e < V::eFLOAT_COUNT; ++e) data.Set(e, 0.25f);
    data.SetFlag(V::ePANORAMA_MODE, true);
    const QString path = dir.filePath(QStringLiteral("UserProfile0.prf"));
    {
        // The QSettings lives in an inner scope, so its destructor writes the file to disk before
        // the second QSettings opens the same path.
        QSettings s(path, QSettings::IniFormat);
        testing::internal::CaptureStdout();
        RawModuleProfileFile::Store(data, s);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("SRawModuleData::Store() -> File: " + path.toStdString()), std::string::npos);
    }
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Header"));
    EXPECT_EQ(s.childKeys().size(), 5);
    EXPECT_EQ(s.value(QStringLiteral("iVersionMajor")).toInt(), 1);
    EXPECT_EQ(s.value(QStringLiteral("iVersionMinor")).toInt(), 0);
    EXPECT_EQ(s.value(QStringLiteral("iType")).toInt(), 1);
    EXPECT_EQ(s.value(QStringLiteral("strName")).toString(), QStringLiteral("Mein Profil"));
    s.endGroup();
    s.beginGroup(QStringLiteral("Param"));
    // Only the first 10 float indices are active. eWHITEBALANCE_TEMPERATURE being present puts it
    // below index 10, and eEXPOSE_EV being absent puts it at 10 or above, even though every float
    // was set to 0.25.
    EXPECT_EQ(s.childKeys().size(), 11);  // 10 floats and the one active switch
    EXPECT_TRUE(s.contains(V::GetValueName(V::eWHITEBALANCE_TEMPERATURE)));
    EXPECT_FALSE(s.contains(V::GetValueName(V::eEXPOSE_EV)));
    s.endGroup();

    // Load takes any value missing from the file from these defaults. For example, index 3 reads
    // 0.25 from the file, while index 10 was never written and reads 0.5.
    SRawModuleData defaults;
    for (int e = 0; e < V::eFLOAT_COUNT; ++e) defaults.Set(e, 0.5f);
    SRawModuleData back;
    RawModuleProfileFile::Load(back, s, defaults);
    EXPECT_EQ(back.strName, data.strName);
    EXPECT_EQ(back.strHash, data.strHash);
    EXPECT_EQ(back.iType, 1);
    for (int e = 0; e < V::eFLOAT_COUNT; ++e) EXPECT_FLOAT_EQ(back.Value(e), e < 10 ? 0.25f : 0.5f) << e;
    EXPECT_TRUE(back.Flag(V::ePANORAMA_MODE));
}

// A hand-written Param group checks reading against the expected range 0 to 1. "nan" cannot be
// used and falls back to the default 0.4. -3 is clamped to 0, 7 is clamped to 1, and the unknown
// key is ignored.
TEST(RawProfileFiles, UnreadableOrOddValuesReadAsDefaultsOrClamped) {
    QTemporaryDir dir;
    SActiveValues active(3);
    const QString path = dir.filePath(QStringLiteral("x.prf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Param]\neWHITEBALANCE_TEMPERATURE=nan\neWHITEBALANCE_RED=-3\neWHITEBALANCE_GREEN=7\nunknownKey=0.3\n");
    f.close();
    QSettings s(path, QSettings::IniFormat);
    SRawModuleData defaults;
    defaults.Set(V::eWHITEBALANCE_TEMPERATURE, 0.4f);
    SRawModuleData back;
    RawModuleProfileFile::Load(back, s, defaults);
    EXPECT_FLOAT_EQ(back.Value(V::eWHITEBALANCE_TEMPERATURE), 0.4f);
    EXPECT_FLOAT_EQ(back.Value(V::eWHITEBALANCE_RED), 0.0f);
    EXPECT_FLOAT_EQ(back.Value(V::eWHITEBALANCE_GREEN), 1.0f);
    // No header: version 0, empty texts, refused with the name line.
    EXPECT_EQ(back.iVersionMajor, 0);
    testing::internal::CaptureStdout();
    // The digest and type 0 are irrelevant here: the empty name is checked first, so that line
    // alone is printed.
    EXPECT_FALSE(RawModuleProfileFile::Validate(back, CalcProfileHash("x.prf"), 0));
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "strName isn't valid: \n");
}

// SetFile keeps the name without its last suffix, whatever the suffix is. A leading dot is not
// treated as a suffix, so ".prf" stays whole, and "a.b.prf" loses only ".prf". GetKeyName turns
// spaces into underscores. GetDesc compares the key name and the type, so two spellings that
// differ only in spaces versus underscores compare equal until the types differ.
TEST(RawProfileFiles, NamesKeysAndFiles) {
    EXPECT_EQ(GetUserProfileFileName(0), QStringLiteral("UserProfile0.prf"));
    EXPECT_EQ(GetUserProfileFileName(249), QStringLiteral("UserProfile249.prf"));
    CRawModuleProfile p;
    p.SetFile(QStringLiteral("Canon EOS 5D - ISO 100"));
    EXPECT_EQ(p.m_strFile, QStringLiteral("Canon EOS 5D - ISO 100"));
    EXPECT_EQ(p.GetKeyName(), QStringLiteral("Canon_EOS_5D_-_ISO_100"));
    CRawModuleProfile q;
    q.SetFile(QStringLiteral("Canon_EOS 5D_-_ISO 100"));
    EXPECT_TRUE(p.GetDesc() == q.GetDesc());
    q.m_Data.iType = 1;
    EXPECT_FALSE(p.GetDesc() == q.GetDesc());

    const std::vector<std::pair<QString, QString>> files = {
        {"UserProfile3.prf", "UserProfile3"}, {".prf", ".prf"}, {"", ""}, {"a.b.prf", "a.b"}, {"cam.xy", "cam"}};
    for (const auto& [in, out] : files) {
        p.SetFile(in);
        EXPECT_EQ(p.m_strFile, out) << in.toStdString();
    }
    // SDesc must work as a registered meta type: it survives a QVariant round trip with its
    // equality intact and carries its qualified name.
    QVariant v = QVariant::fromValue(CRawModuleProfile::SDesc(QStringLiteral("a_b"), 1));
    EXPECT_TRUE(v.value<CRawModuleProfile::SDesc>() == CRawModuleProfile::SDesc(QStringLiteral("a_b"), 1));
    EXPECT_STREQ(QMetaType::fromType<CRawModuleProfile::SDesc>().name(), "CRawModuleProfile::SDesc");
}

// SetHomePath moves both profile folders under a fresh temporary home, so Store must create the
// missing folders. The written file must then load and validate against the digest of its own
// name. A profile with no file name refuses to store. Resetting the path at the end keeps later
// tests away from the deleted folder.
TEST(RawProfileFiles, StoreMakesMissingFoldersAndTheFileValidatesAgain) {
    QTemporaryDir home;
    RawModuleProfiles::SetHomePath(home.path());
    SActiveValues active(2);
    EXPECT_EQ(GetUserProfileFolder(), home.path() + "/Vantix Series/User Camera Profiles");
    EXPECT_EQ(GetCameraProfileFolder(), home.path() + "/Vantix Series/Camera Profiles");
    CRawModuleProfile p;
    p.SetFile(GetUserProfileFileName(7));
    p.m_Data = ValidUserProfile(p.GetFileName());
    EXPECT_TRUE(p.Store());
    QSettings s(GetUserProfileFolder() + "/UserProfile7.prf", QSettings::IniFormat);
    SRawModuleData back;
    RawModuleProfileFile::Load(back, s, SRawModuleData());
    EXPECT_TRUE(RawModuleProfileFile::Validate(back, CalcProfileHash(QStringLiteral("UserProfile7.prf")), 1));
    CRawModuleProfile empty;
    EXPECT_FALSE(empty.Store());
    RawModuleProfiles::SetHomePath(QString());
}

// In every case the result moves by 60 per degree of line angle, counted from the nearest axis.
// Axis 0 is near 0 or 360 degrees, axis 1 near 90, and axis 2 near 180. For example, 46 degrees
// gives 46-90 = -44, which yields -2640; 190 degrees gives 190-180 = 10, which yields 600.
TEST(RawHorizonPick, AngleFromLineAgainstTheNearestAxis) {
    // A line from the origin at angle a (counter-clockwise, screen y downwards).
    auto lineAt = [](double degrees) {
        QLineF l(QPointF(100, 100), QPointF(200, 100));
        l.setAngle(degrees);
        return l;
    };
    struct Case {
        double angle;
        int start;
        int value;
        int axis;
    };
    const std::vector<Case> cases = {
        {10, 0, 600, 0},      // rising to the right: rotation raised by 10 degrees
        {350, 0, -600, 0},    // falling to the right
        {44, 0, 2640, 0},     // still judged against the horizontal
        {46, 0, -2640, 1},    // judged against the vertical
        {95, 0, 300, 1},      // nearly upright
        {180, 0, 0, 2},
        {190, 0, 600, 2},     // drawn right to left
        {10, 300, 900, 0},    // a non-zero start is added to
        {40, 600, 3000, 1},   // start 10 degrees: 40 + 10 lies beyond 45, axis 1, d still -40
        {0, -120, -120, 0},   // level already: the start stays
    };
    for (const Case& c : cases) {
        // axis starts at -1, so each case proves that CalcRotateFromLine wrote it.
        int axis = -1;
        EXPECT_EQ(RawModuleView::CalcRotateFromLine(lineAt(c.angle), c.start, &axis), c.value) << c.angle;
        EXPECT_EQ(axis, c.axis) << c.angle;
    }
}

// The wedge is centred on P1 and appears only from a length of 50. Its radius is 50 plus one per
// five pixels beyond that: at length 100 the radius is 50+50/5 = 60, so the rect is (10-60, 20-60,
// 120, 120). The start angle is the axis angle minus 20 minus the start value divided by 60; for
// axis 1 and start 600 that gives 90-20-10.
TEST(RawHorizonPick, WedgeFromFiftyPixelsGrowingOnePixelPerFive) {
    QLineF l(QPointF(10, 20), QPointF(59, 20));
    EXPECT_FALSE(RawModuleView::RotateArc(l, 0, 0).visible);
    l.setP2(QPointF(60, 20));
    auto arc = RawModuleView::RotateArc(l, 0, 0);
    ASSERT_TRUE(arc.visible);
    EXPECT_EQ(arc.rect, QRectF(-40, -30, 100, 100));
    EXPECT_EQ(arc.startDegrees, -20);
    EXPECT_EQ(arc.spanDegrees, 40);
    l.setP2(QPointF(110, 20));  // 100 long: radius 60
    arc = RawModuleView::RotateArc(l, 1, 600);
    EXPECT_EQ(arc.rect, QRectF(-50, -40, 120, 120));
    EXPECT_EQ(arc.startDegrees, 90 - 20 - 10);
}
