// How the editor presents itself to the desktop. The program registers this for its user at start, and the
// package installs the same files for everyone.
#pragma once

#include "platform/Desktop.h"

#include <array>

inline constexpr std::array kProgramIconSizes{16, 32, 48, 256};

QString ProgramIconPath(int size);

// The program as the launcher starts it: a full path, or a name that is looked up on the search path.
tDesktopEntry StelvarionDesktopEntry(const QString& program);
