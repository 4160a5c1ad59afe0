#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <vector>

namespace game {

enum class Face { Ace, Two, Three, Four, Five, Six, Seven, Eight, Nine, Ten, Jack, Queen, King };
enum class Suit { Clubs, Diamonds, Hearts, Spades };

/// A playing card.
struct Card {
    static constexpr int FACES = 13;
    static constexpr int SUITS = 4;

    Face face{};
    Suit suit{};

    int id() const { return aceHighValue() + FACES * static_cast<int>(suit); }
    int faceValue() const { return static_cast<int>(face) + 1; }
    /// From 0 for a two to 12 for an ace.
    int aceHighValue() const { return (static_cast<int>(face) + FACES - 1) % FACES; }
    int bjFaceValue() const { return std::min(faceValue(), 10); }
};

/// One or more sets of 52 cards, in order until they are shuffled.
struct Deck {
    explicit Deck(int count = 1)
    {
        for (int index = 0; index < count * Card::FACES * Card::SUITS; ++index)
            cards.push_back({Face(index % Card::FACES), Suit(index / Card::FACES % Card::SUITS)});
    }

    /// No card stays where it was.
    void Shuffle()
    {
        for (int index = static_cast<int>(cards.size()) - 1; index > 0; --index)
            std::swap(cards[index], cards[engine::Random::Range(0, index)]);
    }

    std::vector<Card> cards;
};

} // namespace game
