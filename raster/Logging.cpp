#include "raster/Logging.h"

// Only warnings are shown unless the rules ask for more.
Q_LOGGING_CATEGORY(lcLoading, "quoralis.loading", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSaving, "quoralis.saving", QtWarningMsg)
Q_LOGGING_CATEGORY(lcWindow, "quoralis.window", QtWarningMsg)
