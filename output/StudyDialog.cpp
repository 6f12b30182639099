/*
 * Builds three study tabs over one window-held copy of the model, runs the shown tab's job on a
 * QThread, and polls the job's progress with a timer. run asks the tab for a job and starts a
 * thread with it; the thread's finished signal brings control back to finished on this window's
 * thread, which shows the results or a cancelled line. stopAndWait cancels and joins any thread
 * before the model changes, before the window closes or is rejected, and on destruction. Each
 * study's status line is kept as a function, so it can be rebuilt when the language changes.
 */
#include "output/StudyDialog.h"

#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "output/ChartImage.h"
#include "output/MonteCarloTab.h"
#include "output/SweepTab.h"
#include "output/TornadoTab.h"
#include "ui/Modal.h"
#include "ui/SaveFile.h"

namespace taldor::output {

StudyDialog::StudyDialog(const taldor::DepthModel& model, const QString& problemTitle,
                         QWidget* parent)
    : QDialog(parent, ui::kDialogFlags | Qt::WindowMaximizeButtonHint), m_model(model) {
    setObjectName("dlgStudy");
    // The window deletes itself when closed, and the destructor still joins a running thread
    // first.
    setAttribute(Qt::WA_DeleteOnClose);

    m_title = new QLabel(this);
    m_title->setObjectName("lblStudyProblem");
    QFont bold = m_title->font();
    bold.setBold(true);
    m_title->setFont(bold);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName("pgStudy");
    // The tabs are added in Study order, so a tab index and a Study value are the same number;
    // current() and setTabText rely on this.
    m_tab[Sweep] = std::make_unique<SweepTab>(m_model);
    m_tabs->addTab(m_tab[Sweep]->page(), QString());
    m_tab[Tornado] = std::make_unique<TornadoTab>(m_model);
    m_tabs->addTab(m_tab[Tornado]->page(), QString());
    m_tab[MonteCarlo] = std::make_unique<MonteCarloTab>(m_model);
    m_tabs->addTab(m_tab[MonteCarlo]->page(), QString());

    m_progress = new QProgressBar(this);
    m_progress->setObjectName("pbStudy");
    // The bar counts from 0 to 1000, so updateProgress can show tenths of a percent; a finished
    // study sets 1000 and a new model sets 0.
    m_progress->setRange(0, 1000);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_status = new QLabel(this);
    m_status->setObjectName("lblStudyStatus");
    m_run = new QPushButton(this);
    m_run->setObjectName("btnStudyRun");
    m_run->setDefault(true);
    m_cancel = new QPushButton(this);
    m_cancel->setObjectName("btnStudyCancel");
    m_saveTable = new QPushButton(this);
    m_saveTable->setObjectName("btnStudyCsv");
    m_saveImage = new QPushButton(this);
    m_saveImage->setObjectName("btnStudyImage");
    m_close = new QPushButton(this);
    m_close->setObjectName("btnStudyClose");
    m_close->setAutoDefault(false);

    auto* runRow = new QHBoxLayout;
    runRow->addWidget(m_progress, 1);
    runRow->addWidget(m_run);
    runRow->addWidget(m_cancel);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(m_status, 1);
    fileRow->addWidget(m_saveTable);
    fileRow->addWidget(m_saveImage);
    fileRow->addWidget(m_close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_title);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(runRow);
    layout->addLayout(fileRow);

    m_timer = new QTimer(this);
    // While a study runs, the timer reads the job's counter every 50 ms; run starts it, and
    // finished or stopAndWait stops it.
    m_timer->setInterval(50);
    connect(m_timer, &QTimer::timeout, this, &StudyDialog::updateProgress);
    connect(m_run, &QPushButton::clicked, this, &StudyDialog::run);
    connect(m_cancel, &QPushButton::clicked, this, &StudyDialog::cancel);
    connect(m_saveTable, &QPushButton::clicked, this, &StudyDialog::saveTable);
    connect(m_saveImage, &QPushButton::clicked, this, &StudyDialog::saveImage);
    connect(m_close, &QPushButton::clicked, this, &StudyDialog::close);
    // A new tab gets its own save buttons and status line, unless a job is running (see
    // showStatus).
    connect(m_tabs, &QTabWidget::currentChanged, this, [this] {
        updateButtons();
        showStatus();
    });

    // The captions come first; setModel then fills the title and the tabs' inputs and empties
    // every status. Its stopAndWait does nothing here, since no thread exists yet.
    retranslateUi();
    setModel(model, problemTitle);
    resize(980, 760);
}

void StudyDialog::retranslateUi() {
    setWindowTitle(tr("Study of the depths"));
    for (Study s : {Sweep, Tornado, MonteCarlo}) m_tabs->setTabText(s, m_tab[s]->caption());
    m_run->setText(tr("Run"));
    m_cancel->setText(tr("Cancel"));
    m_saveTable->setText(tr("Save table…"));
    m_saveImage->setText(tr("Save image…"));
    m_close->setText(tr("Close"));
}

void StudyDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        // The tabs draw their shown results again, and showStatus calls the stored status
        // functions anew, so those lines come out in the new language.
        for (const auto& t : m_tab) t->retranslate();
        showStatus();
    }
    QDialog::changeEvent(event);
}

