#include "i18n/Catalogue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>

#include "compute/text/Language.h"
#include "compute/text/Translate.h"

namespace taldor::i18n {

namespace {

// Where the build puts the compiled catalogues among the program's resources, or the folder the
// environment names instead.
QString OwnCatalogue(const QString& language) {
    const QString folder = qEnvironmentVariable("TALDOR_CATALOGUE_DIR");
    if (!folder.isEmpty()) return QStringLiteral("%1/taldor_%2.qm").arg(folder, language);
    return QStringLiteral(":/i18n/taldor_%1.qm").arg(language);
}

std::string Answer(const QString& translated, const char* source) {
    return translated.isEmpty() ? std::string(source) : translated.toStdString();
}

}  // namespace

QStringList Languages() {
    return {QStringLiteral("en"), QStringLiteral("es")};
}

QString LanguagesText() {
    return Languages().join(QStringLiteral(", "));
}

QString LanguageOfLocale(const QString& localeName) {
    const QString lower = localeName.toLower();
    if (lower == QLatin1String("es") || lower.startsWith(QLatin1String("es_")) ||
        lower.startsWith(QLatin1String("es-")) || lower.startsWith(QLatin1String("es.")) ||
        lower.startsWith(QLatin1String("es@")))
        return QStringLiteral("es");
    return QStringLiteral("en");
}

Catalogue::Catalogue() = default;

Catalogue::~Catalogue() {
    removeFromApplication();
}

bool Catalogue::load(const QString& language, QString* error) {
    removeFromApplication();
    m_own.reset();
    m_qt.reset();
    m_language = QStringLiteral("en");
    if (language == QLatin1String("en")) return true;
    if (!Languages().contains(language)) {
        if (error) *error = QStringLiteral("no catalogue for the language \"%1\"").arg(language);
        return false;
    }
    auto own = std::make_unique<QTranslator>();
    const QString file = OwnCatalogue(language);
    if (!own->load(file)) {
        if (error) *error = QStringLiteral("cannot load the catalogue %1").arg(file);
        return false;
    }
    m_own = std::move(own);
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        m_qt = std::move(qt);
    m_language = language;
    return true;
}

QString Catalogue::lookup(const char* context, const char* source) const {
    if (!m_own) return {};
    return m_own->translate(context, source);
}

void Catalogue::installInApplication() {
    if (m_installed) return;
    // Qt's texts first, so that the program's own catalogue, installed last, is asked first.
    if (m_qt) QCoreApplication::installTranslator(m_qt.get());
    if (m_own) QCoreApplication::installTranslator(m_own.get());
    SetLanguage(m_language.toStdString());
    m_installed = true;
}

void Catalogue::removeFromApplication() {
    if (!m_installed) return;
    // A catalogue kept for the whole run outlives the application, which took its translators
    // with it.
    if (!QCoreApplication::instance()) {
        m_installed = false;
        return;
    }
    if (m_own) QCoreApplication::removeTranslator(m_own.get());
    if (m_qt) QCoreApplication::removeTranslator(m_qt.get());
    SetLanguage("en");
    m_installed = false;
}

void Catalogue::answerCoreTexts() const {
    SetLanguage(m_language.toStdString());
    SetTextLookup([this](const char* context, const char* source) {
        return Answer(lookup(context, source), source);
    });
}

bool ChooseProgramLanguage(Catalogue& catalogue, const QString& language, QString* error,
                           QString* warning) {
    if (!Languages().contains(language)) {
        if (error)
            *error = QStringLiteral("no catalogue for the language \"%1\"; the languages are %2")
                         .arg(language, LanguagesText());
        return false;
    }
    QString problem;
    if (!catalogue.load(language, &problem) && warning)
        *warning = problem + QStringLiteral("; the texts are in English");
    catalogue.answerCoreTexts();
    return true;
}

void AnswerCoreTextsFromApplication() {
    SetTextLookup([](const char* context, const char* source) {
        const QString translated = QCoreApplication::translate(context, source);
        return translated.toStdString();
    });
}

}  // namespace taldor::i18n
