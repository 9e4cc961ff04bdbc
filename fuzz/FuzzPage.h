// What the fuzz targets do with the objects that they managed to read: whatever the editor does with a page or a
// paste, and a check that what it saves can be opened again as the same bytes. A fault aborts. A target defines only
// LLVMFuzzerTestOneInput; the application that they all need is made here.
#pragma once

#include "objects/core/LabBaseObj.h"

using Reader = ObjectList (*)(const QByteArray& bytes);
using Writer = QByteArray (*)(const ObjectList& objects);

// Reads the input with `read`; if that accepts it, draws the objects, hit-tests them at a few points, saves them with
// `write` and reads that again.
int FuzzOne(const std::uint8_t* data, size_t size, Reader read, Writer write);

// Gives up unless the condition holds, so that the fuzzer keeps the input.
void Require(bool condition, const char* what);
