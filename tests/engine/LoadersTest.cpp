/*
 * Tests of the dataset loaders, which read the current dataset from the tables built through
 * TDatasetTables into Shared, and of the clearing helpers and PostIfEditing. Each loader takes a
 * message string and returns whether it succeeded. On failure the string holds the exact text a
 * user would see; in the cases shown where there is nothing to report, it is empty. Most tests
 * drive a table of cases. Each case starts from fresh tables, and most also start from reset
 * shared data. Every test checks the result, the text, the Shared arrays, and that the table
 * cursors and controls are left as the loader found them.
 */
#include <cmath>
#include <functional>

#include "TablesFixture.h"
#include "engine/Loaders.h"
#include "platform/rtl/FormatSettings.h"

namespace {

// The fixture installs default format settings after the engine's own setup, so numbers written
// into messages and status texts, such as "(-1)", "(NAN)" or "1.0000", come out the same in every
// test.
class LoadersTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FormatGuard.emplace(TFormatSettings{});
    }
    // Held in an optional so the guard is built in SetUp, after the base setup, and lives until
    // the fixture is destroyed.
    std::optional<TFormatSettingsGuard> FormatGuard;
};

TEST_F(LoadersTest, ValidDatasetFillsTheArea) {
    TDatasetTables db;
    db.AddValidDataset({0.5, 1000});
    db.SetMain("Z0", 0.25);
    db.SetMain("Tbg", 300);
    // Both cursors are moved away from the first row, so the test can check that loading puts them
    // back.
    db.cdsCavity.SetRecNo(2);
    db.cdsTemperatures.SetRecNo(1);
    // Index 0 of the last dimension is a run total, and loading a dataset must leave it as it was.
    Shared.EEResults[3][1][0] = 0.5;  // a total of an earlier run

    // A non-empty message proves that a successful load clears it rather than leaving it alone.
    std::string message = "stale";
    ASSERT_TRUE(LoadDataset(message)) << message;
    EXPECT_EQ(message, "");
    const TSharedData& s = Shared;
    EXPECT_EQ(s.CurDatasetName, "Cylinder");
    EXPECT_EQ(s.CurDateTime, 46000.5);
    EXPECT_EQ(s.CurTref, 1000);
    EXPECT_EQ(s.CurTbg, 300);
    EXPECT_EQ(s.CurNRF, 1000);
    EXPECT_EQ(s.EEResults[3][1][0], 0.5);

    EXPECT_EQ(s.NodeCount, 2);
    // Node 0 comes from the main table's Z0. The cavity rows fill indices 1 to NodeCount, so index
    // 2 is valid with a count of 2.
    EXPECT_EQ(s.NodeZ[0], 0.25L);
    EXPECT_EQ(s.NodeZ[2], 2);
    EXPECT_EQ(s.NodeR[1], 1);
    EXPECT_EQ(s.SurfEmissivity[2], Real(0.9));
    // Reflectivity is derived as one minus the emissivity read for the same surface, in Real
    // arithmetic.
    EXPECT_EQ(s.SurfReflectivity[2], 1 - Real(0.9));
    EXPECT_EQ(s.SurfDiffusity[1], 1);

    EXPECT_EQ(s.TempPointCount, 2);
    EXPECT_EQ(s.TempPointXi[2], Real(0.9));
    EXPECT_EQ(s.TempPointR[1], 0.5L);
    EXPECT_EQ(s.TempPointSurf[2], 2);
    EXPECT_EQ(s.TempPointT[1], 900);

    // The upper bound of the wavelengths is inside; [0] stands for the total.
    EXPECT_EQ(s.WavelengthCount, 2);
    EXPECT_EQ(s.CurWavelengths[0], 0);
    EXPECT_EQ(s.CurWavelengths[2], 1000);

    // With two conditions loaded, the second index runs over the conditions and the first over
    // their parameters.
    EXPECT_EQ(s.VCCount, 2);
    EXPECT_EQ(s.VCParams[1][2], 0.5L);
    EXPECT_EQ(s.VCParams[2][1], 0.25L);

    // Cavity and temperatures go back to their rows; the other two stay where reading ended.
    EXPECT_EQ(db.cdsCavity.RecNo(), 2);
    EXPECT_EQ(db.cdsTemperatures.RecNo(), 1);
    // Wavelengths and viewing conditions are read to the end and not repositioned.
    EXPECT_TRUE(db.cdsWavelengths.Eof());
    EXPECT_TRUE(db.VC[0].Eof());
    // Each table read must have its controls enabled again after the load.
    for (TDataSet* t : {&db.cdsCavity, &db.cdsTemperatures, &db.cdsWavelengths, &db.VC[0]})
        EXPECT_FALSE(t->ControlsDisabled()) << t->Name();
}

