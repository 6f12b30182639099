/*
 * Builds the methodology description window: a tab widget with one page per row of a static text
 * table. The last page also lists the model problems with thumbnail buttons that ask the frame to
 * open the matching picture window. Every visible text is registered as a setter in m_texts and
 * rerun on each language change, so strings are stored in English and translated when shown. The
 * window's File, Window and Help menus forward their commands to the frame through FrameServices,
 * except Close, which closes this window.
 */
#include "app/untProbDesc.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

#include "app/Hint.h"
#include "app/SvgIcon.h"
#include "app/untPict.h"
#include "compute/problems/ModelProblems.h"

namespace {

// One tab: its object name, its tab caption and its paragraph, the last two marked for translation
// in the "Methodology" context but stored in English.
struct PageText {
    const char* name;
    const char* caption;
    const char* text;
};

// The order here is the order of the tabs, and the last row is the page that gets the list of
// model problems.
const PageText kPages[] = {
    {"tbshMecaGene", QT_TRANSLATE_NOOP("Methodology", "General mechanism"),
     QT_TRANSLATE_NOOP(
         "Methodology",
         "The presence of hydraulic structures in a water current leads to a flow contraction "
         "followed by an expansion (C/E). The consequent generation of coherent turbulent "
         "structures, "
         "which are responsible for the process of local scour.")},
    {"tbshFenoDomi", QT_TRANSLATE_NOOP("Methodology", "Dominant phenomenon"),
     QT_TRANSLATE_NOOP(
         "Methodology",
         "In general, the C/E can be produced either in the vertical or in the horizontal plane. A "
         "methodology is proposed consisting in establishing if the dominant phenomenon is taking "
         "place in one of the two planes or in both at the same time")},
    {"tbshCEVert", QT_TRANSLATE_NOOP("Methodology", "Vertical C/E"),
     QT_TRANSLATE_NOOP(
         "Methodology",
         "The C/E in the vertical plane can be originated in variations of the bottom level "
         "(sills, "
         "steps) or in hydraulic structures which penetrate the flow through the free surface "
         "(gates, wide culverts)")},
    {"tbshCEHori", QT_TRANSLATE_NOOP("Methodology", "Horizontal C/E"),
     QT_TRANSLATE_NOOP(
         "Methodology",
         "The C/E in the horizontal plane can be produced by protuberances at the river margins "
         "(abutments, spur dikes) of by obstructions within the water course (bridge piers).")},
    {"tbshCEVertHori", QT_TRANSLATE_NOOP("Methodology", "Vert./Hor. C/E"),
     QT_TRANSLATE_NOOP(
         "Methodology",
         "The C/E simultaneously in both planes may be caused by orifices (narrow culverts) of by "
         "a "
         "combination of structures at the bottom or surface with protuberances or obstructions "
         "(sills and spur dikes, steps and bridge piers).")},
    {"tbshProblTipo", QT_TRANSLATE_NOOP("Methodology", "Model Problem"),
     QT_TRANSLATE_NOOP(
         "Methodology",
         "Once identified the dominant phenomenon, the calculation of the maximum scour depth is "
         "performed by assimilating the analyzed problem to a model problem, for which one or more "
         "formulae are available to estimate that depth.")},
};

// The picture buttons show a thumbnail of the drawing they open.
const QSize kThumbnail(44, 23);

// Marked strings are only looked up here, at display time, in the "Methodology" context.
QString Methodology(const char* text) {
    return QCoreApplication::translate("Methodology", text);
}

// A wrapped label aligned top-left whose text is set by a setter kept in texts, so it follows
// language changes; the label and the text pointer are captured by the setter.
QLabel* Paragraph(taldor::ui::TextSetters& texts, const char* text, QWidget* parent) {
    auto* label = new QLabel(parent);
    texts.add([label, text] { label->setText(Methodology(text)); });
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

}  // namespace

TfrmProbDesc::TfrmProbDesc(taldor::ui::FrameServices* frame, QWidget* parent)
    : QWidget(parent), m_frame(frame) {
    setObjectName(QStringLiteral("frmProbDesc"));
    m_texts.add([this] { setWindowTitle(tr("Description of the calculation methodology")); });
    createPages();
    createMenus();
}

TfrmProbDesc::~TfrmProbDesc() = default;

QList<QMenu*> TfrmProbDesc::ownMenus() const {
    return m_menus;
}

void TfrmProbDesc::createPages() {
    pgDescripcion = new QTabWidget(this);
    pgDescripcion->setObjectName(QStringLiteral("pgDescripcion"));
    // One size larger than the tab widget's default font. A font given in points reports a point
    // size above zero and grows by one point; one given in pixels reports a negative point size
    // and grows by one pixel instead.
    QFont larger = pgDescripcion->font();
    if (larger.pointSizeF() > 0)
        larger.setPointSizeF(larger.pointSizeF() + 1);
    else
        larger.setPixelSize(larger.pixelSize() + 1);
    pgDescripcion->setFont(larger);

    for (const PageText& page : kPages) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QString::fromLatin1(page.name));
        auto* layout = new QVBoxLayout(sheet);
        layout->setContentsMargins(14, 12, 14, 12);
        layout->addWidget(Paragraph(m_texts, page.text, sheet));
        // Compares addresses to find the last row of kPages, the page that receives the list of
        // model problems.
        if (&page == &kPages[std::size(kPages) - 1]) {
            layout->addSpacing(6);
            layout->addWidget(Paragraph(
                m_texts,
                QT_TRANSLATE_NOOP("Methodology",
                                  "The eight model problems considered are the following :"),
                sheet));
            auto* grid = new QGridLayout;
            grid->setContentsMargins(12, 2, 0, 0);
            grid->setHorizontalSpacing(8);
            grid->setVerticalSpacing(3);
            int row = 0;
            // One line per model problem of the descriptor table, with its pictures.
            for (const taldor::DescriptionLine& line : taldor::DescriptionLines()) {
                // Column 0 holds the problem's text; its picture buttons follow in columns 1, 2
                // and so on, one per button of the line.
                auto* problem = new QLabel(sheet);
                m_texts.add([problem, text = line.text] { problem->setText(Methodology(text)); });
                grid->addWidget(problem, row, 0, Qt::AlignVCenter);
                int column = 1;
                for (const taldor::PictureButtonSpec& button : line.buttons) {
                    const QString windowClass = QString::fromLatin1(button.windowClass);
                    // The button's thumbnail and tooltip come from the picture table row of its
                    // window class.
                    const taldor::app::PictureSpec* spec =
                        taldor::app::FindPictureSpec(windowClass);
                    auto* tool = new QToolButton(sheet);
                    tool->setObjectName(QString::fromLatin1(button.button));
                    tool->setIcon(QIcon(
                        taldor::app::SvgPixmap(QString::fromLatin1(spec->resource), kThumbnail)));
                    tool->setIconSize(kThumbnail);
                    // The tooltip reuses the picture window's caption, translated in the
                    // "Pictures" context.
                    m_texts.add([tool, caption = spec->caption] {
                        tool->setToolTip(QCoreApplication::translate("Pictures", caption));
                    });
                    // windowClass is captured by value, so each button keeps its own name after
                    // the loop moves on.
                    connect(tool, &QToolButton::clicked, this,
                            [this, windowClass] { m_frame->openPicture(windowClass, this); });
                    grid->addWidget(tool, row, column++);
                }
                ++row;
            }
            // Spare width goes to column 3, so the columns before it keep their natural widths
            // instead of spreading across the page.
            grid->setColumnStretch(3, 1);
            layout->addLayout(grid);
        }
        // The stretch keeps each page's content at the top.
        layout->addStretch(1);
        // addTab returns the tab's index, which the setter below captures; the tab has no text
        // until that setter runs.
        const int tab = pgDescripcion->addTab(sheet, QString());
        m_texts.add([this, tab, caption = page.caption] {
            pgDescripcion->setTabText(tab, Methodology(caption));
        });
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(pgDescripcion);
}

