#pragma once

#include "resources/pictures.h"

#include <QImage>
#include <vector>

namespace vielnis::pictures {

// Shades the bubble photograph (Bubbles or BubblesLarge) into an opaque image
// of the given size in device pixels.
QImage photograph(Picture picture, QSize deviceSize);

// The plain copy is embedded as raw 32-bit pixels in bands of whole columns,
// one band after the other, each row by row: a window reads the pixels of the
// bands it shows and no others. The small photograph's first band is as wide
// as the start window's client area (9690 twips), so that the first window
// reads only what it shows; the large one is one band.
std::vector<int> plainBandWidths(Picture picture);

} // namespace vielnis::pictures
