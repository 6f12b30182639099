#include "compute/state/InputBoxes.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "compute/numbers/NumberReading.h"
#include "compute/state/ProblemCodes.h"
#include "compute/text/Language.h"
#include "compute/text/Translate.h"

namespace taldor {

const char* const kInvalidValueMessage =
    TALDOR_TR_NOOP("Refusal", "The value entered is not valid.");
const char* const kNonCohesiveMessage =
    TALDOR_TR_NOOP("Refusal", "Only non-cohesive sediment is considered (d50 > 62 µm)");

namespace {

constexpr double kHuge = kOpenEnd;
// The sets of bounds of the boxes.
constexpr Bounds kPositive{0, kHuge, 0, kHuge};          // 0 < v < 1.7e308
constexpr Bounds kSediment{0.062, kHuge, 0, kHuge};      // 0.062 <= v < 1.7e308
constexpr Bounds kNonNegative{0, kHuge, -kHuge, kHuge};  // 0 <= v < 1.7e308
constexpr Bounds kUnitInterval{0, 1, 0, kHuge};          // 0 < v <= 1
constexpr Bounds kAngle{0, 90, -kHuge, kHuge};           // 0 <= v <= 90
constexpr Bounds kFactor{0, 5, 0, kHuge};                // 0 < v <= 5
// Liquid water: its viscosity law 4e-5 / (T + 20) and every formula hold for water between
// freezing and boiling.
constexpr Bounds kWaterTemperature{0, 100, -kHuge, kHuge};  // 0 <= v <= 100
// An angle of repose of 0 or 90 degrees is no granular bed: the failure length ys / tan(phi)
// and the jets' sin(phi) would divide by zero or vanish.
constexpr Bounds kReposeAngle{0, 90, 0, 90};  // 0 < v < 90
// 0 is the pier aligned with the flow; at 90 degrees and beyond the pier's length would face
// the flow, which the attack-angle factor (cos + Lp/b sin)^0.62 does not describe.
constexpr Bounds kAttackAngle{0, 90, -kHuge, 90};  // 0 <= v < 90
// Pipes are counted: a whole number of at least 1 (the whole-number test is the box's own).
constexpr Bounds kCount{1, kHuge, -kHuge, kHuge};  // 1 <= v < 1.7e308

constexpr EmptyRule R = EmptyRule::Refused;
constexpr EmptyRule A = EmptyRule::Accepted;
constexpr RefusalText Std = RefusalText::Standard;
constexpr Invalidation Key = Invalidation::KeyValue;
constexpr Invalidation Inp = Invalidation::InputChange;
constexpr Conversion None = Conversion::None;
constexpr Conversion Mm = Conversion::MillimetresToMetres;

const std::array<BoxInfo, kBoxCount> kCatalogue = {{
    {Box::AguaDens, "AguaDens", Page::Nivel0, TALDOR_TR_NOOP("Input box", "WATER"),
     TALDOR_TR_NOOP("Input box", "Density"), "[kg/m^3]", "1000", kPositive, R, Std, Inp, nullptr,
     &ProblemState::AguaDens, None},
    {Box::AguaTemp, "AguaTemp", Page::Nivel0, TALDOR_TR_NOOP("Input box", "WATER"),
     TALDOR_TR_NOOP("Input box", "Ambient Temperature"), "[°C]", "20", kWaterTemperature, R, Std,
     Inp, nullptr, &ProblemState::AguaTemp, None},
    {Box::SediDensMate, "SediDensMate", Page::Nivel0, TALDOR_TR_NOOP("Input box", "SEDIMENT"),
     TALDOR_TR_NOOP("Input box", "Density"), "[kg/m^3]", "2650", kPositive, R, Std, Inp, nullptr,
     &ProblemState::SediDensMate, None},
    {Box::SediDiamMedi, "SediDiamMedi", Page::Nivel0, TALDOR_TR_NOOP("Input box", "SEDIMENT"),
     TALDOR_TR_NOOP("Input box", "Mean Diameter (d50)"), "[mm]", "85", kSediment, R,
     RefusalText::SedimentDiameter, Inp, nullptr, &ProblemState::SediDiamMedi, Mm},
    {Box::ForzAcelGrav, "ForzAcelGrav", Page::Nivel0, TALDOR_TR_NOOP("Input box", "FORCINGS"),
     TALDOR_TR_NOOP("Input box", "Acceleration of Gravity"), "[m/s^2]", "9.81", kPositive, R, Std,
     Inp, nullptr, &ProblemState::ForzAcelGrav, None},
    {Box::FlujCaud, "FlujCaud", Page::Nivel0, TALDOR_TR_NOOP("Input box", "FLOW"),
     TALDOR_TR_NOOP("Input box", "Discharge"), "[m^3/s]", "3000", kPositive, R, Std, Inp, nullptr,
     &ProblemState::FlujCaud, None},
    {Box::CaucAnchCauc, "CaucAnchCauc", Page::Nivel0, TALDOR_TR_NOOP("Input box", "RIVER BED"),
     TALDOR_TR_NOOP("Input box", "Width"), "[m]", "500", kPositive, R, Std, Inp, nullptr,
     &ProblemState::CaucAnchCauc, None},
    {Box::CaucCoefMannCauc, "CaucCoefMannCauc", Page::Nivel0,
     TALDOR_TR_NOOP("Input box", "RIVER BED"), TALDOR_TR_NOOP("Input box", "Manning Coefficient"),
     "[m^(1/3)/s]", "0.032", kPositive, R, Std, Inp, nullptr, &ProblemState::CaucCoefMannCauc,
     None},
    {Box::AltuRugoCauc, "AltuRugoCauc", Page::Nivel0, TALDOR_TR_NOOP("Input box", "RIVER BED"),
     TALDOR_TR_NOOP("Input box", "Roughness Height"), "[mm]", "235", kPositive, R, Std, Inp,
     nullptr, &ProblemState::AltuRugoCauc, Mm},
    {Box::FlujTiraRest, "FlujTiraRest", Page::Nivel1, TALDOR_TR_NOOP("Input box", "FLOW"),
     TALDOR_TR_NOOP("Input box", "Downstream water depth"), "[m]", "1.2", kPositive, R, Std, Key,
     nullptr, &ProblemState::FlujTiraRest, None},
    {Box::EstrAltuSaltFond, "EstrAltuSaltFond", Page::Nivel2,
     TALDOR_TR_NOOP("Input box", "STRUCTURE"), TALDOR_TR_NOOP("Input box", "Bottom jump"), "[m]",
     "0.75", kPositive, R, Std, Key, nullptr, &ProblemState::EstrAltuSaltFond, None},
    {Box::EstrLongPlat, "EstrLongPlat", Page::Nivel2, TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Length of bed protection"), "[m]", "8.75", kNonNegative, R, Std,
     Key, nullptr, &ProblemState::EstrLongPlat, None},
    {Box::EstrAltuAper, "EstrAltuAper", Page::Nivel2, TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Opening height"), "[m]", "0.45", kPositive, R, Std, Key, nullptr,
     &ProblemState::EstrAltuAper, None},
    {Box::EstrLongEstr, "EstrLongEstr", Page::Nivel2, TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Longitudinal extension"), "[m]", "8.75", kPositive, R, Std, Inp,
     nullptr, &ProblemState::EstrLongEstr, None},
    {Box::EstrAnchEstr, "EstrAnchEstr", Page::Nivel2, TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Transversal extension"), "[m]", "250", kPositive, R, Std, Inp,
     nullptr, &ProblemState::EstrAnchEstr, None},
    {Box::EstrAnchPila, "EstrAnchPila", Page::Nivel2, TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Pier width"), "[m]", "5", kPositive, R, Std, Inp, nullptr,
     &ProblemState::EstrAnchPila, None},
    {Box::EstrLongPila, "EstrLongPila", Page::Nivel2, TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Pier length"), "[m]", "5", kPositive, R, Std, Inp, nullptr,
     &ProblemState::EstrLongPila, None},
    {Box::EstrDiamAper, "EstrDiamAper", Page::Nivel2, TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Opening diameter"), "[m]", "1", kPositive, R, Std, Inp, nullptr,
     &ProblemState::EstrDiamAper, None},
    {Box::EstrCantAper, "EstrCantAper", Page::Nivel2, TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Number of openings"), "[-]", "250", kCount, R, Std, Inp, nullptr,
     &ProblemState::EstrCantAper, None, true},
    {Box::CaucPoro, "CaucPoro", Page::Nivel3, TALDOR_TR_NOOP("Input box", "RIVER BED"),
     TALDOR_TR_NOOP("Input box", "Porosity"), "[-]", "0.4", kUnitInterval, A, Std, Inp, nullptr,
     &ProblemState::CaucPoro, None},
    {Box::EstrCoefMannPlat, "EstrCoefMannPlat", Page::Nivel3,
     TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Manning coef. of protection"), "[m^(1/3)/s]", "0.032",
     kUnitInterval, R, Std, Inp, nullptr, &ProblemState::EstrCoefMannPlat, None},
    // d90 gets a check of its own: a text that is not a positive number would otherwise count
    // as present for the formulae that need it and then be read as garbage.
    {Box::SediDiam90N3, "SediDiam90N3", Page::Nivel3, TALDOR_TR_NOOP("Input box", "SEDIMENT"),
     TALDOR_TR_NOOP("Input box", "Diameter 90% (d90)"), "[mm]", "250", kPositive, A, Std, Inp,
     nullptr, &ProblemState::SediDiam90N3, Mm},
    {Box::SediAnguRepo, "SediAnguRepo", Page::Nivel3, TALDOR_TR_NOOP("Input box", "SEDIMENT"),
     TALDOR_TR_NOOP("Input box", "Angle of repose"), "[°]", "", kReposeAngle, A, Std, Inp,
     "bbtnSediAnguRepo", &ProblemState::SediAnguRepo, None},
    {Box::FlujDifeCargRest, "FlujDifeCargRest", Page::Nivel3, TALDOR_TR_NOOP("Input box", "FLOW"),
     TALDOR_TR_NOOP("Input box", "Diff. head in/ level out"), "[m]", "2.77", kPositive, R, Std, Inp,
     nullptr, &ProblemState::FlujDifeCargRest, None},
    {Box::FlujAnguChorSupeLibr, "FlujAnguChorSupeLibr", Page::Nivel3,
     TALDOR_TR_NOOP("Input box", "FLOW"), TALDOR_TR_NOOP("Input box", "Angle jet/free surface"),
     "[°]", "45", kAngle, R, Std, Inp, nullptr, &ProblemState::FlujAnguChorSupeLibr, None},
    {Box::SediDiam84N3, "SediDiam84N3", Page::Nivel3, TALDOR_TR_NOOP("Input box", "SEDIMENT"),
     TALDOR_TR_NOOP("Input box", "Diameter 84% (d84)"), "[mm]", "200", kPositive, R, Std, Inp,
     nullptr, &ProblemState::SediDiam84N3, Mm},
    {Box::EstrFactFormKs, "EstrFactFormKs", Page::Nivel3, TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Cross-section factor Ks"), "[-]", "", kFactor, A, Std, Inp,
     "bbtnEstrFactFormKs", &ProblemState::EstrFactFormKs, None},
    {Box::EstrFactGrup, "EstrFactGrup", Page::Nivel3, TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Group factor"), "[-]", "", kFactor, A, Std, Inp,
     "bbtnEstrFactGrup", &ProblemState::EstrFactGrup, None},
    {Box::EstrAnguAtaq, "EstrAnguAtaq", Page::Nivel3, TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Angle of attack"), "[°]", "0", kAttackAngle, R, Std, Inp, nullptr,
     &ProblemState::EstrAnguAtaq, None},
    {Box::EstrFactCurv, "EstrFactCurv", Page::Nivel3, TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Curvature factor"), "[-]", "", kFactor, A, Std, Inp,
     "bbtnEstrFactCurv", &ProblemState::EstrFactCurv, None},
    {Box::EstrFactAngu, "EstrFactAngu", Page::Nivel3, TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Angle factor"), "[-]", "", kFactor, A, Std, Inp,
     "bbtnEstrFactAngu", &ProblemState::EstrFactAngu, None},
    {Box::EstrFactPoro, "EstrFactPoro", Page::Nivel3, TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Porosity factor"), "[-]", "", kFactor, A, Std, Inp,
     "bbtnEstrFactPoro", &ProblemState::EstrFactPoro, None},
    {Box::EstrFactFormKb, "EstrFactFormKb", Page::Nivel3, TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Structure form factor Kb"), "[-]", "", kFactor, A, Std, Inp,
     "bbtnEstrFactFormKb", &ProblemState::EstrFactFormKb, None},
    {Box::EstrFactFormKl, "EstrFactFormKl", Page::Nivel3, TALDOR_TR_NOOP("Input box", "STRUCTURE"),
     TALDOR_TR_NOOP("Input box", "Form correction factor Kl"), "[-]", "", kFactor, A, Std, Inp,
     "bbtnEstrFactFormKl", &ProblemState::EstrFactFormKl, None},
}};

}  // namespace

const std::array<BoxInfo, kBoxCount>& BoxCatalogue() {
    return kCatalogue;
}

const BoxInfo& Info(Box box) {
    return kCatalogue[static_cast<std::size_t>(box)];
}

std::string EditName(Box box) {
    return std::string("edt") + Info(box).stem;
}
std::string LabelName(Box box) {
    return std::string("lbl") + Info(box).stem;
}
std::string UnitLabelName(Box box) {
    return std::string("lbl") + Info(box).stem + "Unid";
}

std::optional<Box> BoxFromEditName(std::string_view name) {
    for (const BoxInfo& info : kCatalogue) {
        if (name.size() == 3 + std::string_view(info.stem).size() && name.substr(0, 3) == "edt" &&
            name.substr(3) == info.stem) {
            return info.box;
        }
    }
    return std::nullopt;
}

void StoreBoxValue(ProblemState& s, Box box, Real typed) {
    const BoxInfo& info = Info(box);
    switch (info.conversion) {
        case Conversion::None:
            s.*info.field = typed;
            break;
        case Conversion::MillimetresToMetres:
            s.*info.field = MillimetresToMetres(typed);
            break;
    }
}

void StoreBoxValue(ProblemState& s, Box box, Real typed, UnitSystem system) {
    StoreBoxValue(s, box, Real(FromShown(BoxQuantity(box), system, typed)));
}

Quantity BoxQuantity(Box box) {
    switch (box) {
        case Box::AguaDens:
        case Box::SediDensMate:
            return Quantity::Density;
        case Box::AguaTemp:
            return Quantity::Temperature;
        case Box::SediDiamMedi:
        case Box::AltuRugoCauc:
        case Box::SediDiam90N3:
        case Box::SediDiam84N3:
            return Quantity::GrainSize;
        case Box::ForzAcelGrav:
            return Quantity::Acceleration;
        case Box::FlujCaud:
            return Quantity::Discharge;
        case Box::CaucCoefMannCauc:
        case Box::EstrCoefMannPlat:
            return Quantity::ManningCoefficient;
        case Box::FlujTiraRest:
            return Quantity::Depth;
        case Box::CaucAnchCauc:
        case Box::EstrAltuSaltFond:
        case Box::EstrLongPlat:
        case Box::EstrAltuAper:
        case Box::EstrLongEstr:
        case Box::EstrAnchEstr:
        case Box::EstrAnchPila:
        case Box::EstrLongPila:
        case Box::EstrDiamAper:
        case Box::FlujDifeCargRest:
            return Quantity::Length;
        case Box::SediAnguRepo:
        case Box::FlujAnguChorSupeLibr:
        case Box::EstrAnguAtaq:
            return Quantity::Angle;
        case Box::EstrCantAper:
        case Box::CaucPoro:
        case Box::EstrFactFormKs:
        case Box::EstrFactGrup:
        case Box::EstrFactCurv:
        case Box::EstrFactAngu:
        case Box::EstrFactPoro:
        case Box::EstrFactFormKb:
        case Box::EstrFactFormKl:
            return Quantity::Dimensionless;
    }
    return Quantity::Dimensionless;
}

namespace {

// True when a box shows the same number in `system` as in SI.
bool SameInBoth(Box box, UnitSystem system) {
    if (system == UnitSystem::SI) return true;
    const UnitSpec& si = UnitOf(BoxQuantity(box), UnitSystem::SI);
    const UnitSpec& shown = UnitOf(BoxQuantity(box), system);
    return si.siPerUnit == shown.siPerUnit && si.offset == shown.offset;
}

std::string ShortestText(double v);

}  // namespace

std::string BoxUnitCaption(Box box, UnitSystem system) {
    if (SameInBoth(box, system)) return Info(box).unit;
    return UnitCaption(BoxQuantity(box), system);
}

std::string BoxTextToSi(Box box, std::string_view shown, UnitSystem system) {
    const ParsedText p = ParseBoxText(shown);
    if (SameInBoth(box, system) || p.kind != TextKind::Number) return std::string(shown);
    // The shortest SI text that is shown as the same double: a value written in SI, shown in
    // `system` and read back is the value written.
    const Quantity q = BoxQuantity(box);
    const double si = FromShown(q, system, p.value);
    for (int digits = 1; digits <= 17; ++digits) {
        std::array<char, 40> buffer{};
        const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), si,
                                          std::chars_format::general, digits);
        const double candidate = ParseBoxText(std::string(buffer.data(), result.ptr)).value;
        if (ToShown(q, system, candidate) == p.value) return ShortestText(candidate);
    }
    // Else a neighbour of the converted double, or that double itself.
    double below = si;
    double above = si;
    for (int step = 0; step < 8; ++step) {
        below = std::nextafter(below, -kOpenEnd);
        above = std::nextafter(above, kOpenEnd);
        if (ToShown(q, system, below) == p.value) return ShortestText(below);
        if (ToShown(q, system, above) == p.value) return ShortestText(above);
    }
    return ShortestText(si);
}