void StudyDialog::renameModel(const taldor::DepthModel& model, const QString& problemTitle) {
    // A running study works on a copy of its own; the tabs read the names from this one.
    m_model = model;
    m_problemTitle = problemTitle;
    m_title->setText(problemTitle);
    for (const auto& t : m_tab) t->retranslate();
    showStatus();
}

StudyDialog::~StudyDialog() {
    stopAndWait();
}

void StudyDialog::setModel(const taldor::DepthModel& model, const QString& problemTitle) {
    // Stopping first drops the old model's results unseen: once m_thread is null, a queued
    // finished returns at once.
    stopAndWait();
    m_model = model;
    m_problemTitle = problemTitle;
    m_title->setText(problemTitle);
    for (const auto& t : m_tab) t->modelChanged();
    for (Study s : {Sweep, Tornado, MonteCarlo}) clearResults(s);
    for (Study s : {Sweep, Tornado, MonteCarlo}) setStatus(s, {}, 0);
    setRunning(false);
}

taldor::StudySettings StudyDialog::settings() const {
    taldor::StudySettings s;
    for (const auto& t : m_tab) t->writeSettings(s);
    return s;
}

void StudyDialog::applySettings(const taldor::StudySettings& s) {
    // Settings put back during a run would change boxes that setRunning has disabled, so they are
    // ignored.
    if (m_thread) return;
    for (const auto& t : m_tab) t->applySettings(s);
}

StudyDialog::Study StudyDialog::current() const {
    // Valid because the tabs were added in Study order.
    return static_cast<Study>(m_tabs->currentIndex());
}

QChart* StudyDialog::chart(Study s) const {
    return tab(s).chart();
}

const taldor::StudyTable& StudyDialog::table(Study s) const {
    return tab(s).table();
}

// ---- Running --------------------------------------------------------------------------------

void StudyDialog::run() {
    // Only one study runs at a time, whichever tab started it.
    if (m_thread) return;
    const Study study = current();
    std::string refusal;
    // makeJob returns a job even when it refuses the settings, so the thread count is set before
    // the refusal is checked.
    std::shared_ptr<StudyJob> job = tab(study).makeJob(refusal);
    job->threads = std::max(1, QThread::idealThreadCount());
    // The signal is emitted before the refusal check, so the settings as typed are kept even when
    // they cannot run.
    Q_EMIT settingsChanged();
    if (!refusal.empty()) {
        ui::Information(this, QString::fromStdString(refusal));
        return;
    }
    // Only this study's old results go; the other tabs keep theirs.
    clearResults(study);
    m_job = job;
    m_jobStudy = study;
    setStatus(
        study, [] { return tr("Running…"); }, 0);
    // The thread holds the job too, so that what it writes outlives the window in any case;
    // the window nevertheless waits for it before it goes.
    m_thread = QThread::create([job] { job->work(); });
    m_thread->setObjectName("study");
    // The signal is emitted on the worker thread, so Qt queues the call to finished onto this
    // window's thread.
    connect(m_thread, &QThread::finished, this, &StudyDialog::finished);
    setRunning(true);
    m_thread->start();
    m_timer->start();
}

void StudyDialog::cancel() {
    // This only raises the flag. The thread ends at its next check, and finished then reports the
    // study as cancelled.
    if (m_job) m_job->cancel = true;
}

void StudyDialog::stopAndWait() {
    if (!m_thread) return;
    // The thread is cancelled and joined before it is deleted. No studyFinished is emitted, and no
    // status is set here.
    m_job->cancel = true;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    // With the job gone, showStatus follows the current tab again.
    m_job.reset();
    m_timer->stop();
}

void StudyDialog::updateProgress() {
    if (!m_job) return;
    // For example, done 250 of total 4000 gives f 0.0625 and a bar value of 63; max keeps a total
    // of 0 from dividing by zero, and min caps the bar at 1000.
    const double f = static_cast<double>(m_job->done.load()) /
                     static_cast<double>(std::max<std::size_t>(1, m_job->total));
    m_progress->setValue(static_cast<int>(std::lround(1000.0 * std::min(1.0, f))));
}

