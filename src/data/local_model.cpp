/*
 * Reads a packed table as a row count followed by the rows, and records whether all of them could
 * be read.
 */
#include "data/local_model.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"

namespace deepworks {

std::string LocalModelBase::GetDbFileName(std::string_view filename) {
  return fmt::format("Pack/ExcelData/{}", filename);
}

void LocalModelBase::ReadFromFile(std::string_view table, const TableLoader& load,
                                  const std::function<void(TableReader&)>& read_row) {
  const std::string path = GetDbFileName(table);
  const engine::AssetRef<engine::Bytes> file = load(path);
  if (!file || file->data.empty()) {
    engine::LogError("Config file:{} not Find", path);
    return;
  }
  // Rows read before a fault stay in the model, but `complete_` stays false: a file that promises
  // 10 rows and breaks off in the eighth leaves 7.
  try {
    TableReader reader(file->data);
    for (int rows = reader.readInt(); rows > 0; --rows) read_row(reader);
    complete_ = true;
  } catch (const std::out_of_range& fault) {
    engine::LogInfo("{}: {}", path, fault.what());
  }
}

void LocalModelBase::WarnOfMissingKey(std::string_view table, int key) {
  engine::LogWarning("LocalModels.ModelImpl.{}ModelImpl find element Error key = {}", table, key);
}

// True as well while no table has been asked for.
bool LocalModelManager::IsComplete() const {
  return std::ranges::all_of(models_, [](const auto& entry) { return entry.second->IsComplete(); });
}

}  // namespace deepworks
