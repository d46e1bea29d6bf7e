/*
 * Tests the step cavity's outline: its bounds, the Xi of each node, the status texts, and the
 * failures that name the dataset. They also test XiToPoint, which maps Xi to a point and its
 * surface. SetUp makes "Step" the current dataset and loads the step cavity before each test.
 * TStepTables supplies the same outline as dataset tables, which XiToPoint reloads.
 */
#include "EngineFixture.h"
#include "TablesFixture.h"
#include "platform/rtl/FormatSettings.h"

namespace {

class CavityOutlineTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Shared.CurDatasetName = "Step";
        SetStepCavity();
    }
    static void SetNodes(const std::vector<TNode>& nodes) { FillGeneratrix(nodes); }
};

// The step cavity as the main window's current dataset: XiToPoint reloads the outline from it
// (an outline that cannot be reloaded gives no point).
struct TStepTables : TDatasetTables {
    TStepTables() {
        AddDataset("Step");
        AddCavity({{0, 1}, {2, 1}, {2, 0.5}});
    }
};

TEST_F(CavityOutlineTest, BoundsXiAndStatusTexts) {
    const TSharedData& s = Shared;
    EXPECT_EQ(s.CavZMin, 0);
    EXPECT_EQ(s.CavZMax, 2);
    EXPECT_EQ(s.CavYMax, 1);
    EXPECT_EQ(s.CavYMin, -1);
    EXPECT_EQ(s.CavYRange, 2);
    EXPECT_EQ(s.CavZRange, 2);
    EXPECT_EQ(s.NodeXi[0], 0);
    // Xi is the length along the outline over its total: segments of 1, 2 and 0.5 make 3.5, so
    // node 1 sits at 1/3.5 and node 2 at 3/3.5.
    EXPECT_NEAR(s.NodeXi[1], 1 / 3.5L, 1e-18L);
    EXPECT_NEAR(s.NodeXi[2], 3 / 3.5L, 1e-18L);
    EXPECT_EQ(s.NodeXi[3], 1);

    // The texts below are compared under default format settings; only the decimal separator is
    // then changed.
    TFormatSettingsGuard guard{TFormatSettings{}};
    ShowOutlineStatus();
    EXPECT_EQ(Host.Status[0], "Cavity boundaries:     -1.0000<=Y<=1.0000,   0.0000<=Z<=2.0000");
    EXPECT_EQ(Host.Status[1], "Cavity length = 2.0000");
    EXPECT_EQ(Host.Status[2], "Aperture radius = 0.5000");
    FormatSettings().DecimalSeparator = ',';
    ShowOutlineStatus();
    EXPECT_EQ(Host.Status[2], "Aperture radius = 0,5000");
}

TEST_F(CavityOutlineTest, FailuresNameTheDataset) {
    struct Case {
        std::vector<TNode> nodes;
        std::string message;
    };
    // Each node is {Z, Y}. The first case repeats nodes 2 and 3, counting from 0. The second keeps
    // Y at 0, and the third keeps Z at 0.
    const Case cases[] = {
        {{{0, 0}, {0, 1}, {1, 1}, {1, 1}, {2, 1}},
         "Two points (2 and 3) merge together  in dataset Step"},
        {{{0, 0}, {1, 0}, {2, 0}}, "Warning: zero range of Y in dataset Step"},
        {{{0, 0}, {0, 1}, {0, 2}}, "Warning: zero range of Z in dataset Step"},
    };
    for (const Case& c : cases) {
        SetNodes(c.nodes);
        std::string message;
        EXPECT_FALSE(ComputeOutline("Step", message));
        EXPECT_EQ(message, c.message);
    }
    // A single node may lie anywhere.
    SetNodes({{0, 0}, {0, 1}});
    std::string message;
    EXPECT_TRUE(ComputeOutline("Step", message)) << message;
}

TEST_F(CavityOutlineTest, XiToPoint) {
    TStepTables db;
    struct Case {
        Real xi;
        Real z, y;
        int32_t surface;
    };
    // For Xi 3.25/3.5, the arc lies 0.25 past node 2 at (2, 1) on the last segment, which falls to
    // Y 0.5, giving Z 2 and Y 0.75.
    const Case cases[] = {
        {0, 0, 0, 1},        {1, 2, 0.5L, 3},  // the last node, last surface
        {1 / 3.5L, 0, 1, 2},                   // a node shared by surfaces 1 and 2: the later wins
        {2 / 3.5L, 1, 1, 2}, {3.25L / 3.5L, 2, 0.75L, 3},
    };
    for (const Case& c : cases) {
        // The sentinels show whether a call wrote its outputs.
        Real z = -7, y = -7;
        int32_t surface = -7;
        std::string message;
        ASSERT_TRUE(XiToPoint(c.xi, z, y, surface, message)) << message;
        EXPECT_NEAR(z, c.z, 1e-17L) << double(c.xi);
        EXPECT_NEAR(y, c.y, 1e-17L) << double(c.xi);
        EXPECT_EQ(surface, c.surface) << double(c.xi);
    }
}

TEST_F(CavityOutlineTest, XiOutsideTheGeneratrixFailsNamingXi) {
    TStepTables db;
    TFormatSettingsGuard guard{TFormatSettings{}};
    // Both values lie outside the 0 to 1 range of Xi.
    for (Real xi : {1.5L, -0.25L}) {
        Real z = -7, y = -7;
        int32_t surface = -7;
        std::string message;
        EXPECT_FALSE(XiToPoint(xi, z, y, surface, message));
        EXPECT_EQ(message, XiOutsideMessage(xi));
        EXPECT_NE(message.find(xi > 0 ? "1.5" : "-0.25"), std::string::npos) << message;
        // A failing call leaves its outputs untouched.
        EXPECT_EQ(surface, -7);
        EXPECT_EQ(z, -7);
    }
}

// The reload of the outline inside XiToPoint reads the tables: see LoadersTest.

}  // namespace
