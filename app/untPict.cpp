/*
 * Backs the picture windows with one static table of class name, caption, SVG resource and size,
 * and a second table mapping the same class names to constructors. A caller gets a window by class
 * name from CreatePictureWindow. Each subclass constructor passes its own Qt class name to
 * TfrmPict, which finds its row with FindPictureSpec and sizes an SVG widget and itself to it.
 * Captions stay in English in the table and are translated when the title is set.
 */
#include "app/untPict.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSvgWidget>
#include <functional>

namespace taldor::app {

namespace {

// The natural sizes of the drawings, in pixels at 96 pixels per inch.
const QSize kLarge(714, 371);
const QSize kSmall(698, 336);

// Pairs a class name with a constructor, so a window can be built from a string.
struct Factory {
    const char* windowClass;
    std::function<TfrmPict*(QWidget*)> create;
};

template <typename T>
Factory Make() {
    // The name comes from the class's meta-object, the same string each subclass passes to
    // TfrmPict, so it must match the row's windowClass in PictureSpecs exactly.
    return {T::staticMetaObject.className(), [](QWidget* parent) { return new T(parent); }};
}

}  // namespace

const std::vector<PictureSpec>& PictureSpecs() {
    // Built once on first call; the rows live until the program ends, which lets TfrmPict keep a
    // reference to its row.
    static const std::vector<PictureSpec> specs = {
        {"TfrmPictPVC1",
         QT_TRANSLATE_NOOP("Pictures", "Problem of the confined vortex (vertical cut view)"),
         ":/pictures/PVC1.svg", kSmall},
        {"TfrmPictPVC2",
         QT_TRANSLATE_NOOP("Pictures", "Problem of the confined vortex (vertical cut view)"),
         ":/pictures/PVC2.svg", kSmall},
        {"TfrmPictPEn", QT_TRANSLATE_NOOP("Pictures", "Problem of the step (vertical cut view)"),
         ":/pictures/PEn.svg", kLarge},
        {"TfrmPictPCZ",
         QT_TRANSLATE_NOOP("Pictures", "Problem of the plunging jet (vertical cut view)"),
         ":/pictures/PCZ.svg", kLarge},
        {"TfrmPictPAC",
         QT_TRANSLATE_NOOP("Pictures", "Problem of the wide culvert (vertical cut view)"),
         ":/pictures/PAC.svg", kLarge},
        {"TfrmPictPEs1",
         QT_TRANSLATE_NOOP("Pictures", "Problem of the spur dike/abutment (plan view)"),
         ":/pictures/PEs1.svg", kSmall},
        {"TfrmPictPES2",
         QT_TRANSLATE_NOOP("Pictures", "Problem of the spur dike/abutment (plan view)"),
         ":/pictures/PES2.svg", kLarge},
        {"TfrmPictPEP",
         QT_TRANSLATE_NOOP("Pictures", "Problem of the protected spur dike/abutment (plan view)"),
         ":/pictures/PEP.svg", kLarge},
        {"TfrmPictPPi",
         QT_TRANSLATE_NOOP("Pictures", "Problem of the bridge pier (vertical cut view)"),
         ":/pictures/PPi.svg", kLarge},
        {"TfrmPictPAG", QT_TRANSLATE_NOOP("Pictures", "Problem of the narrow culvert (plan view)"),
         ":/pictures/PAG.svg", kLarge},
    };
    return specs;
}

const PictureSpec* FindPictureSpec(const QString& windowClass) {
    // Linear and case-sensitive: "TfrmPictPES2" and "TfrmPictPEs2" are different names.
    for (const PictureSpec& spec : PictureSpecs())
        if (windowClass == QLatin1String(spec.windowClass)) return &spec;
    return nullptr;
}

TfrmPict* CreatePictureWindow(const QString& windowClass, QWidget* parent) {
    static const Factory factories[] = {
        Make<TfrmPictPVC1>(), Make<TfrmPictPVC2>(), Make<TfrmPictPEn>(),  Make<TfrmPictPCZ>(),
        Make<TfrmPictPAC>(),  Make<TfrmPictPEs1>(), Make<TfrmPictPES2>(), Make<TfrmPictPEP>(),
        Make<TfrmPictPPi>(),  Make<TfrmPictPAG>(),
    };
    for (const Factory& factory : factories)
        if (windowClass == QLatin1String(factory.windowClass)) return factory.create(parent);
    return nullptr;
}

}  // namespace taldor::app

// Members are initialized in declaration order, so m_spec is filled before m_drawing reads its
// resource. The object name drops the leading "T": "TfrmPictPVC1" gives "frmPictPVC1".
TfrmPict::TfrmPict(const char* windowClass, QWidget* parent)
    : QWidget(parent),
      m_spec(*taldor::app::FindPictureSpec(QLatin1String(windowClass))),
      m_drawing(new QSvgWidget(QString::fromLatin1(m_spec.resource), this)) {
    // The object name without the class prefix "T", as the window's own name.
    setObjectName(QString::fromLatin1(windowClass).mid(1));
    retranslateUi();
    m_drawing->setObjectName(QStringLiteral("imgPicture"));
    m_drawing->setGeometry(QRect(QPoint(0, 0), m_spec.size));
    // Fixed to the drawing's size, for example 698 by 336 for kSmall, so the window cannot be
    // resized away from the drawing's natural scale.
    setFixedSize(m_spec.size);
}

void TfrmPict::retranslateUi() {
    // Translated in the "Pictures" context, the context the caption was marked with in the table.
    setWindowTitle(QCoreApplication::translate("Pictures", m_spec.caption));
}

void TfrmPict::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslateUi();
    QWidget::changeEvent(event);
}

// Each subclass only supplies its class name; all behaviour is in TfrmPict.
TfrmPictPVC1::TfrmPictPVC1(QWidget* parent) : TfrmPict(staticMetaObject.className(), parent) {}
TfrmPictPVC2::TfrmPictPVC2(QWidget* parent) : TfrmPict(staticMetaObject.className(), parent) {}
TfrmPictPEn::TfrmPictPEn(QWidget* parent) : TfrmPict(staticMetaObject.className(), parent) {}
TfrmPictPCZ::TfrmPictPCZ(QWidget* parent) : TfrmPict(staticMetaObject.className(), parent) {}
TfrmPictPAC::TfrmPictPAC(QWidget* parent) : TfrmPict(staticMetaObject.className(), parent) {}
TfrmPictPEs1::TfrmPictPEs1(QWidget* parent) : TfrmPict(staticMetaObject.className(), parent) {}
TfrmPictPES2::TfrmPictPES2(QWidget* parent) : TfrmPict(staticMetaObject.className(), parent) {}
TfrmPictPEP::TfrmPictPEP(QWidget* parent) : TfrmPict(staticMetaObject.className(), parent) {}
TfrmPictPPi::TfrmPictPPi(QWidget* parent) : TfrmPict(staticMetaObject.className(), parent) {}
TfrmPictPAG::TfrmPictPAG(QWidget* parent) : TfrmPict(staticMetaObject.className(), parent) {}
