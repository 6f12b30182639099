#include "wizard/WizardPages.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "compute/text/Translate.h"
#include "compute/window/BoxHelp.h"
#include "output/ResultsPageView.h"
#include "output/ScourChart.h"
#include "wizard/CommandKeys.h"

namespace taldor::wizard {

namespace {

// The column grid of the input pages.
constexpr ColumnGrid kGrid = kInputColumns;
constexpr int kBoxH = 21;
constexpr int kPickerSize = 22;
constexpr int kLabelH = 16;
// The least size of a page: wide enough for the six tabs side by side, high enough for the
// deepest page's rows. A larger window gives the pages its room.
constexpr int kPageW = 780;
constexpr int kPageH = 340;
// The pages of a new window are this much higher than their least height, for the chart.
constexpr int kOpeningExtraH = 100;
constexpr int kCommandW = 150;
constexpr int kCommandH = 25;

// The command button of each input page sits below the page's deepest row.
constexpr int kComplementaryCommandTop = 192;

// The active-formula panel, below the category column of the Complementary Data page.
constexpr int kPanelX = kGrid.categoryX;
constexpr int kPanelTop = kComplementaryCommandTop;
constexpr int kPanelW = 250;
constexpr int kSlotX = 4;
constexpr int kSlotW = 210;
constexpr int kSlotH = 24;

// The question area below the page control.
constexpr int kQuestionAreaH = 108;
constexpr int kQuestionW = 400;
constexpr int kQuestionH = 100;
constexpr int kContinueW = 100;

struct QuestionText {
    const char* caption;
    std::vector<const char*> items;
};

// Captions and items of the radio groups, in the order of their item indices.
const std::array<QuestionText, kQuestionCount>& QuestionTexts() {
    static const std::array<QuestionText, kQuestionCount> texts = {{
        {QT_TRANSLATE_NOOP("WizardPages", "Dominant phenomenon"),
         {QT_TRANSLATE_NOOP("WizardPages", "vertical contraction/expansion"),
          QT_TRANSLATE_NOOP("WizardPages", "horizontal contraction/expansion"),
          QT_TRANSLATE_NOOP("WizardPages", "vertical and horizontal contraction/expansion")}},
        {QT_TRANSLATE_NOOP("WizardPages", "Obstacle"),
         {QT_TRANSLATE_NOOP("WizardPages", "at the bottom"),
          QT_TRANSLATE_NOOP("WizardPages", "at the surface")}},
        {QT_TRANSLATE_NOOP("WizardPages", "Obstacle"),
         {QT_TRANSLATE_NOOP("WizardPages", "on margin"),
          QT_TRANSLATE_NOOP("WizardPages", "interior")}},
        {QT_TRANSLATE_NOOP("WizardPages", "Obstacle"),
         {QT_TRANSLATE_NOOP("WizardPages", "on surface and margin"),
          QT_TRANSLATE_NOOP("WizardPages", "on bottom and margin")}},
        {QT_TRANSLATE_NOOP("WizardPages", "Jet"),
         {QT_TRANSLATE_NOOP("WizardPages", "impacts on free surface"),
          QT_TRANSLATE_NOOP("WizardPages", "slides on step")}},
    }};
    return texts;
}

QString Text(const char* utf8) {
    return QString::fromUtf8(utf8);
}
QString Text(const std::string& utf8) {
    return QString::fromStdString(utf8);
}
// A category heading of the core's box catalogue ("WATER") in the language in use.
std::string CategoryCaption(const char* caption) {
    return translate("Input", caption);
}
// A text of the calculation window's own, marked in the context "WizardPages".
QString Tr(const char* source) {
    return QCoreApplication::translate("WizardPages", source);
}

void SetBold(QWidget* w, bool bold) {
    QFont f = w->font();
    if (f.bold() == bold) return;
    f.setBold(bold);
    w->setFont(f);
}

// The tooltip of an input box and its caption: the heading with the symbol set as the drawings
// set it (italic letter, lowered upright subscript), the quantity in words, unit and range.
QString HelpToolTip(const BoxHelp& help) {
    QString heading = QString("<b>%1</b>").arg(Text(help.caption).toHtmlEscaped());
    if (!CaptionShowsSymbol(help)) {
        heading += QString(" <i>%1</i>").arg(Text(help.symbol.letter).toHtmlEscaped());
        if (help.symbol.subscript[0] != '\0')
            heading += QString("<sub>%1</sub>").arg(Text(help.symbol.subscript).toHtmlEscaped());
    }
    const std::string usedBy = UsedByText(help.usedBy);
    if (!usedBy.empty())
        heading +=
            Tr(QT_TRANSLATE_NOOP("WizardPages", " — used by %1")).arg(Text(usedBy).toHtmlEscaped());
    // Each item on a line of its own, unbroken.
    return QString("<p style='white-space:pre'>%1<br>%2<br>%3</p>")
        .arg(heading, Text(help.quantity).toHtmlEscaped(),
             Tr(QT_TRANSLATE_NOOP("WizardPages", "Unit %1; accepts %2"))
                 .arg(Text(help.unit).toHtmlEscaped(), Text(help.accepted).toHtmlEscaped()));
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& caption, int x, int top,
                  int width) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(x, top, width, kLabelH);
    return label;
}

// Moves each named control to its row's top; with `showOnly`, the controls placed are shown and
// the others hidden.
void PlaceControls(const std::vector<QWidget*>& controls, const std::vector<PlacedControl>& placed,
                   bool showOnly) {
    if (showOnly) {
        for (QWidget* w : controls) w->hide();
    }
    for (const PlacedControl& p : placed) {
        const QString name = Text(p.name);
        for (QWidget* w : controls) {
            if (w->objectName() != name) continue;
            w->move(w->x(), p.top);
            if (showOnly) w->show();
            break;
        }
    }
}

}  // namespace

