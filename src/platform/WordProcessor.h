// The word processor that the user is running, LibreOffice Writer, as the target of "插入Word".
#pragma once

#include <functional>

enum class WordResult
{
    Pasted,
    NotRunning,
    NoInterface, // it runs, but cannot be talked to
    NoDocument,
    PasteFailed,
    TimedOut
};

// Whether the user's own instance runs and the bindings to reach it are installed. Cheap: it starts no process.
bool IsWordProcessorRunning();

// Once a text document is known to be open, calls `copy` to fill the clipboard and has the word processor paste it.
// Events other than the user's input are served meanwhile, since the paste asks this process for the data.
WordResult PasteIntoWordProcessor(const std::function<void()>& copy);
