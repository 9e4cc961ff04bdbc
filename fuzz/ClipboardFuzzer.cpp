// Reads any bytes as the editor reads the objects on the clipboard or in a drop.

#include "FuzzPage.h"
#include "objects/ObjectFactory.h"

namespace {

ObjectList Read(const QByteArray& bytes)
{
    ObjectList objects = ReadObjects(bytes);
    for (const ObjectPtr& object : objects)
        object->Settle();
    return objects;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    StartFuzzing(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    return FuzzOne(data, size, Read, WriteObjects);
}