// An input page: its tab, its rows (placed by the core, for Structure Data and Complementary
// Data by the problem code) and the command button below them.
struct WizardPages::InputPage {
    Page page;
    const char* name;     // tbshNivel0 ...
    const char* caption;  // the tab's caption
    const char* command;  // the command button below the rows: its object name, its caption
    const char* commandCaption;
    int commandTop;  // below the page's deepest row
    // The shortcuts its tooltip names: none, Ctrl+Return, or Ctrl+Return and F9.
    enum class Keys { None, Continue, Calculation } keys;
};

WizardPages::WizardPages(QWidget* window) {
    // The pages grow with the window (the Results page, its validity table and the chart use
    // the room); a window made smaller than their least size (by tiling, or by hand) scrolls
    // them instead of cutting them off.
    m_content = new QWidget;
    m_content->setObjectName("pnlContenido");
    auto* layout = new QVBoxLayout(m_content);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    buildPages(window);
    layout->addWidget(m_tabs, 1);
    auto* questionArea = new QWidget(m_content);
    questionArea->setObjectName("pnlPreguntas");
    questionArea->setFixedHeight(kQuestionAreaH);
    buildQuestions(questionArea);
    layout->addWidget(questionArea);
    auto* scroll = new QScrollArea(window);
    scroll->setObjectName("sbxContenido");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setWidget(m_content);
    auto* outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(scroll);
}

QSize WizardPages::openingSize() const {
    return m_content->minimumSizeHint() + QSize(0, kOpeningExtraH);
}

std::optional<Box> WizardPages::boxOf(const QWidget* w) const {
    for (const BoxInfo& info : BoxCatalogue()) {
        if (m_edit[Index(info.box)] == w) return info.box;
    }
    return std::nullopt;
}

void WizardPages::buildPages(QWidget* window) {
    m_tabs = new QTabWidget(window);
    m_tabs->setObjectName("pgReplanteo");
    m_tabs->tabBar()->setFocusPolicy(Qt::StrongFocus);
    using Keys = InputPage::Keys;
    const InputPage inputPages[] = {
        {Page::Nivel0, "tbshNivel0", QT_TRANSLATE_NOOP("WizardPages", "Global Data"), "btnN0",
         QT_TRANSLATE_NOOP("WizardPages", "Dominant phenomenon"), 300, Keys::None},
        {Page::Nivel1, "tbshNivel1", QT_TRANSLATE_NOOP("WizardPages", "Local Data"), "btnN1",
         QT_TRANSLATE_NOOP("WizardPages", "Type of obstacle"), 72, Keys::None},
        {Page::Nivel2, "tbshNivel2", QT_TRANSLATE_NOOP("WizardPages", "Structure Data"), "btnN2",
         QT_TRANSLATE_NOOP("WizardPages", "Continue"), 128, Keys::Continue},
        {Page::Nivel3, "tbshNivel3", QT_TRANSLATE_NOOP("WizardPages", "Complementary Data"),
         "btnN3", QT_TRANSLATE_NOOP("WizardPages", "Calculation"), kComplementaryCommandTop,
         Keys::Calculation},
    };
    for (const InputPage& spec : inputPages) buildInputPage(spec);
    buildRoughnessOptions(m_page[Index(Page::Nivel0)]);
    buildPanel(m_page[Index(Page::Nivel3)]);
    buildResultsPages(window);
}