std::string BoxTextFromSi(Box box, std::string_view si, UnitSystem system) {
    const ParsedText p = ParseBoxText(si);
    if (SameInBoth(box, system) || p.kind != TextKind::Number) return std::string(si);
    return ShortestText(ToShown(BoxQuantity(box), system, p.value));
}

std::string InputCaption(Box box, std::int32_t code) {
    switch (box) {
        case Box::AguaDens:
            return translate("Input", "Density (water)");
        case Box::SediDensMate:
            return translate("Input", "Density (sediment)");
        case Box::FlujTiraRest:
            if (code != 0) return translate("Input box", WaterDepthCaption(code));
            break;
        default:
            break;
    }
    return translate("Input box", Info(box).caption);
}

bool ValidarRango(std::string_view text, const Bounds& bounds) {
    const ParsedText p = ParseBoxText(text);
    if (p.kind != TextKind::Number) return false;
    const double v = p.value;
    return v >= bounds.min && v != bounds.excl1 && v <= bounds.max && v != bounds.excl2;
}

namespace {

// The shortest decimal text that reads back to the same double, with a plain exponent
// ("1.7e308", "0.062", "-273").
std::string ShortestText(double v) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    std::string text(buffer.data(), result.ptr);
    const std::size_t plus = text.find("e+");
    if (plus != std::string::npos) text.erase(plus + 1, 1);
    return text;
}

