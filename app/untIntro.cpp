/*
 * Builds the about dialog that also greets the user at start-up: program, firm and module names in
 * fonts scaled from the dialog's own font size, the version line, a small picture, and an OK
 * button that accepts the dialog. Both constructors go through build(), which decodes the given
 * JPEG bytes and hides the picture when they yield no image; hasPicture() reports that outcome
 * afterwards. The layout fixes the dialog at its natural size, and the dialog is then centred on
 * the screen of its parent, or on the primary screen when it has none.
 */
#include "app/untIntro.h"

#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

#include "app/JpegPicture.h"
#include "compute/numbers/Version.h"
#include "ui/Modal.h"

namespace {

constexpr int kTextWidth = 460;
// The picture (113 x 116 pixels) is drawn stretched into a small square beside the name.
constexpr int kPictureSide = 17;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, qreal pointSize,
                  bool bold, bool italic, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    // A size of zero or less keeps the font the label inherits; the version, year and firm lines
    // rely on this.
    if (pointSize > 0) font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    label->setFont(font);
    label->setAlignment(alignment);
    return label;
}

}  // namespace

// Delegates with the picture from the resources, so both constructors build alike.
TfrmIntro::TfrmIntro(QWidget* parent) : TfrmIntro(DefaultPicture(), parent) {}

TfrmIntro::TfrmIntro(const QByteArray& jpeg, QWidget* parent) : QDialog(parent) {
    build(jpeg);
}

QByteArray TfrmIntro::DefaultPicture() {
    QFile file(QStringLiteral(":/intro/taldor.jpg"));
    // An unreadable resource gives empty bytes; build() then hides the picture instead of failing.
    if (!file.open(QIODevice::ReadOnly)) return QByteArray();
    return file.readAll();
}

bool TfrmIntro::hasPicture() const {
    // Reflects the hide() that build() applies when the bytes decode to no image.
    return !m_picture->isHidden();
}

void TfrmIntro::BitBtn1Click() {
    accept();
}

void TfrmIntro::build(const QByteArray& jpeg) {
    setObjectName(QStringLiteral("frmIntro"));
    setWindowTitle(tr("OSKA - TALDOR - PALUX S.A."));
    // A fixed dialog with the close button alone beside its OK button.
    setWindowFlags(taldor::ui::kDialogFlags);

    // pointSizeF() is -1 for a font sized in pixels, so 9 points is used then. With a base of 9,
    // OSKA is drawn at 18 points, TALDOR at 27 and the PALUX line at 13.5.
    const qreal base = font().pointSizeF() > 0 ? font().pointSizeF() : 9.0;

    auto* oska = MakeLabel(this, "lblOska", QStringLiteral("OSKA"), base * 2.0, true, true,
                           Qt::AlignLeft | Qt::AlignBottom);
    auto* palux = MakeLabel(this, "lblPalux", tr("PALUX Consulting Information System"), base * 1.5,
                            false, true, Qt::AlignLeft | Qt::AlignBottom);
    auto* taldor = MakeLabel(this, "lblTaldor", QStringLiteral("TALDOR"), base * 3.0, true, false,
                             Qt::AlignCenter);
    auto* module = MakeLabel(
        this, "lblModulo",
        tr("Module to calculate Local Scour due to Hydraulic Structures in Water Currents"),
        base * 1.5, false, false, Qt::AlignCenter);
    module->setWordWrap(true);
    // A fixed width makes the word wrap break the long line at 460 pixels instead of widening the
    // dialog.
    module->setFixedWidth(kTextWidth);
    // The project's one version number, the same as every program's --version, with the
    // window's edition suffix.
    auto* version = MakeLabel(this, "lblVersion",
                              tr("Version %1-e").arg(QLatin1String(taldor::kProgramVersion)), 0,
                              false, false, Qt::AlignCenter);
    auto* year = MakeLabel(this, "lblAnio", tr("Year 2004"), 0, false, false, Qt::AlignCenter);
    auto* firm = MakeLabel(this, "lblEmpresa",
                           tr("PALUX S.A. is a firm which specializes in execution of "
                              "Projects and Works for Erosion Control and Environment "
                              "Restoration"),
                           0, false, false, Qt::AlignLeft | Qt::AlignTop);
    firm->setWordWrap(true);
    firm->setFixedWidth(kTextWidth);

    m_picture = new QLabel(this);
    m_picture->setObjectName(QStringLiteral("imgTaldor"));
    m_picture->setFixedSize(kPictureSide, kPictureSide);
    m_picture->setScaledContents(true);
    const QImage image = taldor::app::DecodeJpeg(jpeg);
    // With no image the picture is hidden, and the balancing space below follows it.
    if (image.isNull())
        m_picture->hide();
    else
        m_picture->setPixmap(QPixmap::fromImage(image));

    BitBtn1 = new QPushButton(tr("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
    // Being the default button, it is pressed by Enter.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TfrmIntro::BitBtn1Click);

    auto* heading = new QHBoxLayout;
    heading->addWidget(oska);
    heading->addSpacing(12);
    heading->addWidget(palux);
    heading->addStretch(1);

    // The name is centred; the picture stands to its right, balanced by an empty space as wide
    // on the left, which goes with the picture when there is none.
    constexpr int kPictureGap = 6;
    auto* balance = new QWidget(this);
    // 17 + 6 = 23 pixels: as wide as the picture plus its gap, so the name stays at the centre of
    // the row.
    balance->setFixedSize(kPictureSide + kPictureGap, 1);
    // Shares the picture's state, so that without a picture neither side takes room.
    balance->setVisible(!m_picture->isHidden());
    auto* name = new QHBoxLayout;
    name->addStretch(1);
    name->addWidget(balance);
    name->addWidget(taldor);
    name->addSpacing(kPictureGap);
    name->addWidget(m_picture, 0, Qt::AlignVCenter);
    name->addStretch(1);

    auto* button = new QHBoxLayout;
    button->addStretch(1);
    button->addWidget(BitBtn1);
    button->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(18, 14, 18, 14);
    layout->setSpacing(8);
    layout->addLayout(heading);
    layout->addSpacing(6);
    layout->addLayout(name);
    layout->addWidget(module, 0, Qt::AlignHCenter);
    layout->addSpacing(4);
    layout->addWidget(version);
    layout->addWidget(year);
    layout->addSpacing(6);
    layout->addWidget(firm, 0, Qt::AlignHCenter);
    layout->addSpacing(6);
    layout->addLayout(button);
    // The fixed size constraint sets the dialog exactly to its layout's size hint. Activating now
    // makes rect() final for the move below.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->activate();

    // Centred on the screen, not on the frame (which is not yet shown at start-up).
    QScreen* screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
    // rect() is in the dialog's own coordinates, so subtracting its centre gives the top-left
    // corner. For example, a 500 x 300 dialog on a 1920 x 1040 area at the origin lands at (710,
    // 370).
    if (screen) move(screen->availableGeometry().center() - rect().center());
}
