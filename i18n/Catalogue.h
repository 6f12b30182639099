#pragma once
// The program's languages and their catalogues. English is the language the texts are written
// in; every other language has one catalogue for the whole product (i18n/taldor_LANG.ts, compiled
// into the programs), which answers the core's translate() and Qt's tr() alike.

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <memory>

namespace taldor::i18n {

// The languages the program speaks, by their codes: "en" first.
QStringList Languages();
// The languages in words for a message: "en, es".
QString LanguagesText();
// The language of a locale's name: Spanish for "es", "es_AR", "es-MX"..., English otherwise.
QString LanguageOfLocale(const QString& localeName);

// One language's catalogue, with Qt's own texts (standard buttons and dialogs) in it.
class Catalogue {
public:
    Catalogue();
    ~Catalogue();
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    // Loads `language` ("en" loads nothing: the texts are English). Returns false when the
    // language has no catalogue, or its catalogue cannot be read; `error` then names the file.
    // The catalogues are the program's own resources; the environment variable
    // TALDOR_CATALOGUE_DIR names a folder to read taldor_LANG.qm from instead (a translator
    // trying a catalogue, and the tests of a damaged one).
    // Qt's own catalogue is optional: without it, standard buttons stay English.
    bool load(const QString& language, QString* error = nullptr);
    const QString& language() const { return m_language; }

    // The text of `source` in the loaded language; empty when the catalogue has none.
    QString lookup(const char* context, const char* source) const;

    // Makes this catalogue the application's (Qt's tr() and the core's translate() answer from
    // it, and the core speaks its language) in place of any installed before; every window is
    // told that the language changed. Needs a QCoreApplication.
    void installInApplication();
    // Removes it from the application again.
    void removeFromApplication();

    // Makes the core's translate() answer from this catalogue directly, for the command-line
    // programs (no QCoreApplication needed). The catalogue must outlive the lookup.
    void answerCoreTexts() const;

private:
    QString m_language = QStringLiteral("en");
    std::unique_ptr<QTranslator> m_own;
    std::unique_ptr<QTranslator> m_qt;
    bool m_installed = false;
};

// For a command-line program: loads `language` and makes the core's texts (and its language's
// rules, such as the decimal comma) answer from it. A language the program does not speak is a
// usage error: false, and `error` says so and names the languages there are. A catalogue that
// cannot be read (missing or damaged) is no error: the texts stay English and `warning` names
// the file.
bool ChooseProgramLanguage(Catalogue& catalogue, const QString& language, QString* error,
                           QString* warning);

// Makes the core's translate() answer through QCoreApplication::translate, so that the texts of
// the core follow the catalogues installed in the application (the windows' language).
void AnswerCoreTextsFromApplication();

}  // namespace taldor::i18n