// Each case spoils one field of a valid dataset, and the loader must report that fault and no
// other, word for word.
TEST_F(LoadersTest, EachFaultGivesItsMessage) {
    using TChange = std::function<void(TDatasetTables&)>;
    // Moves to a 1-based row, edits it and posts one value. Passing std::nullopt empties the field
    // instead of writing zero.
    auto setRow = [](TDataSet& table, int row, const char* field, TOptional value) {
        table.SetRecNo(row);
        table.Edit();
        SetOptional(table.FieldByName(field), value);
        table.Post();
    };
    auto emptyTable = [](TDataSet& table) {
        while (!table.IsEmpty()) table.Delete();
    };
    struct Case {
        const char* what;
        TChange change;
        std::string message;
    };
    const Case cases[] = {
        {"blank name",
         [](TDatasetTables& d) {
             d.cdsMain.Edit();
             d.cdsMain.FieldByName("DatasetName")->SetAsString("   ");
             d.cdsMain.Post();
         },
         "Dataset Name cannot be blanck"},
        {"Tref 0", [](TDatasetTables& d) { d.SetMain("Tref", 0); },
         "Invalid Value for Reference Temperature "},
        {"Tbg below 0", [](TDatasetTables& d) { d.SetMain("Tbg", -0.5); },
         "Negative Value for Background Temperature"},
        {"NRF 0", [](TDatasetTables& d) { d.SetMain("NRF", 0); },
         "Invalid Value for Number of Rays (0)"},
        {"threshold -1", [](TDatasetTables& d) { d.SetMain("Threshold", -1); },
         "Invalid Value for Flux Threshold (-1)"},
        {"kind 5", [](TDatasetTables& d) { d.SetMain("ViewIndex", 5); },
         "Invalid kind of viewing condition (5)"},
        {"kind -1", [](TDatasetTables& d) { d.SetMain("ViewIndex", -1); },
         "Invalid kind of viewing condition (-1)"},
        {"no cavity rows", [&](TDatasetTables& d) { emptyTable(d.cdsCavity); },
         "Dataset 'Cylinder':\rInsufficient number of nodes in cavity generatrix (0)"},
        {"emissivity missing in row 2",
         [&](TDatasetTables& d) {
             // Appends a third cavity row, so row 2 is no longer the last one when its emissivity
             // is emptied.
             d.AddCavity({{2, 0.5}});
             setRow(d.cdsCavity, 2, "Emissivity", std::nullopt);
         },
         "Emissivity for surface # 2 is not specified"},
        {"diffusity in row 2 before emissivity in row 3",
         [&](TDatasetTables& d) {
             // Row 3 is spoiled first and row 2 second, yet row 2's diffusity is named. This shows
             // the loader checks rows in order, finishing one row's fields before it moves to the
             // next.
             d.AddCavity({{2, 0.5}});
             setRow(d.cdsCavity, 3, "Emissivity", std::nullopt);
             setRow(d.cdsCavity, 2, "Diffusity", std::nullopt);
         },
         "Diffusity for surface # 2 is not specified"},
        // Values only a damaged or older file can hold: named before the tracer meets them.
        {"Z0 infinite", [](TDatasetTables& d) { d.SetMain("Z0", HUGE_VAL); },
         "Invalid Coordinates of node # 0"},
        {"Z of node 2 NaN",
         [&](TDatasetTables& d) {
             d.AddCavity({{2, 0.5}});
             setRow(d.cdsCavity, 2, "Z", std::nan(""));
         },
         "Invalid Coordinates of node # 2"},
        {"emissivity of surface 1 infinite",
         [&](TDatasetTables& d) { setRow(d.cdsCavity, 1, "Emissivity", HUGE_VAL); },
         "Invalid Emissivity for surface # 1"},
        {"diffusity of surface 1 -infinite",
         [&](TDatasetTables& d) { setRow(d.cdsCavity, 1, "Diffusity", -HUGE_VAL); },
         "Invalid Diffusity for surface # 1"},
        {"emissivity of surface 1 beyond 1",
         [&](TDatasetTables& d) { setRow(d.cdsCavity, 1, "Emissivity", 1e300); },
         "Invalid Emissivity for surface # 1"},
        {"diffusity of surface 1 below 0",
         [&](TDatasetTables& d) { setRow(d.cdsCavity, 1, "Diffusity", -1e-9); },
         "Invalid Diffusity for surface # 1"},
        {"T 0 at point 4",
         [](TDatasetTables& d) {
             // The valid dataset has two temperature points, so these become points 3 and 4. Only
             // point 4 has T 0.
             AppendRow(d.cdsTemperatures, {0.95, 2, 0.9, 2, 1000});
             AppendRow(d.cdsTemperatures, {0.97, 2, 0.8, 2, 0});
         },
         "Invalid Temperature Value for Temperature in point # 4"},
        {"wavelength 1000.5", [](TDatasetTables& d) { AppendRow(d.cdsWavelengths, {1000.5}); },
         "Invalid Value for Wavelength # 3\rWavelength must be from 0.01 \xC2\xB5m to 1000 "
         "\xC2\xB5m"},
        {"wavelength below 0.01", [](TDatasetTables& d) { AppendRow(d.cdsWavelengths, {0.009}); },
         "Invalid Value for Wavelength # 1\rWavelength must be from 0.01 \xC2\xB5m to 1000 "
         "\xC2\xB5m"},
        {"no wavelengths", [&](TDatasetTables& d) { emptyTable(d.cdsWavelengths); },
         "Wavelengths are not specified\rAt least one wavelength is needed"},
        {"no viewing conditions", [&](TDatasetTables& d) { emptyTable(d.VC[0]); },
         "No Viewing Conditions are Specified"},
        // What a damaged file may hold fails each field's own range test.
        {"Tref infinite", [](TDatasetTables& d) { d.SetMain("Tref", INFINITY); },
         "Invalid Value for Reference Temperature "},
        {"Tbg NaN", [](TDatasetTables& d) { d.SetMain("Tbg", NAN); },
         "Negative Value for Background Temperature"},
        {"Tbg infinite", [](TDatasetTables& d) { d.SetMain("Tbg", INFINITY); },
         "Negative Value for Background Temperature"},
        {"threshold NaN", [](TDatasetTables& d) { d.SetMain("Threshold", NAN); },
         "Invalid Value for Flux Threshold (NAN)"},
        {"T NaN at point 2", [&](TDatasetTables& d) { setRow(d.cdsTemperatures, 2, "T", NAN); },
         "Invalid Temperature Value for Temperature in point # 2"},
        {"wavelength NaN",
         [&](TDatasetTables& d) {
             // The table is emptied first, so the NaN row becomes wavelength # 1.
             emptyTable(d.cdsWavelengths);
             AppendRow(d.cdsWavelengths, {NAN});
         },
         "Invalid Value for Wavelength # 1\rWavelength must be from 0.01 \xC2\xB5m to 1000 "
         "\xC2\xB5m"},
        // An empty row is missing, not a row of zeros.
        {"empty wavelength row", [](TDatasetTables& d) { AppendRow(d.cdsWavelengths, {{}}); },
         "Wavelength # 1 is not specified"},
        {"empty viewing condition",
         [](TDatasetTables& d) {
             // The valid dataset has two viewing conditions of kind 0. An all-empty third row is
             // reported by its first field, YB.
             AppendRow(d.VC[0], {{}, {}});
         },
         "YB for viewing condition # 3 is not specified"},
        {"wall point without Xi",
         [](TDatasetTables& d) {
             // Kind 4 takes its rows from VC[4], which the valid dataset leaves empty, so this row
             // is condition # 1 and Xi is reported first.
             d.SetMain("ViewIndex", 4);
             AppendRow(d.VC[4], {{}, {}, {}, {}});
         },
         "Xi for viewing condition # 1 is not specified"},
        {"temperature point off the profile",
         [](TDatasetTables& d) {
             // Point 3 has only Xi and T. Its empty surface field fails the surface-number check.
             AppendRow(d.cdsTemperatures, {0.95, {}, {}, {}, 900});
         },
         "Invalid surface number in temperature point # 3"},
        {"wall point on surface 0",
         [](TDatasetTables& d) {
             // The valid dataset's profile has two surfaces, so surface 2 passes in row 1 and
             // surface 0 fails in row 2.
             d.SetMain("ViewIndex", 4);
             AppendRow(d.VC[4], {0.5, 1, 1, 2});
             AppendRow(d.VC[4], {0.6, 1, 1, 0});
         },
         "Invalid surface number in viewing condition # 2"},
        {"wall point beyond the last surface",
         [](TDatasetTables& d) {
             d.SetMain("ViewIndex", 4);
             // Surface 3 lies one past the two surfaces of the valid profile.
             AppendRow(d.VC[4], {0.5, 1, 1, 3});
         },
         "Invalid surface number in viewing condition # 1"},
    };
    // Each case resets the shared data and builds its own tables, so no case sees an earlier
    // case's data. A failed load must still re-enable every table's controls.
    for (const Case& c : cases) {
        ResetSharedData();
        TDatasetTables db;
        db.AddValidDataset();
        c.change(db);
        std::string message;
        EXPECT_FALSE(LoadDataset(message)) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
        for (TDataSet* t : {&db.cdsCavity, &db.cdsTemperatures, &db.cdsWavelengths, &db.VC[0]})
            EXPECT_FALSE(t->ControlsDisabled()) << c.what;
    }
}

