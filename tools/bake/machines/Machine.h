#pragma once

#include "bake/core/Paint.h"
#include "bake/core/Recipe.h"
#include "bake/core/Sound.h"

/// A machine's art and sound, all made from its one data file in content/machines.
namespace bake::machines {

struct Scene {
    /// From the top down.
    QList<QColor> sky;
    std::string land;
    /// The far and the near colour of the land.
    QList<QColor> ground;
    /// What drifts in the air.
    std::string air;
    /// The sun or the moon; invalid for none.
    QColor orb;
    /// Large and small on the left, large and small on the right.
    QStringList props;
};

struct Machine {
    static Machine Read(const std::filesystem::path& file);

    std::string name;
    std::string prefix;
    std::string kind;
    bool shipsInApp = false;
    /// The two lines of its logo.
    QStringList title;
    QString face;

    /// Emoji. The five symbols go from the highest paying down, and the token is what a cumulative machine collects.
    QString host;
    QStringList symbols;
    QString bonus;
    QString scatter;
    QString token;

    /// Each pair is a light and a dark colour.
    QList<QColor> frame;
    QList<QColor> reels;
    QList<QColor> logo;
    QColor accent;
    Scene scene;
    Tune tune;

    QColor Ink() const { return frame[1].darker(190); }
};

// Figures.cpp
/// An emoji, or a lucky "7", of any size with crisp edges and a white rim.
QImage Figure(const QString& emoji, int size);
void DrawFigure(QPainter& painter, const QString& emoji, QPointF centre, int size, qreal degrees = 0);
void DrawWord(QPainter& painter, const QString& word, const QString& face, const QRectF& area,
              const QList<QColor>& colors, const QColor& edge);
QPainterPath Rounded(const QRectF& area, qreal radius);

// Scenery.cpp
QImage PaintScene(const Scene& scene, QSize size, bool withProps = true);

// Symbols.cpp
/// By the symbol's name in lower case.
QImage PaintSymbol(const Machine& machine, std::string_view symbol);
QImage PaintMotionBlur(const QImage& symbol);
QImage PaintTallWild(const Machine& machine);
QImage PaintToken(const Machine& machine, const QString& emoji);
QImage PaintPrize(const QString& emoji, const QString& word, const QColor& color);

// Cabinet.cpp
QImage PaintFrame(const Machine& machine, bool freeSpins);
QImage PaintReels(const Machine& machine);
QImage PaintPlate(const QSize& size, const QList<QColor>& fill);
QImage PaintPortrait(const Machine& machine);
QImage PaintTile(const Machine& machine);

// Voice.cpp
void BakeAudio(const Machine& machine, const Output& output);

} // namespace bake::machines
