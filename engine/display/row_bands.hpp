#pragma once
// The engine's own drawing shared out by rows. A frame of the software renderer is mostly whole
// stages blended or copied one after another, each bound by how fast one core reads and writes
// memory; the rows of one such copy are independent, so a few threads draw it in bands at once
// and the frame goes on when all are done. Small copies are drawn where they are asked for:
// waking a helper costs more than they do.
#include <functional>

namespace engine {

// Calls `rows(from, to)` over [y0, y1) in bands, on this thread and the helpers at once where
// `pixels` (the work of all the rows together) is worth it, else once here. Each call must touch
// only its own rows of the output. Returns once every band is drawn.
void inRowBands(int y0, int y1, long pixels, const std::function<void(int from, int to)>& rows);

}  // namespace engine