std::string BoundText(double v) {
    return ShortestText(v);
}

// A bound in the units of `system`; an open end stays open.
double ShownBound(Quantity q, UnitSystem system, double si) {
    if (std::fabs(si) >= kOpenEnd) return si;
    return ToShown(q, system, si);
}

}  // namespace

// The range test accepts v >= min, v <= max and neither excluded value. An excluded value equal
// to a bound makes that bound strict; one outside [min, max] excludes nothing; one strictly
// inside is named. A bound (or an excluded value) at kOpenEnd or beyond, either way, is left
// unsaid: no one types such a value.
std::string AcceptedValuesText(const Bounds& b) {
    const bool lower = b.min > -kOpenEnd;
    const bool upper = b.max < kOpenEnd;
    const bool strictMin = b.excl1 == b.min || b.excl2 == b.min;
    const bool strictMax = b.excl1 == b.max || b.excl2 == b.max;
    std::string text;
    if (lower && !upper && strictMin && b.min == 0.0) {
        text = translate("Accepted values", "any positive number");
    } else {
        const std::string low = Arg(strictMin ? translate("Accepted values", "more than %1")
                                              : translate("Accepted values", "at least %1"),
                                    {BoundText(b.min)});
        const std::string high = Arg(strictMax ? translate("Accepted values", "less than %1")
                                               : translate("Accepted values", "at most %1"),
                                     {BoundText(b.max)});
        if (lower && upper) {
            text = Arg(translate("Accepted values", "%1 and %2"), {low, high});
        } else if (lower) {
            text = low;
        } else if (upper) {
            text = high;
        } else {
            text = translate("Accepted values", "any number");
        }
    }
    for (const double excluded : {b.excl1, b.excl2}) {
        if (excluded > b.min && excluded < b.max && std::fabs(excluded) < kOpenEnd)
            text =
                Arg(translate("Accepted values", "%1, other than %2"), {text, BoundText(excluded)});
    }
    return text;
}

