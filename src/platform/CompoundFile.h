// The OLE compound file that wraps a document: a root storage with a class identifier and its streams.
#pragma once

#include <QByteArray>
#include <QUuid>

#include <optional>
#include <span>

bool IsCompoundFile(const QByteArray& file);

struct tCompoundStream
{
    const char* m_name;
    QByteArray m_bytes;
};

// The streams in this order. Nothing when the file could not be put together.
std::optional<QByteArray> PackCompoundFile(const QUuid& rootClass, std::span<const tCompoundStream> streams);

// Nothing when the file is damaged or has no such stream.
std::optional<QByteArray> ReadCompoundStream(const QByteArray& file, const char* streamName);
