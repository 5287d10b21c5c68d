#pragma once

#include <string>

#include "core/blocs.h"
#include "core/war_picture.h"

// The picture of the saved table at table_path against the previous turn's table found beside
// it (as the comparison finds it). False when the file is no war table. Throws FileError when a
// file cannot be read or the folder listed.
bool ReadWarPicture(const std::string& table_path, WarPicture& picture,
                    const BlocReading* blocs = nullptr);
