#pragma once
// The guards of every widget test, and the quiet of the programs that time or photograph the
// windows: a Qt warning fails the running test, except the offscreen platform's notices of what
// it lacks, and no top-level widget may outlive a test.
//
//   void init() { taldor::testing::FailOnQtWarnings(); }
//   void cleanup() { TALDOR_VERIFY_NO_LEAK(); }

#include <QApplication>
#include <QEvent>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace taldor::testing {

// The offscreen platform's notices that it passes no size hints to a window manager, cannot
// raise a window and cannot grab the keyboard for a menu: facts of the platform, not faults of
// the program.
inline const QString kPlatformNotices = QStringLiteral(
    R"(This plugin does not support (propagateSizeHints\(\)|raise\(\)|grabbing the keyboard))");

inline bool IsPlatformNotice(const QString& text) {
    static const QRegularExpression notice(QRegularExpression::anchoredPattern(kPlatformNotices));
    return notice.match(text).hasMatch();
}

// Any other Qt warning fails the running test. Call it in init(): it holds for one test.
inline void FailOnQtWarnings() {
    QTest::failOnWarning(QRegularExpression("^(?!(" + kPlatformNotices + ")$).*$"));
}

// For programs run on demand: the platform's notices are dropped, every other message goes on
// to the handler installed before.
inline QtMessageHandler g_handlerBeforeQuiet = nullptr;
inline void DropPlatformNotice(QtMsgType type, const QMessageLogContext& context,
                               const QString& text) {
    if (IsPlatformNotice(text)) return;
    g_handlerBeforeQuiet(type, context, text);
}
inline void QuietPlatformNotices() {
    g_handlerBeforeQuiet = qInstallMessageHandler(DropPlatformNotice);
}

// Deletes what is waiting for deletion, then names every top-level widget still alive.
inline QStringList LeakedTopLevels() {
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList names;
    for (QWidget* widget : QApplication::topLevelWidgets())
        names << QStringLiteral("%1 \"%2\"")
                     .arg(QString::fromLatin1(widget->metaObject()->className()),
                          widget->objectName());
    return names;
}

}  // namespace taldor::testing

// Fails the running test, naming them, when top-level widgets outlive it.
#define TALDOR_VERIFY_NO_LEAK()                                                    \
    do {                                                                           \
        const QStringList leaked = taldor::testing::LeakedTopLevels();             \
        QVERIFY2(leaked.isEmpty(), qPrintable(leaked.join(QStringLiteral(", ")))); \
    } while (false)
