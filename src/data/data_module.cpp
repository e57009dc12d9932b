#include "data/data_module.h"

#include "engine/core/log.h"

namespace deepworks {

void LogMalformedCell(std::string_view cell) {
  engine::LogError("Malformed table cell \"{}\"", cell);
}

}  // namespace deepworks
