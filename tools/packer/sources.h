// The files that the packer reads, and what it has refused in them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"

namespace packer {

// The contents of files, by their paths below a folder: "tables/mine_item.csv".
using Files = engine::StringMap<std::string>;

// A line of a source file, counted from 1.
struct Place {
  std::string file;
  int line = 1;
};

class Sources {
 public:
  // The files must outlive this.
  explicit Sources(const Files& files) : files_(files) {}

  bool Has(std::string_view file) const { return files_.contains(file); }
  // The file's text without a byte-order mark. A file that is missing or is not UTF-8 is refused.
  std::string_view Read(const std::string& file);

  // `column` is a table's column or a text's name, and is empty where there is neither.
  void Refuse(const Place& place, std::string_view column, std::string_view reason);
  // One line for each refusal: "file:line: column: reason".
  const std::vector<std::string>& Refusals() const { return refusals_; }

 private:
  const Files& files_;
  std::vector<std::string> refusals_;
};

}  // namespace packer