// At least 640 by 470, and wide enough for the whole tab bar plus 24 pixels: a tab bar hint of 700
// with content of 500 by 300 gives 724 by 470.
QSize TfrmProbDesc::sizeHint() const {
    const QSize content = QWidget::sizeHint();
    const int tabs = pgDescripcion->tabBar()->sizeHint().width() + 24;
    return QSize(std::max({content.width(), tabs, 640}), std::max(content.height(), 470));
}

void TfrmProbDesc::createMenus() {
    // Each item's caption and hint in the language in use.
    auto addItem = [this](QMenu* menu, const char* name, const char* text, const char* hint,
                          void (TfrmProbDesc::*handler)()) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QString::fromLatin1(name));
        connect(action, &QAction::triggered, this, handler);
        m_texts.add([action, text, hint] {
            action->setText(tr(text));
            if (hint) taldor::app::ApplyHint(action, tr(hint));
        });
        return action;
    };
    // Menus get their title and hint the same way, through a setter rerun on each language change.
    auto addMenu = [this](const char* name, const char* title, const char* hint) {
        auto* menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(name));
        m_texts.add([menu, title, hint] {
            menu->setTitle(tr(title));
            taldor::app::ApplyHint(menu->menuAction(), tr(hint));
        });
        return menu;
    };

    QMenu* file = addMenu("mnuFile", QT_TR_NOOP("&File"), QT_TR_NOOP("File related commands"));
    addItem(file, "mmiFileNew", QT_TR_NOOP("&New"), QT_TR_NOOP("New|Create a new file"),
            &TfrmProbDesc::mmiFileNewClick);
    addItem(file, "mmiFileOpen", QT_TR_NOOP("&Open"), QT_TR_NOOP("Open|Open a file"),
            &TfrmProbDesc::mmiFileOpenClick);
    addItem(file, "mmiFileClose", QT_TR_NOOP("&Close"), QT_TR_NOOP("Close|Close this window"),
            &TfrmProbDesc::mmiFileCloseClick);
    file->addSeparator();
    addItem(file, "mmiFileExit", QT_TR_NOOP("&Exit"), QT_TR_NOOP("Exit|Exit application"),
            &TfrmProbDesc::mmiFileExitClick);

    // The Window menu gets no items here.
    QMenu* window =
        addMenu("mnuWindow", QT_TR_NOOP("&Window"), QT_TR_NOOP("Window related commands"));

    QMenu* help = addMenu("mnuHelp", QT_TR_NOOP("&Help"), QT_TR_NOOP("Help topics"));
    addItem(help, "mmiHelpAbout", QT_TR_NOOP("About..."), nullptr,
            &TfrmProbDesc::mmiHelpAboutClick);
    addItem(help, "mmiHelpDesc", QT_TR_NOOP("&Description"), nullptr,
            &TfrmProbDesc::mmiHelpDescClick);

    // Kept in the order File, Window, Help and handed out by ownMenus.
    m_menus = {file, window, help};
}

