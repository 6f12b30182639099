// The two languages of the windows: the language a start chooses, the frame's Language menu that
// changes it at once for every open window (a calculation on its Results page keeps every number
// and is not calculated again), every text a window shows asked of the catalogue (a catalogue
// that prefixes each translation leaves no text without the prefix), and no English text left
// with the Spanish catalogue loaded.

#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTranslator>
#include <QValueAxis>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <functional>
#include <memory>

#include "app/LanguageChoice.h"
#include "app/untAbrir.h"
#include "app/untIntro.h"
#include "app/untMain.h"
#include "app/untProbDesc.h"
#include "compute/problems/PageRows.h"
#include "compute/studies/StudyTables.h"
#include "compute/text/Translate.h"
#include "compute/window/BoxHelp.h"
#include "i18n/Catalogue.h"
#include "output/ScourChart.h"
#include "output/StudyDialog.h"
#include "output/untObservaciones.h"
#include "tests/support/QtTestGuards.h"
#include "tests/support/WindowDriver.h"
#include "ui/Modal.h"
#include "wizard/untProbTipo.h"

using taldor::testing::RoadTo;

namespace {

// Prefixes every text it is asked for: a text shown without the prefix was never asked of the
// catalogue.
const QString kPrefix = QStringLiteral("\u2021");

class PrefixingCatalogue final : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* /*context*/, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (!source || !*source) return {};
        return kPrefix + QString::fromUtf8(source);
    }
};

// The codes whose roads lead through the eight model problems (the jet's two answers, the
// spur dike with and without its protection).
const int kCodes[] = {111, 1121, 1122, 121, 122, 211, 212, 22, 31};

// One text a person reads: where it stands, and the text.
struct Shown {
    QString where;
    QString text;
};

QString NameOf(const QObject* o) {
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(o->metaObject()->className()),
                                       o->objectName());
}

// Every text the visible widgets under `root` show: labels, buttons, group titles, tabs, table
// headings, charts (title, axes, series in the legend), the window's title. Values typed or
// computed (edit boxes, table cells) are not texts of the program.
QList<Shown> VisibleTexts(QWidget* root) {
    QList<Shown> out;
    const auto add = [&out](const QObject* o, const QString& text) {
        // A label of several lines (the notes below the Results table) is several texts.
        for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            out.append({NameOf(o), line});
    };
    if (root->isWindow()) add(root, root->windowTitle());
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!w->isVisibleTo(root->window()) || !w->isVisible()) continue;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            add(w, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            add(w, button->text());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            add(w, group->title());
        } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < bar->count(); ++i)
                if (bar->isTabVisible(i)) add(w, bar->tabText(i));
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            const Qt::Orientation o = header->orientation();
            for (int i = 0; header->model() && i < header->count(); ++i)
                add(w, header->model()->headerData(i, o).toString());
        } else if (auto* view = qobject_cast<QChartView*>(w)) {
            QChart* chart = view->chart();
            add(w, chart->title());
            for (QAbstractAxis* axis : chart->axes())
                if (axis->isVisible()) add(w, axis->titleText());
            for (QAbstractSeries* series : chart->series())
                if (auto* line = qobject_cast<QXYSeries*>(series); line && line->count() > 0)
                    add(w, series->name());
        }
    }
    return out;
}

// Texts that are no words of a language: numbers, units, signs.
bool IsWordless(const QString& text) {
    static const QRegularExpression word(QStringLiteral("[A-Za-z\u00c0-\u024f]{2,}"));
    static const QRegularExpression unit(QStringLiteral("^\\[.*\\]$"));
    return !word.match(text).hasMatch() || unit.match(text).hasMatch();
}

