#include "compute/ModelProblems.h"

#include "compute/Classification.h"
#include "compute/CulvertProblems.h"
#include "compute/JetProblems.h"
#include "compute/PierProblems.h"
#include "compute/SpurDikeProblems.h"
#include "compute/VortexProblems.h"

namespace taldor {

namespace {

// Category headings of the Complementary Data page.
constexpr CategoryRow kBedRow1{"lblCateN3Cauc", "RIVER BED", 1, 1};
constexpr CategoryRow kSedimentRow1{"lblCateN3Sedi", "SEDIMENT", 1, 1};
constexpr CategoryRow kFlowRow3{"lblCateN3Fluj", "FLOW", 3, 2};

// The confined vortex behind a bottom jump (111) or a gate (121) whose protection is long enough:
// Dietz's depth, reduced on a live bed by the sediment the flow brings into the hole.
ProblemDescriptor ConfinedVortex(std::int32_t code, const char* picture,
                                 const ModelProblem& routine) {
    ProblemDescriptor p;
    p.code = code;
    p.name = "Problem of the Confined Vortex";
    p.formulae[0] = {
        "Dietz", {Box::CaucPoro, Box::EstrCoefMannPlat}, {Box::CaucPoro, Box::EstrCoefMannPlat}};
    p.complementaryRows = {{{Box::CaucPoro, 1, 1, false}, {Box::EstrCoefMannPlat, 2, 2, false}},
                           {kBedRow1, {"lblCateN3Estr", "STRUCTURE", 2, 2}}};
    p.reads = {{Box::EstrCoefMannPlat}, {Box::CaucPoro}};
    p.results = {{ResultItem::Turbulence},
                 {ResultItem::SolidDischarge},
                 {ResultItem::LiveBedDepth, 0},
                 {ResultItem::VortexFailureLength, 0},
                 {ResultItem::UpstreamSlope, 0}};
    p.picture = picture;
    p.slopesButton = true;
    p.routine = &routine;
    return p;
}

ProblemDescriptor VortexJump() {
    ProblemDescriptor p = ConfinedVortex(kCodeVortexJump, "TfrmPictPVC1", kVortexJumpProblem);
    // Either box of the page re-applies this rule, at whatever code the window is; the gate's
    // confined vortex (121) has the same rule and is served by it.
    p.ruleTriggers = {{Box::CaucPoro, true}, {Box::EstrCoefMannPlat, true}};
    return p;
}

ProblemDescriptor VortexGate() {
    return ConfinedVortex(kCodeVortexGate, "TfrmPictPVC2", kVortexGateProblem);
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
    ProblemDescriptor p = JetProblem(kCodeStep, "Problem of the Step", "TfrmRangPEnBoJu");
    p.picture = "TfrmPictPEn";
    p.routine = &kStepProblem;
    return p;
}

// The jet impacts on the free surface.
ProblemDescriptor PlungingJet() {
    ProblemDescriptor p =
        JetProblem(kCodePlungingJet, "Problem of the Plunging Jet", "TfrmRangPCZBoJu");
    // Fahlbusch does without the angle of repose.
    const std::vector<Box> fahlbusch{Box::SediDiam90N3, Box::FlujDifeCargRest,
                                     Box::FlujAnguChorSupeLibr};
    p.formulae[1] = {"Fahlbusch", fahlbusch, fahlbusch, "TfrmRangPCZFahl"};
    p.results.push_back({ResultItem::Depth, 1});
    p.picture = "TfrmPictPCZ";
    p.routine = &kPlungingJetProblem;
    return p;
}

// The wall jet under a gate whose protection is too short.
ProblemDescriptor WideCulvert() {
    ProblemDescriptor p;
    p.code = kCodeWideCulvert;
    p.name = "Problem of the Wide Culvert";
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
    p.picture = "TfrmPictPAC";
    p.routine = &kWideCulvertProblem;
    return p;
}

// A spur dike or abutment whose protection is long enough: Dietz's depth, reduced by the
// protection, always evaluated.
ProblemDescriptor ProtectedSpurDike() {
    ProblemDescriptor p;
    p.code = kCodeProtectedSpurDike;
    p.name = "Problem of the Protected Spur Dike/Abutment";
    p.formulae[0].name = "Dietz";
    p.availabilityRule = false;
    p.results = {{ResultItem::DepthUnstyled, 0}};
    p.picture = "TfrmPictPEP";
    p.routine = &kProtectedSpurDikeProblem;
    return p;
}

// A spur dike or abutment whose protection is too short.
ProblemDescriptor SpurDike() {
    ProblemDescriptor p;
    p.code = kCodeSpurDike;
    p.name = "Problem of the Spur Dike/Abutment";
    const std::vector<Box> ahmad{Box::EstrFactCurv, Box::EstrFactFormKs, Box::EstrFactAngu,
                                 Box::EstrFactPoro};
    p.formulae[0] = {"Ahmad", ahmad, ahmad};
    p.formulae[1] = {"Liu", {Box::EstrFactFormKl}, {Box::EstrFactFormKl}};
    p.formulae[2] = {"Dietz", {}, {}};
    p.formulae[3] = {"Breusers", {Box::EstrFactFormKb}, {Box::EstrFactFormKb}};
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
                           {{"lblCateN3Estr", "STRUCTURE", 1, 1}}};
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
    return p;
}

// A pier in the interior of the river. The fourth slot is no formula: it switches on the
// critical failure length of each active formula's hole.
ProblemDescriptor BridgePier() {
    ProblemDescriptor p;
    p.code = kCodeBridgePier;
    p.name = "Problem of the Bridge Pier";
    const std::vector<Box> factors{Box::EstrFactFormKs, Box::EstrFactGrup, Box::EstrAnguAtaq};
    const std::vector<Box> johnson{Box::SediDiam84N3, Box::EstrFactFormKs, Box::EstrFactGrup,
                                   Box::EstrAnguAtaq};
    p.formulae[0] = {"Breusers", factors, factors};
    p.formulae[1] = {"CSU", factors, factors};
    p.formulae[2] = {"Johnson", johnson, johnson};
    p.formulae[3] = {"Critical failure lenght", {Box::SediAnguRepo}, {Box::SediAnguRepo}};
    // Kept as the window has always behaved: the spur dike's shape factors Kb and Kl re-apply the
    // pier's rule too, though it reads neither (re-applying it changes nothing). d84, the group
    // factor and the angle of attack re-apply it whatever the code of the window.
    p.ruleTriggers = {{Box::SediAnguRepo},       {Box::EstrFactFormKs},
                      {Box::EstrFactFormKb},     {Box::EstrFactFormKl},
                      {Box::SediDiam84N3, true}, {Box::EstrFactGrup, true},
                      {Box::EstrAnguAtaq, true}};
    p.complementaryRows = {{{Box::SediDiam84N3, 1, 1, false},
                            {Box::SediAnguRepo, 2, 1, true},
                            {Box::EstrFactFormKs, 3, 2, true},
                            {Box::EstrFactGrup, 4, 2, true},
                            {Box::EstrAnguAtaq, 5, 2, false}},
                           {kSedimentRow1, {"lblCateN3Estr", "STRUCTURE", 3, 2}}};
    for (const InputRow& row : p.complementaryRows.inputs) p.reads.push_back({row.box});
    p.results = {{ResultItem::Depth, 0}, {ResultItem::PierFailureLength, 0},
                 {ResultItem::Depth, 1}, {ResultItem::PierFailureLength, 1},
                 {ResultItem::Depth, 2}, {ResultItem::PierFailureLength, 2}};
    p.picture = "TfrmPictPPi";
    p.routine = &kBridgePierProblem;
    return p;
}

// Round jets out of culvert pipes.
ProblemDescriptor NarrowCulvert() {
    ProblemDescriptor p;
    p.code = kCodeNarrowCulvert;
    p.name = "Problem of the Narrow Culvert";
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
    p.picture = "TfrmPictPAG";
    p.routine = &kNarrowCulvertProblem;
    return p;
}

constexpr CategoryRow kStructureCategory{"lblCateN2Estr", "STRUCTURE", 1, 1};

}  // namespace

// In the order of the decision tree.
const std::vector<ProblemDescriptor>& ModelProblems() {
    static const std::vector<ProblemDescriptor> problems = {
        VortexJump(),        Step(),     PlungingJet(), VortexGate(),    WideCulvert(),
        ProtectedSpurDike(), SpurDike(), BridgePier(),  NarrowCulvert(),
    };
    return problems;
}

const ProblemDescriptor* FindProblem(std::int32_t code) {
    for (const ProblemDescriptor& p : ModelProblems()) {
        if (p.code == code) return &p;
    }
    return nullptr;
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
         After::JetQuestion},
        {kCodeGateOpening,
         {{{Box::EstrAltuAper, 1, 1, false}, {Box::EstrLongPlat, 2, 1, false}},
          {kStructureCategory}},
         {Box::EstrAltuAper, Box::EstrLongPlat},
         [](const ProblemState& s) {
             return OpeningProtectionSufficient(s.EstrLongPlat, s.FlujTiraRest, s.EstrAltuAper);
         },
         After::ComplementaryPage,
         After::ComplementaryPage},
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
         After::ComplementaryPage},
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
