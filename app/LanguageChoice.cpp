#include "app/LanguageChoice.h"

#include <QSettings>

#include "i18n/Catalogue.h"

namespace taldor::app {

namespace {

// The catalogue the windows speak, for the whole run of the program.
i18n::Catalogue& InUse() {
    static i18n::Catalogue catalogue;
    return catalogue;
}

}  // namespace

QString StartLanguage(const QString& localeName) {
    QString remembered = QSettings().value(QLatin1String(kLanguageSetting)).toString();
    if (i18n::Languages().contains(remembered)) return remembered;
    return i18n::LanguageOfLocale(localeName);
}

bool UseLanguage(const QString& language, bool remember, QString* error) {
    i18n::Catalogue& catalogue = InUse();
    // The core's texts are asked of the application's catalogues, so that they follow it.
    i18n::AnswerCoreTextsFromApplication();
    if (language == catalogue.language()) return true;
    bool ok = catalogue.load(language, error);
    if (!ok) catalogue.load(QStringLiteral("en"));
    catalogue.installInApplication();
    if (ok && remember) QSettings().setValue(QLatin1String(kLanguageSetting), language);
    return ok;
}

QString CurrentLanguage() {
    return InUse().language();
}

}  // namespace taldor::app
