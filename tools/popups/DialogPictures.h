// The dialogs, pictured tab by tab for the popups tool.
#pragma once

class QDir;

void SaveDialogTabs(const QDir& folder);
