#include "platform/CompoundFile.h"

#include <QtEndian>

// GLib's headers use this word as an identifier.
#undef signals
#include <gsf/gsf.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

namespace {

constexpr char kSignature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

template <class T>
auto Own(T* object)
{
    return std::unique_ptr<T, decltype(&g_object_unref)>(object, g_object_unref);
}

const guint8* BytesOf(const QByteArray& data)
{
    return reinterpret_cast<const guint8*>(data.constData());
}

std::array<guint8, 16> StoredForm(const QUuid& id)
{
    std::array<guint8, 16> bytes{};
    qToLittleEndian(id.data1, &bytes[0]);
    qToLittleEndian(id.data2, &bytes[4]);
    qToLittleEndian(id.data3, &bytes[6]);
    std::ranges::copy(id.data4, &bytes[8]);
    return bytes;
}

// The library describes every flaw of a damaged file on the console; our callers tell the user once.
void SilenceLibrary()
{
    [[maybe_unused]] static const bool silenced = [] {
        for (const char* domain : {"libgsf", "libgsf:msole"})
            g_log_set_handler(
                domain, G_LOG_LEVEL_MASK, [](const gchar*, GLogLevelFlags, const gchar*, gpointer) {}, nullptr);
        return true;
    }();
}

} // namespace

bool IsCompoundFile(const QByteArray& file)
{
    return file.startsWith(kSignature);
}

std::optional<QByteArray> PackCompoundFile(const QUuid& rootClass, std::span<const tCompoundStream> streams)
{
    const auto sink = Own(gsf_output_memory_new());
    const auto root = Own(gsf_outfile_msole_new(sink.get()));
    gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(root.get()), StoredForm(rootClass).data());

    // The streams are written out when the root is closed, so they are kept until then.
    std::vector<std::unique_ptr<GsfOutput, decltype(&g_object_unref)>> children;
    for (const auto& [name, bytes] : streams) {
        GsfOutput* child = children.emplace_back(Own(gsf_outfile_new_child(root.get(), name, false))).get();
        if (!gsf_output_write(child, bytes.size(), BytesOf(bytes)) || !gsf_output_close(child))
            return std::nullopt;
    }
    if (!gsf_output_close(GSF_OUTPUT(root.get())))
        return std::nullopt;

    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink.get()));
    return QByteArray(reinterpret_cast<const char*>(bytes), gsf_output_size(sink.get()));
}

std::optional<QByteArray> ReadCompoundStream(const QByteArray& file, const char* streamName)
{
    SilenceLibrary();
    const auto source = Own(gsf_input_memory_new(BytesOf(file), file.size(), false));
    const auto root = Own(gsf_infile_msole_new(source.get(), nullptr));
    if (!root)
        return std::nullopt;

    const auto child = Own(gsf_infile_child_by_name(root.get(), streamName));
    if (!child)
        return std::nullopt;
    const bool isStorage = gsf_infile_num_children(GSF_INFILE(child.get())) >= 0;
    const gsf_off_t size = gsf_input_size(child.get());
    if (isStorage || size < 0 || size > file.size())
        return std::nullopt;

    QByteArray stream(size, Qt::Uninitialized);
    if (size > 0 && !gsf_input_read(child.get(), size, reinterpret_cast<guint8*>(stream.data())))
        return std::nullopt;
    return stream;
}
