#include "platform/HeadlessApplication.h"

#include "translations/ProgramLanguage.h"

namespace quoralis {

namespace {

char programName[] = "quoralis";
char platformOption[] = "-platform";
char offscreen[] = "offscreen";

} // namespace

HeadlessApplication::HeadlessApplication() : m_argv{programName, platformOption, offscreen, nullptr}
{
    // The option wins over QT_QPA_PLATFORM, which may name the desktop's window system.
    m_application = std::make_unique<QGuiApplication>(m_argc, m_argv);
    QGuiApplication::setApplicationName(QStringLiteral("Quoralis"));
    ProgramLanguage::install();
}

HeadlessApplication::~HeadlessApplication() = default;

} // namespace quoralis
