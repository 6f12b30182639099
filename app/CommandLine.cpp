#include "app/CommandLine.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "compute/numbers/Version.h"

namespace taldor::app {

namespace {

// The options' texts (marked in the context "CommandLine") in the program's language.
QString T(const char* text) {
    return QCoreApplication::translate("CommandLine", text);
}

}  // namespace

CommandLine::CommandLine()
    : m_help(QStringList{QStringLiteral("h"), QStringLiteral("help")},
             T(QT_TRANSLATE_NOOP("CommandLine", "Show this help and exit."))),
      m_version(QStringList{QStringLiteral("v"), QStringLiteral("version")},
                T(QT_TRANSLATE_NOOP("CommandLine", "Show the program's version and exit."))),
      m_library(
          QStringLiteral("library"),
          T(QT_TRANSLATE_NOOP("CommandLine",
                              "The library of saved calculations: a file, or a team library's "
                              "address postgresql://HOST/DATABASE (default: the one named by "
                              "TALDOR_LIBRARY, else taldor.sqlite in the user's data folder).")),
          QStringLiteral("LIBRARY")),
      m_import(
          QStringLiteral("import-library"),
          T(QT_TRANSLATE_NOOP("CommandLine",
                              "Copy every calculation of the library file FILE into the library, "
                              "print how many, and exit.")),
          QStringLiteral("FILE")),
      m_export(
          QStringLiteral("export-library"),
          T(QT_TRANSLATE_NOOP("CommandLine",
                              "Copy the library's calculations (those of --ids, else all) into "
                              "the library file FILE, made when missing, print how many, and "
                              "exit.")),
          QStringLiteral("FILE")),
      m_ids(QStringLiteral("ids"),
            T(QT_TRANSLATE_NOOP("CommandLine",
                                "The calculations --export-library copies, by number: N,N,...")),
            QStringLiteral("N,N,...")) {
    m_parser.setApplicationDescription(
        T(QT_TRANSLATE_NOOP("CommandLine",
                            "Estimates the equilibrium maximum depth of local scour at hydraulic "
                            "structures in water currents.")));
    m_parser.addOption(m_help);
    m_parser.addOption(m_version);
    m_parser.addOption(m_library);
    m_parser.addOption(m_import);
    m_parser.addOption(m_export);
    m_parser.addOption(m_ids);
    m_parser.addPositionalArgument(
        QStringLiteral("FILE"),
        T(QT_TRANSLATE_NOOP("CommandLine", "A case file (NAME.taldor.json) to open.")),
        QStringLiteral("[FILE]"));
}

bool CommandLine::parse(const QStringList& arguments) {
    m_error.clear();
    if (!m_parser.parse(arguments)) {
        m_error = m_parser.errorText();
        return false;
    }
    const QStringList positional = m_parser.positionalArguments();
    if (positional.size() > 1) {
        m_error =
            T(QT_TRANSLATE_NOOP("CommandLine", "Unexpected argument '%1'.")).arg(positional.at(1));
        return false;
    }
    if (m_parser.isSet(m_import) && m_parser.isSet(m_export)) {
        m_error = T(QT_TRANSLATE_NOOP(
            "CommandLine", "--import-library and --export-library cannot be given together."));
        return false;
    }
    if (m_parser.isSet(m_ids) && !m_parser.isSet(m_export)) {
        m_error = T(QT_TRANSLATE_NOOP("CommandLine", "--ids goes with --export-library."));
        return false;
    }
    for (const QString& id : m_parser.value(m_ids).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        if (id.trimmed().toLongLong(&ok) <= 0 || !ok) {
            m_error =
                T(QT_TRANSLATE_NOOP("CommandLine",
                                    "--ids takes calculation numbers such as 3,17,42, not '%1'."))
                    .arg(id);
            return false;
        }
    }
    return true;
}

bool CommandLine::wantsHelp() const {
    return m_parser.isSet(m_help);
}

bool CommandLine::wantsVersion() const {
    return m_parser.isSet(m_version);
}

QString CommandLine::libraryPath() const {
    if (m_parser.isSet(m_library)) return m_parser.value(m_library);
    QString fromEnvironment = qEnvironmentVariable("TALDOR_LIBRARY");
    if (!fromEnvironment.isEmpty()) return fromEnvironment;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("taldor.sqlite"));
}

QString CommandLine::importFrom() const {
    return m_parser.value(m_import);
}

QString CommandLine::exportTo() const {
    return m_parser.value(m_export);
}

QList<qint64> CommandLine::exportIds() const {
    QList<qint64> ids;
    for (const QString& id : m_parser.value(m_ids).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << id.trimmed().toLongLong();
    return ids;
}

QString CommandLine::caseFile() const {
    return m_parser.positionalArguments().value(0);
}

QString CommandLine::helpText() const {
    return m_parser.helpText();
}

QString CommandLine::errorText() const {
    return m_error;
}

QString CommandLine::versionText() {
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(taldor::kProgramName),
                                       QString::fromLatin1(taldor::kProgramVersion));
}

}  // namespace taldor::app
