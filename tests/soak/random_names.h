#pragma once

#include <random>
#include <string>

// A name as players type them: plain, Japanese, quoted, padded with blanks,
// full of INI punctuation or control characters, far too long, or empty.
std::string RandomName(std::mt19937_64& random);
