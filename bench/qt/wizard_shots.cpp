// Screenshots of the calculation window, one PNG per page and problem code, to look at (run
// under a display, e.g. xvfb-run). Usage: taldor-wizard-shots [OUTPUT_FOLDER [LANGUAGE]], the
// language "en" (the default) or "es".
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <utility>
#include <vector>

#include "i18n/Catalogue.h"
#include "tests/support/QtTestGuards.h"
#include "tests/support/RecordingFrame.h"
#include "tests/support/WindowDriver.h"
#include "ui/Modal.h"
#include "wizard/untProbTipo.h"

using taldor::testing::Road;

namespace {

// Output folder for every image and PDF, set once by main before any shot is taken.
QString g_folder;
// One frame object shared as the parent argument of every calculation window the shots create.
taldor::testing::RecordingFrame g_frame;

// Builds a fresh calculation window, waits until it is the active window, lets `drive` press its
// buttons, and processes pending events so the last layout and paint are done before it grabs the
// window to "<folder>/<name>.png". With folder "out" and name "global", the file is
// out/global.png. Each shot starts from a new window, so no answers carry over between shots.
void Shot(const QString& name, const std::function<void(TfrmProbTipo&)>& drive) {
    // A recording handler kept in scope for the whole shot; unlike ReportShot's, its onDialog is
    // left unset.
    taldor::ui::RecordingModalHandler messages;
    auto* w = new TfrmProbTipo(&g_frame, nullptr);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) qWarning("window not active");
    drive(*w);
    QApplication::processEvents();
    w->grab().save(QDir(g_folder).filePath(name + ".png"));
    delete w;
}

