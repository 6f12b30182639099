// Screenshots of the windows in one language, to look at for texts of the other language (run
// under a display with a window manager, e.g. Xvfb and openbox):
//   taldor-language-shots OUTPUT_FOLDER en|es
// The frame with a bridge pier calculated (Results, Graphic), a refused value, the report's
// preview and its PDF, the study window after each study, the methodology, the Open dialog, the
// intro window and the observations dialog.
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

#include "app/LanguageChoice.h"
#include "app/untAbrir.h"
#include "app/untIntro.h"
#include "app/untMain.h"
#include "app/untProbDesc.h"
#include "tests/support/QtTestGuards.h"
#include "tests/support/WindowDriver.h"
#include "ui/Modal.h"
#include "wizard/untProbTipo.h"

namespace {

QString g_folder;

void Save(QWidget* w, const QString& name) {
    QApplication::processEvents();
    QTest::qWait(150);
    w->grab().save(QDir(g_folder).filePath(name + ".png"));
}

// Shows every dialog as the program would, lets the shot be taken, then answers it.
class ShowingHandler : public taldor::ui::ModalHandler {
public:
    void information(QWidget* parent, const QString& text, const QString& informative) override {
        QMessageBox box(QMessageBox::Information, QApplication::applicationName(), text,
                        QMessageBox::Ok, parent);
        box.setInformativeText(informative);
        box.show();
        Save(&box, QStringLiteral("%1_message%2").arg(prefix).arg(++messages));
    }
    int exec(QDialog* dialog) override {
        dialog->show();
        QApplication::processEvents();
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog)) {
            preview->resize(900, 1000);
            Save(preview, prefix + QStringLiteral("_report_preview"));
            QPrinter* printer = preview->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QDir(g_folder).filePath(prefix + "_report.pdf"));
            preview->findChild<QPrintPreviewWidget*>()->print();
            return int(QDialog::Rejected);
        }
        if (auto* text = dialog->findChild<QPlainTextEdit*>(QStringLiteral("mmObservaciones"))) {
            text->setPlainText(
                QStringLiteral("Bed armoured downstream / lecho acorazado aguas abajo"));
            Save(dialog, prefix + QStringLiteral("_observations"));
            return int(QDialog::Accepted);
        }
        Save(dialog, prefix + QStringLiteral("_dialog_") + dialog->objectName());
        return int(QDialog::Rejected);
    }
    QString prefix;
    int messages = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("taldor"));
    taldor::testing::QuietPlatformNotices();
    g_folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    const QString language = argc > 2 ? QString::fromLatin1(argv[2]) : QStringLiteral("en");
    QDir().mkpath(g_folder);
    QString error;
    if (!taldor::app::UseLanguage(language, false, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 2;
    }
    using namespace taldor::testing;
    ShowingHandler modal;
    taldor::ui::ModalHandler* previous = taldor::ui::SetModalHandler(&modal);
    modal.prefix = language + QStringLiteral("_intro");

    {
        TMainForm frame;  // its intro window is shot as a dialog
        frame.resize(1280, 900);
        frame.show();
        if (!QTest::qWaitForWindowExposed(&frame)) std::fprintf(stderr, "frame not shown\n");
        modal.prefix = language;
        frame.fileNew();
        auto* window = qobject_cast<TfrmProbTipo*>(
            frame.workspace()->subWindowList(QMdiArea::CreationOrder).last()->widget());
        frame.workspace()->currentSubWindow()->showMaximized();
        Save(&frame, language + QStringLiteral("_frame_global"));
        // A refused value: the message, and the window with its box emptied.
        modal.prefix = language + QStringLiteral("_refusal");
        Type(window, QStringLiteral("edtAguaDens"), QStringLiteral("abc"));
        Click(window, QStringLiteral("btnN0"));
        // The message box took the focus from the frame; it comes back as after a click on it.
        frame.activateWindow();
        if (!QTest::qWaitForWindowActive(&frame)) std::fprintf(stderr, "frame not active\n");
        Type(window, QStringLiteral("edtAguaDens"), QStringLiteral("1000"));
        modal.prefix = language;
        Follow(window, RoadTo(22));
        Save(&frame, language + QStringLiteral("_frame_complementary"));
        for (const auto& [box, text] : {std::pair{"edtEstrFactFormKs", "1"},
                                        {"edtEstrFactGrup", "1"},
                                        {"edtSediAnguRepo", "32"}})
            Type(window, QString::fromLatin1(box), QString::fromLatin1(text));
        Click(window, QStringLiteral("btnN3"));
        Save(&frame, language + QStringLiteral("_frame_results"));
        auto* bar =
            static_cast<QTabWidget*>(Child(window, QStringLiteral("pgReplanteo")))->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(5).center());
        Save(&frame, language + QStringLiteral("_frame_graphic"));
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(4).center());
        Click(window, QStringLiteral("bbtnReporte"));
        Click(window, QStringLiteral("bbtnStudy"));
        if (auto* study = window->findChild<QDialog*>(QStringLiteral("dlgStudy"))) {
            study->resize(980, 760);
            auto* tabs = study->findChild<QTabWidget*>(QStringLiteral("pgStudy"));
            for (int i = 0; i < tabs->count(); ++i) {
                tabs->setCurrentIndex(i);
                Click(study, QStringLiteral("btnStudyRun"));
                const bool ran = QTest::qWaitFor(
                    [study] {
                        return study->findChild<QAbstractButton*>(QStringLiteral("btnStudyRun"))
                            ->isEnabled();
                    },
                    20000);
                if (!ran) std::fprintf(stderr, "study %d did not end\n", i);
                Save(study, language + QStringLiteral("_study_%1").arg(i));
            }
            study->close();
        }
        frame.helpDescription();
        auto* description = frame.findChild<TfrmProbDesc*>();
        frame.workspace()->currentSubWindow()->showMaximized();
        auto* pages = description->findChild<QTabWidget*>(QStringLiteral("pgDescripcion"));
        pages->setCurrentIndex(pages->count() - 1);
        Save(&frame, language + QStringLiteral("_frame_methodology"));
        frame.fileOpen();
    }
    taldor::ui::SetModalHandler(previous);
    return 0;
}
