#include "compute/text/Language.h"

#include <mutex>

namespace taldor {

namespace {

std::mutex& LanguageMutex() {
    static std::mutex m;
    return m;
}

std::string& CurrentLanguage() {
    static std::string code = "en";
    return code;
}

}  // namespace

void SetLanguage(const std::string& code) {
    const std::lock_guard<std::mutex> lock(LanguageMutex());
    CurrentLanguage() = code.empty() ? std::string("en") : code;
}

std::string Language() {
    const std::lock_guard<std::mutex> lock(LanguageMutex());
    return CurrentLanguage();
}

bool CommaIsDecimalPoint() {
    return Language() == "es";
}

}  // namespace taldor
