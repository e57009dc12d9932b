// A stage whose bridge is the desktop's stand-ins, with a record of every call through it.
#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "platform/stand_ins/stand_in_bridge.h"
#include "services/service_components.h"
#include "support/stage.h"

namespace deepworks::test {

class ServiceStage : public Stage {
 protected:
  ServiceStage() { StartProcess(); }
  // The process must end before the devices of this class do.
  ~ServiceStage() override { Restart(); }

  void StartProcess() { StartProcess(devices.http); }
  void StartProcess(Http& http) {
    Restart({devices.graphics, devices.audio, http, bridge, devices.host, devices.clock,
             devices.random, devices.preference_file, devices.store});
    RegisterServiceComponents(TheEngine().Registry());
  }

  template <typename T>
  T& Make() {
    return Root().AddChild(TypeName<T>()).template Add<T>();
  }

  // Replaces every node that is not kept across scenes with those of the template.
  void LoadScene(std::string_view xml = "<node/>") {
    WriteAsset("templates/scenes/Start.xml", xml);
    TheEngine().LoadScene(0);
    Step();
  }

  // The calls since this was last asked, each as "method(first,second)".
  std::vector<std::string> Calls() {
    std::vector<std::string> texts;
    for (const platform::Call& call : call_log.Take()) {
      texts.push_back(fmt::format("{}({})", call.name, fmt::join(call.args, ",")));
    }
    return texts;
  }

  platform::CallLog call_log;
  platform::StandInBridge bridge{&call_log};
};

}  // namespace deepworks::test