// LoadNameAndViewIndex alone fills the name and kind. Kind 3 passes here, and kind 4 passes in the
// other tests, while 5, 7 and -1 fail.
TEST_F(LoadersTest, NameAndKindAlone) {
    TDatasetTables db;
    db.AddValidDataset();
    db.SetMain("ViewIndex", 3);
    std::string message;
    ASSERT_TRUE(LoadNameAndViewIndex(message)) << message;
    EXPECT_EQ(Shared.CurDatasetName, "Cylinder");
    EXPECT_EQ(Shared.CurViewIndex, 3);

    db.SetMain("ViewIndex", 7);
    EXPECT_FALSE(LoadNameAndViewIndex(message));
    EXPECT_EQ(message, "Invalid kind of viewing condition (7)");

    // The spelling differs from the one LoadDataset gives.
    db.cdsMain.Edit();
    db.cdsMain.FieldByName("DatasetName")->SetAsString("   ");
    db.cdsMain.Post();
    EXPECT_FALSE(LoadNameAndViewIndex(message));
    EXPECT_EQ(message, "Dataset Name cannot be blank");
}

// The same three surface numbers are tried after each of three earlier loads. The check must use
// the current dataset's two surfaces, never the five left in Shared by a full load of the other
// dataset.
TEST_F(LoadersTest, WallPointsAreCheckedAgainstTheCurrentDatasetsSurfaces) {
    // Whatever was loaded before, a wall point of the current two-surface dataset must lie on
    // surface 1 or 2.
    const std::function<void(TDatasetTables&)> before[] = {
        [](TDatasetTables&) {},  // nothing: the targeting view's order
        [](TDatasetTables& d) {  // the whole of the five-surface dataset
            // The first main row is the five-surface dataset. Loading it leaves NodeCount at 5
            // before the cursor goes back to the last row.
            d.cdsMain.First();
            std::string message;
            ASSERT_TRUE(LoadDataset(message)) << message;
            ASSERT_EQ(Shared.NodeCount, 5);
            d.cdsMain.Last();
        },
        [](TDatasetTables&) {  // the current cavity first
            std::string message;
            ASSERT_TRUE(LoadCavity(message)) << message;
        },
    };
    for (size_t order = 0; order < std::size(before); ++order) {
        for (const int isf : {1, 2, 3}) {
            ResetSharedData();
            TDatasetTables db;
            db.AddDataset("Deep", 1000, 4);
            db.AddCavity({{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}});
            AppendRow(db.cdsWavelengths, {1});
            // Surface 5 is valid for this dataset's five surfaces, so only the second dataset's
            // wall point decides the outcome.
            AppendRow(db.VC[4], {0.5, 1, 1, 5});
            db.AddDataset("Shallow", 1000, 4);
            db.AddCavity({{0, 1}, {2, 1}});
            // The wall point under test sits on surface isf of the two-surface dataset: 1 and 2
            // must pass, and 3 must fail.
            AppendRow(db.VC[4], {0.5, 1, 1, double(isf)});
            before[order](db);

            std::string message;
            // The name and kind are loaded first, so the viewing conditions are read for the
            // current main row.
            ASSERT_TRUE(LoadNameAndViewIndex(message)) << message;
            ASSERT_EQ(Shared.CurDatasetName, "Shallow");
            EXPECT_EQ(LoadViewingConditions(message), isf <= 2)
                << "order " << order << ", isf " << isf;
            EXPECT_EQ(message, isf <= 2 ? "" : "Invalid surface number in viewing condition # 1")
                << "order " << order << ", isf " << isf;
        }
    }
}