// Presses "Report" after `drive`: observations typed and confirmed, the preview window shown
// and grabbed, then its page printed to a PDF file as its print command does.
void ReportShot(const QString& name, const std::function<void(TfrmProbTipo&)>& drive) {
    taldor::ui::RecordingModalHandler modal;
    // Handles both dialogs that "Report" opens. The observations dialog is filled in and accepted.
    // The preview dialog is recognised by its type and ends the sequence by returning Rejected
    // once its page has been printed.
    modal.onDialog = [&](QDialog* dialog) {
        dialog->show();
        // The dialog is shown and given its events before any grab, so the picture is not empty.
        QApplication::processEvents();
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(dialog)) {
            // A fixed size, so previews from different cases can be compared page to page.
            preview->resize(900, 1000);
            QApplication::processEvents();
            preview->grab().save(QDir(g_folder).filePath(name + "_preview.png"));
            QPrinter* printer = preview->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(QDir(g_folder).filePath(name + ".pdf"));
            preview->findChild<QPrintPreviewWidget*>()->print();
            return int(QDialog::Rejected);
        }
        auto* text = dialog->findChild<QPlainTextEdit*>("mmObservaciones");
        QTest::keyClicks(text,
                         "Observed after the flood of March; the bed is armoured "
                         "downstream of the structure.");
        dialog->grab().save(QDir(g_folder).filePath(name + "_observations.png"));
        return int(QDialog::Accepted);
    };
    auto* w = new TfrmProbTipo(&g_frame, nullptr);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) qWarning("window not active");
    drive(*w);
    // The whole report runs inside this click, through the dialog callback above. A shot of this
    // kind yields three files: name_observations.png, name_preview.png and name.pdf.
    taldor::testing::Click(w, "bbtnReporte");
    delete w;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    taldor::testing::QuietPlatformNotices();
    // With no arguments, the pictures go into the current folder; mkpath also creates missing
    // parent folders.
    g_folder = argc > 1 ? QString(argv[1]) : QString(".");
    QDir().mkpath(g_folder);
    taldor::i18n::Catalogue catalogue;
    QString error;
    // The second argument picks the catalogue, "en" when absent. A language that fails to load
    // prints the loader's error text and ends with exit code 2 before any window is made.
    if (!catalogue.load(argc > 2 ? QString(argv[2]) : QStringLiteral("en"), &error)) {
        qWarning("%s", qPrintable(error));
        return 2;
    }
    // Installed before the first window is built, so every window's texts come from this
    // catalogue.
    catalogue.installInApplication();
    taldor::i18n::AnswerCoreTextsFromApplication();
    using namespace taldor::testing;

    Shot("global", [](TfrmProbTipo&) {});
    Shot("global_question", [](TfrmProbTipo& w) {
        Click(&w, "btnN0");
        Click(&w, "rg0Item2");
    });
    Shot("global_roughness", [](TfrmProbTipo& w) { Click(&w, "rbAltuRugoCauc"); });
    Shot("local_question", [](TfrmProbTipo& w) {
        Click(&w, "btnN0");
        Answer(&w, "rg0", 0);
        Click(&w, "btnN1");
    });
    Shot("local_upstream", [](TfrmProbTipo& w) {
        Click(&w, "btnN0");
        Answer(&w, "rg0", 1);
    });
    // Only the first two fields of each road are read here: phenomenon picks the answer of rg0,
    // and obstacle picks the answer within that phenomenon's group. The digits in a name are these
    // two values plus one.
    const struct {
        const char* name;
        Road road;
    } structures[] = {
        {"structure_11", {0, 0, -1, {}, {}}}, {"structure_12", {0, 1, -1, {}, {}}},
        {"structure_21", {1, 0, -1, {}, {}}}, {"structure_22", {1, 1, -1, {}, {}}},
        {"structure_31", {2, 0, -1, {}, {}}},
    };
    for (const auto& s : structures) {
        // For "structure_21" (phenomenon 1, obstacle 0): rg0 is answered 1, then group rg01 is
        // answered 0. The lambda captures `s` by reference, which holds because Shot runs it
        // before the loop moves on.
        Shot(s.name, [&](TfrmProbTipo& w) {
            Click(&w, "btnN0");
            Answer(&w, "rg0", s.road.phenomenon);
            Click(&w, "btnN1");
            static const char* const groups[] = {"rg00", "rg01", "rg02"};
            Answer(&w, groups[s.road.phenomenon], s.road.obstacle);
        });
    }
    Shot("structure_11_jet", [](TfrmProbTipo& w) {
        Follow(&w, {0, 0, -1, {}, {"edtEstrLongPlat=1"}});
    });
    const struct {
        const char* name;
        Road road;
    } complementary[] = {
        {"complementary_111", {0, 0, -1, {}, {}}},
        {"complementary_1122", {0, 0, 0, {}, {"edtEstrLongPlat=1"}}},
        {"complementary_122", {0, 1, -1, {}, {"edtEstrLongPlat=1"}}},
        {"complementary_212", {1, 0, -1, {}, {"edtEstrLongPlat=0.5"}}},
        {"complementary_22", {1, 1, -1, {}, {}}},
        {"complementary_31", {2, 0, -1, {}, {}}},
    };
    for (const auto& c : complementary) {
        // Each complementary road is given to Follow whole, including its list of strings, which
        // are passed exactly as written.
        Shot(c.name, [&](TfrmProbTipo& w) { Follow(&w, c.road); });
    }
    Shot("complementary_122_highlight", [](TfrmProbTipo& w) {
        Follow(&w, {0, 1, -1, {}, {"edtEstrLongPlat=1"}});
        Click(&w, "btn1");
    });
    Shot("results_1122", [](TfrmProbTipo& w) {
        Follow(&w, {0, 0, 0, {}, {"edtEstrLongPlat=1"}});
        Click(&w, "btnN3");
    });

    // After a calculation of each model problem: the Results page, the Graphic page and the
    // printed report (its preview window, and the page printed to a PDF file).
    const struct {
        // The name appears in every file name. The road reaches the complementary page, and the
        // pairs are typed there as box and text before "Calculation".
        const char* name;
        Road road;
        std::vector<std::pair<QString, QString>> complementary;
    } calculations[] = {
        {"22",
         {1, 1, -1, {}, {}},
         {{"edtEstrFactFormKs", "1.0"}, {"edtEstrFactGrup", "0.80"}, {"edtSediAnguRepo", "34"}}},
        {"31", {2, 0, -1, {}, {}}, {}},
        {"111", {0, 0, -1, {}, {}}, {{"edtCaucPoro", "0.40"}}},
        {"121", {0, 1, -1, {}, {"edtEstrAltuAper=0.3"}}, {}},
        {"122",
         {0, 1, -1, {}, {"edtEstrLongPlat=2"}},
         {{"edtSediDiam90N3", "3"}, {"edtSediAnguRepo", "29"}}},
        {"211", {1, 0, -1, {}, {}}, {}},
        {"212",
         {1, 0, -1, {}, {"edtEstrLongPlat=0.5"}},
         {{"edtEstrFactCurv", "1.00"},
          {"edtEstrFactFormKs", "0.75"},
          {"edtEstrFactAngu", "1"},
          {"edtEstrFactPoro", "1"},
          {"edtEstrFactFormKb", "1.5"},
          {"edtEstrFactFormKl", "1.10"}}},
        {"1121", {0, 0, 1, {}, {"edtEstrLongPlat=4.5"}}, {{"edtSediAnguRepo", "30"}}},
        {"1122", {0, 0, 0, {}, {"edtEstrLongPlat=4.5"}}, {{"edtSediAnguRepo", "30"}}},
        // A slow flow over the wide culvert: the time scale grows to days and the curves stop
        // at their 5000 points far short of their equilibrium depths.
        {"122_slow",
         {0, 1, -1, {}, {"edtEstrLongPlat=2"}},
         {{"edtSediDiam90N3", "3"}, {"edtSediAnguRepo", "29"}}},
    };
    for (const auto& c : calculations) {
        const auto calculate = [&](TfrmProbTipo& w) {
            // Only the slow case changes the discharge, and it does so before Follow answers the
            // first question.
            if (QString(c.name) == "122_slow") Type(&w, "edtFlujCaud", "700");
            Follow(&w, c.road);
            for (const auto& [box, text] : c.complementary) Type(&w, box, text);
            // For case "211" the Calculation button is not pressed, so its shots show the page
            // that Follow leaves in front.
            if (QString(c.name) != "211") Click(&w, "btnN3");
        };
        Shot(QString("calculated_%1_results").arg(c.name), calculate);
        Shot(QString("calculated_%1_graphic").arg(c.name), [&](TfrmProbTipo& w) {
            calculate(w);
            auto* bar = static_cast<QTabWidget*>(Child(&w, "pgReplanteo"))->tabBar();
            // Tab 5 of the wizard's page control is clicked at its centre, as a user would click
            // it, rather than being selected in code.
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(5).center());
        });
        // The same curves over a logarithmic time axis.
        Shot(QString("calculated_%1_graphic_log").arg(c.name), [&](TfrmProbTipo& w) {
            calculate(w);
            auto* bar = static_cast<QTabWidget*>(Child(&w, "pgReplanteo"))->tabBar();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(5).center());
            Click(&w, "chkTiemLoga");
        });
        ReportShot(QString("calculated_%1_report").arg(c.name), calculate);
    }

    // A wide culvert of prototype size (Q = 50 m3/s over B = 20 m at h = 2 m): the Results page
    // with its warnings; and a bridge pier with its factors empty, where nothing is active.
    const auto prototype = [](TfrmProbTipo& w) {
        // The answers are typed and clicked one by one instead of using Follow, so the discharge,
        // width and depth get prototype values.
        Type(&w, "edtFlujCaud", "50");
        Type(&w, "edtCaucAnchCauc", "20");
        Click(&w, "btnN0");
        Answer(&w, "rg0", 0);
        Type(&w, "edtFlujTiraRest", "2");
        Click(&w, "btnN1");
        Answer(&w, "rg00", 1);
        Type(&w, "edtEstrLongPlat", "2");
        Click(&w, "btnN2");
        Type(&w, "edtSediAnguRepo", "30");
        Click(&w, "btnN3");
    };
    Shot("warnings_122_prototype", prototype);
    Shot("warnings_122_prototype_scrolled", [&](TfrmProbTipo& w) {
        prototype(w);
        // The page is scrolled to its bottom only when the scroll area exists; otherwise the shot
        // equals the unscrolled one.
        if (auto* scroll = w.findChild<QScrollArea*>("scrProblema"))
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
    });
    Shot("warnings_22_no_active_formula", [](TfrmProbTipo& w) {
        Follow(&w, {1, 1, -1, {}, {}});
        Click(&w, "btnN3");
    });
    return 0;
}
