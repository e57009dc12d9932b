// The typed rows of a CSV file, each of which remembers where it was written.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/local_bean.h"
#include "packer/sources.h"

namespace packer {

// The id of each text, by its name.
using TextIds = engine::StringMap<int>;

template <typename Row>
struct Sheet {
  // `row` is one of `rows`.
  Place PlaceOf(const Row& row) const { return {file, lines[&row - rows.data()]}; }

  std::string file;
  std::vector<Row> rows;
  std::vector<int> lines;
};

// Fills a row: it is given the row's line and a visitor that holds the row's cells.
using RowFiller = std::function<void(int line, deepworks::ColumnVisitor& cells)>;

// Calls `fill` for each record under the header. Refuses a cell that does not parse, a text that
// does not exist, and a header that does not name exactly the columns that `fill` visits.
void ReadRows(Sources& sources, const std::string& file, const TextIds& texts,
              const RowFiller& fill);

template <typename Row>
Sheet<Row> ReadSheet(Sources& sources, const std::string& file, const TextIds& texts = {}) {
  Sheet<Row> sheet{file};
  ReadRows(sources, file, texts, [&](int line, deepworks::ColumnVisitor& cells) {
    sheet.lines.push_back(line);
    sheet.rows.emplace_back().Columns(cells);
  });
  return sheet;
}

// "tables/mine_layer_info_item.csv" for "MineLayerInfo_Item".
std::string SourceFileOf(std::string_view table);

}  // namespace packer
