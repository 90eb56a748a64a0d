#pragma once

#include "TestPicture.h"

#include <string>

// The bytes of a picture file written by the platform's encoders, for the
// formats other than BMP: "png", "gif" and "tif" keep the pixels exactly (GIF
// through a palette of the picture's colours, at most 256), "jpg" does not.
// Throws std::runtime_error when the platform cannot write it.
std::string encodedPicture(const TestPicture& picture, const std::string& extension);
