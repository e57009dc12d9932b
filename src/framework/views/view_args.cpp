/*
 * Builds the error for a screen argument that is absent or of another type, naming both the wanted
 * and the actual type.
 */
#include "framework/views/view_args.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/type_name.h"

namespace deepworks {

// Get comes here for an index past the end as well as for a wrong type, so the index is tested
// again before values_ is read.
void ViewArgs::Reject(std::size_t index, const std::type_info& wanted) const {
  throw std::invalid_argument(
      fmt::format("a screen wants {} as argument {}, and got {}", engine::TypeName(wanted), index,
                  index < Count() ? engine::TypeName(values_[index].type()) : "nothing"));
}

}  // namespace deepworks