void StudyDialog::finished() {
    // A finished call queued before a stopAndWait arrives here after m_thread is null, and
    // returns.
    if (!m_thread) return;
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_timer->stop();
    // Moving the job out empties m_job, so showStatus follows the shown tab again.
    const std::shared_ptr<StudyJob> job = std::move(m_job);
    const Study study = m_jobStudy;
    // The buttons come back before the results show; updateButtons already sees no thread.
    setRunning(false);
    if (job->cancelled()) {
        setStatus(
            study,
            [after = tab(study).cancelledAfter(*job)] {
                return tr("Cancelled%1; nothing is shown.").arg(after());
            },
            0);
        Q_EMIT studyFinished();
        return;
    }
    const double ms = job->seconds * 1000.0;
    // Under 10 ms one decimal is kept: 3.42 ms gives "3.4 ms", and 27.6 ms gives "28 ms".
    const QString time = QString::number(ms, 'f', ms < 10 ? 1 : 0) + " ms";
    tab(study).show(*job, time);
    setStatus(
        study, [t = &tab(study)] { return t->statusLine(); }, 1000);
    updateButtons();
    Q_EMIT studyFinished();
}

void StudyDialog::setRunning(bool running) {
    // The settings of every tab wait while a study runs; the results of the others stay
    // readable.
    for (const auto& t : m_tab) t->setRunning(running);
    // Run also needs at least one input in the model.
    m_run->setEnabled(!running && !m_model.inputs().empty());
    m_cancel->setEnabled(running);
    updateButtons();
}

void StudyDialog::setStatus(Study s, std::function<QString()> text, int progress) {
    m_statusText[s] = std::move(text);
    m_progressValue[s] = progress;
    showStatus();
}

void StudyDialog::showStatus() {
    // While a study runs, the bar and the line follow it whatever the tab shown.
    const Study s = m_job ? m_jobStudy : current();
    // An empty function gives an empty line; setModel stores such functions for every study.
    m_status->setText(m_statusText[s] ? m_statusText[s]() : QString());
    // While a job runs, the bar belongs to updateProgress.
    if (!m_job) m_progress->setValue(m_progressValue[s]);
}

void StudyDialog::updateButtons() {
    // Saving needs shown results and no running thread.
    const bool shown = !m_thread && tab(current()).shown();
    m_saveTable->setEnabled(shown);
    m_saveImage->setEnabled(shown);
}

void StudyDialog::closeEvent(QCloseEvent* event) {
    // The thread is joined before the window closes, then the settings are offered for keeping.
    stopAndWait();
    Q_EMIT settingsChanged();
    QDialog::closeEvent(event);
}

void StudyDialog::reject() {
    // Escape and the close buttons end a running study before the window goes.
    stopAndWait();
    Q_EMIT settingsChanged();
    QDialog::reject();
}

void StudyDialog::clearResults(Study s) {
    tab(s).clear();
    updateButtons();
}

// ---- Files ----------------------------------------------------------------------------------

void StudyDialog::saveTable() {
    const StudyTab& t = tab(current());
    if (!t.shown()) return;
    const QString path =
        ui::SaveFileName(this, tr("Save table"), t.fileStem() + ".csv", tr("CSV file (*.csv)"));
    // Only a chosen path is written; an empty one means the dialog was cancelled.
    if (!path.isEmpty()) writeTable(WithSuffix(path, "csv"));
}

void StudyDialog::saveImage() {
    const StudyTab& t = tab(current());
    if (!t.shown()) return;
    const QString path = AskChartImageName(this, t.fileStem() + ".png");
    if (!path.isEmpty()) writeImage(path);
}

bool StudyDialog::writeTable(const QString& path) {
    const StudyTab& t = tab(current());
    // Also checked here, because writeTable is public and can be called without the button.
    if (!t.shown()) return false;
    return ui::SaveFile(this, path, QByteArray::fromStdString(taldor::StudyCsv(t.table())));
}

bool StudyDialog::writeImage(const QString& path) {
    const StudyTab& t = tab(current());
    if (!t.shown()) return false;
    QChart* c = t.chart();
    // The image takes the chart view's size and the chart's title, and paints the chart as it is
    // shown.
    return WriteChartImage(
        this, path, t.chartView()->size(), c->title(),
        [c](QPainter& painter, const QRectF& target) { PaintShownChart(painter, target, c); });
}

}  // namespace taldor::output
