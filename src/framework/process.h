// The one owner of everything process-wide: the engine and the singletons. When it ends, so do
// they, in order, and a new Process starts from nothing but the saved data.
#pragma once

#include "engine/engine.h"
#include "framework/prelude.h"

namespace deepworks {

class Process {
 public:
  Process(const Devices& devices, EngineOptions options) : engine_(devices, std::move(options)) {}
  // Destroys the nodes, then the singletons, the youngest first, then the engine. It saves nothing.
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  Engine& GetEngine() { return engine_; }

 private:
  Engine engine_;
};

}  // namespace deepworks