std::string AcceptedValuesText(Box box) {
    const BoxInfo& info = Info(box);
    std::string text = info.wholeNumber
                           ? Arg(translate("Accepted values", "a whole number of at least %1"),
                                 {BoundText(info.bounds.min)})
                           : AcceptedValuesText(info.bounds);
    if (info.empty == EmptyRule::Accepted)
        text = Arg(translate("Accepted values", "%1, or empty"), {text});
    return text;
}

std::string AcceptedValuesText(Box box, UnitSystem system) {
    if (SameInBoth(box, system)) return AcceptedValuesText(box);
    const BoxInfo& info = Info(box);
    const Quantity q = BoxQuantity(box);
    const Bounds shown{
        ShownBound(q, system, info.bounds.min), ShownBound(q, system, info.bounds.max),
        ShownBound(q, system, info.bounds.excl1), ShownBound(q, system, info.bounds.excl2)};
    std::string text = AcceptedValuesText(shown);
    if (info.empty == EmptyRule::Accepted)
        text = Arg(translate("Accepted values", "%1, or empty"), {text});
    return text;
}

std::string RefusalDetail(Box box, std::string_view caption, UnitSystem system) {
    const BoxInfo& info = Info(box);
    std::string line(caption.empty() ? std::string_view(info.caption) : caption);
    line += ' ';
    line += BoxUnitCaption(box, system);
    line += ": ";
    line += AcceptedValuesText(box, system);
    return line;
}

