#include "compute/results/ReportDetails.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "compute/text/Translate.h"

namespace taldor {

const char* const kNotComputed = TALDOR_TR_NOOP("Report", "not computed");

namespace {

using PS = ProblemState;
using Evaluated = std::array<bool, kSlotCount>;

const IntermediateQuantity kManning{"n", TALDOR_TR_NOOP("Quantity", "Manning coefficient"),
                                    "[s/m^(1/3)]", &PS::CaucCoefMannCauc};

const std::vector<IntermediateQuantity> kFundamentals = {
    {"ν", TALDOR_TR_NOOP("Quantity", "Kinematic viscosity"), "[m^2/s]", &PS::AguaViscCine},
    {"q", TALDOR_TR_NOOP("Quantity", "Specific discharge"), "[m^2/s]", &PS::CaudEspe},
    {"Δ", TALDOR_TR_NOOP("Quantity", "Relative density"), "[-]", &PS::SediDensRela},
    {"D*", TALDOR_TR_NOOP("Quantity", "Dimensionless grain diameter"), "[-]", &PS::SediDiamAdim},
    {"θc", TALDOR_TR_NOOP("Quantity", "Critical mobility factor (Shields)"), "[-]",
     &PS::OutpParaMoviCrit},
    {"u*c", TALDOR_TR_NOOP("Quantity", "Critical shear velocity"), "[m/s]", &PS::SediVeloCortCrit},
    kManning,
    {"C", TALDOR_TR_NOOP("Quantity", "Chézy coefficient"), "[m^(1/2)/s]", &PS::CaucCoefChez},
    {"√g/C", TALDOR_TR_NOOP("Quantity", "Shear to mean velocity ratio"), "[-]",
     &PS::FlujRelaVeloCort},
    {"U", TALDOR_TR_NOOP("Quantity", "Mean velocity"), "[m/s]", &PS::FlujVeloMedi},
    {"u*", TALDOR_TR_NOOP("Quantity", "Shear velocity"), "[m/s]", &PS::FlujVeloCort},
    {"θ", TALDOR_TR_NOOP("Quantity", "Mobility factor (Shields)"), "[-]", &PS::OutpParaMovi},
    {"Fr", TALDOR_TR_NOOP("Quantity", "Froude number"), "[-]", &PS::FlujNumeFrou},
    {"Re", TALDOR_TR_NOOP("Quantity", "Reynolds number"), "[-]", &PS::FlujNumeReyn},
    {"Uc", TALDOR_TR_NOOP("Quantity", "Critical erosion velocity"), "[m/s]", &PS::OutpVeloCritEros},
};

DetailRow RowOf(const IntermediateQuantity& q, const ProblemState& s, const Evaluated& slots) {
    const bool computed = q.computed == nullptr || q.computed(s, slots);
    return {q.symbol, translate("Quantity", q.name),
            computed ? FormatQuantity(s.*q.field, 4) : translate("Report", kNotComputed), q.unit};
}

}  // namespace

const std::vector<IntermediateQuantity>& FundamentalQuantities() {
    return kFundamentals;
}

CalculationDetails BuildCalculationDetails(std::int32_t code, const ProblemState& s,
                                           const std::array<FormulaSlot, kSlotCount>& slots,
                                           bool roughnessByHeight) {
    CalculationDetails details;
    const ProblemDescriptor* problem = FindProblem(code);
    // The formulae evaluated: those shown in bold, and a problem's single formula that its
    // routine evaluates whatever the slot's state.
    Evaluated evaluated{};
    for (std::size_t k = 0; k < evaluated.size(); ++k) {
        evaluated[k] = slots[k].bold || (problem && problem->formulae[k].evaluatedAlways);
    }

    for (const IntermediateQuantity& q : kFundamentals) {
        DetailRow row = RowOf(q, s, evaluated);
        if (q.field == kManning.field && roughnessByHeight) {
            row.name = translate("Quantity", "Manning coefficient from ks");
        }
        details.fundamentals.push_back(std::move(row));
    }
    if (!problem) return details;
    for (const IntermediateQuantity& q : problem->intermediates) {
        details.problem.push_back(RowOf(q, s, evaluated));
    }
    for (std::size_t k = 0; k < evaluated.size(); ++k) {
        const FormulaSpec& f = problem->formulae[k];
        if (!evaluated[k] || !f.name || !f.publishedForm) continue;
        details.formulas.push_back({f.name, f.publishedForm});
    }
    return details;
}

std::string FormatQuantity(double x, int digits) {
    if (x == 0.0) return "0";
    if (!std::isfinite(x)) return std::isnan(x) ? "nan" : (x > 0 ? "inf" : "-inf");
    const int precision = digits > 1 ? digits - 1 : 0;
    char buf[64];
    // The decimal exponent after rounding to the digits asked for (9.99996 rounds to 1.000e+01).
    auto sci = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific, precision);
    std::string scientific(buf, sci.ptr);
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    if (exponent < -3 || exponent >= 5) return scientific;
    const int decimals = precision - exponent > 0 ? precision - exponent : 0;
    auto fixed = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimals);
    return std::string(buf, fixed.ptr);
}

}  // namespace taldor
