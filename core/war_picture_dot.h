#pragma once

#include <string>

#include "core/war_picture.h"

// The picture as a Graphviz digraph (UTF-8) for those who lay it out themselves: every race a
// node named as the table writes it, every line of the picture an edge (dir=both for two races
// firing on each other, dashed for an ended arrow) whose class names its state.
std::string WarPictureDot(const WarPicture& picture);
