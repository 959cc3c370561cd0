/*
 * Starts the Qt application on a command line built here instead of the process's own.
 */
#include "platform/HeadlessApplication.h"

#include "translations/ProgramLanguage.h"

#include <QGuiApplication>

namespace quoralis {

namespace {

char programName[] = "quoralis";
char platformOption[] = "-platform";
char offscreen[] = "offscreen";

} // namespace

HeadlessApplication::HeadlessApplication(Needs needs)
    : m_argv{programName, platformOption, offscreen, nullptr}
{
    // The option wins over QT_QPA_PLATFORM, which may name the desktop's window system.
    if (needs == Pictures) {
        // Qt keeps using the count and the array, so both are members declared before
        // m_application and outlive it.
        m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
    } else {
        // QCoreApplication knows no -platform option, so the count stops after the program name.
        m_argc = 1;
        m_application = std::make_unique<QCoreApplication>(m_argc, m_argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("Quoralis"));
    ProgramLanguage::install();
}

HeadlessApplication::~HeadlessApplication() = default;

} // namespace quoralis
