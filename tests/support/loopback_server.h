// A web server on the loopback interface that can behave well or badly. For https it makes a
// certificate of its own, which only those trust who are given CaFile().
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace deepworks::test {

class LoopbackServer {
 public:
  enum class Scheme { kHttp, kHttps };

  explicit LoopbackServer(Scheme scheme);
  ~LoopbackServer();

  // Each says how a path, without its query, is answered from now on. Any other gets status 404.
  void Serve(const std::string& path, std::string body, int status = 200);
  void Redirect(const std::string& path, std::string url);
  void NeverAnswer(const std::string& path);
  void ServeEndlessly(const std::string& path);

  // "127.0.0.1:port".
  std::string Host() const;
  std::string Url(const std::string& path = "") const;
  std::string CaFile() const;

  // The paths asked for so far, with their queries.
  std::vector<std::string> Requests() const;

 private:
  struct State;

  std::unique_ptr<State> state_;
};

}  // namespace deepworks::test
