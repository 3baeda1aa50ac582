// The preset reader asks the operator definitions' register: a kernel stored in another letter
// case loads under the definitions' spelling (and so runs by that name); a kernel the definitions
// do not offer is reported as a missing effect.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "common/KernelRun.h"
#include "engine/core/EngineStartup.h"
#include "pipeline/chain/PostProcessing.h"
#include "pipeline/widgets/OperatorDefinitions.h"

namespace {

QString Group(int index, const char* kernel) {
    return QString::asprintf(
        "[Operator_%06d]\nKernel=%s\nbActive=true\nParameter_0\\eType=0\n"
        "Parameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=50\n\n",
        index, kernel);
}

struct RegisterScope {
    IKernelRegister* saved = GetKernelRegister();
    explicit RegisterScope(IKernelRegister* reg) { SetKernelRegister(reg); }
    ~RegisterScope() { SetKernelRegister(saved); }
};

TEST(PresetWithOperatorRegister, OtherLetterCaseRunsUnderTheDefinitionsSpelling) {
    COperatorRegister reg;
    reg.AddDocument(EmbeddedOperatorDocument());
    RegisterScope scope(&reg);
    QTemporaryDir dir;
    const QString path = dir.path() + "/case.ini";
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write((Group(0, "mp_calcpixelDENOISEmedian") + Group(1, "MP_calcPixelDeNoiseHD") +
             Group(2, "MP_calcPixelTMmeanexp"))
                .toUtf8());
    f.close();

    CPostProcessing chain;
    chain.SetFileName(path);
    testing::internal::CaptureStdout();
    EXPECT_FALSE(chain.Load());
    const std::string out = testing::internal::GetCapturedStdout();
    // Version 14 and by-name-only kernels are not offered: reported, left out.
    EXPECT_NE(out.find("Missing Effect: MP_calcPixelDeNoiseHD"), std::string::npos) << out;
    EXPECT_NE(out.find("Missing Effect: MP_calcPixelTMmeanexp"), std::string::npos) << out;
    ASSERT_EQ(chain.Operators().size(), 1u);
    const SPPOperator& op = chain.Operators()[0];
    EXPECT_EQ(op.kernel, "MP_calcPixelDeNoiseMedian");
    EXPECT_EQ(op.kernelHash, uint32_t(qHash(QStringLiteral("MP_calcPixelDeNoiseMedian"))));
    EXPECT_GE(reg.FindOperatorIndex(op.kernelHash), 0);

    // The dispatcher knows the kernel by that spelling only.
    MP_UI_InitEngine(nullptr, 2);
    const int w = 13, h = 9;
    const quietra_test::Image src = quietra_test::Noise(w, h, 3);
    quietra_test::Image dst = src;
    auto p = quietra_test::ChainRecord(2);
    p->p[0][0] = 0.5f;
    EXPECT_EQ(quietra_test::Run(op.kernel.toLatin1().constData(), w, h, src, dst, *p), MP_SUCCESS);
    EXPECT_NE(quietra_test::Run("mp_calcpixelDENOISEmedian", w, h, src, dst, *p), MP_SUCCESS);
}

}  // namespace
