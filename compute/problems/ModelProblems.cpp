#include "compute/problems/ModelProblems.h"

#include <algorithm>
#include <cmath>

#include "compute/problems/Classification.h"
#include "compute/problems/CulvertProblems.h"
#include "compute/problems/JetProblems.h"
#include "compute/problems/PierProblems.h"
#include "compute/problems/SpurDikeProblems.h"
#include "compute/problems/TimeEvolution.h"
#include "compute/problems/Validity.h"
#include "compute/problems/VortexProblems.h"
#include "compute/text/Translate.h"

namespace taldor {

namespace {

// Category headings of the Complementary Data page.
constexpr CategoryRow kBedRow1{"lblCateN3Cauc", TALDOR_TR_NOOP("Input box", "RIVER BED"), 1, 1};
constexpr CategoryRow kSedimentRow1{"lblCateN3Sedi", TALDOR_TR_NOOP("Input box", "SEDIMENT"), 1, 1};
constexpr CategoryRow kFlowRow3{"lblCateN3Fluj", TALDOR_TR_NOOP("Input box", "FLOW"), 3, 2};

// ---- Intermediate quantities ------------------------------------------------------------------

using PS = ProblemState;
using Evaluated = std::array<bool, kSlotCount>;

// When a quantity that a routine writes only under a condition was computed; each mirrors the
// routine's condition.

// Time scale A of the jets and culverts: only while the amplified mean velocity exceeds the
// critical erosion velocity, alpha U > Uc.
bool TimeScaleAComputed(const PS& s, const Evaluated&) {
    return AmplifiedVelocityExceeds(s.FlujCoefAlfa, s.FlujVeloMedi, s.OutpVeloCritEros);
}
// The step's also needs Bornmann & Julien's depth below the jump to exceed the flow depth.
bool StepTimeScaleComputed(const PS& s, const Evaluated& slots) {
    return TimeScaleAComputed(s, slots) && s.FlujTiraRest < s.OutpErosMaxi1;
}
// Time scale B of the pier: while sqrt(2) U > Uc.
bool PierTimeScaleComputed(const PS& s, const Evaluated&) {
    return PierVelocityExceeds(s.FlujVeloMedi, s.OutpVeloCritEros);
}
// Time scale C of the confined vortex and the spur dike: for a positive alpha.
bool TimeScaleCComputed(const PS& s, const Evaluated&) {
    return s.FlujCoefAlfa > 0.0;
}
// The protected spur dike's only when the flow is shallower than Dietz's depth.
bool ProtectedTimeScaleComputed(const PS& s, const Evaluated& slots) {
    return TimeScaleCComputed(s, slots) && s.FlujTiraRest < s.OutpErosMaxi1;
}
// The solid discharges of the confined vortex belong to live-bed scour (theta > theta_c).
bool VortexLiveBed(const PS& s, const Evaluated& slots) {
    return TimeScaleCComputed(s, slots) && s.OutpParaMovi > s.OutpParaMoviCrit;
}
// The grain coefficient beta from d90 is computed for the formula that uses it: Fahlbusch
// (slot 2) of the plunging jet, Hoffmans (slot 4) of the culverts.
bool GrainForSlot2(const PS&, const Evaluated& slots) {
    return slots[1];
}
bool GrainForSlot4(const PS&, const Evaluated& slots) {
    return slots[3];
}

const IntermediateQuantity kJetVelocity{"Vj", TALDOR_TR_NOOP("Quantity", "Jet velocity"), "[m/s]",
                                        &PS::FlujVeloChor};
const IntermediateQuantity kTurbulence{"r0", TALDOR_TR_NOOP("Quantity", "Turbulence intensity"),
                                       "[-]", &PS::OutpInteRelaTurb};
const IntermediateQuantity kAlpha{"α", TALDOR_TR_NOOP("Quantity", "Time-scale amplification"),
                                  "[-]", &PS::FlujCoefAlfa};
const IntermediateQuantity kAlphaDietz{"αD", TALDOR_TR_NOOP("Quantity", "Dietz amplification"),
                                       "[-]", &PS::FlujCoefAlfaDiet};
const IntermediateQuantity kContraction{"m", TALDOR_TR_NOOP("Quantity", "Contraction ratio Lt/B"),
                                        "[-]", &PS::EstrRelaCont};

IntermediateQuantity TimeScale(const char* name, bool (*computed)(const PS&, const Evaluated&)) {
    return {"t1", name, "[h]", &PS::TiemCara, computed};
}
IntermediateQuantity Grain(bool (*computed)(const PS&, const Evaluated&)) {
    return {"β", TALDOR_TR_NOOP("Quantity", "Grain coefficient (from d90)"), "[-]",
            &PS::SediCoefGran, computed};
}
constexpr const char* kTimeA = TALDOR_TR_NOOP("Quantity", "Characteristic time (scale A)");
constexpr const char* kTimeB = TALDOR_TR_NOOP("Quantity", "Characteristic time (scale B)");
constexpr const char* kTimeC = TALDOR_TR_NOOP("Quantity", "Characteristic time (scale C)");

// Published forms: ys is the equilibrium scour depth below the undisturbed bed; the angles of the
// trigonometric functions are taken in radians.
constexpr const char* kBornmannJulien =
    "ys = 1.8² · sin θj · Vj · q^0.6 · (sin φ / sin(φ + θj))^0.8 / (d90^0.4 · (2 Δ g)^0.8)";

// The confined vortex behind a bottom jump (111) or a gate (121) whose protection is long enough:
// Dietz's depth, reduced on a live bed by the sediment the flow brings into the hole.
ProblemDescriptor ConfinedVortex(std::int32_t code, const char* picture,
                                 const ModelProblem& routine) {
    ProblemDescriptor p;
    p.code = code;
    p.name = TALDOR_TR_NOOP("Problem", "Problem of the Confined Vortex");
    p.abbreviation = TALDOR_TR_NOOP("ProblemAbbreviation", "PCV");
    p.formulae[0] = {
        "Dietz", {Box::CaucPoro, Box::EstrCoefMannPlat}, {Box::CaucPoro, Box::EstrCoefMannPlat}};
    p.complementaryRows = {
        {{Box::CaucPoro, 1, 1, false}, {Box::EstrCoefMannPlat, 2, 2, false}},
        {kBedRow1, {"lblCateN3Estr", TALDOR_TR_NOOP("Input box", "STRUCTURE"), 2, 2}}};
    p.reads = {{Box::EstrCoefMannPlat}, {Box::CaucPoro}};
    p.results = {{ResultItem::Turbulence},
                 {ResultItem::SolidDischarge},
                 {ResultItem::LiveBedDepth, 0},
                 {ResultItem::VortexFailureLength, 0},
                 {ResultItem::UpstreamSlope, 0}};
    // Dietz is the problem's only formula and is evaluated whatever its slot's state.
    p.formulae[0].publishedForm = "ys = h · (αD · U − Uc) / Uc, αD = 1 + 3 r0, 0 when negative";
    p.formulae[0].evaluatedAlways = true;
    // The turbulence r0 at the end of the protection comes from the obstacle's height, the
    // protection's length and roughness; the live-bed depth from the bed's porosity.
    p.formulae[0].dependsOn = {code == kCodeVortexGate ? Box::EstrAltuAper : Box::EstrAltuSaltFond,
                               Box::EstrLongPlat, Box::EstrCoefMannPlat, Box::CaucPoro};
    if (code == kCodeVortexGate) {
        p.intermediates.push_back(
            {"D", TALDOR_TR_NOOP("Quantity", "Obstacle height h − a"), "[m]", &PS::EstrAltuObst});
    }
    const std::vector<IntermediateQuantity> protection = {
        {"Cp", TALDOR_TR_NOOP("Quantity", "Chézy coefficient of protection"), "[m^(1/2)/s]",
         &PS::EstrCoefChezPlat},
        {"√g/Cp", TALDOR_TR_NOOP("Quantity", "Velocity ratio on protection"), "[-]",
         &PS::EstrRelaVeloCortPlat},
        kTurbulence,
        {"fC", TALDOR_TR_NOOP("Quantity", "Chézy factor"), "[-]", &PS::FlujFactChez},
        kAlpha,
        kAlphaDietz,
        TimeScale(kTimeC, TimeScaleCComputed),
        {"qb", TALDOR_TR_NOOP("Quantity", "Bed load"), "[m^2/s]", &PS::OutpCaudSoliFond,
         VortexLiveBed},
        {"qss", TALDOR_TR_NOOP("Quantity", "Suspended load"), "[m^2/s]", &PS::OutpCaudSoliSusp,
         VortexLiveBed},
        {"qt", TALDOR_TR_NOOP("Quantity", "Effective total solid discharge"), "[m^2/s]",
         &PS::OutpCaudSoliTota, VortexLiveBed},
    };
    p.intermediates.insert(p.intermediates.end(), protection.begin(), protection.end());
    p.picture = picture;
    p.slopesButton = true;
    p.routine = &routine;
    p.timeScale = TimeScaleCondition::PositiveExcess;
    return p;
}

ProblemDescriptor VortexJump() {
    ProblemDescriptor p = ConfinedVortex(kCodeVortexJump, "TfrmPictPVC1", kVortexJumpProblem);
    // Either box of the page re-applies this rule, at whatever code the window is; the gate's
    // confined vortex (121) has the same rule and is served by it.
    p.ruleTriggers = {{Box::CaucPoro, true}, {Box::EstrCoefMannPlat, true}};
    p.descriptionLine = TALDOR_TR_NOOP("Methodology", "Problem of the confined vortex (PCV)");
    p.descriptionOrder = 1;
    p.pictureButton = "bbtnPictPVC1";
    p.filterBox = "cbPVC";
    p.filterOrder = 1;
    return p;
}

ProblemDescriptor VortexGate() {
    ProblemDescriptor p = ConfinedVortex(kCodeVortexGate, "TfrmPictPVC2", kVortexGateProblem);
    p.describedWith = kCodeVortexJump;
    p.pictureButton = "bbtnPictPVC2";
    p.filteredWith = kCodeVortexJump;
    return p;
}

// The jet behind a bottom jump whose protection is too short: Bornmann & Julien's depth, and
// Fahlbusch's where the jet impacts on the free surface.
ProblemDescriptor JetProblem(std::int32_t code, const char* name, const char* bornmannJulienSheet) {
    const std::vector<Box> inputs{Box::SediDiam90N3, Box::SediAnguRepo, Box::FlujDifeCargRest,
                                  Box::FlujAnguChorSupeLibr};
    ProblemDescriptor p;
    p.code = code;
    p.name = name;
    p.formulae[0] = {"Bornmann & Julien", inputs, inputs, bornmannJulienSheet};
    p.formulae[0].dependsOn = inputs;
    for (Box box : inputs) p.ruleTriggers.push_back({box});
    for (Box box : inputs) p.reads.push_back({box});
    p.complementaryRows = {{{Box::SediDiam90N3, 1, 1, false},
                            {Box::SediAnguRepo, 2, 1, true},
                            {Box::FlujDifeCargRest, 3, 2, false},
                            {Box::FlujAnguChorSupeLibr, 4, 2, false}},
                           {kSedimentRow1, kFlowRow3}};
    p.results = {{ResultItem::Turbulence}, {ResultItem::Depth, 0}};
    return p;
}

// The jet slides on the step.
ProblemDescriptor Step() {
    ProblemDescriptor p =
        JetProblem(kCodeStep, TALDOR_TR_NOOP("Problem", "Problem of the Step"), "TfrmRangPEnBoJu");
    p.abbreviation = TALDOR_TR_NOOP("ProblemAbbreviation", "PSt");
    p.descriptionLine = TALDOR_TR_NOOP("Methodology", "Problem of the step (PSt)");
    p.descriptionOrder = 2;
    p.pictureButton = "bbtnPictPEn";
    p.filterBox = "cbPEn";
    p.filterOrder = 5;
    // Bornmann & Julien's depth less the jump height.
    p.formulae[0].publishedForm =
        "ys = 1.8² · sin θj · Vj · q^0.6 · (sin φ / sin(φ + θj))^0.8 / (d90^0.4 · (2 Δ g)^0.8) − D";
    p.formulae[0].dependsOn.push_back(Box::EstrAltuSaltFond);
    p.intermediates = {kJetVelocity, kTurbulence, kAlpha, TimeScale(kTimeA, StepTimeScaleComputed)};
    p.picture = "TfrmPictPEn";
    p.routine = &kStepProblem;
    return p;
}

// The jet impacts on the free surface.
ProblemDescriptor PlungingJet() {
    ProblemDescriptor p =
        JetProblem(kCodePlungingJet, TALDOR_TR_NOOP("Problem", "Problem of the Plunging Jet"),
                   "TfrmRangPCZBoJu");
    p.abbreviation = TALDOR_TR_NOOP("ProblemAbbreviation", "PPJ");
    p.descriptionLine = TALDOR_TR_NOOP("Methodology", "Problem of the plunging jet (PPJ)");
    p.descriptionOrder = 3;
    p.pictureButton = "bbtnPictPCZ";
    p.filterBox = "cbPCZ";
    p.filterOrder = 6;
    // Fahlbusch does without the angle of repose.
    const std::vector<Box> fahlbusch{Box::SediDiam90N3, Box::FlujDifeCargRest,
                                     Box::FlujAnguChorSupeLibr};
    p.formulae[1] = {"Fahlbusch", fahlbusch, fahlbusch, "TfrmRangPCZFahl"};
    p.formulae[1].dependsOn = fahlbusch;
    p.formulae[0].publishedForm = kBornmannJulien;
    p.formulae[1].publishedForm = "ys = (20 / β) · √(sin θj · q · Vj / g)";
    p.intermediates = {kJetVelocity, kTurbulence, Grain(GrainForSlot2), kAlpha,
                       TimeScale(kTimeA, TimeScaleAComputed)};
    p.results.push_back({ResultItem::Depth, 1});
    p.picture = "TfrmPictPCZ";
    p.routine = &kPlungingJetProblem;
    return p;
}

// The wall jet under a gate whose protection is too short.
ProblemDescriptor WideCulvert() {
    ProblemDescriptor p;
    p.code = kCodeWideCulvert;
    p.name = TALDOR_TR_NOOP("Problem", "Problem of the Wide Culvert");
    p.abbreviation = TALDOR_TR_NOOP("ProblemAbbreviation", "PWC");
    p.descriptionLine = TALDOR_TR_NOOP("Methodology", "Problem of the wide culvert (PWC)");
    p.descriptionOrder = 4;
    p.pictureButton = "BitBtn4";
    p.filterBox = "cbPAC";
    p.filterOrder = 7;
    p.formulae[0] = {"Qayoum",
                     {Box::FlujDifeCargRest, Box::SediDiam90N3},
                     {Box::SediDiam90N3, Box::FlujDifeCargRest},
                     "TfrmRangPACQayo"};
    p.formulae[1] = {
        "Altinbilek & Basmaci", {Box::SediAnguRepo}, {Box::SediAnguRepo}, "TfrmRangPACAlBa"};
    p.formulae[2] = {"Breusers", {}, {}, "TfrmRangPACBreu"};
    // Kept as the window has always behaved, though it looks inconsistent: Hoffmans is available
    // with d90 alone (its grain coefficient), yet its button highlights the angle of repose too.
    p.formulae[3] = {
        "Hoffmans", {Box::SediDiam90N3}, {Box::SediDiam90N3, Box::SediAnguRepo}, "TfrmRangPACHoff"};
    p.ruleTriggers = {{Box::SediDiam90N3}, {Box::SediAnguRepo}, {Box::FlujDifeCargRest}};
    // d90 feeds only Qayoum (slot 1) and Hoffmans (slot 4); with both inactive the box may be
    // empty and is left unread.
    p.reads = {
        {Box::SediDiam90N3, (1u << 0) | (1u << 3)}, {Box::SediAnguRepo}, {Box::FlujDifeCargRest}};
    p.complementaryRows = {{{Box::SediDiam90N3, 1, 1, false},
                            {Box::SediAnguRepo, 2, 1, true},
                            {Box::FlujDifeCargRest, 3, 2, false}},
                           {kSedimentRow1, kFlowRow3}};
    p.results = {{ResultItem::Turbulence},
                 {ResultItem::Depth, 0},
                 {ResultItem::Depth, 1},
                 {ResultItem::Depth, 2},
                 {ResultItem::Depth, 3}};
    p.formulae[0].publishedForm = "ys = 2.78 · q^0.4 · ΔH^0.22 · h^0.4 / (d90^0.22 · g^0.2) − h";
    p.formulae[1].publishedForm = "ys = yj · √(tan φ · yj / d50) · (Frj / √Δ)^1.5";
    p.formulae[2].publishedForm = "ys = 0.008 · yj · (Vj / u*c)²";
    p.formulae[3].publishedForm = "ys = (50 / β) · yj · (1 − U / Vj)";
    // The wall jet's thickness yj = 0.6 a and velocity Vj = q / yj come from the opening height.
    p.formulae[0].dependsOn = {Box::SediDiam90N3, Box::FlujDifeCargRest};
    p.formulae[1].dependsOn = {Box::EstrAltuAper, Box::SediAnguRepo};
    p.formulae[2].dependsOn = {Box::EstrAltuAper};
    p.formulae[3].dependsOn = {Box::EstrAltuAper, Box::SediDiam90N3};
    // The plane wall jet under the gate.
    p.intermediates = {
        {"yj", TALDOR_TR_NOOP("Quantity", "Contracted jet thickness 0.6 a"), "[m]",
         &PS::FlujEspeChor},
        kJetVelocity,
        {"Frj", TALDOR_TR_NOOP("Quantity", "Jet Froude number"), "[-]", &PS::FlujNumeFrouChor},
        kTurbulence,
        Grain(GrainForSlot4),
        kAlpha,
        TimeScale(kTimeA, TimeScaleAComputed)};
    p.picture = "TfrmPictPAC";
    p.routine = &kWideCulvertProblem;
    return p;
}

// A spur dike or abutment whose protection is long enough: Dietz's depth, reduced by the
// protection, always evaluated.
ProblemDescriptor ProtectedSpurDike() {
    ProblemDescriptor p;
    p.code = kCodeProtectedSpurDike;
    p.name = TALDOR_TR_NOOP("Problem", "Problem of the Protected Spur Dike/Abutment");
    p.abbreviation = TALDOR_TR_NOOP("ProblemAbbreviation", "PPA");
    p.descriptionLine =
        TALDOR_TR_NOOP("Methodology", "Problem of the protected spur dike/abutment (PPA)");
    p.descriptionOrder = 6;
    p.pictureButton = "bbtnPictPEP";
    p.filterBox = "cbPPA";
    p.filterOrder = 3;
    p.formulae[0].name = "Dietz";
    p.formulae[0].publishedForm =
        "ys = h · (αD · U − Uc) / Uc, αD = 1 + exp(−0.1 L / h) · (12 m² + 1.75), 0 when negative";
    p.formulae[0].evaluatedAlways = true;
    p.formulae[0].dependsOn = {Box::EstrAnchEstr, Box::EstrLongPlat};
    p.intermediates = {kContraction, kAlpha, kAlphaDietz,
                       TimeScale(kTimeC, ProtectedTimeScaleComputed)};
    p.availabilityRule = false;
    p.results = {{ResultItem::DepthUnstyled, 0}};
    p.picture = "TfrmPictPEP";
    p.routine = &kProtectedSpurDikeProblem;
    p.timeScale = TimeScaleCondition::PositiveExcess;
    p.contraction = true;
    return p;
}

// A spur dike or abutment whose protection is too short.
ProblemDescriptor SpurDike() {
    ProblemDescriptor p;
    p.code = kCodeSpurDike;
    p.name = TALDOR_TR_NOOP("Problem", "Problem of the Spur Dike/Abutment");
    p.abbreviation = TALDOR_TR_NOOP("ProblemAbbreviation", "PDA");
    p.descriptionLine = TALDOR_TR_NOOP("Methodology", "Problem of the spur dike/abutment (PDA)");
    p.descriptionOrder = 5;
    p.pictureButton = "bbtnPictPEs1";
    p.secondPictureButton = "bbtnPictPEs2";
    p.filterBox = "cbPEs";
    p.filterOrder = 2;
    const std::vector<Box> ahmad{Box::EstrFactCurv, Box::EstrFactFormKs, Box::EstrFactAngu,
                                 Box::EstrFactPoro};
    p.formulae[0] = {"Ahmad", ahmad, ahmad};
    p.formulae[1] = {"Liu", {Box::EstrFactFormKl}, {Box::EstrFactFormKl}};
    p.formulae[2] = {"Dietz", {}, {}};
    p.formulae[3] = {"Breusers", {Box::EstrFactFormKb}, {Box::EstrFactFormKb}};
    p.formulae[0].publishedForm =
        "ys = K · 2.14 · g^(−1/3) · (q / (1 − m))^(2/3) − h, K = 2 Kp Ks Ka Kν";
    p.formulae[1].publishedForm = "ys = Kl · h · (Lt / h)^0.4 · Fr^(1/3)";
    p.formulae[2].publishedForm = "ys = h · (αD · U − Uc) / Uc, αD = 12 m² + 2.75, 0 when negative";
    p.formulae[3].publishedForm =
        "ys = Kb · Lt · tanh(h / Lt) + h · ((1 − m)^(−2/3) − 1), for U > Uc";
    // Every form takes the contraction m = Lt / B or the reach Lt itself.
    p.formulae[0].dependsOn = ahmad;
    p.formulae[0].dependsOn.push_back(Box::EstrAnchEstr);
    p.formulae[1].dependsOn = {Box::EstrFactFormKl, Box::EstrAnchEstr};
    p.formulae[2].dependsOn = {Box::EstrAnchEstr};
    p.formulae[3].dependsOn = {Box::EstrFactFormKb, Box::EstrAnchEstr};
    p.intermediates = {
        kContraction,
        {"K", TALDOR_TR_NOOP("Quantity", "Combined correction factor"), "[-]", &PS::EstrFactTota},
        kAlpha,
        kAlphaDietz,
        TimeScale(kTimeC, TimeScaleCComputed)};
    // The three shape factors re-apply the rule only at this code (the pier shares Ks); the
    // factors of Ahmad alone, whatever the code of the window.
    p.ruleTriggers = {{Box::EstrFactFormKs},     {Box::EstrFactFormKb},
                      {Box::EstrFactFormKl},     {Box::EstrFactCurv, true},
                      {Box::EstrFactAngu, true}, {Box::EstrFactPoro, true}};
    p.complementaryRows = {{{Box::EstrFactCurv, 1, 1, true},
                            {Box::EstrFactFormKs, 2, 1, true},
                            {Box::EstrFactAngu, 3, 1, true},
                            {Box::EstrFactPoro, 4, 1, true},
                            {Box::EstrFactFormKb, 5, 1, true},
                            {Box::EstrFactFormKl, 6, 1, true}},
                           {{"lblCateN3Estr", TALDOR_TR_NOOP("Input box", "STRUCTURE"), 1, 1}}};
    p.reads = {{Box::EstrFactCurv},   {Box::EstrFactFormKs}, {Box::EstrFactFormKb},
               {Box::EstrFactFormKl}, {Box::EstrFactAngu},   {Box::EstrFactPoro}};
    // Breusers' form holds for live-bed scour only; its depth is 0 where it does not apply.
    p.results = {{ResultItem::Depth, 0},
                 {ResultItem::Depth, 1},
                 {ResultItem::Depth, 2},
                 {ResultItem::DepthZeroIsInactive, 3}};
    p.picture = "TfrmPictPEs1";
    p.secondPicture = "TfrmPictPES2";
    p.routine = &kSpurDikeProblem;
    p.timeScale = TimeScaleCondition::PositiveExcess;
    p.contraction = true;
    return p;
}

// A pier in the interior of the river. The fourth slot is no formula: it switches on the
// critical failure length of each active formula's hole.
ProblemDescriptor BridgePier() {
    ProblemDescriptor p;
    p.code = kCodeBridgePier;
    p.name = TALDOR_TR_NOOP("Problem", "Problem of the Bridge Pier");
    p.abbreviation = TALDOR_TR_NOOP("ProblemAbbreviation", "PBP");
    p.descriptionLine = TALDOR_TR_NOOP("Methodology", "Problem of the bridge pier (PBP)");
    p.descriptionOrder = 7;
    p.pictureButton = "BitBtn7";
    p.filterBox = "cbPPi";
    p.filterOrder = 4;
    const std::vector<Box> factors{Box::EstrFactFormKs, Box::EstrFactGrup, Box::EstrAnguAtaq};
    const std::vector<Box> johnson{Box::SediDiam84N3, Box::EstrFactFormKs, Box::EstrFactGrup,
                                   Box::EstrAnguAtaq};
    p.formulae[0] = {"Breusers", factors, factors};
    p.formulae[1] = {"CSU", factors, factors};
    p.formulae[2] = {"Johnson", johnson, johnson};
    p.formulae[3] = {TALDOR_TR_NOOP("Formula", "Critical failure length"),
                     {Box::SediAnguRepo},
                     {Box::SediAnguRepo}};
    p.formulae[0].publishedForm =
        "ys = 1.5 · K · b · tanh(h / b) for U/Uc > 1; 2 · K · b · (2 U/Uc − 1) · tanh(h / b) for "
        "0.5 < U/Uc ≤ 1; 0 for U/Uc ≤ 0.5";
    p.formulae[1].publishedForm = "ys = 2 · K · h · Fr^0.43 · (b / h)^0.65";
    p.formulae[2].publishedForm = "ys = 2.02 · K · h · Fr^0.21 · σ^(−0.24) · (b / h)^0.65";
    p.formulae[3].publishedForm =
        "Lf = ys · cos φ / sin φ, for the depth of each evaluated formula";
    // The combined factor K = Ks Kθ Kσ Kg of every pier formula takes the gradation d84/d50 and
    // the attack-angle factor from the pier's length and width.
    const std::vector<Box> pier{Box::EstrAnchPila,   Box::EstrLongPila, Box::SediDiam84N3,
                                Box::EstrFactFormKs, Box::EstrFactGrup, Box::EstrAnguAtaq};
    for (int k = 0; k < 3; ++k) p.formulae[static_cast<std::size_t>(k)].dependsOn = pier;
    p.formulae[3].dependsOn = {Box::SediAnguRepo};
    p.intermediates = {
        {"σ", TALDOR_TR_NOOP("Quantity", "Gradation d84/d50"), "[-]", &PS::SediCoefGrad},
        {"Kθ", TALDOR_TR_NOOP("Quantity", "Attack-angle factor"), "[-]", &PS::EstrFactAnguPila},
        {"Kσ", TALDOR_TR_NOOP("Quantity", "Gradation factor"), "[-]", &PS::SediFactGrad},
        {"K", TALDOR_TR_NOOP("Quantity", "Combined factor Ks Kθ Kσ Kgr"), "[-]", &PS::EstrFactTota},
        TimeScale(kTimeB, PierTimeScaleComputed)};
    // Kept as the window has always behaved: the spur dike's shape factors Kb and Kl re-apply the
    // pier's rule too, though it reads neither (re-applying it changes nothing). d84, the group
    // factor and the angle of attack re-apply it whatever the code of the window.
    p.ruleTriggers = {{Box::SediAnguRepo},       {Box::EstrFactFormKs},
                      {Box::EstrFactFormKb},     {Box::EstrFactFormKl},
                      {Box::SediDiam84N3, true}, {Box::EstrFactGrup, true},
                      {Box::EstrAnguAtaq, true}};
    p.complementaryRows = {
        {{Box::SediDiam84N3, 1, 1, false},
         {Box::SediAnguRepo, 2, 1, true},
         {Box::EstrFactFormKs, 3, 2, true},
         {Box::EstrFactGrup, 4, 2, true},
         {Box::EstrAnguAtaq, 5, 2, false}},
        {kSedimentRow1, {"lblCateN3Estr", TALDOR_TR_NOOP("Input box", "STRUCTURE"), 3, 2}}};
    for (const InputRow& row : p.complementaryRows.inputs) p.reads.push_back({row.box});
    p.results = {{ResultItem::Depth, 0}, {ResultItem::PierFailureLength, 0},
                 {ResultItem::Depth, 1}, {ResultItem::PierFailureLength, 1},
                 {ResultItem::Depth, 2}, {ResultItem::PierFailureLength, 2}};
    p.picture = "TfrmPictPPi";
    p.routine = &kBridgePierProblem;
    p.timeScale = TimeScaleCondition::PierVelocity;
    return p;
}

// Round jets out of culvert pipes.
ProblemDescriptor NarrowCulvert() {
    ProblemDescriptor p;
    p.code = kCodeNarrowCulvert;
    p.name = TALDOR_TR_NOOP("Problem", "Problem of the Narrow Culvert");
    p.abbreviation = TALDOR_TR_NOOP("ProblemAbbreviation", "PNC");
    p.descriptionLine = TALDOR_TR_NOOP("Methodology", "Problem of the narrow culvert (PNC)");
    p.descriptionOrder = 8;
    p.pictureButton = "bbtnPictPAG";
    p.filterBox = "cbPAG";
    p.filterOrder = 8;
    p.formulae[0] = {"Rajaratnam & Berry", {}, {}, "TfrmRangPAGRaBe"};
    p.formulae[1] = {"Ruff", {}, {}, "TfrmRangPAGRuff"};
    p.formulae[2] = {"Breusers", {}, {}, "TfrmRangPAGBreu"};
    p.formulae[3] = {"Hoffmans", {Box::SediDiam90N3}, {Box::SediDiam90N3}, "TfrmRangPAGHoff"};
    p.ruleTriggers = {{Box::SediDiam90N3}};
    p.complementaryRows = {{{Box::SediDiam90N3, 1, 1, false}}, {kSedimentRow1}};
    p.reads = {{Box::SediDiam90N3}};
    p.results = {{ResultItem::Turbulence},
                 {ResultItem::Depth, 0},
                 {ResultItem::Depth, 1},
                 {ResultItem::Depth, 2},
                 {ResultItem::Depth, 3}};
    p.formulae[0].publishedForm = "ys = 0.4 · D · (Fo − 2) with Fo = Vo / √(Δ g d50), 0 for Fo ≤ 2";
    p.formulae[1].publishedForm = "ys = 2.07 · D · (Q / √(D⁵ g))^0.45";
    p.formulae[2].publishedForm = "ys = 0.08 · D · Vo / u*c";
    p.formulae[3].publishedForm = "ys = (7 / β) · ((Vo − U) · Q / g)^(1/3)";
    // The velocity in each pipe Vo = Q / (N π D² / 4); Ruff's form takes D and Q alone.
    p.formulae[0].dependsOn = {Box::EstrDiamAper, Box::EstrCantAper};
    p.formulae[1].dependsOn = {Box::EstrDiamAper};
    p.formulae[2].dependsOn = {Box::EstrDiamAper, Box::EstrCantAper};
    p.formulae[3].dependsOn = {Box::EstrDiamAper, Box::EstrCantAper, Box::SediDiam90N3};
    // Round jets of N pipes.
    p.intermediates = {
        {"Vo", TALDOR_TR_NOOP("Quantity", "Velocity in each opening"), "[m/s]", &PS::FlujVeloAper},
        kTurbulence,
        Grain(GrainForSlot4),
        kAlpha,
        TimeScale(kTimeA, TimeScaleAComputed)};
    p.picture = "TfrmPictPAG";
    p.routine = &kNarrowCulvertProblem;
    return p;
}

constexpr CategoryRow kStructureCategory{"lblCateN2Estr", TALDOR_TR_NOOP("Input box", "STRUCTURE"),
                                         1, 1};

// A formula with a range sheet is checked against it, row by row as the sheet's table of
// readings says.
std::vector<ProblemDescriptor> WithValidityTables(std::vector<ProblemDescriptor> problems) {
    for (ProblemDescriptor& p : problems) {
        for (FormulaSpec& f : p.formulae) {
            if (f.rangeSheet) f.validity = ValidityTableOf(f.rangeSheet);
        }
    }
    return problems;
}

}  // namespace

// In the order of the decision tree.
const std::vector<ProblemDescriptor>& ModelProblems() {
    static const std::vector<ProblemDescriptor> problems = WithValidityTables({
        VortexJump(),
        Step(),
        PlungingJet(),
        VortexGate(),
        WideCulvert(),
        ProtectedSpurDike(),
        SpurDike(),
        BridgePier(),
        NarrowCulvert(),
    });
    return problems;
}

const ProblemDescriptor* FindProblem(std::int32_t code) {
    for (const ProblemDescriptor& p : ModelProblems()) {
        if (p.code == code) return &p;
    }
    return nullptr;
}

std::vector<DescriptionLine> DescriptionLines() {
    std::vector<const ProblemDescriptor*> owners;
    for (const ProblemDescriptor& p : ModelProblems()) {
        if (p.descriptionLine) owners.push_back(&p);
    }
    std::stable_sort(owners.begin(), owners.end(),
                     [](const ProblemDescriptor* a, const ProblemDescriptor* b) {
                         return a->descriptionOrder < b->descriptionOrder;
                     });
    std::vector<DescriptionLine> lines;
    for (const ProblemDescriptor* owner : owners) {
        DescriptionLine line{owner->descriptionLine, {}, {}};
        for (const ProblemDescriptor& p : ModelProblems()) {
            if (&p != owner && p.describedWith != owner->code) continue;
            line.codes.push_back(p.code);
            if (p.pictureButton) line.buttons.push_back({p.pictureButton, p.picture});
            if (p.secondPictureButton)
                line.buttons.push_back({p.secondPictureButton, p.secondPicture});
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<FilterBox> FilterBoxes() {
    std::vector<const ProblemDescriptor*> owners;
    for (const ProblemDescriptor& p : ModelProblems()) {
        if (p.filterBox) owners.push_back(&p);
    }
    std::stable_sort(owners.begin(), owners.end(),
                     [](const ProblemDescriptor* a, const ProblemDescriptor* b) {
                         return a->filterOrder < b->filterOrder;
                     });
    std::vector<FilterBox> boxes;
    for (const ProblemDescriptor* owner : owners) {
        FilterBox box{owner->filterBox, owner->abbreviation, {}};
        for (const ProblemDescriptor& p : ModelProblems()) {
            if (&p == owner || p.filteredWith == owner->code) box.codes.push_back(p.code);
        }
        boxes.push_back(std::move(box));
    }
    return boxes;
}

const char* FilterCaption(std::int32_t code) {
    const ProblemDescriptor* p = FindProblem(code);
    if (!p) return nullptr;
    if (p->filteredWith) p = FindProblem(p->filteredWith);
    return p ? p->abbreviation : nullptr;
}

const std::vector<StructureDescriptor>& Structures() {
    using After = AfterStructure;
    static const std::vector<StructureDescriptor> structures = {
        {kCodeBottomJump,
         {{{Box::EstrAltuSaltFond, 1, 1, false}, {Box::EstrLongPlat, 2, 1, false}},
          {kStructureCategory}},
         {Box::EstrAltuSaltFond, Box::EstrLongPlat},
         [](const ProblemState& s) {
             return StepProtectionSufficient(s.EstrLongPlat, s.EstrAltuSaltFond);
         },
         After::ComplementaryPage,
         After::JetQuestion,
         "L > 6 D"},
        {kCodeGateOpening,
         {{{Box::EstrAltuAper, 1, 1, false}, {Box::EstrLongPlat, 2, 1, false}},
          {kStructureCategory}},
         {Box::EstrAltuAper, Box::EstrLongPlat},
         [](const ProblemState& s) {
             return OpeningProtectionSufficient(s.EstrLongPlat, s.FlujTiraRest, s.EstrAltuAper);
         },
         After::ComplementaryPage,
         After::ComplementaryPage,
         "L > 4.2 h when 0.3 h ≥ a, else L > 6 (h − a)"},
        // The protected spur dike has no complementary data: its calculation runs at once.
        {kCodeMarginObstacle,
         {{{Box::EstrLongEstr, 1, 1, false},
           {Box::EstrAnchEstr, 2, 1, false},
           {Box::EstrLongPlat, 3, 1, false}},
          {kStructureCategory}},
         {Box::EstrLongEstr, Box::EstrLongPlat, Box::EstrAnchEstr},
         [](const ProblemState& s) {
             return MarginProtectionSufficient(s.EstrLongPlat, s.FlujTiraRest);
         },
         After::CalculateAtOnce,
         After::ComplementaryPage,
         "L > 0.5 h"},
        {kCodeBridgePier,
         {{{Box::EstrAnchPila, 1, 1, false}, {Box::EstrLongPila, 2, 1, false}},
          {kStructureCategory}},
         {Box::EstrAnchPila, Box::EstrLongPila}},
        {kCodeNarrowCulvert,
         {{{Box::EstrDiamAper, 1, 1, false}, {Box::EstrCantAper, 2, 1, false}},
          {kStructureCategory}},
         {Box::EstrDiamAper, Box::EstrCantAper}},
    };
    return structures;
}

const StructureDescriptor* FindStructure(std::int32_t code) {
    for (const StructureDescriptor& s : Structures()) {
        if (s.code == code) return &s;
    }
    return nullptr;
}

}  // namespace taldor
