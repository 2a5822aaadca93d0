#pragma once

// A number the user tunes in a dialog: the range the dialog lets it take and its default.
// The main window reads a stored number back only when it lies within this range, so a
// value that no dialog could have produced never reaches the view.
struct ValueRange
{
    int minimum;
    int maximum;
    int defaultValue;

    constexpr bool contains(int value) const { return minimum <= value && value <= maximum; }
};

namespace Limits {

// Genes read on each side of every listed gene, and so the largest radius the view offers.
constexpr int maximumRadius = 10;

constexpr ValueRange radius{1, maximumRadius, 4};
constexpr ValueRange minimumBitScore{25, 100500, 33};
constexpr ValueRange minimumRelativeLength{1, 100, 33};
constexpr ValueRange maximumOverlapping{0, 100, 50};
constexpr ValueRange trustworthyBitScore{25, 100500, 250};

} // namespace Limits
