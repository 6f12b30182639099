#pragma once
// The one rule by which the text of an input box becomes a number.
//
//   leading blanks, optional "+" or "-", digits with at most one "." (either side may be empty,
//   but not both), optional exponent "E"/"e" with optional sign and at least one digit, and
//   nothing after it. The decimal separator is ".", whatever the machine's locale. In a language
//   whose engineers type a decimal comma (CommaIsDecimalPoint), a number typed with one "," in
//   place of the "." reads as well ("1,5" is 1.5); there are no thousands separators.
//
// The empty text is not a number, but where a box is read for a calculation it reads as 0.

#include <optional>
#include <string>
#include <string_view>

namespace taldor {

enum class TextKind { Empty, Number, NotANumber };

struct ParsedText {
    TextKind kind = TextKind::Empty;
    double value = 0.0;  // the number rounded to double precision (0 unless kind is Number)
};

// Classifies and converts a box text by the rule of the user's language. A number beyond the
// double range rounds to +-infinity, one too small for it to +-0.
ParsedText ParseBoxText(std::string_view text);
// The same with one decimal separator only: "," with `commaIsDecimalPoint` (a "." then makes the
// text not a number), "." otherwise.
ParsedText ParseBoxText(std::string_view text, bool commaIsDecimalPoint);

// The number a text reads as: its value, 0 for the empty text, nothing for a text that is not a
// number; by the rule of the user's language, or with the one separator asked for.
std::optional<double> ReadNumber(std::string_view text);
std::optional<double> ReadNumber(std::string_view text, bool commaIsDecimalPoint);

// Whether a text that is not a number would be one with its single "," read as the decimal
// separator ("1,5"): a number typed with a decimal comma where a decimal point is read.
bool HasDecimalComma(std::string_view text);

// A box text as the boxes keep it: a decimal comma that the user's language reads turned into
// the decimal point ("1,5" becomes "1.5"), so that files and other languages read the same
// number; any other text unchanged.
std::string WithDecimalPoint(std::string_view text);

}  // namespace taldor