void TfrmProbDesc::changeEvent(QEvent* event) {
    // Reruns every registered text setter, then passes the event on to QWidget.
    if (event->type() == QEvent::LanguageChange) m_texts.apply();
    QWidget::changeEvent(event);
}

void TfrmProbDesc::mmiFileNewClick() {
    m_frame->fileNew();
}
void TfrmProbDesc::mmiFileOpenClick() {
    m_frame->fileOpen();
}
void TfrmProbDesc::mmiFileCloseClick() {
    // Close acts on this window alone; the other menu commands go to the frame.
    close();
}
void TfrmProbDesc::mmiFileExitClick() {
    m_frame->fileExit();
}
void TfrmProbDesc::mmiHelpAboutClick() {
    m_frame->helpAbout();
}
void TfrmProbDesc::mmiHelpDescClick() {
    m_frame->helpDescription();
}

// Each handler opens one picture by class name, which must match the picture table exactly, letter
// case included, as "TfrmPictPES2" does below.
void TfrmProbDesc::bbtnPictPVC1Click() {
    m_frame->openPicture(QStringLiteral("TfrmPictPVC1"), this);
}
void TfrmProbDesc::bbtnPictPVC2Click() {
    m_frame->openPicture(QStringLiteral("TfrmPictPVC2"), this);
}
void TfrmProbDesc::bbtnPictPEnClick() {
    m_frame->openPicture(QStringLiteral("TfrmPictPEn"), this);
}
void TfrmProbDesc::bbtnPictPCZClick() {
    m_frame->openPicture(QStringLiteral("TfrmPictPCZ"), this);
}
void TfrmProbDesc::bbtnPictPACClick() {
    m_frame->openPicture(QStringLiteral("TfrmPictPAC"), this);
}
void TfrmProbDesc::bbtnPictPEs1Click() {
    m_frame->openPicture(QStringLiteral("TfrmPictPEs1"), this);
}
void TfrmProbDesc::bbtnPictPEs2Click() {
    m_frame->openPicture(QStringLiteral("TfrmPictPES2"), this);
}
void TfrmProbDesc::bbtnPictPEPClick() {
    m_frame->openPicture(QStringLiteral("TfrmPictPEP"), this);
}
void TfrmProbDesc::bbtnPictPPiClick() {
    m_frame->openPicture(QStringLiteral("TfrmPictPPi"), this);
}
void TfrmProbDesc::bbtnPictPAGClick() {
    m_frame->openPicture(QStringLiteral("TfrmPictPAG"), this);
}