void WizardPages::buildInputPage(const InputPage& spec) {
    auto* page = new QWidget;
    page->setObjectName(spec.name);
    page->setMinimumSize(kPageW, kPageH);
    m_page[Index(spec.page)] = page;
    buildHeader(page, static_cast<int>(spec.page));
    const int tab = m_tabs->addTab(page, QString());
    m_texts.add([this, tab, caption = spec.caption] { m_tabs->setTabText(tab, Tr(caption)); });

    // One row of widgets per box of the page, in catalogue order (which is the focus order),
    // then the page's category headings.
    for (const BoxInfo& info : BoxCatalogue()) {
        if (info.page == spec.page) buildBoxRow(page, info.box);
    }
    for (const CategoryRow& c : PageCategories(spec.page)) {
        QLabel* label = MakeLabel(page, c.name, QString(), kGrid.categoryX, 0, kGrid.categoryW);
        m_texts.add(
            [label, caption = c.caption] { label->setText(Text(CategoryCaption(caption))); });
    }

    // The Global Data and Local Data rows stand where the core places them; the other pages'
    // rows are placed, shown and hidden by the problem code's layout.
    const QString header = QString("lblN%1").arg(static_cast<int>(spec.page));
    std::vector<QWidget*> rows;
    for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->objectName().startsWith(header)) rows.push_back(w);
    }
    const PageRows fixed = FixedRows(spec.page);
    if (fixed.inputs.empty()) {
        for (QWidget* w : rows) w->hide();
        m_rowControls[Index(spec.page)] = std::move(rows);
    } else {
        PlaceControls(rows, PlaceRows(fixed), false);
    }

    auto* command = new QPushButton(page);
    command->setObjectName(spec.command);
    command->setGeometry(kGrid.valueX, spec.commandTop, kCommandW, kCommandH);
    m_texts.add([command, caption = spec.commandCaption, keys = spec.keys] {
        command->setText(Tr(caption));
        if (keys == InputPage::Keys::Continue) {
            command->setToolTip(QString("%1 (%2)").arg(Tr(caption), KeyName(kCommandKeys)));
        } else if (keys == InputPage::Keys::Calculation) {
            command->setToolTip(
                Tr(QT_TRANSLATE_NOOP("WizardPages", "%1 (%2 or %3)"))
                    .arg(Tr(caption), KeyName(kCommandKeys), KeyName(kCalculationKey)));
        }
    });
    m_command[Index(spec.page)] = command;
}

void WizardPages::buildHeader(QWidget* page, int pageIndex) {
    const QString prefix = QString("lblN%1").arg(pageIndex);
    const struct {
        const char* suffix;
        const char* caption;
        int x;
        int width;
    } columns[] = {
        {"Cate", QT_TRANSLATE_NOOP("WizardPages", "Category"), kGrid.categoryX, kGrid.categoryW},
        {"Para", QT_TRANSLATE_NOOP("WizardPages", "Parameter"), kGrid.parameterX, kGrid.parameterW},
        {"Valo", QT_TRANSLATE_NOOP("WizardPages", "Value"), kGrid.valueX, kGrid.valueW},
        {"Unid", QT_TRANSLATE_NOOP("WizardPages", "Units"), kGrid.unitX, kGrid.unitW}};
    // The header stands on row 0 of the row rule.
    const int top = LabelTop(0, 1);
    for (const auto& c : columns) {
        QLabel* label = MakeLabel(page, prefix + c.suffix, QString(), c.x, top, c.width);
        m_texts.add([label, caption = c.caption] { label->setText(Tr(caption)); });
        SetBold(label, true);
    }
}

void WizardPages::buildBoxRow(QWidget* page, Box box) {
    const BoxInfo& info = Info(box);
    const QString stem = info.stem;
    if (box != Box::CaucCoefMannCauc && box != Box::AltuRugoCauc) {
        m_label[Index(box)] =
            MakeLabel(page, "lbl" + stem, QString(), kGrid.parameterX, 0, kGrid.parameterW);
    }
    auto* edit = new QLineEdit(Text(info.defaultText), page);
    edit->setObjectName("edt" + stem);
    edit->setGeometry(kGrid.valueX, 0, kGrid.valueW, kBoxH);
    m_edit[Index(box)] = edit;
    // Pickers stand beside the short units of the factor and angle rows.
    const int unitW = info.picker ? kGrid.pickerX - kGrid.unitX - 4 : kGrid.unitW;
    m_unit[Index(box)] = MakeLabel(page, "lbl" + stem + "Unid", QString(), kGrid.unitX, 0, unitW);
    if (info.picker) {
        auto* picker = new QPushButton(page);
        picker->setObjectName(info.picker);
        picker->setIcon(page->style()->standardIcon(QStyle::SP_FileDialogContentsView));
        picker->setGeometry(kGrid.pickerX, 0, kPickerSize, kPickerSize);
        m_picker[Index(box)] = picker;
    }
}

