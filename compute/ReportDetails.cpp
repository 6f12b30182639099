#include "compute/ReportDetails.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <map>

namespace taldor {

const char* const kNotComputed = "not computed";

namespace {

// ---- When a conditional quantity was computed ----------------------------------------------
// Each mirrors the condition under which the model problem's routine writes the field.

// Time scale A of the jets and culverts: only while the amplified mean velocity exceeds the
// critical erosion velocity, alpha U > Uc.
bool TimeScaleAComputed(const ProblemState& s, const SlotsEvaluated&) {
    return s.FlujCoefAlfa * s.FlujVeloMedi > s.OutpVeloCritEros;
}
// The step also needs Bornmann & Julien's depth below the jump to exceed the flow depth.
bool StepTimeScaleComputed(const ProblemState& s, const SlotsEvaluated& slots) {
    return TimeScaleAComputed(s, slots) && s.FlujTiraRest < s.OutpErosMaxi1;
}
// Time scale B of the pier: while sqrt(2) U > Uc.
bool PierTimeScaleComputed(const ProblemState& s, const SlotsEvaluated&) {
    return std::sqrt(2.0) * s.FlujVeloMedi > s.OutpVeloCritEros;
}
// Time scale C of the confined vortex and the spur dike: for a positive alpha.
bool TimeScaleCComputed(const ProblemState& s, const SlotsEvaluated&) {
    return s.FlujCoefAlfa > 0.0;
}
// The protected spur dike's only when the flow is shallower than Dietz's depth.
bool ProtectedTimeScaleComputed(const ProblemState& s, const SlotsEvaluated& slots) {
    return TimeScaleCComputed(s, slots) && s.FlujTiraRest < s.OutpErosMaxi1;
}
// The solid discharges of the confined vortex belong to live-bed scour (theta > theta_c).
bool VortexLiveBed(const ProblemState& s, const SlotsEvaluated& slots) {
    return TimeScaleCComputed(s, slots) && s.OutpParaMovi > s.OutpParaMoviCrit;
}
// The grain coefficient beta from d90 is computed for the formula that uses it: Fahlbusch
// (slot 2) of the plunging jet, Hoffmans (slot 4) of the culverts.
bool GrainForSlot2(const ProblemState&, const SlotsEvaluated& slots) {
    return slots[1];
}
bool GrainForSlot4(const ProblemState&, const SlotsEvaluated& slots) {
    return slots[3];
}

// ---- Quantities ------------------------------------------------------------------------------

using PS = ProblemState;

const DetailQuantity kManning{"n", "Manning coefficient", "[s/m^(1/3)]", &PS::CaucCoefMannCauc,
                              nullptr};

const std::vector<DetailQuantity> kFundamentals = {
    {"ν", "Kinematic viscosity", "[m^2/s]", &PS::AguaViscCine, nullptr},
    {"q", "Specific discharge", "[m^2/s]", &PS::CaudEspe, nullptr},
    {"Δ", "Relative density", "[-]", &PS::SediDensRela, nullptr},
    {"D*", "Dimensionless grain diameter", "[-]", &PS::SediDiamAdim, nullptr},
    {"θc", "Critical Shields parameter", "[-]", &PS::OutpParaMoviCrit, nullptr},
    {"u*c", "Critical shear velocity", "[m/s]", &PS::SediVeloCortCrit, nullptr},
    kManning,
    {"C", "Chézy coefficient", "[m^(1/2)/s]", &PS::CaucCoefChez, nullptr},
    {"√g/C", "Shear to mean velocity ratio", "[-]", &PS::FlujRelaVeloCort, nullptr},
    {"U", "Mean velocity", "[m/s]", &PS::FlujVeloMedi, nullptr},
    {"u*", "Shear velocity", "[m/s]", &PS::FlujVeloCort, nullptr},
    {"θ", "Shields mobility factor", "[-]", &PS::OutpParaMovi, nullptr},
    {"Fr", "Froude number", "[-]", &PS::FlujNumeFrou, nullptr},
    {"Re", "Reynolds number", "[-]", &PS::FlujNumeReyn, nullptr},
    {"Uc", "Critical erosion velocity", "[m/s]", &PS::OutpVeloCritEros, nullptr},
};

// Quantities shared by several problems.
const DetailQuantity kJetVelocity{"Vj", "Jet velocity", "[m/s]", &PS::FlujVeloChor, nullptr};
const DetailQuantity kTurbulence{"r", "Relative turbulence intensity", "[-]", &PS::OutpInteRelaTurb,
                                 nullptr};
const DetailQuantity kAlpha{"α", "Time-scale amplification", "[-]", &PS::FlujCoefAlfa, nullptr};
const DetailQuantity kAlphaDietz{"αD", "Dietz amplification", "[-]", &PS::FlujCoefAlfaDiet,
                                 nullptr};
const DetailQuantity kContraction{"m", "Contraction ratio Lt/B", "[-]", &PS::EstrRelaCont, nullptr};
const DetailQuantity kCombinedFactor{"K", "Combined correction factor", "[-]", &PS::EstrFactTota,
                                     nullptr};
DetailQuantity TimeScale(const char* name, bool (*computed)(const PS&, const SlotsEvaluated&)) {
    return {"t1", name, "[h]", &PS::TiemCara, computed};
}
DetailQuantity Grain(bool (*computed)(const PS&, const SlotsEvaluated&)) {
    return {"β", "Grain coefficient (from d90)", "[-]", &PS::SediCoefGran, computed};
}

const char* const kTimeA = "Characteristic time (scale A)";
const char* const kTimeB = "Characteristic time (scale B)";
const char* const kTimeC = "Characteristic time (scale C)";

// ---- Published forms -------------------------------------------------------------------------
// ys is the equilibrium scour depth below the undisturbed bed; angles in the trigonometric
// functions are taken in radians.

const char* const kBornmannJulien =
    "ys = 1.8² · sin θj · Vj · q^0.6 · (sin φ / sin(φ + θj))^0.8 / (d90^0.4 · (2 Δ g)^0.8)";

std::vector<DetailQuantity> VortexQuantities(bool gate) {
    std::vector<DetailQuantity> q;
    if (gate) q.push_back({"D", "Obstacle height h − a", "[m]", &PS::EstrAltuObst, nullptr});
    const std::vector<DetailQuantity> rest = {
        {"Cp", "Chézy coefficient of protection", "[m^(1/2)/s]", &PS::EstrCoefChezPlat, nullptr},
        {"√g/Cp", "Velocity ratio on protection", "[-]", &PS::EstrRelaVeloCortPlat, nullptr},
        {"r0", "Turbulence at protection end", "[-]", &PS::OutpInteRelaTurb, nullptr},
        {"fC", "Chézy factor", "[-]", &PS::FlujFactChez, nullptr},
        kAlpha,
        kAlphaDietz,
        TimeScale(kTimeC, TimeScaleCComputed),
        {"qb", "Bed load", "[m^2/s]", &PS::OutpCaudSoliFond, VortexLiveBed},
        {"qss", "Suspended load", "[m^2/s]", &PS::OutpCaudSoliSusp, VortexLiveBed},
        {"qt", "Effective total solid discharge", "[m^2/s]", &PS::OutpCaudSoliTota, VortexLiveBed},
    };
    q.insert(q.end(), rest.begin(), rest.end());
    return q;
}

const ProblemDetails& VortexDetails(bool gate) {
    static const ProblemDetails jump{
        VortexQuantities(false),
        {{0, "ys = h · (αD · U − Uc) / Uc, αD = 1 + 3 r0, 0 when negative", true}}};
    static const ProblemDetails atGate{
        VortexQuantities(true),
        {{0, "ys = h · (αD · U − Uc) / Uc, αD = 1 + 3 r0, 0 when negative", true}}};
    return gate ? atGate : jump;
}

// The table: one entry per Results-level problem code.
const std::map<std::int32_t, ProblemDetails>& Table() {
    static const std::map<std::int32_t, ProblemDetails> table = {
        // Step (PSt): Bornmann & Julien less the jump height.
        {1121,
         {{kJetVelocity, kTurbulence, kAlpha, TimeScale(kTimeA, StepTimeScaleComputed)},
          {{0,
            "ys = 1.8² · sin θj · Vj · q^0.6 · (sin φ / sin(φ + θj))^0.8 / "
            "(d90^0.4 · (2 Δ g)^0.8) − D",
            false}}}},
        // Plunging jet (PPJ).
        {1122,
         {{kJetVelocity, kTurbulence, Grain(GrainForSlot2), kAlpha,
           TimeScale(kTimeA, TimeScaleAComputed)},
          {{0, kBornmannJulien, false}, {1, "ys = (20 / β) · √(sin θj · q · Vj / g)", false}}}},
        // Wide culvert (PWC): the plane wall jet under the gate.
        {122,
         {{{"yj", "Contracted jet thickness 0.6 a", "[m]", &PS::FlujEspeChor, nullptr},
           kJetVelocity,
           {"Frj", "Jet Froude number", "[-]", &PS::FlujNumeFrouChor, nullptr},
           kTurbulence,
           Grain(GrainForSlot4),
           kAlpha,
           TimeScale(kTimeA, TimeScaleAComputed)},
          {{0, "ys = 2.78 · q^0.4 · ΔH^0.22 · h^0.4 / (d90^0.22 · g^0.2) − h", false},
           {1, "ys = yj · √(tan φ · yj / d50) · (Frj / √Δ)^1.5", false},
           {2, "ys = 0.008 · yj · (Vj / u*c)²", false},
           {3, "ys = (50 / β) · yj · (1 − U / Vj)", false}}}},
        // Narrow culvert (PNC): round jets of N pipes.
        {31,
         {{{"Vo", "Velocity in each opening", "[m/s]", &PS::FlujVeloAper, nullptr},
           kTurbulence,
           Grain(GrainForSlot4),
           kAlpha,
           TimeScale(kTimeA, TimeScaleAComputed)},
          {{0, "ys = 0.4 · D · (Fo − 2) with Fo = Vo / √(Δ g d50), 0 for Fo ≤ 2", false},
           {1, "ys = 2.07 · D · (Q / √(D⁵ g))^0.45", false},
           {2, "ys = 0.08 · D · Vo / u*c", false},
           {3, "ys = (7 / β) · ((Vo − U) · Q / g)^(1/3)", false}}}},
        // Confined vortex (PCV) behind a bottom jump and behind a gate.
        {111, VortexDetails(false)},
        {121, VortexDetails(true)},
        // Spur dike/abutment (PDA).
        {212,
         {{kContraction, kCombinedFactor, kAlpha, kAlphaDietz,
           TimeScale(kTimeC, TimeScaleCComputed)},
          {{0, "ys = K · 2.14 · g^(−1/3) · (q / (1 − m))^(2/3) − h, K = 2 Kc Ks Kθ Kp", false},
           {1, "ys = Kl · h · (Lt / h)^0.4 · Fr^(1/3)", false},
           {2, "ys = h · (αD · U − Uc) / Uc, αD = 12 m² + 2.75, 0 when negative", false},
           {3, "ys = Kb · Lt · tanh(h / Lt) + h · ((1 − m)^(−2/3) − 1), for U > Uc", false}}}},
        // Protected spur dike/abutment (PPA).
        {211,
         {{kContraction, kAlpha, kAlphaDietz, TimeScale(kTimeC, ProtectedTimeScaleComputed)},
          {{0,
            "ys = h · (αD · U − Uc) / Uc, αD = 1 + exp(−0.1 L / h) · (12 m² + 1.75), 0 when "
            "negative",
            true}}}},
        // Bridge pier (PBP).
        {22,
         {{{"σ", "Gradation d84/d50", "[-]", &PS::SediCoefGrad, nullptr},
           {"Kθ", "Attack-angle factor", "[-]", &PS::EstrFactAnguPila, nullptr},
           {"Kσ", "Gradation factor", "[-]", &PS::SediFactGrad, nullptr},
           {"K", "Combined factor Ks Kθ Kσ Kg", "[-]", &PS::EstrFactTota, nullptr},
           TimeScale(kTimeB, PierTimeScaleComputed)},
          {{0,
            "ys = 1.5 · K · b · tanh(h / b) for U/Uc > 1; 2 · K · b · (2 U/Uc − 1) · tanh(h / b) "
            "for 0.5 < U/Uc ≤ 1; 0 for U/Uc ≤ 0.5",
            false},
           {1, "ys = 2 · K · h · Fr^0.43 · (b / h)^0.65", false},
           {2, "ys = 2.02 · K · h · Fr^0.21 · σ^(−0.24) · (b / h)^0.65", false},
           {3, "Lf = ys · cos φ / sin φ, for the depth of each evaluated formula", false}}}},
    };
    return table;
}

DetailRow RowOf(const DetailQuantity& q, const ProblemState& s, const SlotsEvaluated& slots) {
    const bool computed = q.computed == nullptr || q.computed(s, slots);
    return {q.symbol, q.name, computed ? FormatQuantity(s.*q.field, 4) : kNotComputed, q.unit};
}

}  // namespace

const std::vector<DetailQuantity>& FundamentalQuantities() {
    return kFundamentals;
}

const ProblemDetails* DetailsOf(std::int32_t code) {
    const auto& table = Table();
    const auto it = table.find(code);
    return it == table.end() ? nullptr : &it->second;
}

CalculationDetails BuildCalculationDetails(std::int32_t code, const ProblemState& s,
                                           const std::array<FormulaSlot, kSlotCount>& slots,
                                           bool roughnessByHeight) {
    CalculationDetails details;
    const ProblemDetails* problem = DetailsOf(code);
    SlotsEvaluated evaluated{};
    for (std::size_t k = 0; k < evaluated.size(); ++k) evaluated[k] = slots[k].bold;
    if (problem) {
        for (const DetailFormula& f : problem->formulas) {
            if (f.always) evaluated[static_cast<std::size_t>(f.slot)] = true;
        }
    }

    for (const DetailQuantity& q : kFundamentals) {
        DetailRow row = RowOf(q, s, evaluated);
        if (q.field == kManning.field && roughnessByHeight) {
            row.name = "Manning coefficient from ks";
        }
        details.fundamentals.push_back(std::move(row));
    }
    if (!problem) return details;
    for (const DetailQuantity& q : problem->quantities) {
        details.problem.push_back(RowOf(q, s, evaluated));
    }
    const std::array<const char*, kSlotCount> names = FormulaNames(code);
    for (const DetailFormula& f : problem->formulas) {
        const auto k = static_cast<std::size_t>(f.slot);
        if (!evaluated[k]) continue;
        details.formulas.push_back({names[k] ? names[k] : "", f.form});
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
