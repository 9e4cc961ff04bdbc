// Reads the numbers that users type.
#pragma once

#include <QString>

// Drops every blank and the unit, then reads a sign and the leading digits: "12x" is 12, and no digits are 0. The
// result saturates.
int ParseNumber(QString text, const QString& unit = {});
