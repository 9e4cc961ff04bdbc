// Reads any bytes as the editor reads the objects on the clipboard or in a drop.
#include "FuzzPage.h"
#include "objects/ObjectFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    return FuzzOne(data, size, ReadSettledObjects, WriteObjects);
}
