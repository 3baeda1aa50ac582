// The fusion operator definitions: two operators, five slider parameters each, whose kernels run
// by name with the defaults the dock gives them.
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "FusionTestUtil.h"
#include "engine/core/KernelTable.h"

using namespace fusiontest;

namespace {

// Reads the whole definitions file into one string. If the file cannot be opened, the check fails
// and the stream yields no text, so the loop below finds no operators and the kernel list
// comparison fails too.
std::string ReadDefinitions() {
    const std::string path = QUIETRA_SOURCE_DIR "/pipeline/resources/operators/ZyrOperators.xml";
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Collects every name="value" pair whose name is letters only. A repeated name keeps its last
// value. For example, `name="Radius" order="4"` gives name to Radius and order to 4.
std::map<std::string, std::string> Attributes(const std::string& element) {
    std::map<std::string, std::string> a;
    static const std::regex attr(R"re(([A-Za-z]+)="([^"]*)")re");
    for (auto it = std::sregex_iterator(element.begin(), element.end(), attr); it != std::sregex_iterator(); ++it)
        a[(*it)[1]] = (*it)[2];
    return a;
}

TEST(ZyrOperators, TwoOperatorsWithFiveSlidersEach) {
    EnsureEngine();
    const std::string xml = ReadDefinitions();
    // The lazy body stops at the first closing tag, so each match is one operator and its
    // parameters.
    static const std::regex opRe(R"re(<operator\s([^>]*)>([\s\S]*?)</operator>)re");
    static const std::regex parRe(R"re(<parameter\s([^>]*)/>)re");
    std::vector<std::string> kernels;
    const std::vector<std::string> names = {"Radius", "Halo-Anpassung", "Entrauschung", "Nacht-Tag", "Glättung"};
    const std::vector<std::string> orders = {"4", "3", "0", "2", "1"};
    const std::vector<std::string> defaults = {"0.01", "0.50", "0.00", "0.50", "0.5"};
    for (auto it = std::sregex_iterator(xml.begin(), xml.end(), opRe); it != std::sregex_iterator(); ++it) {
        // Reading an absent attribute through operator[] yields an empty string, so an operator
        // without visible counts as visible.
        auto op = Attributes((*it)[1]);
        // The other fusion members are reached by kernel name only and offer no slider.
        if (op["visible"] == "0") continue;
        // A missing version is an empty string, and std::stoi then throws, which ends the test.
        EXPECT_LE(std::stoi(op["version"]), 300);
        EXPECT_EQ(op["whiteopacity"], "0");
        kernels.push_back(op["kernel"]);
        const std::string body = (*it)[2];
        // Only the first column of rows 0 to 4 is overwritten below; every other value keeps what
        // Params(0.01f) set.
        auto p = Params(0.01f);
        int k = 0;
        for (auto jt = std::sregex_iterator(body.begin(), body.end(), parRe); jt != std::sregex_iterator(); ++jt, ++k) {
            auto a = Attributes((*jt)[1]);
            // The assertion comes before the table lookups, so a sixth parameter ends the test
            // instead of reading past the five-entry tables.
            ASSERT_LT(k, 5);
            EXPECT_EQ(a["name"], names[size_t(k)]);
            EXPECT_EQ(a["order"], orders[size_t(k)]);
            EXPECT_EQ(a["default"], defaults[size_t(k)]);
            EXPECT_EQ(a["type"], "slider");
            for (const char* key : {"style", "tooltip", "low", "high", "unit", "min", "max", "grating"})
                EXPECT_TRUE(a.count(key)) << key;
            // Row k of the record gets the slider's relative default.
            p->p[k][0] = std::stof(a["default"]);
        }
        EXPECT_EQ(k, 5);
        // The kernel runs by name on those rows.
        ASSERT_GE(MP_FindKernel(op["kernel"].c_str()), 0) << op["kernel"];
        // The -99 preset makes a run that never sets rc fail the check.
        int32_t rc = -99;
        RunWeight(op["kernel"].c_str(), SceneImage(8, 8), 8, 8, p.get(), &rc);
        EXPECT_EQ(rc, MP_SUCCESS);
    }
    // The expected order is the order in which the visible operators appear in the file.
    EXPECT_EQ(kernels, (std::vector<std::string>{"MP_calcPixelZyraverage", "MP_calcPixelFastZyrentropy"}));
    EXPECT_NE(xml.find("name=\"Durchschnitt\""), std::string::npos);
    EXPECT_NE(xml.find("name=\"Entropie\""), std::string::npos);
}

}  // namespace
