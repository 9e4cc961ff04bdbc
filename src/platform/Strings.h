// Brings the u"..."_s literal, which makes a QString without allocating, into scope.
#pragma once

#include <QString>

using namespace Qt::StringLiterals;
