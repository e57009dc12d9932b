// Every text in every language, and the list of the languages.
#pragma once

#include <unordered_map>

#include "data/data_module.h"
#include "data/ordered_map.h"
#include "data/rows.h"
#include "data/types.h"

namespace deepworks {

struct LanguageConfigDataItem : DataItemBase<Language_Config> {
  explicit LanguageConfigDataItem(const Language_Config& row);

  deepworks::LanguageType LanguageType;
};

// Building it also gives the localisation each language's font.
class LanguageDataModule : public TableModule<LanguageConfigDataItem> {
 public:
  static constexpr std::string_view kName = "LanguageDataModule";
  explicit LanguageDataModule(LocalModelManager& tables);

  // Null when there is no such text.
  const Language_Item* GetDataByID(int id) const { return FindMapped(dicData_, id); }

  OrderedMap<LanguageType, const LanguageConfigDataItem*> dicLanguageConfig;

 private:
  std::unordered_map<int, const Language_Item*> dicData_;
};

}  // namespace deepworks