// The texts a calculation window shows as its logic (the core) words them, in the language the
// core answers in now: these reach the window already asked of the catalogue.
QSet<QString> CoreTexts(const TfrmProbTipo* window) {
    QSet<QString> texts;
    const auto add = [&texts](const std::string& text) {
        for (const QString& line :
             QString::fromStdString(text).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            texts << line;
    };
    const taldor::ProblemWizard& wizard = window->wizard();
    for (const taldor::BoxInfo& info : taldor::BoxCatalogue()) {
        const taldor::BoxHelp help = taldor::DescribeBox(info.box);
        add(help.caption);
        add(help.unit);
    }
    for (int p = 0; p < 4; ++p)
        for (const taldor::CategoryRow& c : taldor::PageCategories(static_cast<taldor::Page>(p)))
            add(taldor::translate("Input", c.caption));
    add(wizard.depthCaption());
    add(wizard.problemTitle());
    for (const taldor::FormulaSlot& slot : wizard.panel().slot) add(slot.caption);
    for (int k = 0; k < taldor::kSlotCount; ++k) add(wizard.series(k).title);
    if (const auto& page = wizard.results()) {
        for (const taldor::ResultRow& row : page->rows) {
            add(row.caption);
            add(row.value);
            add(row.unit);
        }
        add(taldor::DefaultsText(*page));
        if (page->assessment.summary) add(taldor::SummaryText(*page->assessment.summary));
        for (const taldor::PlausibilityNote& n : page->assessment.plausibility) add(n.text);
        add(page->assessment.noCurveReason);
    }
    return texts;
}

// The texts the study window shows as the core words them: the calculation's names (problem,
// inputs, formulae) and the tables' headings.
QSet<QString> StudyCoreTexts(const TfrmProbTipo* window) {
    QSet<QString> texts;
    const auto model = taldor::DepthModel::FromWindow(window->wizard());
    if (!model) return texts;
    texts << QString::fromUtf8(model->problem().name);
    for (int k = 0; k < taldor::kSlotCount; ++k)
        texts << QString::fromStdString(model->formulaName(k));
    for (taldor::Box box : model->inputs())
        texts << QString::fromStdString(taldor::StudyInputName(box, model->code()));
    if (auto* study = window->findChild<taldor::output::StudyDialog*>(QStringLiteral("dlgStudy"))) {
        using Study = taldor::output::StudyDialog::Study;
        for (Study s : {Study::Sweep, Study::Tornado, Study::MonteCarlo})
            for (const std::string& heading : study->table(s).header)
                texts << QString::fromStdString(heading);
    }
    return texts;
}

// The English texts of the catalogue whose Spanish differs: none may be left on a window
// speaking Spanish.
QSet<QString> EnglishOnlyTexts() {
    QSet<QString> english;
    QFile file(QStringLiteral(TALDOR_CATALOGUE));
    if (!file.open(QIODevice::ReadOnly)) return english;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement()) continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation = xml.readElementText();
            if (!translation.isEmpty() && translation != source)
                for (const QString& line : source.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
                    english << line;
        }
    }
    return english;
}

// Lets the posted change of language reach every window.
void Settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace

class TestLanguages : public QObject, protected taldor::testing::WindowDriver {
    Q_OBJECT

    // Follows the road of `code` page by page, as a user would, handing each page shown (and the
    // window with it) to `look`; then calculates and hands over the Results and Graphic pages.
    void walkCalculation(int code, const std::function<void(QWidget*, const QString&)>& look) {
        TfrmProbTipo* w = open();
        const auto here = [&](const QString& stage) { look(w, stage); };
        here(QStringLiteral("Global Data"));
        const taldor::testing::Road road = RoadTo(code);
        click("btnN0");
        answer("rg0", road.phenomenon);
        here(QStringLiteral("Local Data"));
        typeAll(road.local);
        click("btnN1");
        const char* obstacle = road.phenomenon == 0   ? "rg00"
                               : road.phenomenon == 1 ? "rg01"
                                                      : "rg02";
        answer(obstacle, road.obstacle);
        here(QStringLiteral("Structure Data"));
        typeAll(road.structure);
        click("btnN2");
        if (road.jet >= 0) answer("rg000", road.jet);
        if (current() == 3) {
            here(QStringLiteral("Complementary Data"));
            click("btnN3");
        }
        QCOMPARE(current(), 4);
        here(QStringLiteral("Results"));
        if (pages()->isTabVisible(5)) {
            clickTab(5);
            here(QStringLiteral("Graphic"));
        }
        closeWindows();
    }