TEST_F(LoadersTest, DatasetWithoutTemperaturePointsLoads) {
    TDatasetTables db;
    db.AddValidDataset();
    while (!db.cdsTemperatures.IsEmpty()) db.cdsTemperatures.Delete();
    // A stale count shows that an empty temperature table sets the count to 0 instead of leaving
    // it.
    Shared.TempPointCount = 5;
    std::string message;
    ASSERT_TRUE(LoadDataset(message)) << message;
    EXPECT_EQ(Shared.TempPointCount, 0);
}

// A database may hold more rows than the arrays take: the load fails with a text that names
// the excess, so that whatever draws or runs the dataset can tell it.
TEST_F(LoadersTest, CountsBeyondTheArraysAreNamed) {
    // A case pairs the rows added to a fresh dataset with the loader under test. A null message
    // means the load must succeed.
    struct Case {
        const char* what;
        std::function<void(TDatasetTables&)> fill;
        std::function<bool(std::string&)> load;
        const char* message;  // none: the load succeeds
    };
    // Builds n nodes with Z from 1 to n and R 1, so no two consecutive nodes coincide.
    auto nodes = [](int n) {
        std::vector<TNode> v;
        for (int i = 1; i <= n; ++i) v.push_back({Real(i), 1});
        return v;
    };
    const Case cases[] = {
        // 202 nodes load (though no run can use them); 203 do not fit.
        {"202 nodes", [&](TDatasetTables& d) { d.AddCavity(nodes(202)); }, LoadCavity, nullptr},
        {"203 nodes", [&](TDatasetTables& d) { d.AddCavity(nodes(203)); },
         [](std::string& message) { return LoadMainFields(message) && LoadCavity(message); },
         "Dataset 'Big':\rToo many nodes in cavity generatrix (203)\rOnly 202 allowed"},
        {"203 nodes in the outline", [&](TDatasetTables& d) { d.AddCavity(nodes(203)); },
         LoadCavityOutline,
         "Dataset 'Big':\rToo many nodes in cavity generatrix (203)\rOnly 202 allowed"},
        {"102 temperature points",
         [](TDatasetTables& d) {
             // Xi runs from 0.005 to 0.51 and each point sits on surface 1, so only the count of
             // 102 can fail.
             for (int i = 1; i <= 102; ++i) AppendRow(d.cdsTemperatures, {i / 200.0, 0, 0, 1, 300});
         },
         LoadTemperatures, "Too many temperature points (102)\rOnly 101 allowed"},
        {"102 temperature points drawn",
         [](TDatasetTables& d) {
             for (int i = 1; i <= 102; ++i) AppendRow(d.cdsTemperatures, {i / 200.0, 0, 0, 1, 300});
         },
         LoadTempPointPositions, "Too many temperature points (102)\rOnly 101 allowed"},
        {"temperature point on surface 0",
         [](TDatasetTables& d) {
             AppendRow(d.cdsTemperatures, {0.5, 0, 0, 0, 300});
         },
         LoadTemperatures, "Invalid surface number in temperature point # 1"},
        {"temperature point on surface 203",
         [](TDatasetTables& d) {
             AppendRow(d.cdsTemperatures, {0.5, 0, 0, 203, 300});
         },
         LoadTempPointPositions, "Invalid surface number in temperature point # 1"},
        {"202 wavelengths",
         [](TDatasetTables& d) {
             // The wavelengths run from 0.1 to 20.2, all inside the accepted range, so only the
             // count of 202 can fail.
             for (int i = 1; i <= 202; ++i) AppendRow(d.cdsWavelengths, {i * 0.1});
         },
         LoadWavelengths, "Too many wavelengths (202)\rOnly 201 allowed"},
        {"202 viewing conditions",
         [](TDatasetTables& d) {
             for (int i = 1; i <= 202; ++i) AppendRow(d.VC[0], {0, i * 0.001});
         },
         LoadViewingConditions, "Too many viewing conditions (202)\rOnly 201 allowed"},
    };
    for (const Case& c : cases) {
        TDatasetTables db;
        db.AddDataset("Big");
        c.fill(db);
        std::string message;
        // A case with a message must fail, and one without must succeed. The message is printed to
        // make a failure readable.
        EXPECT_EQ(c.load(message), !c.message) << c.what << ": " << message;
        EXPECT_EQ(message, c.message ? c.message : "") << c.what;
        for (TDataSet* t : {&db.cdsCavity, &db.cdsTemperatures, &db.cdsWavelengths})
            EXPECT_FALSE(t->ControlsDisabled()) << c.what;
    }
}

