// Comma-separated values as RFC 4180 has them, with comment lines that start with '#'.
#pragma once

#include <string>
#include <vector>

#include "packer/sources.h"

namespace packer {

struct Record {
  // The line on which the record starts.
  int line = 1;
  std::vector<std::string> cells;
};

// The file's records, the header first. A stray or unclosed quote is refused and ends them.
std::vector<Record> ReadCsv(Sources& sources, const std::string& file);

}  // namespace packer
