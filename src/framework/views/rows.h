// Fills a list with rows, reusing the ones that it has made before.
#pragma once

#include <string_view>
#include <vector>

#include "framework/resource_manager.h"

namespace deepworks {

// Shows one row for each item and calls `fill(row, item)` on it; rows left over are hidden. A new
// row is made under `parent`, from the item template named like its class unless another is given.
template <typename Row, typename Items, typename Fill>
void ShowRows(std::vector<Row*>& rows, Node& parent, Items&& items, Fill fill,
              std::string_view name = TypeName<Row>()) {
  size_t shown = 0;
  for (auto&& item : items) {
    if (shown == rows.size()) {
      rows.push_back(&Instantiate<Row>(ResourceManager::LoadItem(name), parent));
    }
    Row& row = *rows[shown++];
    row.Owner().SetActive(true);
    std::invoke(fill, row, item);
  }
  for (; shown < rows.size(); ++shown) rows[shown]->Owner().SetActive(false);
}

}  // namespace deepworks
