#pragma once

namespace rt {

// The largest whole window scale at which a window of `width` × `height`
// pixels takes no more than three quarters of the screen's height and fits
// its width; at least 1, however small the screen.
int ScaleToFit(int screen_width, int screen_height, int width, int height);

}  // namespace rt