// LoadTempPointPositions reads only positions and surfaces. An empty table returns false with an
// empty message, so there is nothing to report.
TEST_F(LoadersTest, TempPointPositionsWithoutTemperatures) {
    TDatasetTables db;
    db.AddDataset("Points");
    std::string message = "stale";
    EXPECT_FALSE(LoadTempPointPositions(message));  // no rows
    EXPECT_EQ(message, "");

    // A temperature of 0, which LoadDataset rejects, is not checked here. A missing temperature in
    // the next row is stored as 0.
    AppendRow(db.cdsTemperatures, {0.2, 1, 0.5, 1, 0});  // T 0 is not looked at
    AppendRow(db.cdsTemperatures, {0.7, 2, 0.25, 2, std::nullopt});
    db.cdsTemperatures.SetRecNo(1);
    ASSERT_TRUE(LoadTempPointPositions(message));
    EXPECT_EQ(Shared.TempPointCount, 2);
    EXPECT_EQ(Shared.TempPointZ[2], 2);
    EXPECT_EQ(Shared.TempPointSurf[2], 2);
    EXPECT_EQ(Shared.TempPointT[1], 0);
    // The cursor set before the call is restored.
    EXPECT_EQ(db.cdsTemperatures.RecNo(), 1);
}

// Checks the outline loaded for drawing: node 0's radius comes from R0, and status lines report
// the bounds and aperture. With the last node at Z 2, CavZRange is 2 and NodeXi of the last node
// is 1.
TEST_F(LoadersTest, OutlineFromTheTables) {
    TDatasetTables db;
    db.AddValidDataset();
    db.SetMain("R0", 0.5);
    db.cdsCavity.SetRecNo(1);
    std::string message;
    ASSERT_TRUE(LoadCavityOutline(message)) << message;
    EXPECT_EQ(Shared.NodeR[0], 0.5L);
    EXPECT_EQ(Shared.CavZRange, 2);
    EXPECT_EQ(Shared.NodeXi[2], 1);
    EXPECT_EQ(Host.Status[0], "Cavity boundaries:     -1.0000<=Y<=1.0000,   0.0000<=Z<=2.0000");
    EXPECT_EQ(Host.Status[2], "Aperture radius = 1.0000");
    EXPECT_EQ(db.cdsCavity.RecNo(), 1);

    // Two consecutive nodes at one point: named by their numbers and the dataset.
    db.AddCavity({{2, 1}});
    // The appended node lands on node 2's position, so nodes 2 and 3 are reported together with
    // the dataset name.
    EXPECT_FALSE(LoadCavityOutline(message));
    EXPECT_EQ(message, "Two points (2 and 3) merge together  in dataset Cylinder");

    // Without cavity rows the status texts go, and there is nothing to report.
    while (!db.cdsCavity.IsEmpty()) db.cdsCavity.Delete();
    // With no cavity rows the load fails silently and clears every status line.
    EXPECT_FALSE(LoadCavityOutline(message));
    EXPECT_EQ(message, "");
    for (const std::string& text : Host.Status) EXPECT_EQ(text, "");
}