std::string RefusalDetail(Box box, std::string_view caption) {
    const BoxInfo& info = Info(box);
    std::string line(caption.empty() ? translate("Input box", info.caption) : std::string(caption));
    line += ' ';
    line += info.unit;
    line += ": ";
    line += AcceptedValuesText(box);
    return line;
}

ExitVerdict CheckBoxText(Box box, std::string_view text) {
    const BoxInfo& info = Info(box);
    const ParsedText parsed = ParseBoxText(text);
    const bool inRange = ValidarRango(text, info.bounds);
    if (inRange && (!info.wholeNumber || parsed.value == std::floor(parsed.value))) return {};
    if (info.empty == EmptyRule::Accepted && text.empty()) return {};
    ExitVerdict refusal{false, translate("Refusal", kInvalidValueMessage), RefusalDetail(box),
                        "out_of_range"};
    if (parsed.kind == TextKind::Empty) refusal.code = "empty";
    if (parsed.kind == TextKind::NotANumber) refusal.code = "not_a_number";
    if (info.refusal == RefusalText::SedimentDiameter) {
        refusal.message = translate("Refusal", kNonCohesiveMessage);
        refusal.code = "non_cohesive";
    }
    // A number typed with a decimal comma where the language reads a decimal point only: the
    // message says what the box reads instead.
    if (!CommaIsDecimalPoint() && HasDecimalComma(text)) {
        std::string withPoint(text);
        withPoint[withPoint.find(',')] = '.';
        refusal.message =
            Arg(translate("Refusal", "%1 is not a number here: type a decimal point, as in %2."),
                {text, withPoint});
        refusal.code = "decimal_comma";
    } else if (info.wholeNumber && inRange) {
        refusal.message = Arg(translate("Refusal", "%1 %2 is not a whole number."),
                              {translate("Input box", info.caption), std::string(text)});
        refusal.code = "not_whole";
    }
    return refusal;
}

ExitVerdict CheckBoxText(Box box, std::string_view text, UnitSystem system) {
    if (SameInBoth(box, system)) return CheckBoxText(box, text);
    ExitVerdict verdict = CheckBoxText(box, BoxTextToSi(box, text, system));
    if (!verdict.accepted) verdict.detail = RefusalDetail(box, {}, system);
    return verdict;
}

EntryValue EntryValue::Of(std::string_view text) {
    const ParsedText p = ParseBoxText(text);
    switch (p.kind) {
        case TextKind::Empty:
            return {Kind::Empty, 0.0};
        case TextKind::Number:
            return {Kind::Number, p.value};
        case TextKind::NotANumber:
            break;
    }
    return {Kind::NotANumber, 0.0};
}

bool ValueChanged(const EntryValue& onEntry, std::string_view nowText) {
    const EntryValue now = EntryValue::Of(nowText);
    if (now.kind != onEntry.kind) return true;
    return now.kind == EntryValue::Kind::Number && now.value != onEntry.value;
}

}  // namespace taldor
