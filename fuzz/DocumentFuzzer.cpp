// Opens any bytes as the editor opens a document file.
#include "FuzzPage.h"
#include "app/Document.h"

namespace {

ObjectList Read(const QByteArray& file)
{
    return ReadDocument(file);
}

QByteArray Write(const ObjectList& objects)
{
    const auto file = WriteDocument(objects);
    Require(file.has_value(), "the page does not fit into a file");
    return *file;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    return FuzzOne(data, size, Read, Write);
}
