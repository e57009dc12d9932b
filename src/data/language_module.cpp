/*
 * Indexes the texts by id and the languages by type, and hands the `LanguageManager` a font for
 * each language as the module is built.
 */
#include "data/language_module.h"

#include <utility>

#include "data/local_model.h"
#include "economy/game_manager.h"
#include "framework/language/language_manager.h"
#include "framework/resource_manager.h"

namespace deepworks {
namespace {

// For "Normal", a font that `GameManager` already holds is preferred; without one, "Font/Normal"
// is loaded like the others.
AssetRef<Font> LoadFont(const std::string& name) {
  if (name == "Normal" && GameManager::NormalFont()) return GameManager::NormalFont();
  return ResourceManager::Load<Font>("Font/" + name);
}

}  // namespace

LanguageConfigDataItem::LanguageConfigDataItem(const Language_Config& row)
    : DataItemBase(row), LanguageType{row.EnumIndex} {}

LanguageDataModule::LanguageDataModule(LocalModelManager& tables)
    : TableModule(kName, tables.GetModelInstance<Language_ConfigModel>()) {
  // The index points into the table cache, which must therefore outlive the module. Of rows with
  // the same id, the last wins.
  for (const Language_Item& row : tables.GetModelInstance<Language_ItemModel>().GetAllElements()) {
    dicData_[row.id] = &row;
  }
  LanguageManager::Fonts fonts;
  for (const LanguageConfigDataItem& item : listData) {
    dicLanguageConfig[item.LanguageType] = &item;
    fonts[item.LanguageType] = LoadFont(item.Data.Font);
  }
  LanguageManager::SetDicFont(std::move(fonts));
}

}  // namespace deepworks
