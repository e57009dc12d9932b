// A stage with the framework's components, the real tables and an empty scene.
#pragma once

#include <fmt/core.h>

#include "data/data_module_manager.h"
#include "engine/scene/template.h"
#include "framework/framework_components.h"
#include "framework/game_component.h"
#include "support/stage.h"

namespace deepworks::test {

// Writes down the events that it is told to watch.
class EventLog : public GameComponent {
 public:
  template <typename Payload>
  void Watch(Event<Payload> event) {
    Listen(event, &EventLog::Note<Payload>);
  }
  void Watch(Event<> event) { Listen(event, &EventLog::NoteBare); }

  // The payloads since the last call; "-" for an event without one.
  std::vector<std::string> Take() { return std::exchange(heard_, {}); }

 private:
  template <typename Payload>
  void Note(Payload payload) {
    heard_.push_back(fmt::format("{}", payload));
  }
  void NoteBare() { heard_.emplace_back("-"); }

  std::vector<std::string> heard_;
};

class FrameworkStage : public Stage {
 protected:
  FrameworkStage() { SetUpFramework(); }

  // Needed again after a restart.
  void SetUpFramework() {
    RegisterFrameworkComponents(TheEngine().Registry());
    WriteAsset("templates/scenes/Start.xml", "<node/>");
    DataModuleManger::Instance().RegisterDataModule();
  }

  template <typename Payload>
  EventLog& Watch(Event<Payload> event) {
    Node& node = Root().AddChild("log");
    node.KeepAcrossScenes();
    auto& log = node.Add<EventLog>();
    log.Watch(event);
    return log;
  }

  void ChangeScene() {
    TheEngine().LoadScene(0);
    Step();
  }
};

}  // namespace deepworks::test