// In each of these cases the load fails without a message and leaves the status lines untouched,
// unlike an empty cavity table, which clears them.
TEST_F(LoadersTest, OutlineWithoutACurrentProfileHasNothingToReport) {
    struct Case {
        const char* what;
        std::function<void(TDatasetTables&)> arrange;
    };
    const Case cases[] = {
        {"no tables", [](TDatasetTables&) { EngineTables = {}; }},
        {"no dataset", [](TDatasetTables&) {}},
        {"a cavity row being inserted",
         [](TDatasetTables& d) {
             d.AddValidDataset();
             d.cdsCavity.Insert();
         }},
    };
    for (const Case& c : cases) {
        TDatasetTables db;
        c.arrange(db);
        Host.Status[0] = "kept";
        std::string message = "stale";
        EXPECT_FALSE(LoadCavityOutline(message)) << c.what;
        EXPECT_EQ(message, "") << c.what;
        EXPECT_EQ(Host.Status[0], "kept") << c.what;
    }
}

// XiToPoint reloads the outline from the tables. The reload fails on the merged nodes, so no point
// is found and the surface stays 0. The failure text appears only while the main window is active.
TEST_F(LoadersTest, XiToPointReportsAFailedReloadOnlyWhileTheMainWindowIsActive) {
    TDatasetTables db;
    db.AddValidDataset();
    std::string message;
    ASSERT_TRUE(LoadCavityOutline(message)) << message;
    db.AddCavity({{2, 1}});  // the reload now fails on the merged nodes
    for (bool active : {true, false}) {
        Host.MainWindowActive = active;
        Real z = 0, y = 0;
        int32_t surface = 0;
        // No point either way: the outline loaded before is another profile's.
        EXPECT_FALSE(XiToPoint(0.5L, z, y, surface, message));
        EXPECT_EQ(message,
                  active ? "Two points (2 and 3) merge together  in dataset Cylinder" : "");
        EXPECT_EQ(surface, 0);
    }
}

