// Program entry: the options, then the application, then the frame window (which shows the intro
// window while it is created), then the event loop until the frame closes.

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLocale>
#include <QPixmap>
#include <cstdio>

#include "app/CommandLine.h"
#include "app/JpegPicture.h"
#include "app/LanguageChoice.h"
#include "app/untIntro.h"
#include "app/untMain.h"
#include "i18n/Catalogue.h"
#include "library/LibraryTransfer.h"

namespace {

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// Answers --help and --version on standard output; -1 when the program is to start.
int AnswerOnTerminal(const taldor::app::CommandLine& options) {
    if (options.wantsHelp()) {
        Print(stdout, options.helpText());
        return 0;
    }
    if (options.wantsVersion()) {
        Print(stdout, taldor::app::CommandLine::versionText() + QLatin1Char('\n'));
        return 0;
    }
    // Copying between libraries: the count on standard output, or why nothing was copied.
    if (!options.importFrom().isEmpty() || !options.exportTo().isEmpty()) {
        const bool import = !options.importFrom().isEmpty();
        const taldor::library::TransferReport report =
            import ? taldor::library::CopyLibrary(options.importFrom(), options.libraryPath(), {})
                   : taldor::library::CopyLibrary(options.libraryPath(), options.exportTo(),
                                                  options.exportIds());
        Print(report.ok ? stdout : stderr, report.text + QLatin1Char('\n'));
        return report.ok ? 0 : 1;
    }
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // --help, --version and the copies between libraries are answered under a core
    // application, which needs no display.
    // Anything else is read again once the windowing system has taken its own options
    // (-platform, -style, ...) from the command line, and a usage error is told there.
    {
        QCoreApplication terminal(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("taldor"));
        // The help and the messages in the language the windows would speak.
        taldor::i18n::Catalogue catalogue;
        if (catalogue.load(taldor::app::StartLanguage(QLocale::system().name())))
            catalogue.installInApplication();
        taldor::app::CommandLine options;
        if (options.parse(QCoreApplication::arguments())) {
            const int status = AnswerOnTerminal(options);
            if (status >= 0) return status;
        }
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("taldor"));
    // The window manager matches the windows with the installed menu entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TALDOR_APP_ID));
    // The language chosen last, else the system's. Without its catalogue the program speaks
    // English, and says once which file it could not load.
    QString languageError;
    if (!taldor::app::UseLanguage(taldor::app::StartLanguage(QLocale::system().name()), false,
                                  &languageError))
        Print(stderr, QStringLiteral("taldor: %1\n").arg(languageError));
    taldor::app::CommandLine options;
    if (!options.parse(QCoreApplication::arguments())) {
        Print(stderr, options.errorText() + QLatin1Char('\n') + options.helpText());
        return 2;
    }
    const int status = AnswerOnTerminal(options);
    if (status >= 0) return status;

    // The intro window's picture stands for the program on the task bar and on its windows.
    const QImage picture = taldor::app::DecodeJpeg(TfrmIntro::DefaultPicture());
    if (!picture.isNull()) QApplication::setWindowIcon(QIcon(QPixmap::fromImage(picture)));
    TMainForm frame;
    frame.show();
    frame.openLibrary(options.libraryPath());
    if (!options.caseFile().isEmpty()) frame.openCaseFile(options.caseFile());
    return QApplication::exec();
}
