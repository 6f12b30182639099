#include "compute/window/BoxHelp.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "compute/problems/FormulaPanel.h"
#include "compute/problems/ModelProblems.h"
#include "compute/text/Translate.h"

namespace taldor {

namespace {

struct HelpRow {
    Box box;
    QuantitySymbol symbol;
    const char* quantity;
};

// Symbols: one per quantity, the same in the schematic drawings, the formulae of the report and
// the studies (h the water depth, D the bottom jump and the pipe diameter, L the protection
// length, a the opening height, ΔH the head difference, Lt the spur dike's reach into the river,
// B the river's width, b the pier's); the correction factors as their pickers head them.
constexpr std::array<HelpRow, kBoxCount> kHelp = {{
    {Box::AguaDens, {"ρ", ""}, TALDOR_TR_NOOP("Box help", "Density of the water")},
    {Box::AguaTemp,
     {"T", ""},
     TALDOR_TR_NOOP("Box help", "Temperature of the water, which sets its viscosity")},
    {Box::SediDensMate, {"ρ", "s"}, TALDOR_TR_NOOP("Box help", "Density of the sediment grains")},
    {Box::SediDiamMedi,
     {"d", "50"},
     TALDOR_TR_NOOP("Box help", "Median grain diameter of the bed sediment")},
    {Box::ForzAcelGrav, {"g", ""}, TALDOR_TR_NOOP("Box help", "Acceleration of gravity")},
    {Box::FlujCaud, {"Q", ""}, TALDOR_TR_NOOP("Box help", "Discharge of the river")},
    {Box::CaucAnchCauc,
     {"B", ""},
     TALDOR_TR_NOOP("Box help", "Width of the river between its banks")},
    {Box::CaucCoefMannCauc,
     {"n", ""},
     TALDOR_TR_NOOP("Box help", "Manning's roughness coefficient of the river bed")},
    {Box::AltuRugoCauc,
     {"k", "s"},
     TALDOR_TR_NOOP("Box help", "Equivalent roughness height of the river bed")},
    {Box::FlujTiraRest,
     {"h", ""},
     TALDOR_TR_NOOP("Box help", "Water depth of the flow at the structure")},
    {Box::EstrAltuSaltFond,
     {"D", ""},
     TALDOR_TR_NOOP("Box help", "Height of the drop of the bed at the structure")},
    {Box::EstrLongPlat,
     {"L", ""},
     TALDOR_TR_NOOP("Box help", "Length of the bed protection beyond the structure")},
    {Box::EstrAltuAper,
     {"a", ""},
     TALDOR_TR_NOOP("Box help", "Height of the opening under the structure")},
    {Box::EstrLongEstr,
     {"", ""},
     TALDOR_TR_NOOP("Box help", "Extension of the structure along the flow")},
    {Box::EstrAnchEstr,
     {"L", "t"},
     TALDOR_TR_NOOP("Box help", "Reach of the structure into the river, from the bank")},
    {Box::EstrAnchPila, {"b", ""}, TALDOR_TR_NOOP("Box help", "Width of the pier across the flow")},
    {Box::EstrLongPila,
     {"L", "p"},
     TALDOR_TR_NOOP("Box help", "Length of the pier along the flow")},
    {Box::EstrDiamAper, {"D", ""}, TALDOR_TR_NOOP("Box help", "Diameter of each pipe opening")},
    {Box::EstrCantAper, {"N", ""}, TALDOR_TR_NOOP("Box help", "Number of pipe openings")},
    {Box::CaucPoro, {"p", ""}, TALDOR_TR_NOOP("Box help", "Porosity of the bed sediment")},
    {Box::EstrCoefMannPlat,
     {"n", "p"},
     TALDOR_TR_NOOP("Box help", "Manning's roughness coefficient of the bed protection")},
    {Box::SediDiam90N3,
     {"d", "90"},
     TALDOR_TR_NOOP("Box help", "Grain diameter than which 90% of the sediment is finer")},
    {Box::SediAnguRepo,
     {"φ", ""},
     TALDOR_TR_NOOP("Box help", "Angle of repose of the bed sediment")},
    {Box::FlujDifeCargRest,
     {"ΔH", ""},
     TALDOR_TR_NOOP("Box help", "Head upstream above the water level downstream")},
    {Box::FlujAnguChorSupeLibr,
     {"θ", "j"},
     TALDOR_TR_NOOP("Box help", "Angle of the jet with the free surface")},
    {Box::SediDiam84N3,
     {"d", "84"},
     TALDOR_TR_NOOP("Box help", "Grain diameter than which 84% of the sediment is finer")},
    {Box::EstrFactFormKs,
     {"K", "s"},
     TALDOR_TR_NOOP("Box help", "Correction for the form of the pier's cross-section")},
    {Box::EstrFactGrup,
     {"K", "gr"},
     TALDOR_TR_NOOP("Box help", "Correction for a group of two piles")},
    {Box::EstrAnguAtaq,
     {"θ", "a"},
     TALDOR_TR_NOOP("Box help", "Angle between the flow and the pier's length")},
    {Box::EstrFactCurv,
     {"K", "p"},
     TALDOR_TR_NOOP("Box help", "Correction for the position of the structure in a bend")},
    {Box::EstrFactAngu,
     {"K", "a"},
     TALDOR_TR_NOOP("Box help", "Correction for the angle of attack of the flow")},
    {Box::EstrFactPoro,
     {"K", "ν"},
     TALDOR_TR_NOOP("Box help", "Correction for a permeable structure")},
    {Box::EstrFactFormKb,
     {"K", "b"},
     TALDOR_TR_NOOP("Box help", "Correction for the form of the structure")},
    {Box::EstrFactFormKl,
     {"K", "l"},
     TALDOR_TR_NOOP("Box help", "Correction for the form of the spur dike's head")},
}};

constexpr bool InBoxOrder() {
    for (std::size_t i = 0; i < kHelp.size(); ++i)
        if (kHelp[i].box != static_cast<Box>(i)) return false;
    return true;
}
static_assert(InBoxOrder(), "one help row per box, in the order of the catalogue");

const HelpRow& Row(Box box) {
    return kHelp[static_cast<std::size_t>(box)];
}

// "Problem of the Spur Dike/Abutment" without its first words.
std::string ShortProblemName(const char* title) {
    const std::string_view prefix = "Problem of the ";
    std::string name = title ? title : "";
    if (name.compare(0, prefix.size(), prefix) == 0) name.erase(0, prefix.size());
    return name;
}

bool IsWordCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Whether the caption already shows the symbol as a word of its own, as "(d50)" does.
bool ShowsSymbol(const std::string& caption, const QuantitySymbol& symbol) {
    const std::string word = symbol.plain();
    for (std::size_t at = caption.find(word); at != std::string::npos;
         at = caption.find(word, at + 1)) {
        const std::size_t end = at + word.size();
        if ((at == 0 || !IsWordCharacter(caption[at - 1])) &&
            (end == caption.size() || !IsWordCharacter(caption[end])))
            return true;
    }
    return false;
}

}  // namespace

bool CaptionShowsSymbol(const BoxHelp& help) {
    return help.symbol.empty() || ShowsSymbol(help.caption, help.symbol);
}

QuantitySymbol SymbolOf(Box box) {
    return Row(box).symbol;
}

const char* QuantityOf(Box box) {
    return Row(box).quantity;
}

std::vector<FormulaUse> FormulaUses(Box box) {
    std::vector<const ProblemDescriptor*> problems;
    for (const ProblemDescriptor& problem : ModelProblems()) problems.push_back(&problem);
    std::sort(
        problems.begin(), problems.end(),
        [](const ProblemDescriptor* a, const ProblemDescriptor* b) { return a->code < b->code; });
    std::vector<FormulaUse> uses;
    for (const ProblemDescriptor* problem : problems) {
        const auto names = FormulaNames(problem->code);
        for (int slot = 0; slot < kSlotCount; ++slot) {
            const char* name = names[static_cast<std::size_t>(slot)];
            const std::vector<Box> inputs = HighlightedInputs(problem->code, slot);
            if (!name || std::find(inputs.begin(), inputs.end(), box) == inputs.end()) continue;
            const std::string title = ShortProblemName(translate("Problem", problem->name).c_str());
            auto use = std::find_if(uses.begin(), uses.end(),
                                    [&title](const FormulaUse& u) { return u.problem == title; });
            if (use == uses.end()) use = uses.insert(uses.end(), FormulaUse{title, {}});
            if (std::find(use->formulae.begin(), use->formulae.end(), name) == use->formulae.end())
                use->formulae.emplace_back(name);
        }
    }
    return uses;
}

BoxHelp DescribeBox(Box box, std::string_view caption) {
    const BoxInfo& info = Info(box);
    BoxHelp help;
    help.caption = caption.empty() ? translate("Input box", info.caption) : std::string(caption);
    help.symbol = SymbolOf(box);
    help.quantity = translate("Box help", QuantityOf(box));
    help.unit = info.unit;
    help.accepted = AcceptedValuesText(box);
    help.usedBy = FormulaUses(box);
    return help;
}

std::string UsedByText(const std::vector<FormulaUse>& uses) {
    std::string text;
    for (const FormulaUse& use : uses) {
        if (!text.empty()) text += "; ";
        for (std::size_t i = 0; i < use.formulae.size(); ++i) {
            if (i > 0) text += ", ";
            text += translate("Formula", use.formulae[i].c_str());
        }
        text += " (" + use.problem + ")";
    }
    return text;
}

std::string HelpHeading(const BoxHelp& help) {
    std::string line = help.caption;
    if (!CaptionShowsSymbol(help)) line += " " + help.symbol.plain();
    const std::string usedBy = UsedByText(help.usedBy);
    if (!usedBy.empty()) line = Arg(translate("Box help", "%1 — used by %2"), {line, usedBy});
    return line;
}

std::string HelpText(const BoxHelp& help) {
    return HelpHeading(help) + "\n" + help.quantity + "\n" +
           Arg(translate("Box help", "Unit %1; accepts %2"), {help.unit, help.accepted});
}

}  // namespace taldor
