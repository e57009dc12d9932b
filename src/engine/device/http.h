// Web requests that never block a frame.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

struct HttpReply {
  bool Succeeded() const { return error.empty(); }

  // Why it failed: no connection, an untrusted certificate, an error status, a time-out or a reply
  // over the size limit. Of these only an error status can come with a body.
  std::string error;
  std::string body;
};

// One request under way. Destroying it abandons the request.
class HttpRequest {
 public:
  virtual ~HttpRequest() = default;

  // Does what can be done without waiting, and gives the reply once there is one.
  virtual std::optional<HttpReply> Poll() = 0;
};

class Http {
 public:
  virtual ~Http() = default;

  // Starts a GET of an http or https address. Never null: a failure comes as the reply.
  virtual std::unique_ptr<HttpRequest> Get(const std::string& url) = 0;
};

}  // namespace engine
