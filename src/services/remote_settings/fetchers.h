// The components that fetch the two remote settings documents, each once, while the game goes on.
// Whatever goes wrong is logged and leaves the built-in values in force.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace deepworks {

// Without the `remote_settings_base` setting it asks for nothing.
class DocumentFetcher : public Component {
 protected:
  explicit DocumentFetcher(std::string_view name) : name_(name) {}

 private:
  virtual void Apply(std::string_view text) = 0;

  void OnCreate() final;
  void OnFirstFrame() final;
  Routine FetchDocument();

  std::string_view name_;
};

// Tunes the constants of GameConfigs.
class WWWJsonData : public DocumentFetcher {
 public:
  WWWJsonData() : DocumentFetcher("JsonData_DovoVaz") {}

 private:
  void Apply(std::string_view text) override;
};

// Turns the rewarded videos on or off.
class WWWDovoVazData : public DocumentFetcher {
 public:
  WWWDovoVazData() : DocumentFetcher("DovoVazData") {}

 private:
  void Apply(std::string_view text) override;
};

}  // namespace deepworks
