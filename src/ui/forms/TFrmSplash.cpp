#include "TFrmSplash.h"
#include "PictureFiles.h"
#include "skin/SkinStyle.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>

#include <algorithm>

QPointer<TFrmSplash> FrmSplash;

namespace {
constexpr int kGaugeMaximum = 100;
}

TFrmSplash::TFrmSplash(const QString &version, QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint)
{
    setObjectName(formName());
    setFixedSize(496, 320);
    if (QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    imgSplash = new QLabel(this);
    imgSplash->setObjectName(QStringLiteral("imgSplash"));
    imgSplash->setGeometry(rect());
    // The ground and the version's colour are plain palette colours: a style sheet on each
    // made a style of its own for it at every start. Only the gauge needs its style sheet.
    imgSplash->setAutoFillBackground(true);
    QPalette ground = imgSplash->palette();
    ground.setColor(QPalette::Window, QColor(0x1b, 0x23, 0x2c));
    imgSplash->setPalette(ground);
    ui::loadPicture(imgSplash, QStringLiteral("Splash"), false);

    gueLogin = new QProgressBar(this);
    gueLogin->setObjectName(QStringLiteral("gueLogin"));
    gueLogin->setGeometry(223, 225, 216, 21);
    gueLogin->setRange(0, kGaugeMaximum);
    gueLogin->setValue(0);
    gueLogin->setTextVisible(false);
    gueLogin->setStyleSheet(ui::darkGaugeStyleSheet());

    LblVersion = new QLabel(this);
    LblVersion->setObjectName(QStringLiteral("LblVersion"));
    LblVersion->setGeometry(223, 252, 216, 18);
    LblVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QPalette text = LblVersion->palette();
    text.setColor(QPalette::WindowText, QColor(0xc4, 0xcd, 0xd7));
    LblVersion->setPalette(text);
    LblVersion->setText(versionCaption(version));

    m_components.add(imgSplash);
    m_components.add(gueLogin);
    m_components.add(LblVersion);
}

TFrmSplash::~TFrmSplash() = default;

int TFrmSplash::nextPosition(int position, int amount)
{
    return std::clamp(position + amount, 0, kGaugeMaximum);
}

QString TFrmSplash::versionCaption(const QString &version)
{
    return QStringLiteral("Version: ") + version;
}

void TFrmSplash::StepProgress(int Amount)
{
    if (!FrmSplash)
        return;
    QProgressBar *gauge = FrmSplash->gueLogin;
    // The gauge repaints itself at once (not at the next event loop pass) whenever the new
    // value shows on it; a second repaint here drew the same pixels again.
    gauge->setValue(nextPosition(gauge->value(), Amount));
}
