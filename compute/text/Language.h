#pragma once
// The language the program speaks to its user, decided once for the whole core: the catalogue
// that answers translate() sets it, and the rules that depend on the language ask it here (the
// decimal comma that Spanish-speaking engineers type).

#include <string>

namespace taldor {

// Sets the language by its code ("en", "es"); English until set.
void SetLanguage(const std::string& code);
std::string Language();

// Whether a typed decimal comma ("1,5") is read as the decimal point: in Spanish, where
// engineers type numbers so. The numbers the program writes keep the point in every language.
bool CommaIsDecimalPoint();

}  // namespace taldor
