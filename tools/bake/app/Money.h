#pragma once

#include "bake/core/Paint.h"

/// The game's two currencies, for every picture that shows them.
namespace bake {

void DrawCoin(QPainter& painter, QPointF centre, qreal radius);
/// 512 x 384.
QImage CoinPile();
/// 192 x 192.
QImage Diamond();

} // namespace bake