// The two ways of giving the bed roughness, on the Global Data page in place of the two boxes'
// captions; the chosen one's box is the enabled one.
void WizardPages::buildRoughnessOptions(QWidget* page) {
    const auto makeOption = [&](Box box, const char* name) {
        auto* option = new QRadioButton(page);
        option->setObjectName(name);
        option->setGeometry(kGrid.parameterX, m_edit[Index(box)]->y(), kGrid.parameterW, kBoxH);
        return option;
    };
    m_rbManning = makeOption(Box::CaucCoefMannCauc, "rbCaucCoefMannCauc");
    m_rbHeight = makeOption(Box::AltuRugoCauc, "rbAltuRugoCauc");
    // The options come after their boxes in the focus order, as they stand on the page, and
    // the page's command after the last box.
    QWidget::setTabOrder(m_edit[Index(Box::CaucAnchCauc)], m_rbManning);
    QWidget::setTabOrder(m_rbManning, m_edit[Index(Box::CaucCoefMannCauc)]);
    QWidget::setTabOrder(m_edit[Index(Box::CaucCoefMannCauc)], m_rbHeight);
    QWidget::setTabOrder(m_rbHeight, m_edit[Index(Box::AltuRugoCauc)]);
    QWidget::setTabOrder(m_edit[Index(Box::AltuRugoCauc)], m_command[Index(Page::Nivel0)]);
}

void WizardPages::buildPanel(QWidget* page) {
    m_panel = new QFrame(page);
    m_panel->setObjectName("pnlFormActi");
    m_panel->setFrameShape(QFrame::StyledPanel);
    m_panel->setGeometry(kPanelX, kPanelTop, kPanelW, PanelHeight(kSlotCount));
    QLabel* heading = MakeLabel(m_panel, "lbl0", QString(), kSlotX + 4, 4, kSlotW);
    m_texts.add(
        [heading] { heading->setText(Tr(QT_TRANSLATE_NOOP("WizardPages", "Active formulae"))); });
    for (int k = 0; k < kSlotCount; ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        const int top = SlotButtonTop(k);
        auto* button = new QPushButton(m_panel);
        button->setObjectName(QString("btn%1").arg(k + 1));
        button->setGeometry(kSlotX, top, kSlotW, kSlotH);
        // The formula's name is a label drawn inside its button; a click on it is a click on
        // the button.
        auto* label = new QLabel(kInactive, button);
        label->setObjectName(QString("lbl%1").arg(k + 1));
        label->setAlignment(Qt::AlignCenter);
        label->setGeometry(0, 0, kSlotW, kSlotH);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        auto* range = new QPushButton(m_panel);
        range->setObjectName(QString("bbtnRango%1").arg(k + 1));
        range->setIcon(page->style()->standardIcon(QStyle::SP_FileDialogInfoView));
        range->setGeometry(kSlotX + kSlotW + 4, top + 1, kPickerSize, kPickerSize);
        m_slotButton[i] = button;
        m_slotLabel[i] = label;
        m_rangeButton[i] = range;
    }
    m_panel->hide();
}

