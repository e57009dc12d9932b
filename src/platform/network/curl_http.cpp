/*
 * Runs each request on a thread started by std::async and hands the caller an object to poll for
 * the reply. Get gives the thread its own copies of the address and options; there Fetch makes a
 * Transfer for each address in a chain of redirects, all against one deadline. A Job pairs the
 * stop source that ends a fetch early with the shared future of its reply, and is held both in
 * jobs_ and by the Request. No lock guards jobs_, so calls on one CurlHttp must not overlap.
 */
#include "platform/network/curl_http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "platform/network/web_address.h"

namespace platform {
namespace {

using engine::HttpReply;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr int kMostRedirects = 5;
constexpr int kLongestSleepMilliseconds = 1000;

HttpReply Failure(std::string why) { return {.error = std::move(why)}; }

bool HasArrived(const std::shared_future<HttpReply>& reply) {
  return reply.wait_for(milliseconds(0)) == std::future_status::ready;
}

// One request and its answer, without following a redirect.
class Transfer {
 public:
  Transfer(const std::string& url, const HttpOptions& options, milliseconds time_left)
      : most_bytes_(options.most_bytes) {
    Set(CURLOPT_URL, url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_SSL_VERIFYPEER, 1L);
    Set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.ca_file.empty()) {
      Set(CURLOPT_CAINFO, options.ca_file.c_str());
      // Without this a certificate directory built into libcurl would still be trusted beside the
      // given file.
      Set(CURLOPT_CAPATH, nullptr);
    }
    // To libcurl 0 means no limit.
    Set(CURLOPT_TIMEOUT_MS, std::max<long>(time_left.count(), 1));
    // Otherwise libcurl may time name lookups with a signal, which does not suit a program with
    // several threads.
    Set(CURLOPT_NOSIGNAL, 1L);
    // Giving up does not wait for a name lookup that hangs.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    // libcurl keeps this address, so a Transfer must stay where it was built.
    Set(CURLOPT_WRITEDATA, this);
    curl_multi_add_handle(multi_.get(), easy_.get());
  }

  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The easy handle has to leave the multi handle before the members clean up either of them.
  ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

  // The callback runs on whichever thread requests the stop; curl_multi_wakeup may be called from
  // there while this thread sits in the poll. If the stop came earlier, the loop is not entered.
  HttpReply Run(const std::stop_token& stop) {
    const std::stop_callback wake(stop, [this] { curl_multi_wakeup(multi_.get()); });
    while (!stop.stop_requested()) {
      int count = 0;
      const CURLMcode code = curl_multi_perform(multi_.get(), &count);
      if (code != CURLM_OK) return Failure(curl_multi_strerror(code));
      if (const CURLMsg* done = curl_multi_info_read(multi_.get(), &count)) {
        return Reply(done->data.result);
      }
      // A wakeup sent just before this call is not lost, as it makes the poll return at once.
      curl_multi_poll(multi_.get(), nullptr, 0, kLongestSleepMilliseconds, nullptr);
    }
    return Failure("abandoned");
  }

  // Where the server sent us on to, or null.
  const char* Redirect() const {
    const char* url = nullptr;
    curl_easy_getinfo(easy_.get(), CURLINFO_REDIRECT_URL, &url);
    return url;
  }

 private:
  template <typename Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(easy_.get(), option, value);
  }

  // The limit is tested before the bytes are kept: with a limit of 10 and 8 held, 2 more fit and 3
  // end the transfer with CURLE_WRITE_ERROR, which Reply words as a length error.
  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* receiver) {
    Transfer& self = *static_cast<Transfer*>(receiver);
    if (self.body_.size() + count > self.most_bytes_) return CURL_WRITEFUNC_ERROR;
    self.body_.append(bytes, count);
    return count;
  }

  HttpReply Reply(CURLcode code) {
    if (code == CURLE_WRITE_ERROR) {
      return Failure(fmt::format("the reply is longer than {} bytes", most_bytes_));
    }
    if (code != CURLE_OK) return Failure(curl_easy_strerror(code));
    long status = 0;
    // A 404 gives the error "status 404" and still carries its body; 200 to 299 leave the error
    // empty.
    curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    const bool successful = status >= 200 && status < 300;
    return {.error = successful ? "" : fmt::format("status {}", status), .body = std::move(body_)};
  }

  std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{curl_multi_init(), curl_multi_cleanup};
  std::unique_ptr<CURL, void (*)(CURL*)> easy_{curl_easy_init(), curl_easy_cleanup};
  std::size_t most_bytes_;
  std::string body_;
};

// Redirects are followed here, as libcurl cannot be told to stay on https once it has got there.
HttpReply Fetch(std::string url, const HttpOptions& options, const std::stop_token& stop) {
  const auto deadline = steady_clock::now() + options.timeout;
  // The first request is not a redirect, so up to six are made; if the sixth redirects too, the
  // fetch fails.
  for (int redirects = 0; redirects <= kMostRedirects; ++redirects) {
    if (!IsWebAddress(url)) return Failure("not an http or https address");
    // If the first address used 4 of 10 seconds, the next gets 6. Past the deadline the difference
    // is negative, and Transfer raises it to 1 ms.
    Transfer transfer(url, options, duration_cast<milliseconds>(deadline - steady_clock::now()));
    HttpReply reply = transfer.Run(stop);
    const char* next = transfer.Redirect();
    if (!next) return reply;
    if (IsSecureAddress(url) && !IsSecureAddress(next)) return Failure("redirected off https");
    // The text belongs to the transfer's handle, so it is copied before the transfer goes out of
    // scope.
    url = next;
  }
  return Failure("too many redirects");
}

}  // namespace

class CurlHttp::Request final : public engine::HttpRequest {
 public:
  explicit Request(Job job) : job_(std::move(job)) {}
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;
  // Asks the thread to stop but does not wait for it; the copy of the job in jobs_ keeps the reply
  // alive.
  ~Request() override { job_.stop.request_stop(); }

  std::optional<HttpReply> Poll() override {
    if (!HasArrived(job_.reply)) return std::nullopt;
    return job_.reply.get();
  }

 private:
  Job job_;
};

CurlHttp::CurlHttp(HttpOptions options) : options_(std::move(options)) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttp::~CurlHttp() {
  // All are told to stop before the first wait, so that they wind down together. The global
  // cleanup must come after the last thread has finished with libcurl.
  for (Job& job : jobs_) job.stop.request_stop();
  for (const Job& job : jobs_) job.reply.wait();
  curl_global_cleanup();
}

std::unique_ptr<engine::HttpRequest> CurlHttp::Get(const std::string& url) {
  ForgetFinishedJobs();
  Job job;
  job.reply = std::async(std::launch::async, Fetch, url, options_, job.stop.get_token());
  jobs_.push_back(job);
  return std::make_unique<Request>(std::move(job));
}

void CurlHttp::WaitUntilIdle(std::chrono::microseconds at_most) {
  if (jobs_.empty()) return;
  const auto deadline = steady_clock::now() + at_most;
  // One deadline serves all the jobs, so the waits together do not add up to a multiple of
  // at_most.
  for (const Job& job : jobs_) job.reply.wait_until(deadline);
  ForgetFinishedJobs();
}

void CurlHttp::ForgetFinishedJobs() {
  std::erase_if(jobs_, [](const Job& job) { return HasArrived(job.reply); });
}

}  // namespace platform
