#pragma once

#include <QLoggingCategory>

// What the program did, by area, for a user's problem report. Quiet by default; turned on with
// QT_LOGGING_RULES="quoralis.*=true" (or one area, "quoralis.loading=true").
Q_DECLARE_LOGGING_CATEGORY(lcLoading) // choosing and reading a picture, fitting it
Q_DECLARE_LOGGING_CATEGORY(lcSaving)  // making and writing a stamp file
Q_DECLARE_LOGGING_CATEGORY(lcWindow)  // the window, its steps and the desktop services
