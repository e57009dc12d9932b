// Web requests by libcurl. Each runs on a thread of its own, because even the multi interface
// reads the certificate store and shakes hands on the thread that calls it.
#pragma once

#include <chrono>
#include <cstddef>
#include <future>
#include <stop_token>
#include <string>
#include <vector>

#include "engine/device/http.h"

namespace platform {

struct HttpOptions {
  // The certificates to trust; the system's when empty.
  std::string ca_file;
  // For the whole of a request, redirects included.
  std::chrono::milliseconds timeout = std::chrono::seconds(10);
  std::size_t most_bytes = 1 << 20;
};

class CurlHttp final : public engine::Http {
 public:
  explicit CurlHttp(HttpOptions options = {});
  // Abandons the requests under way.
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;
  ~CurlHttp() override;

  std::unique_ptr<engine::HttpRequest> Get(const std::string& url) override;

  // Returns as soon as no request is under way, or after that long.
  void WaitUntilIdle(std::chrono::microseconds at_most);

 private:
  struct Job {
    std::stop_source stop;
    std::shared_future<engine::HttpReply> reply;
  };
  class Request;

  void ForgetFinishedJobs();

  HttpOptions options_;
  // The last holder of a reply waits for its thread, so that must never be the request.
  std::vector<Job> jobs_;
};

}  // namespace platform
