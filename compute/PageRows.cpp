/*
 * Places the input rows and category captions of a page at vertical offsets, and gathers the
 * category rows that a page shows. PlaceRows turns each input row into a label, an edit box, a
 * unit label and an optional picker, all at its row and group. PageCategories merges the category
 * lists of every structure (Nivel2) or model problem (Nivel3).
 */
#include "compute/PageRows.h"

#include "compute/ModelProblems.h"

namespace taldor {

// Offsets grow 24 per row and 8 per group, with labels 4 below their controls: row 2, group 1
// gives label 64 and control 60.
int LabelTop(int row, int group) {
    return 24 * row + 8 * group + 8;
}
int ControlTop(int row, int group) {
    return 24 * row + 8 * group + 4;
}

PageRows StructureRows(std::int32_t code) {
    const StructureDescriptor* structure = FindStructure(code);
    // An unknown code yields empty rows, so nothing is placed.
    return structure ? structure->rows : PageRows{};
}

PageRows ComplementaryRows(std::int32_t code) {
    const ProblemDescriptor* problem = FindProblem(code);
    return problem ? problem->complementaryRows : PageRows{};
}

std::vector<CategoryRow> PageCategories(Page page) {
    std::vector<CategoryRow> categories;
    auto add = [&categories](const PageRows& rows) {
        for (const CategoryRow& c : rows.categories) {
            bool known = false;
            // Keeps only the first category row of each name, in order of first appearance; other
            // pages give an empty list.
            for (const CategoryRow& k : categories) known = known || std::string(k.name) == c.name;
            if (!known) categories.push_back(c);
        }
    };
    if (page == Page::Nivel2) {
        for (const StructureDescriptor& s : Structures()) add(s.rows);
    } else if (page == Page::Nivel3) {
        for (const ProblemDescriptor& p : ModelProblems()) add(p.complementaryRows);
    }
    return categories;
}

std::vector<PlacedControl> PlaceRows(const PageRows& rows) {
    std::vector<PlacedControl> placed;
    for (const InputRow& r : rows.inputs) {
        placed.push_back({LabelName(r.box), LabelTop(r.row, r.group)});
        placed.push_back({EditName(r.box), ControlTop(r.row, r.group)});
        placed.push_back({UnitLabelName(r.box), LabelTop(r.row, r.group)});
        if (r.picker) placed.push_back({Info(r.box).picker, ControlTop(r.row, r.group)});
    }
    for (const CategoryRow& c : rows.categories) {
        placed.push_back({c.name, LabelTop(c.row, c.group)});
    }
    return placed;
}

}  // namespace taldor
