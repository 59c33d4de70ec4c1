/*
 * Defines the one sheet buffer that all users of the header share.
 */
#include "face/dotsprites.h"

myimage::TPixelBuffer DotSheet;
