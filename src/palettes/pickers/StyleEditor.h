// How a picker opens a dialog, which lives in a later layer: its host hands it one of these.
#pragma once

#include "objects/core/Styles.h"

#include <functional>
#include <optional>

class QWidget;

// Returns the edited record, or nothing when the user cancels.
template <class Style>
using StyleEditor = std::function<std::optional<Style>(const Style& style, QWidget* parent)>;
