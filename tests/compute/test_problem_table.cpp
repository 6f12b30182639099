// The table of model problems checked against itself: the slips an edit of one entry could make
// (an input a formula needs that its page does not show, a duplicate code, a gap in the slots).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "compute/problems/ModelProblems.h"

namespace taldor {
namespace {

bool OnPage(const PageRows& rows, Box box) {
    return std::any_of(rows.inputs.begin(), rows.inputs.end(),
                       [box](const InputRow& r) { return r.box == box; });
}

TEST(ProblemTable, CodesAreDistinctAndEachHasItsRoutine) {
    std::set<std::int32_t> codes;
    for (const ProblemDescriptor& p : ModelProblems()) {
        EXPECT_TRUE(codes.insert(p.code).second) << p.code;
        EXPECT_NE(p.routine, nullptr) << p.code;
        EXPECT_NE(p.name, nullptr) << p.code;
        EXPECT_NE(p.picture, nullptr) << p.code;
        EXPECT_EQ(FindProblem(p.code), &p);
    }
    EXPECT_EQ(codes.size(), 9u);
    EXPECT_EQ(FindProblem(kCodeJetUnanswered), nullptr);
    EXPECT_EQ(FindProblem(kCodeBottomJump), nullptr);
}

TEST(ProblemTable, SlotsInUseComeFirstAndNumberOneTwoOrFour) {
    for (const ProblemDescriptor& p : ModelProblems()) {
        std::size_t used = 0;
        while (used < p.formulae.size() && p.formulae[used].name) ++used;
        for (std::size_t k = used; k < p.formulae.size(); ++k) {
            EXPECT_EQ(p.formulae[k].name, nullptr) << p.code << " slot " << k;
            EXPECT_TRUE(p.formulae[k].availableWith.empty()) << p.code << " slot " << k;
            EXPECT_TRUE(p.formulae[k].highlights.empty()) << p.code << " slot " << k;
            EXPECT_EQ(p.formulae[k].rangeSheet, nullptr) << p.code << " slot " << k;
        }
        EXPECT_TRUE(used == 1 || used == 2 || used == 4) << p.code;
    }
}

TEST(ProblemTable, EveryInputAFormulaNeedsOrHighlightsIsOnItsPage) {
    for (const ProblemDescriptor& p : ModelProblems()) {
        for (const FormulaSpec& f : p.formulae) {
            for (Box box : f.availableWith) EXPECT_TRUE(OnPage(p.complementaryRows, box)) << p.code;
            for (Box box : f.highlights) EXPECT_TRUE(OnPage(p.complementaryRows, box)) << p.code;
        }
    }
}

TEST(ProblemTable, ResultRowsNameSlotsInUse) {
    for (const ProblemDescriptor& p : ModelProblems()) {
        for (const ResultSpec& r : p.results) {
            ASSERT_GE(r.slot, 0);
            ASSERT_LT(r.slot, kSlotCount);
            EXPECT_NE(p.formulae[static_cast<std::size_t>(r.slot)].name, nullptr) << p.code;
        }
    }
}

// The Calculation reads the boxes of the page the user filled, each once.
TEST(ProblemTable, EachProblemReadsTheBoxesOfItsPage) {
    for (const ProblemDescriptor& p : ModelProblems()) {
        std::set<Box> read;
        for (const ComplementaryRead& r : p.reads) {
            EXPECT_TRUE(read.insert(r.box).second) << p.code;
            EXPECT_TRUE(OnPage(p.complementaryRows, r.box)) << p.code;
        }
        EXPECT_EQ(read.size(), p.complementaryRows.inputs.size()) << p.code;
    }
}

TEST(ProblemTable, StructurePagesShowAndContinueReadsStructureBoxes) {
    std::set<std::int32_t> codes;
    for (const StructureDescriptor& s : Structures()) {
        EXPECT_TRUE(codes.insert(s.code).second) << s.code;
        for (const InputRow& r : s.rows.inputs) EXPECT_EQ(Info(r.box).page, Page::Nivel2);
        std::set<Box> read(s.reads.begin(), s.reads.end());
        EXPECT_EQ(read.size(), s.reads.size()) << s.code;
        EXPECT_EQ(read.size(), s.rows.inputs.size()) << s.code;
        for (Box box : s.reads) EXPECT_TRUE(OnPage(s.rows, box)) << s.code;
        // Only an obstacle with a protection shows its length.
        EXPECT_EQ(OnPage(s.rows, Box::EstrLongPlat), s.protectionSufficient != nullptr) << s.code;
    }
    EXPECT_EQ(codes.size(), 5u);
}

// The Global Data and Local Data pages place every box of theirs once, each row below the
// header and below the row before it, and head each group of rows with a category.
TEST(ProblemTable, FixedPagesPlaceEachOfTheirBoxesOnce) {
    for (Page page : {Page::Nivel0, Page::Nivel1}) {
        const PageRows rows = FixedRows(page);
        std::size_t boxes = 0;
        for (const BoxInfo& info : BoxCatalogue()) {
            if (info.page != page) continue;
            ++boxes;
            EXPECT_TRUE(OnPage(rows, info.box)) << info.stem;
        }
        EXPECT_EQ(rows.inputs.size(), boxes) << static_cast<int>(page);
        int lastTop = LabelTop(0, 1);
        std::set<int> groups;
        for (const InputRow& r : rows.inputs) {
            EXPECT_GT(LabelTop(r.row, r.group), lastTop) << Info(r.box).stem;
            lastTop = LabelTop(r.row, r.group);
            groups.insert(r.group);
        }
        EXPECT_EQ(rows.categories.size(), groups.size()) << static_cast<int>(page);
        for (const CategoryRow& c : rows.categories) EXPECT_EQ(groups.count(c.group), 1u) << c.name;
    }
    EXPECT_TRUE(FixedRows(Page::Nivel2).inputs.empty());
    EXPECT_TRUE(FixedRows(Page::Nivel3).inputs.empty());
}

// The shell's lists of problems come from the table: every problem stands on one line of the
// description window with the buttons of its pictures, and in one filter box of the Open dialog.
TEST(ProblemTable, EveryProblemIsInEachShellList) {
    const std::vector<DescriptionLine> lines = DescriptionLines();
    const std::vector<FilterBox> boxes = FilterBoxes();
    for (const ProblemDescriptor& p : ModelProblems()) {
        int onLines = 0;
        for (const DescriptionLine& line : lines) {
            if (std::count(line.codes.begin(), line.codes.end(), p.code) == 0) continue;
            ++onLines;
            for (const char* picture : {p.picture, p.secondPicture}) {
                if (!picture) continue;
                EXPECT_TRUE(std::any_of(line.buttons.begin(), line.buttons.end(),
                                        [picture](const PictureButtonSpec& b) {
                                            return std::string(b.windowClass) == picture;
                                        }))
                    << p.code << " " << picture;
            }
        }
        EXPECT_EQ(onLines, 1) << p.code;
        int inBoxes = 0;
        for (const FilterBox& box : boxes) {
            if (std::count(box.codes.begin(), box.codes.end(), p.code) == 0) continue;
            ++inBoxes;
            EXPECT_STREQ(FilterCaption(p.code), box.caption) << p.code;
        }
        EXPECT_EQ(inBoxes, 1) << p.code;
    }
}

// Each list in its window's order, with the texts and names the windows show.
TEST(ProblemTable, ShellListsInTheirWindowsOrder) {
    using Buttons = std::vector<std::pair<std::string, std::string>>;
    const std::vector<std::pair<std::string, Buttons>> lines = {
        {"Problem of the confined vortex (PCV)",
         {{"bbtnPictPVC1", "TfrmPictPVC1"}, {"bbtnPictPVC2", "TfrmPictPVC2"}}},
        {"Problem of the step (PSt)", {{"bbtnPictPEn", "TfrmPictPEn"}}},
        {"Problem of the plunging jet (PPJ)", {{"bbtnPictPCZ", "TfrmPictPCZ"}}},
        {"Problem of the wide culvert (PWC)", {{"BitBtn4", "TfrmPictPAC"}}},
        {"Problem of the spur dike/abutment (PDA)",
         {{"bbtnPictPEs1", "TfrmPictPEs1"}, {"bbtnPictPEs2", "TfrmPictPES2"}}},
        {"Problem of the protected spur dike/abutment (PPA)", {{"bbtnPictPEP", "TfrmPictPEP"}}},
        {"Problem of the bridge pier (PBP)", {{"BitBtn7", "TfrmPictPPi"}}},
        {"Problem of the narrow culvert (PNC)", {{"bbtnPictPAG", "TfrmPictPAG"}}},
    };
    const std::vector<DescriptionLine> made = DescriptionLines();
    ASSERT_EQ(made.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(made[i].text, lines[i].first);
        Buttons buttons;
        for (const PictureButtonSpec& b : made[i].buttons)
            buttons.emplace_back(b.button, b.windowClass);
        EXPECT_EQ(buttons, lines[i].second) << lines[i].first;
    }
    using Box = std::pair<std::string, std::string>;
    const std::vector<std::pair<Box, std::vector<std::int32_t>>> boxes = {
        {{"cbPVC", "PCV"}, {kCodeVortexJump, kCodeVortexGate}},
        {{"cbPEs", "PDA"}, {kCodeSpurDike}},
        {{"cbPPA", "PPA"}, {kCodeProtectedSpurDike}},
        {{"cbPPi", "PBP"}, {kCodeBridgePier}},
        {{"cbPEn", "PSt"}, {kCodeStep}},
        {{"cbPCZ", "PPJ"}, {kCodePlungingJet}},
        {{"cbPAC", "PWC"}, {kCodeWideCulvert}},
        {{"cbPAG", "PNC"}, {kCodeNarrowCulvert}},
    };
    const std::vector<FilterBox> madeBoxes = FilterBoxes();
    ASSERT_EQ(madeBoxes.size(), boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        EXPECT_EQ(Box(madeBoxes[i].name, madeBoxes[i].caption), boxes[i].first);
        std::vector<std::int32_t> codes = madeBoxes[i].codes;
        std::sort(codes.begin(), codes.end());
        std::vector<std::int32_t> expected = boxes[i].second;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(codes, expected) << boxes[i].first.first;
    }
    EXPECT_EQ(FilterCaption(0), nullptr);
}

}  // namespace
}  // namespace taldor
