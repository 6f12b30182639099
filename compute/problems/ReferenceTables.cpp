#include "compute/problems/ReferenceTables.h"

#include "compute/text/Translate.h"

namespace taldor {

namespace {

// A value cell whose shown and returned texts are the same.
PickerValue V(const char* text) {
    return {text, text};
}
// A value cell shown as a range and returned as its middle.
PickerValue V(const char* shown, const char* returned) {
    return {shown, returned};
}

std::vector<PickerTable> MakePickerTables() {
    std::vector<PickerTable> t;

    // Amplification of the scour at a spur dike by its position in a river bend, Kp.
    t.push_back({"TfrmAhmaCICC",
                 TALDOR_TR_NOOP("Reference", "Correction for curvature"),
                 Box::EstrFactCurv,
                 "rgAhmaCICC",
                 "bbtnOk",
                 {{TALDOR_TR_NOOP("Reference", "Position of structure in bend"), 2}, {"Kp"}},
                 {{{TALDOR_TR_NOOP("Reference", "Straight channel"), ""}, {V("1.00")}},
                  {{TALDOR_TR_NOOP("Reference", "Concave side of bend"), ""}, {V("1.10")}},
                  {{TALDOR_TR_NOOP("Reference", "Convex side of bend"), ""}, {V("0.85")}},
                  {{TALDOR_TR_NOOP("Reference", "Downstream part of concave side"),
                    TALDOR_TR_NOOP("Reference", "Sharp bend")},
                   {V("1.40")}},
                  {{"", TALDOR_TR_NOOP("Reference", "Moderate bend")}, {V("1.10")}}}});

    // Reduction for a permeable spur dike, Knu, by its porosity and side slope.
    t.push_back({"TfrmAhmaCIPO",
                 TALDOR_TR_NOOP("Reference", "Correction for porosity"),
                 Box::EstrFactPoro,
                 "rgAhmaCIPO",
                 "bbtnOk",
                 {{TALDOR_TR_NOOP("Reference", "Porosity")}, {"Knu"}},
                 {{{"20%"}, {V("1.0", "1")}},
                  {{"50% (IV:2H)"}, {V("0.9")}},
                  {{"50% (IV:3.5H)"}, {V("0.6")}}}});

    // Angle between the spur dike and the flow, Ka (90 degrees: perpendicular).
    t.push_back({"TfrmAhmaCIAA",
                 TALDOR_TR_NOOP("Reference", "Correction for attack"),
                 Box::EstrFactAngu,
                 "rgAhmaCIAA",
                 "bbtnOk",
                 {{TALDOR_TR_NOOP("Reference", "Angle of attack (°)")}, {"Ka"}},
                 {{{"30"}, {V("0.80", "0.8")}},
                  {{"45"}, {V("0.90", "0.9")}},
                  {{"60"}, {V("0.95")}},
                  {{"90"}, {V("1.00", "1")}},
                  {{"120"}, {V("1.05")}},
                  {{"150"}, {V("1.10", "1.1")}}}});

    // Angle of repose of the bed material by grading and compaction, in degrees.
    t.push_back(
        {"TfrmAnguRepo",
         TALDOR_TR_NOOP("Reference", "Angle of repose"),
         Box::SediAnguRepo,
         "rgAnguRepo",
         "bbtnOk",
         {{TALDOR_TR_NOOP("Reference", "Material")},
          {TALDOR_TR_NOOP("Reference", "Compaction")},
          {TALDOR_TR_NOOP("Reference", "Angle (°)")}},
         {{{TALDOR_TR_NOOP("Reference", "Coarse sand or sand and gravel"),
            TALDOR_TR_NOOP("Reference", "Compact")},
           {V("45")}},
          {{"", TALDOR_TR_NOOP("Reference", "Firm")}, {V("38")}},
          {{"", TALDOR_TR_NOOP("Reference", "Loose")}, {V("32")}},
          {{TALDOR_TR_NOOP("Reference", "Medium sand"), TALDOR_TR_NOOP("Reference", "Compact")},
           {V("40")}},
          {{"", TALDOR_TR_NOOP("Reference", "Firm")}, {V("34")}},
          {{"", TALDOR_TR_NOOP("Reference", "Loose")}, {V("30")}},
          {{TALDOR_TR_NOOP("Reference", "Fine sand, silty sand, sandy silt"),
            TALDOR_TR_NOOP("Reference", "Compact")},
           {V("30/34", "32")}},
          {{"", TALDOR_TR_NOOP("Reference", "Firm")}, {V("28/30", "29")}},
          {{"", TALDOR_TR_NOOP("Reference", "Loose")}, {V("26/28", "27")}},
          {{TALDOR_TR_NOOP("Reference", "Clay (saturated)"), TALDOR_TR_NOOP("Reference", "Medium")},
           {V("10/20", "15")}},
          {{"", TALDOR_TR_NOOP("Reference", "Soft")}, {V("0/20", "10")}}}});

    // Group factor Kgr of two vertical piles by their arrangement and spacing (b: pile width),
    // for the front and the rear pile.
    PickerTable group{
        "TfrmHiGrup",
        TALDOR_TR_NOOP("Reference", "Correction for group of two vertical piles"),
        Box::EstrFactGrup,
        nullptr,
        "bbtnOk",
        {{TALDOR_TR_NOOP("Reference", "Distribution")},
         {TALDOR_TR_NOOP("Reference", "Pier spacing")},
         {TALDOR_TR_NOOP("Reference", "Front pier Kgr")},
         {TALDOR_TR_NOOP("Reference", "Rear pier Kgr")}},
        {{{TALDOR_TR_NOOP("Reference", "side by side"), "1b"}, {V("1.00"), V("0.90")}},
         {{"", TALDOR_TR_NOOP("Reference", "2 to 3b")}, {V("1.15"), V("0.90")}},
         {{"", "> 15b"}, {V("1.00"), V("0.80")}},
         {{TALDOR_TR_NOOP("Reference", "diagonal"), "1b"}, {V("1.90"), V("1.90")}},
         {{"", "5b"}, {V("1.15"), V("1.20")}},
         {{"", "> 8b"}, {V("1.00"), V("1.00")}},
         {{TALDOR_TR_NOOP("Reference", "one above the other"), "1b"}, {V("1.90"), V("1.90")}},
         {{"", TALDOR_TR_NOOP("Reference", "2 to 3b")}, {V("1.20"), V("1.20")}},
         {{"", "> 8b"}, {V("1.00"), V("1.00")}}}};
    group.buttonsAreValues = true;
    t.push_back(group);

    // Shape factor Ks of a pier's cross-section.
    t.push_back(
        {"TfrmCIFOks",
         TALDOR_TR_NOOP("Reference", "Correction for cross-section form"),
         Box::EstrFactFormKs,
         "rgCIFOks",
         "bbtnOk",
         {{TALDOR_TR_NOOP("Reference", "Direction")},
          {TALDOR_TR_NOOP("Reference", "Cross-section form")},
          {"Ks"}},
         {{{TALDOR_TR_NOOP("Reference", "Horizontal"), TALDOR_TR_NOOP("Reference", "Lenticular")},
           {V("0.7 / 0.8", "0.75")}},
          {{"", TALDOR_TR_NOOP("Reference", "Elliptic")}, {V("06 / 0.8", "0.7")}},
          {{"", TALDOR_TR_NOOP("Reference", "Circular")}, {V("1.0")}},
          {{"", TALDOR_TR_NOOP("Reference", "Rectangular")}, {V("1.0 / 1.2", "1.1")}},
          {{"", TALDOR_TR_NOOP("Reference", "Rectangular with semi-circular nose")}, {V("0.9")}},
          {{"", TALDOR_TR_NOOP("Reference", "Rectangular with chamfered corners")},
           {V("1.00", "1.0")}},
          {{"", TALDOR_TR_NOOP("Reference", "Rectangular nose with wedge-shaped tail")},
           {V("0.86")}},
          {{"", TALDOR_TR_NOOP("Reference", "Rectangular with sharp nose 1:2 to 1:4")},
           {V("0.65 / 0.76", "0.7")}},
          {{TALDOR_TR_NOOP("Reference", "Vertical"),
            TALDOR_TR_NOOP("Reference", "Pyramid-like (narrowing upwards)")},
           {V("0.76")}},
          {{"", TALDOR_TR_NOOP("Reference", "Inverted pyramid (broadening upwards)")},
           {V("1.2")}}}});

    // Shape factor Kb of an abutment or pier by its type, aspect ratio b/l and wing angle.
    t.push_back(
        {"TfrmCIFOkb",
         TALDOR_TR_NOOP("Reference", "Correction for structure form"),
         Box::EstrFactFormKb,
         "rgCIFOkb",
         "bbtnOK",
         {{TALDOR_TR_NOOP("Reference", "Type of structure")},
          {TALDOR_TR_NOOP("Reference", "Code")},
          {"b/l"},
          {TALDOR_TR_NOOP("Reference", "Angle")},
          {"Kb"}},
         {{{TALDOR_TR_NOOP("Reference", "Circular pier"), "CP", "", ""}, {V("1.50", "1.5")}},
          {{TALDOR_TR_NOOP("Reference", "Semicircular pier"), "SCP", "", ""}, {V("1.50", "1.5")}},
          {{TALDOR_TR_NOOP("Reference", "Semi-circular end"), "SCE1", "< 3", ""},
           {V("1.50", "1.5")}},
          {{"", "SCE2", "3-5", ""}, {V("2.25")}},
          {{"", "SCE3", "> 5", ""}, {V("3.00", "3")}},
          {{TALDOR_TR_NOOP("Reference", "Vertical-wall abutment"), "VWA", "", ""},
           {V("3.00", "3")}},
          {{TALDOR_TR_NOOP("Reference", "Wing-wall abutment (streamlined)"), "VWS1", "0.2", "45°"},
           {V("0.75")}},
          {{"", "VWS2", "0.3", "35-45°"}, {V("1.25")}},
          {{TALDOR_TR_NOOP("Reference", "Wing-wall abutment (blunt)"), "VWB1", "0.5-1.5", "30°"},
           {V("1.50", "1.5")}},
          {{"", "VWB2", "1.5-2.5", "30°"}, {V("2.00", "2")}},
          {{TALDOR_TR_NOOP("Reference", "Spill-through abutment"), "ST1", "0.2", "1.5H:1V"},
           {V("0.75")}},
          {{"", "ST2", "0.2", "1H:1V"}, {V("1.00", "1")}},
          {{"", "ST3", "0.5-1.5", ""}, {V("1.50", "1.5")}},
          {{TALDOR_TR_NOOP("Reference", "Triangular-shaped"), "TS", "", "45°"},
           {V("1.00", "1")}}}});

    // Form factor Kl of a spur dike's head.
    t.push_back({"TfrmCIFOkl",
                 TALDOR_TR_NOOP("Reference", "Form correction"),
                 Box::EstrFactFormKl,
                 "rgCIFOkl",
                 "bbtnOK",
                 {{TALDOR_TR_NOOP("Reference", "Structure form")}, {"Kl"}},
                 {{{TALDOR_TR_NOOP("Reference", "Aerodynamic")}, {V("1.10")}},
                  {{TALDOR_TR_NOOP("Reference", "Blunt")}, {V("2.15")}}}});
    return t;
}

constexpr double kPi = 3.14159265358979323846;

// ---- Which quantity each row of a range sheet names ------------------------------------------

// A quantity of the case in the unit of a sheet row.
using CaseValue = double (*)(const ProblemState&);

double D50mm(const ProblemState& s) {
    return s.SediDiamMedi * 1000.0;
}
double FlowDepth(const ProblemState& s) {
    return s.FlujTiraRest;
}
double PipeVelocity(const ProblemState& s) {
    return s.FlujVeloAper;
}
double JetVelocity(const ProblemState& s) {
    return s.FlujVeloChor;
}
double SpecificDischarge(const ProblemState& s) {
    return s.CaudEspe;
}
double Discharge(const ProblemState& s) {
    return s.FlujCaud;
}
double PipeDiameter(const ProblemState& s) {
    return s.EstrDiamAper;
}
double HeadDifference(const ProblemState& s) {
    return s.FlujDifeCargRest;
}
double JetAngleRad(const ProblemState& s) {
    return s.FlujAnguChorSupeLibr * kPi / 180.0;
}

using Reading = ValidityRow;

// Rows every sheet reads alike.
const Reading kD50{TALDOR_TR_NOOP("Reference", "Mean diameter (d50)"), D50mm,
                   "mean grain diameter d50", "mm", ""};
const Reading kDepth{TALDOR_TR_NOOP("Reference", "Downstream depth"), FlowDepth,
                     "downstream water depth h", "m", ""};
const Reading kText{TALDOR_TR_NOOP("Reference", "Type of jet"), nullptr, "", "",
                    "a description, not a number"};
// The specific-discharge rows print "[l/s]" but hold laboratory-flume values of m2/s (0.002 to
// 0.065 on the culvert sheets: litres per second per metre would be a thousand times smaller
// than any flume discharge); q = Q/B is compared in m2/s.
const char* const kQWhy = "the sheet prints [l/s]; its numbers are specific discharges in m^2/s";
const Reading kQ{TALDOR_TR_NOOP("Reference", "Specific discharge"), SpecificDischarge,
                 "specific discharge q = Q/B", "m^2/s", kQWhy};
const Reading kHead{TALDOR_TR_NOOP("Reference", "Diff. head in/level out"), HeadDifference,
                    "head difference upstream energy / downstream level ΔH", "m", ""};
// The jet-angle rows print "[°]" but hold 0.1 to 1.6, which are radians (6 to 92 degrees);
// the typed angle in degrees is turned into radians.
const Reading kAngle{TALDOR_TR_NOOP("Reference", "Angle jet/free surface"), JetAngleRad,
                     "jet angle to the free surface", "rad",
                     "the sheet prints [°]; its numbers (0.1 to 1.6) are radians"};
// Pipe outlets: the jet leaves each pipe with the pipe velocity Vo = Q / (N pi D^2 / 4).
const Reading kPipeJet{TALDOR_TR_NOOP("Reference", "Jet velocity"), PipeVelocity,
                       "velocity in each pipe Vo", "m/s", ""};
const Reading kPipeD{TALDOR_TR_NOOP("Reference", "Opening diameter"), PipeDiameter,
                     "pipe diameter D", "m", ""};
// A "Discharge" row whose numbers repeat the same sheet's "Jet velocity" row is a copy slip:
// it says nothing about the discharge and is not checked.
const Reading kCopySlip{TALDOR_TR_NOOP("Reference", "Discharge"), nullptr, "", "",
                        "copy slip: its numbers repeat the sheet's Jet velocity row"};
// Gates and culvert heads: the contracted jet's velocity Vj = q / (0.6 a).
const Reading kGateJet{TALDOR_TR_NOOP("Reference", "Jet velocity"), JetVelocity,
                       "jet velocity Vj = q / (0.6 a)", "m/s", ""};
// Steps and plunging jets: the jet's velocity from the head difference, Vj = sqrt(2 g ΔH).
const Reading kFallJet{TALDOR_TR_NOOP("Reference", "Jet velocity"), JetVelocity,
                       "jet velocity Vj = sqrt(2 g ΔH)", "m/s", ""};

// Hoffmans' pipe formula works with the total discharge Q. The row prints "[l/s]", but its
// calibration range 0.01 to 0.92 only fits the sheet's own pipes (0.31 to 1.13 m at 1.28 to
// 12 m/s carry 0.1 to 12 m3/s) when read as m3/s; in l/s those pipes would run at less than a
// millimetre per second.
const Reading kHoffmansQ{TALDOR_TR_NOOP("Reference", "Discharge"), Discharge, "total discharge Q",
                         "m^3/s",
                         "the sheet prints [l/s]; its numbers fit the sheet's pipes only as m^3/s"};
// A row of a range sheet: how it is read (its caption is the reading's parameter), the unit the
// sheet prints, its calibration and validation cells.
struct SheetRow {
    Reading reading;
    const char* unit;
    const char* calibration;
    const char* validation;
};

RangeSheetTable Sheet(const char* cls, const char* caption, const char* range,
                      const std::vector<SheetRow>& rows) {
    RangeSheetTable t{
        cls,
        caption,
        range,
        {TALDOR_TR_NOOP("Reference", "Parameter"), TALDOR_TR_NOOP("Reference", "Units"),
         TALDOR_TR_NOOP("Reference", "Calibration"), TALDOR_TR_NOOP("Reference", "Validation")},
        {},
        {cls, {}}};
    for (const SheetRow& r : rows) {
        t.rows.push_back({r.reading.parameter, r.unit, r.calibration, r.validation});
        t.validity.rows.push_back(r.reading);
    }
    return t;
}

std::vector<RangeSheetTable> MakeRangeSheets() {
    std::vector<RangeSheetTable> t;
    // Narrow culvert (pipe outlets).
    t.push_back(Sheet("TfrmRangPAGRaBe", TALDOR_TR_NOOP("Reference", "Rajaratnam & Berry formula"),
                      TALDOR_TR_NOOP("Reference", "Range"),
                      {{kD50, "[mm]", "1.40/2.80", "0.82/2.80"},
                       {kDepth, "[m]", "0.61", "0.16/0.61"},
                       {kPipeJet, "[m/s]", "1.28/1.81", "1.28/12.0"},
                       {kCopySlip, "[l/s]", "1.28/1.81", "1.28/12"},
                       {kPipeD, "[m]", "0.31", "0.31/1.13"},
                       {kText, "[-]", TALDOR_TR_NOOP("Reference", "Submerged"),
                        TALDOR_TR_NOOP("Reference", "Submerged")}}));
    t.push_back(Sheet("TfrmRangPAGRuff", TALDOR_TR_NOOP("Reference", "Ruff formula"),
                      TALDOR_TR_NOOP("Reference", "Range"),
                      {{kD50, "[mm]", "0.15/35", "0.15/35"},
                       {kDepth, "[m]", "0.05/0.20", "0.01/0.61"},
                       {kPipeJet, "[m/s]", "0.95/5.86", "0.32/5.86"},
                       {kCopySlip, "[l/s]", "0.95/5.86", "0.32/5.86"},
                       {kPipeD, "[m]", "3.11/830", "0.31/6.10"},
                       {kText, "[-]", TALDOR_TR_NOOP("Reference", "Non submerged"),
                        TALDOR_TR_NOOP("Reference", "Submerged and non submerged")}}));
    t.push_back(Sheet("TfrmRangPAGBreu", TALDOR_TR_NOOP("Reference", "Breusers formula"),
                      TALDOR_TR_NOOP("Reference", "Range"),
                      {{kD50, "[mm]", "0.82/2.8", ""},
                       {kDepth, "[m]", "0.16/0.61", ""},
                       {kPipeJet, "[m/s]", "1.28/12", ""},
                       {kCopySlip, "[l/s]", "1.28/12.0", ""},
                       {kPipeD, "[m]", "0.31/1.13", ""},
                       {kText, "[-]", TALDOR_TR_NOOP("Reference", "Non submerged"), ""}}));
    t.push_back(Sheet("TfrmRangPAGHoff", TALDOR_TR_NOOP("Reference", "Hoffmans formula"),
                      TALDOR_TR_NOOP("Reference", "Range"),
                      {{kD50, "[mm]", "0.82/2.80", "0.15/35"},
                       {kDepth, "[m]", "0.16/0.61", "0.01/0.20"},
                       {kPipeJet, "[m/s]", "1.28/12.0", "0.32/12.0"},
                       {kHoffmansQ, "[l/s]", "0.01/0.92", "0.16/830"},
                       {kPipeD, "[m]", "0.31/1.13", "1.22/6.10"},
                       {kText, "[-]", TALDOR_TR_NOOP("Reference", "Submerged"),
                        TALDOR_TR_NOOP("Reference", "Non submerged")}}));
    // Wide culvert (gates and culvert heads).
    t.push_back(Sheet("TfrmRangPACQayo", TALDOR_TR_NOOP("Reference", "Qayoum formula"),
                      TALDOR_TR_NOOP("Reference", "Range"),
                      {{kD50, "[mm]", "2.5/9.7", "0.43/9.7"},
                       {kDepth, "[m]", "0.06/0.13", "0.01/0.33"},
                       {kHead, "[m]", "0.02/0.11", "0.02/0.14"},
                       {kGateJet, "[m/s]", "-", "-"},
                       {kQ, "[l/s]", "0.008/0.024", "0.31/2.76"},
                       {kText, "[-]", TALDOR_TR_NOOP("Reference", "Submerged"),
                        TALDOR_TR_NOOP("Reference", "Submerged and non submerged")}}));
    t.push_back(Sheet("TfrmRangPACAlBa",
                      TALDOR_TR_NOOP("Reference", "Altinbilek & Basmaci formula"),
                      TALDOR_TR_NOOP("Reference", "Range"),
                      {{kD50, "[mm]", "1.3/6.5", "0.43/9.7"},
                       {kDepth, "[m]", "0.16/0.25", "0.01/0.33"},
                       {kHead, "[m]", "-", "0.02/0.14"},
                       {kGateJet, "[m/s]", "0.55/2.76", "0.31/2.76"},
                       {kQ, "[l/s]", "0.003/0.021", "0.002/0.065"},
                       {kText, "[-]", TALDOR_TR_NOOP("Reference", "Submerged"),
                        TALDOR_TR_NOOP("Reference", "Submerged and non submerged")}}));
    t.push_back(Sheet("TfrmRangPACBreu", TALDOR_TR_NOOP("Reference", "Breusers formula"),
                      TALDOR_TR_NOOP("Reference", "Range"),
                      {{kD50, "[mm]", "", "0.43/9.7"},
                       {kDepth, "[m]", "", "0.01/0.33"},
                       {kHead, "[m]", "", "0.02/0.14"},
                       {kGateJet, "[m/s]", "", "0.31/2.76"},
                       {kQ, "[l/s]", "", "0.002/0.065"},
                       {kText, "[-]", "", TALDOR_TR_NOOP("Reference", "Submerged")}}));
    t.push_back(
        Sheet("TfrmRangPACHoff", TALDOR_TR_NOOP("Reference", "Hoffmans formula"),
              TALDOR_TR_NOOP("Reference", "Range"),
              {{kD50, "[mm]", "0.43/9.7", ""},
               {kDepth, "[m]", "0.01/0.33", ""},
               {kHead, "[m]", "0.02/0.14", ""},
               {kGateJet, "[m/s]", "0.31/2.76", ""},
               {kQ, "[l/s]", "0.002/0.065", ""},
               {kText, "[-]", TALDOR_TR_NOOP("Reference", "Submerged and non submerged"), ""}}));
    // Step.
    t.push_back(Sheet("TfrmRangPEnBoJu", TALDOR_TR_NOOP("Reference", "Bornmann & Julien formula"),
                      TALDOR_TR_NOOP("Reference", "Range"),
                      {{kD50, "[mm]", "0.82/2.8", ""},
                       {kDepth, "[m]", "0.16/0.61", ""},
                       {kHead, "[m]", "-", ""},
                       {kFallJet, "[m/s]", "0.9/4.7", ""},
                       {kQ, "[l/s]", "1.28/12.0", ""},
                       {kAngle, "[°]", "0.1/1.0", ""},
                       {kText, "[-]", TALDOR_TR_NOOP("Reference", "Slides on step"), ""}}));
    // Plunging jet.
    t.push_back(Sheet("TfrmRangPCZBoJu", TALDOR_TR_NOOP("Reference", "Bornmann & Julien formula"),
                      TALDOR_TR_NOOP("Reference", "Range"),
                      {{kD50, "[mm]", "0.3/1.7", "0.1/25"},
                       {kDepth, "[m]", "0.24/1.65", "0.01/42"},
                       {kHead, "[m]", "-", "0.01/225"},
                       {kFallJet, "[m/s]", "0.9/4.7", "0.7/5.2"},
                       {kQ, "[l/s]", "0.29/2.47", "0.002/220"},
                       {kAngle, "[°]", "0.1/1.0", "0.1/1.6"},
                       {kText, "[-]", TALDOR_TR_NOOP("Reference", "Slides on step"),
                        TALDOR_TR_NOOP("Reference", "Impacts on surface")}}));
    t.push_back(Sheet("TfrmRangPCZFahl", TALDOR_TR_NOOP("Reference", "Fahlbusch formula"),
                      TALDOR_TR_NOOP("Reference", "Range"),
                      {{kD50, "[mm]", "0.1/25", ""},
                       {kDepth, "[m]", "0.01/42", ""},
                       {kHead, "[m]", "0.01/225", ""},
                       {kFallJet, "[m/s]", "0.7/5.2", ""},
                       {kQ, "[l/s]", "0.002/220", ""},
                       {kAngle, "[°]", "0.1/1.6", ""},
                       {kText, "[-]", TALDOR_TR_NOOP("Reference", "Impacts on the surface"), ""}}));
    // Slopes of the upstream face of a confined-vortex scour hole beyond which the bed fails.
    t.push_back({"TfrmPdteCritPVC",
                 TALDOR_TR_NOOP("Reference", "Limiting slopes for mechanical stability"),
                 nullptr,
                 {TALDOR_TR_NOOP("Reference", "Density"),
                  TALDOR_TR_NOOP("Reference", "Angle of internal friction"),
                  TALDOR_TR_NOOP("Reference", "Angle of critical slope"),
                  TALDOR_TR_NOOP("Reference", "Phenomenon")},
                 {{TALDOR_TR_NOOP("Reference", "Very loose"), "30° (1V:1,7H)", "24° (1V:2,25H)",
                   TALDOR_TR_NOOP("Reference", "Flow slide")},
                  {TALDOR_TR_NOOP("Reference", "Loose"), "33° (1V:1,5H)", "27° (1V:2,00H)",
                   TALDOR_TR_NOOP("Reference", "Flow slide")},
                  {TALDOR_TR_NOOP("Reference", "Dense"), "37° (1V:1,3H)", "30° (1V:1,75H)",
                   TALDOR_TR_NOOP("Reference", "Shear failure")},
                  {TALDOR_TR_NOOP("Reference", "Very dense"), "40° (1V:1,2H)", "34° (1V:1,50H)",
                   TALDOR_TR_NOOP("Reference", "Shear failure")}},
                 {}});
    return t;
}

}  // namespace

const std::vector<PickerTable>& PickerTables() {
    static const std::vector<PickerTable> tables = MakePickerTables();
    return tables;
}

const PickerTable& PierBedConditionPicker() {
    // Increase in equilibrium pier scour depth for bed condition, HEC-18 (2012), table 7.3.
    static const PickerTable table{"TfrmCruceK3",
                                   "Bed condition factor",
                                   Box::AguaDens,
                                   "rgCruceK3",
                                   "bbtnOk",
                                   {{"Bed condition"}, {"Dune height H (m)"}, {"K3"}},
                                   {{{"Clear-water scour", "N/A"}, {V("1.1")}},
                                    {{"Plane bed and antidune flow", "N/A"}, {V("1.1")}},
                                    {{"Small dunes", "3 > H >= 0.6"}, {V("1.1")}},
                                    {{"Medium dunes", "9 > H >= 3"}, {V("1.1 to 1.2", "1.15")}},
                                    {{"Large dunes", "H >= 9"}, {V("1.3")}}}};
    return table;
}

const PickerTable& AbutmentShapePicker() {
    // Abutment shape factor K1 of Froehlich's equation (HEC-18, 2012, table 8.1).
    static const PickerTable table{
        "TfrmCruceForma",
        "Abutment shape",
        Box::AguaDens,
        "rgCruceForma",
        "bbtnOk",
        {{"Description"}, {"K1"}},
        {{{"Vertical-wall abutment"}, {V("1.00", "vertical")}},
         {{"Vertical-wall abutment with wing walls"}, {V("0.82", "wing-wall")}},
         {{"Spill-through abutment"}, {V("0.55", "spill-through")}}}};
    return table;
}

const PickerTable* PickerFor(Box box) {
    for (const PickerTable& t : PickerTables()) {
        if (t.box == box) return &t;
    }
    return nullptr;
}

const PickerTable* PickerByClass(const std::string& className) {
    for (const PickerTable& t : PickerTables()) {
        if (className == t.className) return &t;
    }
    return nullptr;
}

int ChoiceCount(const PickerTable& table) {
    const int rows = static_cast<int>(table.rows.size());
    if (!table.buttonsAreValues || rows == 0) return rows;
    return rows * static_cast<int>(table.rows.front().values.size());
}

std::string ChosenValue(const PickerTable& table, int index) {
    if (index < 0 || index >= ChoiceCount(table)) return {};
    const auto rows = static_cast<int>(table.rows.size());
    if (!table.buttonsAreValues)
        return table.rows[static_cast<std::size_t>(index)].values.front().returned;
    const auto row = static_cast<std::size_t>(index % rows);
    const auto column = static_cast<std::size_t>(index / rows);
    return table.rows[row].values[column].returned;
}

const std::vector<RangeSheetTable>& RangeSheetTables() {
    static const std::vector<RangeSheetTable> tables = MakeRangeSheets();
    return tables;
}

const RangeSheetTable* RangeSheetByClass(const std::string& className) {
    for (const RangeSheetTable& t : RangeSheetTables()) {
        if (className == t.className) return &t;
    }
    return nullptr;
}

std::string ReferenceText(const std::string& text) {
    return translate("Reference", text.c_str());
}

}  // namespace taldor