void WizardPages::buildResultsPages(QWidget* window) {
    auto* results = new QWidget;
    results->setObjectName("tbshProblema");
    results->setMinimumSize(kPageW, kPageH);
    auto* resultsLayout = new QVBoxLayout(results);
    resultsLayout->setContentsMargins(0, 0, 0, 0);
    // The notes and the range checks below the table may run past the page's height (a culvert
    // of prototype size fails some twenty checks): the page scrolls down to them.
    auto* resultsScroll = new QScrollArea(results);
    resultsScroll->setObjectName("sbxProblema");
    resultsScroll->setFrameShape(QFrame::NoFrame);
    resultsScroll->setWidgetResizable(true);
    resultsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The focus goes on through the page's own controls, as on the other pages.
    resultsScroll->setFocusPolicy(Qt::NoFocus);
    m_results = new output::ResultsPageView;
    resultsScroll->setWidget(m_results);
    resultsLayout->addWidget(resultsScroll);
    const int resultsTab = m_tabs->addTab(results, QString());
    m_texts.add([this, resultsTab] {
        m_tabs->setTabText(resultsTab, Tr(QT_TRANSLATE_NOOP("WizardPages", "Results")));
    });
    m_page[Index(Page::Problema)] = results;
    // Ctrl+C copies the Results table wherever the focus is in the window while the page shows.
    window->addAction(m_results->copyAction());

    auto* graphic = new QWidget;
    graphic->setObjectName("tbshGrafico");
    graphic->setMinimumSize(kPageW, kPageH);
    auto* graphicLayout = new QVBoxLayout(graphic);
    graphicLayout->setContentsMargins(0, 0, 0, 0);
    m_chart = new output::ScourChart(graphic);
    graphicLayout->addWidget(m_chart);
    const int graphicTab = m_tabs->addTab(graphic, QString());
    m_texts.add([this, graphicTab] {
        m_tabs->setTabText(graphicTab, Tr(QT_TRANSLATE_NOOP("WizardPages", "Graphic")));
    });
    m_page[Index(Page::Grafico)] = graphic;
}

void WizardPages::buildQuestions(QWidget* area) {
    const auto& texts = QuestionTexts();
    for (int q = 0; q < kQuestionCount; ++q) {
        const std::size_t i = static_cast<std::size_t>(q);
        auto* group = new QGroupBox(area);
        m_texts.add([group, caption = texts[i].caption] { group->setTitle(Tr(caption)); });
        const QString name = QuestionName(static_cast<Question>(q));
        group->setObjectName(name);
        group->setGeometry(kGrid.categoryX, 4, kQuestionW, kQuestionH);
        auto* items = new QVBoxLayout(group);
        items->setSpacing(2);
        auto* answers = new QButtonGroup(group);
        answers->setExclusive(true);
        int id = 0;
        for (const char* item : texts[i].items) {
            auto* option = new QRadioButton(group);
            m_texts.add([option, item] { option->setText(Tr(item)); });
            option->setObjectName(QString("%1Item%2").arg(name).arg(id));
            answers->addButton(option, id++);
            items->addWidget(option);
        }
        items->addStretch();
        group->hide();
        m_question[i] = group;
        m_answers[i] = answers;
    }
    for (int c = 0; c < kContinueCount; ++c) {
        auto* button = new QPushButton(area);
        button->setObjectName(ContinueName(c));
        m_texts.add([button] {
            const QString caption = Tr(QT_TRANSLATE_NOOP("WizardPages", "Continue"));
            button->setText(caption);
            button->setToolTip(QString("%1 (%2)").arg(caption, KeyName(kCommandKeys)));
        });
        button->setGeometry(kPageW - kContinueW, 40, kContinueW, kCommandH);
        button->hide();
        m_continue[static_cast<std::size_t>(c)] = button;
    }
}

void WizardPages::layoutRows(Page page, const std::vector<PlacedControl>& placed) {
    PlaceControls(m_rowControls[Index(page)], placed, true);
}

void WizardPages::retranslate(const std::string& depthCaption) {
    m_texts.apply();
    for (const BoxInfo& info : BoxCatalogue()) {
        const bool depth = info.box == Box::FlujTiraRest && !depthCaption.empty();
        const BoxHelp help = DescribeBox(info.box, depth ? depthCaption : std::string());
        if (QLabel* label = m_label[Index(info.box)]) label->setText(Text(help.caption));
        if (info.box == Box::CaucCoefMannCauc) m_rbManning->setText(Text(help.caption));
        if (info.box == Box::AltuRugoCauc) m_rbHeight->setText(Text(help.caption));
        m_unit[Index(info.box)]->setText(Text(help.unit));
        showBoxHelp(info.box, help);
    }
}

void WizardPages::setBoxHelp(Box box, const std::string& caption) {
    showBoxHelp(box, DescribeBox(box, caption));
}

void WizardPages::showBoxHelp(Box box, const BoxHelp& help) {
    const QString tip = HelpToolTip(help);
    m_edit[Index(box)]->setToolTip(tip);
    m_unit[Index(box)]->setToolTip(tip);
    QWidget* label = m_label[Index(box)];
    if (box == Box::CaucCoefMannCauc) label = m_rbManning;
    if (box == Box::AltuRugoCauc) label = m_rbHeight;
    if (label) label->setToolTip(tip);
}

}  // namespace taldor::wizard