    // The windows and dialogs around the calculations: the intro, the methodology, the Open
    // dialog, the observations and the study window of a pier.
    void walkDialogs(const std::function<void(QWidget*, const QString&)>& look) {
        {
            TfrmIntro intro;
            intro.show();
            look(&intro, QStringLiteral("intro"));
        }
        {
            TfrmProbDesc description(&m_frame);
            description.show();
            auto* pages = description.findChild<QTabWidget*>(QStringLiteral("pgDescripcion"));
            for (int i = 0; i < pages->count(); ++i) {
                pages->setCurrentIndex(i);
                look(&description, QStringLiteral("methodology"));
            }
        }
        {
            TfrmAbrir openDialog;
            openDialog.show();
            look(&openDialog, QStringLiteral("Open dialog"));
        }
        {
            taldor::output::TfrmObservaciones observations;
            observations.show();
            look(&observations, QStringLiteral("observations"));
        }
        TfrmProbTipo* w = open();
        Q_UNUSED(w);
        calculatePier();
        click("bbtnStudy");
        auto* study = m_w->findChild<QDialog*>(QStringLiteral("dlgStudy"));
        QVERIFY(study);
        auto* tabs = study->findChild<QTabWidget*>(QStringLiteral("pgStudy"));
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            click("btnStudyRun");
            QTRY_VERIFY(
                study->findChild<QAbstractButton*>(QStringLiteral("btnStudyRun"))->isEnabled());
            look(study, QStringLiteral("study"));
        }
        study->close();
        closeWindows();
    }

    // The texts that reach `window` as the core words them: those of a calculation window, or of
    // the study window of the calculation shown.
    QSet<QString> CoreTextsOf(QWidget* window) const {
        if (qobject_cast<TfrmProbTipo*>(window)) return CoreTexts(m_w);
        if (qobject_cast<taldor::output::StudyDialog*>(window)) return StudyCoreTexts(m_w);
        return {};
    }

    // A bridge pier with every formula active, calculated, on its Results page.
    void calculatePier() {
        follow(RoadTo(22));
        QCOMPARE(current(), 3);
        typeAll({"edtEstrFactFormKs=1", "edtEstrFactGrup=1", "edtSediAnguRepo=32"});
        click("btnN3");
        QCOMPARE(current(), 4);
    }

