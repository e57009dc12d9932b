// Calls by name into components that live outside the application, and their messages back.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// An object on the far side, as some call returned it.
struct BridgeObject {
  int id = 0;

  bool operator==(const BridgeObject&) const = default;
};

using BridgeValue = std::variant<std::monostate, bool, std::string, BridgeObject>;
using BridgeArguments = std::vector<BridgeValue>;

// A text for the top-level node of that name, whose components get it through OnMessage.
struct BridgeMessage {
  std::string receiver;
  std::string method;
  std::string text;
};

// There is no such class or method, or it failed.
class BridgeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every call throws BridgeError when it fails.
class Bridge {
 public:
  virtual ~Bridge() = default;

  // Calls the activity that hosts the application.
  virtual BridgeValue CallActivity(std::string_view method, const BridgeArguments& arguments) = 0;
  virtual BridgeValue CallStatic(std::string_view class_name, std::string_view method,
                                 const BridgeArguments& arguments) = 0;
  virtual BridgeValue CallObject(BridgeObject object, std::string_view method,
                                 const BridgeArguments& arguments) = 0;

  // The messages that have arrived. The engine asks at the start of each frame.
  virtual std::vector<BridgeMessage> TakeMessages() = 0;
};

}  // namespace engine
