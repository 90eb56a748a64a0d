/*
 * Maps a standard colour to its bytes; values without a case stay black.
 */
#include "IColor.h"

IColor::IColor(Color standard) : red_(0), green_(0), blue_(0) {
    switch (standard) {
    case white: red_ = green_ = blue_ = 255; break;
    case blue: blue_ = 255; break;
    case red: red_ = 255; break;
    case black: break;
    }
}