private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("taldor-tests"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_languages"));
        startModalSeam();
    }
    void cleanupTestCase() {
        taldor::app::UseLanguage(QStringLiteral("en"), false);
        QSettings().clear();
        stopModalSeam();
    }
    void init() {
        taldor::testing::FailOnQtWarnings();
        m_modal->messages.clear();
        m_modal->onDialog = nullptr;
        m_frame.clear();
        QSettings().clear();
    }
    void cleanup() {
        closeWindows();
        taldor::app::UseLanguage(QStringLiteral("en"), false);
        Settle();
        TALDOR_VERIFY_NO_LEAK();
    }

    // The language a start chooses: the one chosen last when the program speaks it, else the
    // system's (any Spanish locale is Spanish, anything else English).
    void startLanguage_data() {
        QTest::addColumn<QString>("remembered");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("Spanish system") << ""
                                        << "es_AR"
                                        << "es";
        QTest::newRow("Spanish with region and encoding") << ""
                                                          << "es_ES.UTF-8"
                                                          << "es";
        QTest::newRow("English system") << ""
                                        << "en_US"
                                        << "en";
        QTest::newRow("C locale") << ""
                                  << "C"
                                  << "en";
        QTest::newRow("Estonian is not Spanish") << ""
                                                 << "et_EE"
                                                 << "en";
        QTest::newRow("chosen Spanish on an English system") << "es"
                                                             << "en_GB"
                                                             << "es";
        QTest::newRow("chosen English on a Spanish system") << "en"
                                                            << "es_MX"
                                                            << "en";
        QTest::newRow("a language it does not speak") << "fr"
                                                      << "es_CL"
                                                      << "es";
    }
    void startLanguage() {
        QFETCH(QString, remembered);
        QFETCH(QString, locale);
        QFETCH(QString, language);
        if (!remembered.isEmpty())
            QSettings().setValue(QLatin1String(taldor::app::kLanguageSetting), remembered);
        QCOMPARE(taldor::app::StartLanguage(locale), language);
    }

    // The frame's Language menu changes every open window at once and is remembered; the menu
    // stays in the menu bar while a calculation window's own menus stand there.
    void languageMenuChangesEveryWindowAndIsRemembered() {
        m_modal->onDialog = [](QDialog*) { return int(QDialog::Rejected); };
        TMainForm frame;
        frame.show();
        frame.fileNew();
        frame.fileNew();
        Settle();
        QMenu* language = frame.findChild<QMenu*>(QStringLiteral("mmiLanguage"));
        QVERIFY(language);
        QVERIFY(frame.menuBar()->actions().contains(language->menuAction()));
        QCOMPARE(language->title(), QStringLiteral("&Language"));

        frame.findChild<QAction*>(QStringLiteral("mmiLanguageEs"))->trigger();
        Settle();
        QCOMPARE(QSettings().value(QLatin1String(taldor::app::kLanguageSetting)).toString(),
                 QStringLiteral("es"));
        QCOMPARE(language->title(), QStringLiteral("&Idioma"));
        QVERIFY(frame.findChild<QAction*>(QStringLiteral("mmiLanguageEs"))->isChecked());
        QVERIFY(frame.menuBar()->actions().contains(language->menuAction()));
        const QList<TfrmProbTipo*> windows = frame.findChildren<TfrmProbTipo*>();
        QCOMPARE(windows.size(), 2);
        for (TfrmProbTipo* w : windows) {
            QCOMPARE(w->windowTitle(), QStringLiteral("Cálculo para un problema específico"));
            QCOMPARE(w->findChild<QTabWidget*>(QStringLiteral("pgReplanteo"))->tabText(0),
                     QStringLiteral("Datos globales"));
            QCOMPARE(w->ownMenus().at(0)->title(), QStringLiteral("&Archivo"));
        }

        frame.findChild<QAction*>(QStringLiteral("mmiLanguageEn"))->trigger();
        Settle();
        QCOMPARE(QSettings().value(QLatin1String(taldor::app::kLanguageSetting)).toString(),
                 QStringLiteral("en"));
        for (TfrmProbTipo* w : windows)
            QCOMPARE(w->findChild<QTabWidget*>(QStringLiteral("pgReplanteo"))->tabText(0),
                     QStringLiteral("Global Data"));
    }

    // A calculation on its Results page, switched to Spanish and back: every text of the page,
    // its tabs and its chart changes, and back again; no value changes and nothing is
    // calculated again (no curve is drawn anew, the study window keeps its results).
    void switchingKeepsTheCalculation() {
        open();
        calculatePier();
        click("bbtnStudy");
        auto* study = m_w->findChild<QDialog*>(QStringLiteral("dlgStudy"));
        QVERIFY(study);
        click("btnStudyRun");
        QTRY_VERIFY(study->findChild<QAbstractButton*>(QStringLiteral("btnStudyRun"))->isEnabled());
        const QString studyStatus = get<QLabel>("lblStudyStatus")->text();
        QVERIFY(studyStatus.startsWith(QLatin1String("Sweep of ")));

        // Every number the window shows; a box holding words (the transport condition, an
        // inactive formula) speaks the language and is checked with the texts.
        const auto values = [this] {
            QStringList v;
            for (QLineEdit* e : m_w->findChildren<QLineEdit*>()) {
                bool number = false;
                e->text().toDouble(&number);
                if (number || e->text().isEmpty()) v << e->objectName() + '=' + e->text();
            }
            return v;
        };
        const QStringList before = values();
        QVERIFY(before.size() > 40);
        const auto* chart = get<taldor::output::ScourChart>("chrtGrafico");
        std::vector<std::unique_ptr<QSignalSpy>> fills;
        QList<QList<QPointF>> curves;
        for (int k = 0; k < 4; ++k) {
            fills.push_back(
                std::make_unique<QSignalSpy>(chart->series(k), &QXYSeries::pointsReplaced));
            curves << chart->series(k)->points();
        }
        QVERIFY(std::any_of(curves.begin(), curves.end(),
                            [](const QList<QPointF>& c) { return !c.isEmpty(); }));
        const taldor::ProblemState state = m_w->wizard().state();

        // What the page says in each language; the depth rows' captions are the core's.
        struct Expected {
            const char* name;
            std::function<QString(QWidget*)> text;
            const char* english;
            const char* spanish;
        };
        const auto label = [](QWidget* w) { return qobject_cast<QLabel*>(w)->text(); };
        const auto button = [](QWidget* w) { return qobject_cast<QAbstractButton*>(w)->text(); };
        const auto tab = [](int i) {
            return [i](QWidget* w) { return qobject_cast<QTabWidget*>(w)->tabText(i); };
        };
        const auto chartText = [](int which) {
            return [which](QWidget* w) {
                QChart* c = qobject_cast<taldor::output::ScourChart*>(w)->chart();
                if (which == 0) return c->title();
                return which == 1
                           ? qobject_cast<taldor::output::ScourChart*>(w)->timeAxis()->titleText()
                           : qobject_cast<taldor::output::ScourChart*>(w)->depthAxis()->titleText();
            };
        };
        const std::vector<Expected> expected = {
            {"frmProbTipo", [](QWidget* w) { return w->windowTitle(); },
             "Calculation for a specific problem *", "Cálculo para un problema específico *"},
            {"pgReplanteo", tab(0), "Global Data", "Datos globales"},
            {"pgReplanteo", tab(3), "Complementary Data", "Datos complementarios"},
            {"pgReplanteo", tab(4), "Results", "Resultados"},
            {"pgReplanteo", tab(5), "Graphic", "Gráfico"},
            {"lblProbPara", label, "Parameter", "Parámetro"},
            {"lblProbValo", label, "Value", "Valor"},
            {"lblProbUnid", label, "Units", "Unidades"},
            {"bbtnReporte", button, "Report", "Informe"},
            {"bbtnStudy", button, "Study…", "Estudio…"},
            {"bbtnGrabCSV", button, "Save as CSV…", "Guardar como CSV…"},
            {"btnN3", button, "Calculation", "Cálculo"},
            {"edtCondTran", [](QWidget* w) { return qobject_cast<QLineEdit*>(w)->text(); },
             "Live bed", "Lecho móvil"},
            {"lbl0", label, "Active formulae", "Fórmulas activas"},
            {"chkTiemLoga", button, "Logarithmic time axis", "Eje de tiempo logarítmico"},
            {"chrtGrafico", chartText(0), "Instantaneous scour depth",
             "Profundidad de erosión instantánea"},
            {"chrtGrafico", chartText(1), "Time (hrs)", "Tiempo (h)"},
            {"chrtGrafico", chartText(2), "Maximum scour depth (m)", "Erosión máxima (m)"},
            {"btnStudyRun", button, "Run", "Ejecutar"},
        };
        const auto widget = [this, study](const char* name) -> QWidget* {
            if (m_w->objectName() == QLatin1String(name)) return m_w;
            if (auto* w = m_w->findChild<QWidget*>(QLatin1String(name))) return w;
            return study->findChild<QWidget*>(QLatin1String(name));
        };
        const auto check = [&](bool spanish) {
            for (const Expected& e : expected) {
                QWidget* w = widget(e.name);
                QVERIFY2(w, e.name);
                QCOMPARE(e.text(w), QString::fromUtf8(spanish ? e.spanish : e.english));
            }
        };
        check(false);

        for (const char* language : {"es", "en"}) {
            QVERIFY(taldor::app::UseLanguage(QLatin1String(language), false));
            Settle();
            check(QLatin1String(language) == QLatin1String("es"));
            QCOMPARE(values(), before);
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(fills[static_cast<std::size_t>(k)]->count(), 0);
                QCOMPARE(chart->series(k)->points(), curves[k]);
            }
            QCOMPARE(m_w->wizard().state().OutpErosMaxi1, state.OutpErosMaxi1);
            QCOMPARE(m_w->wizard().state().OutpErosMaxi4, state.OutpErosMaxi4);
            QCOMPARE(current(), 4);
            QVERIFY(m_w->findChild<QDialog*>(QStringLiteral("dlgStudy")));
        }
        // The study's results were kept, and their line speaks English again.
        QCOMPARE(get<QLabel>("lblStudyStatus")->text(), studyStatus);
        QCOMPARE(m_modal->messages, QStringList{});
    }

    // With a catalogue that prefixes every translation, every text of every page of the eight
    // model problems and of the dialogs carries the prefix, except those the core words (which
    // reach the windows already asked of the catalogue) and those that are no words.
    void everyTextIsAskedOfTheCatalogue() {
        PrefixingCatalogue prefixing;
        QCoreApplication::installTranslator(&prefixing);
        taldor::i18n::AnswerCoreTextsFromApplication();
        QStringList bare;
        const auto look = [&bare, this](QWidget* window, const QString& stage) {
            const QSet<QString> core = CoreTextsOf(window);
            for (const Shown& s : VisibleTexts(window)) {
                if (s.text.contains(kPrefix) || IsWordless(s.text) || core.contains(s.text))
                    continue;
                // Names, and the symbol of the coefficient of variation.
                if (QStringList{"OSKA", "TALDOR", "cv"}.contains(s.text)) continue;
                bare << QStringLiteral("%1: %2 \"%3\"").arg(stage, s.where, s.text);
            }
        };
        for (int code : kCodes) walkCalculation(code, look);
        walkDialogs(look);
        QCoreApplication::removeTranslator(&prefixing);
        taldor::SetTextLookup({});
        bare.removeDuplicates();
        QVERIFY2(bare.isEmpty(), qPrintable(bare.join(QLatin1Char('\n'))));
    }

    // With Spanish loaded, no English text of the catalogue is left on any page of the eight
    // model problems, on the Results pages or in the dialogs.
    void noEnglishLeftInSpanish() {
        const QSet<QString> english = EnglishOnlyTexts();
        QVERIFY(english.size() > 300);
        QVERIFY(taldor::app::UseLanguage(QStringLiteral("es"), false));
        Settle();
        QStringList left;
        const auto look = [&left, &english, this](QWidget* window, const QString& stage) {
            const QSet<QString> core = CoreTextsOf(window);
            for (const Shown& s : VisibleTexts(window))
                if (english.contains(s.text) && !core.contains(s.text))
                    left << QStringLiteral("%1: %2 \"%3\"").arg(stage, s.where, s.text);
        };
        for (int code : kCodes) walkCalculation(code, look);
        walkDialogs(look);
        left.removeDuplicates();
        QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