// The values are planted at the top index of each array, so the clears must reach the last
// element.
TEST_F(LoadersTest, ClearingKeepsWhatItShould) {
    TSharedData& s = Shared;
    s.CurDatasetName = "x";
    s.CurTref = s.CurNRF = 5;
    s.CurViewIndex = 4;  // one parameter kept per condition
    s.EEResults[201][1][0] = s.RTResults[1][1][0] = 0.5;
    s.EEResults[201][1][201] = s.RTResults[1][1][1] = 0.5;
    s.SurfReflectivity[3] = s.SurfKind[3] = s.NodeZ[202] = 1;
    s.TempPointT[101] = s.CurWavelengths[0] = s.CurWavelengths[201] = 7;
    s.VCParams[1][201] = s.VCParams[2][1] = 3;

    // Only the parameters counted for the current kind, 4, are zeroed. Parameter 2 of condition 1
    // lies beyond that count and keeps its 3.
    ClearVCParams();
    EXPECT_EQ(s.VCParams[1][201], 0);
    EXPECT_EQ(s.VCParams[2][1], 3);  // beyond the kind's parameter count

    // Index 0 of each result's last dimension is a total and survives. Other indices are cleared,
    // as are the current dataset's values and input arrays.
    ClearSharedData();
    EXPECT_EQ(s.CurDatasetName, "");
    EXPECT_EQ(s.CurTref + s.CurNRF + s.CurViewIndex, 0);
    EXPECT_EQ(s.EEResults[201][1][0], 0.5);  // totals stay
    EXPECT_EQ(s.RTResults[1][1][0], 0.5);
    EXPECT_EQ(s.EEResults[201][1][201], 0);
    EXPECT_EQ(s.RTResults[1][1][1], 0);
    EXPECT_EQ(s.NodeZ[202], 0);
    // Arrays derived in preprocessing, such as reflectivity and surface kind, keep their values
    // through the clear.
    EXPECT_EQ(s.SurfReflectivity[3], 1);  // derived arrays are the preprocessing's
    EXPECT_EQ(s.SurfKind[3], 1);
    EXPECT_EQ(s.TempPointT[101], 0);
    EXPECT_EQ(s.TempPointSurf[101], 1);
    EXPECT_EQ(s.CurWavelengths[0] + s.CurWavelengths[201], 0);
}

// PostIfEditing does nothing while browsing. It posts a pending edit or a pending append, and each
// time the table returns to browse state.
TEST_F(LoadersTest, PostIfEditingPostsOnlyAPendingRow) {
    TDatasetTables db;
    db.AddDataset("A");
    PostIfEditing(db.cdsMain);  // browsing: nothing to do
    EXPECT_EQ(db.cdsMain.State(), dsBrowse);

    db.cdsMain.Edit();
    db.cdsMain.FieldByName("Tref")->SetAsFloat(5);
    PostIfEditing(db.cdsMain);
    EXPECT_EQ(db.cdsMain.State(), dsBrowse);
    EXPECT_EQ(db.cdsMain.FieldByName("Tref")->AsFloat(), 5);

    // An appended row counts only once posted, which gives two rows.
    db.cdsMain.Append();
    db.cdsMain.FieldByName("DatasetName")->SetAsString("B");
    PostIfEditing(db.cdsMain);
    EXPECT_EQ(db.cdsMain.State(), dsBrowse);
    EXPECT_EQ(db.cdsMain.RecordCount(), 2);
}

}  // namespace
