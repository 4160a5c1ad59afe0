#pragma once

#include "engine/core/Types.h"

#include <QByteArray>
#include <QPointF>
#include <QString>

#include <filesystem>

/// Conversions at the border to Qt, for the engine and the tools.
namespace engine {

inline QString ToQt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline QByteArray ToBytes(std::string_view bytes)
{
    return {bytes.data(), static_cast<qsizetype>(bytes.size())};
}

inline QPointF ToQt(Vec2 point)
{
    return {point.x, point.y};
}

inline Vec2 FromQt(QPointF point)
{
    return {point.x(), point.y()};
}

} // namespace engine
