#include "data/language_module.h"

#include "data/local_model.h"

namespace deepworks {

LanguageConfigDataItem::LanguageConfigDataItem(const Language_Config& row)
    : DataItemBase(row), LanguageType{row.EnumIndex} {}

LanguageDataModule::LanguageDataModule(LocalModelManager& tables)
    : TableModule(kName, tables.GetModelInstance<Language_ConfigModel>()) {
  for (const Language_Item& row : tables.GetModelInstance<Language_ItemModel>().GetAllElements()) {
    dicData_[row.id] = &row;
  }
  for (const LanguageConfigDataItem& item : listData) {
    dicLanguageConfig[item.LanguageType] = &item;
  }
}

}  // namespace deepworks
