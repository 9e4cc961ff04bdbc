// The OLE compound file that wraps a document: a root storage with a class identifier and one stream.
#pragma once

#include <QByteArray>
#include <QUuid>

#include <optional>

bool IsCompoundFile(const QByteArray& file);

// Nothing when the file could not be put together.
std::optional<QByteArray> PackCompoundFile(const QUuid& rootClass, const char* streamName, const QByteArray& stream);

// Nothing when the file is damaged or has no such stream.
std::optional<QByteArray> ReadCompoundStream(const QByteArray& file, const char* streamName);
