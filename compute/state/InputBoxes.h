#pragma once
// The catalogue of input boxes of the calculation window and their exit check.

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "compute/numbers/Real.h"
#include "compute/state/ProblemState.h"
#include "compute/units/Units.h"

namespace taldor {

// Wizard pages, in the order of the page control.
enum class Page : int { Nivel0 = 0, Nivel1, Nivel2, Nivel3, Problema, Grafico };
constexpr int kPageCount = 6;

// Every input box, named after the problem-state field it supplies.
enum class Box : int {
    // Global Data
    AguaDens,
    AguaTemp,
    SediDensMate,
    SediDiamMedi,
    ForzAcelGrav,
    FlujCaud,
    CaucAnchCauc,
    CaucCoefMannCauc,
    AltuRugoCauc,
    // Local Data
    FlujTiraRest,
    // Structure Data
    EstrAltuSaltFond,
    EstrLongPlat,
    EstrAltuAper,
    EstrLongEstr,
    EstrAnchEstr,
    EstrAnchPila,
    EstrLongPila,
    EstrDiamAper,
    EstrCantAper,
    // Complementary Data
    CaucPoro,
    EstrCoefMannPlat,
    SediDiam90N3,
    SediAnguRepo,
    FlujDifeCargRest,
    FlujAnguChorSupeLibr,
    SediDiam84N3,
    EstrFactFormKs,
    EstrFactGrup,
    EstrAnguAtaq,
    EstrFactCurv,
    EstrFactAngu,
    EstrFactPoro,
    EstrFactFormKb,
    EstrFactFormKl,
};
constexpr int kBoxCount = 34;

// The upper end of the boxes that take any large number: a bound no value a person types
// reaches, left unsaid when the accepted values are put in words.
constexpr double kOpenEnd = 1.7e308;

// Range test bounds: accepted when v >= min, v != excl1, v <= max and v != excl2.
struct Bounds {
    double min;
    double max;
    double excl1;
    double excl2;
};

enum class EmptyRule { Refused, Accepted };
enum class RefusalText { Standard, SedimentDiameter };
// Which page invalidation a box calls when left with an accepted value.
enum class Invalidation { KeyValue, InputChange };
// From the unit a box shows to the unit of the problem-state field it fills.
enum class Conversion { None, MillimetresToMetres };

struct BoxInfo {
    Box box;
    const char* stem;      // problem-state field name; the box is "edt" + stem
    Page page;             // page that holds the box
    const char* category;  // category heading of its row on the page
    const char* caption;   // parameter caption ("lbl" + stem), or the radio option's caption
    const char* unit;      // unit caption ("lbl" + stem + "Unid")
    const char* defaultText;
    Bounds bounds;
    EmptyRule empty;
    RefusalText refusal;
    Invalidation invalidation;
    const char* picker;           // picker button beside the box, or nullptr
    double ProblemState::*field;  // the problem-state field the box fills
    Conversion conversion;        // from the box's unit to the field's
    bool wholeNumber = false;     // a count: only whole numbers pass
};

// The texts of the refusals in English, as the catalogue knows them; shown through translate().
extern const char* const kInvalidValueMessage;  // "The value entered is not valid."
extern const char* const kNonCohesiveMessage;   // the d50 refusal

const std::array<BoxInfo, kBoxCount>& BoxCatalogue();
const BoxInfo& Info(Box box);
std::string EditName(Box box);       // "edt" + stem
std::string LabelName(Box box);      // "lbl" + stem
std::string UnitLabelName(Box box);  // "lbl" + stem + "Unid"
std::optional<Box> BoxFromEditName(std::string_view name);

// Grain diameters and the roughness height are typed in millimetres; the state holds metres.
inline Real MillimetresToMetres(Real mm) {
    return mm / 1000.0;
}
// Stores a number read from a box in the box's problem-state field, in the field's unit. Every
// reading of a box into the state goes through here.
void StoreBoxValue(ProblemState& s, Box box, Real typed);
// The same for a number typed in the units of `system`: converted to SI first.
void StoreBoxValue(ProblemState& s, Box box, Real typed, UnitSystem system);

// What a box measures. Grain sizes and the roughness height are millimetres in both systems;
// Manning's coefficients, angles and counts are the same numbers in both.
Quantity BoxQuantity(Box box);
// The box's unit caption in `system`: the page's own caption where the unit is the same in both
// systems, the unit table's otherwise ("[ft]", "[ft^3/s]").
std::string BoxUnitCaption(Box box, UnitSystem system);
// A box text typed in `system` as the text of the same value in SI: the shortest decimal text
// whose value is shown as the typed double (the converted double when there is none). A text
// that is not a number, and any text of a box whose unit is the same in both systems, is
// returned unchanged.
std::string BoxTextToSi(Box box, std::string_view shown, UnitSystem system);
// The reverse, for showing an SI box text in `system`.
std::string BoxTextFromSi(Box box, std::string_view si, UnitSystem system);

// The caption that names a box away from its page, where no category heading stands beside it:
// the page's caption (the flow depth's as the pages of problem `code` show it, the catalogue's
// for code 0), and for the two densities the medium: "Density (water)", "Density (sediment)".
std::string InputCaption(Box box, std::int32_t code = 0);

// ValidarRango: false when the text is not a number (the empty text included), else the bounds.
bool ValidarRango(std::string_view text, const Bounds& bounds);

// The values a set of bounds accepts, in words, written from the same four numbers the range
// test compares with: "more than 0 and at most 1", "at least 0.062", "any positive number" (an
// upper end at kOpenEnd is left unsaid). Each bound is written as the shortest decimal text that
// reads back to the same double.
std::string AcceptedValuesText(const Bounds& bounds);
// What the box accepts: its bounds in words ("a whole number of at least 1" for a count), with
// ", or empty" for a box whose empty text passes.
std::string AcceptedValuesText(Box box);
// The same with the bounds converted to the units of `system` (the test itself stays on SI).
std::string AcceptedValuesText(Box box, UnitSystem system);
// The line that explains a refusal: the box's caption (as the page shows it; the catalogue's
// caption when `caption` is empty), its unit and the values it accepts, e.g.
// "Opening height [m]: more than 0 and at most 1".
std::string RefusalDetail(Box box, std::string_view caption = {});
// The same in the units of `system`: "Opening height [ft]: more than 0 and at most 3.28...".
std::string RefusalDetail(Box box, std::string_view caption, UnitSystem system);

// Why a box's text was refused, as a stable key for programs: "empty", "not_a_number",
// "decimal_comma", "out_of_range", "not_whole", "non_cohesive" for the box alone; the checks of
// two boxes together (compute/problems/InputChecks.h) add theirs.
// Outcome of a box's exit check: accepted, or refused with the message to show (the window then
// empties the box and keeps the focus in it).
struct ExitVerdict {
    bool accepted = true;
    std::string message;
    std::string detail;  // RefusalDetail of the box, for a refusal
    std::string code{};  // the reason's key, for a refusal
};
ExitVerdict CheckBoxText(Box box, std::string_view text);
// The exit check of a text typed in the units of `system`: the number is converted to SI and
// tested against the box's SI bounds; a refusal states the range in the units of `system`.
ExitVerdict CheckBoxText(Box box, std::string_view text, UnitSystem system);

// What a box held when it received the focus, to tell whether leaving it changed its value.
// An empty box is remembered as empty, distinct from 0.
struct EntryValue {
    enum class Kind { Empty, Number, NotANumber } kind = Kind::Empty;
    double value = 0.0;
    static EntryValue Of(std::string_view text);
    double asNumber() const { return kind == Kind::Number ? value : 0.0; }
};
// True when the accepted text differs in value from the one held on entry: empty to a value and
// a value to empty count as changes, "0" and "0.0" do not.
bool ValueChanged(const EntryValue& onEntry, std::string_view nowText);

}  // namespace taldor
