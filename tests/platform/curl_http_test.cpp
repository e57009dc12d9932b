/*
 * Runs CurlHttp against loopback servers, one plain and one behind TLS, and checks both the reply
 * and what reached the servers. Fetch covers one request at a time, while the last test drives a
 * CurlHttp by hand to overlap two. The servers' lists of requests prove what was not sent, which a
 * reply alone cannot show.
 */
#include "platform/network/curl_http.h"

#include <gmock/gmock.h>

#include <thread>

#include "engine/core/strings.h"
#include "support/loopback_server.h"

namespace platform {
namespace {

namespace test = deepworks::test;
using namespace std::chrono_literals;
using test::LoopbackServer;
using testing::HasSubstr;

// A request that waited for this would run into the test's own time limit.
constexpr auto kForEver = 24h;

// Starts the request, waits for it to end and copies the reply out before the request and its
// CurlHttp go. Should Poll still be empty then, value() throws and the test fails.
engine::HttpReply Fetch(const std::string& url, HttpOptions options = {}) {
  CurlHttp http(std::move(options));
  const auto request = http.Get(url);
  http.WaitUntilIdle(kForEver);
  return request->Poll().value();
}

class CurlHttpTest : public testing::Test {
 protected:
  LoopbackServer plain_{LoopbackServer::Scheme::kHttp};
  LoopbackServer secure_{LoopbackServer::Scheme::kHttps};
  // Reads secure_ while the fixture is being built, so it has to stay declared below it.
  HttpOptions trusting_{.ca_file = secure_.CaFile()};
};

TEST_F(CurlHttpTest, FetchesAndFollowsRedirects) {
  secure_.Serve("/document", "tuning");
  secure_.Redirect("/moved", "/document?a=2");
  plain_.Redirect("/old", secure_.Url("/moved"));

  const auto reply = Fetch(plain_.Url("/old"), trusting_);
  EXPECT_EQ(reply.error, "");
  EXPECT_EQ(reply.body, "tuning");
  EXPECT_THAT(secure_.Requests(), testing::ElementsAre("/moved", "/document?a=2"));
}

TEST_F(CurlHttpTest, SendsNothingToAServerThatItCannotVerify) {
  secure_.Serve("/", "tuning");
  const LoopbackServer stranger(LoopbackServer::Scheme::kHttps);
  // The same server and port under another name, so that trusting the right CA file is not enough
  // by itself.
  const std::string other_name = engine::ReplaceAll(secure_.Url("/"), "127.0.0.1", "localhost");

  EXPECT_THAT(Fetch(secure_.Url("/")).error, HasSubstr("certificate"));
  EXPECT_THAT(Fetch(secure_.Url("/"), {.ca_file = stranger.CaFile()}).error,
              HasSubstr("certificate"));
  EXPECT_THAT(Fetch(other_name, trusting_).error, HasSubstr("certificate"));
  EXPECT_THAT(secure_.Requests(), testing::IsEmpty());
}

TEST_F(CurlHttpTest, AFailureGivesItsReasonAndNoBodyButAnErrorPage) {
  plain_.Serve("/exposed", "secret");
  plain_.Redirect("/up", secure_.Url("/down"));
  secure_.Redirect("/down", plain_.Url("/exposed"));
  plain_.Redirect("/file", "file://" + secure_.CaFile());
  plain_.Redirect("/circle", "/circle");
  secure_.Serve("/broken", "Sorry", 500);
  secure_.ServeEndlessly("/endless");

  const std::pair<std::string, const char*> cases[] = {
      {secure_.Url("/broken"), "status 500"},
      {secure_.Url("/absent"), "status 404"},
      {secure_.Url("/endless"), "longer than"},
      {secure_.Url("/down"), "off https"},
      {plain_.Url("/up"), "off https"},
      {plain_.Url("/file"), "not an http"},
      {plain_.Url("/circle"), "too many redirects"},
      {"file://" + secure_.CaFile(), "not an http"},
      {plain_.Host() + "/exposed", "not an http"},
      {"http://127.0.0.1:1/", "connect"},
  };
  for (const auto& [url, reason] : cases) {
    const auto reply = Fetch(url, trusting_);
    EXPECT_THAT(reply.error, HasSubstr(reason)) << url;
    EXPECT_EQ(reply.body, url.ends_with("/broken") ? "Sorry" : "") << url;
  }
  // Shows that the refused redirects were stopped before a request went out, not just stripped of
  // their body.
  EXPECT_THAT(plain_.Requests(), testing::Not(testing::Contains("/exposed")));
}

TEST_F(CurlHttpTest, GivesUpOnAServerThatNeverAnswers) {
  plain_.NeverAnswer("/");
  EXPECT_THAT(Fetch(plain_.Url("/"), {.timeout = 50ms}).error, HasSubstr("Timeout"));
}

TEST_F(CurlHttpTest, AHangingRequestHoldsUpNothingAndCanBeAbandoned) {
  plain_.NeverAnswer("/hang");
  plain_.Serve("/quick", "done");
  CurlHttp http({.timeout = kForEver});
  auto hanging = http.Get(plain_.Url("/hang"));
  while (plain_.Requests().empty()) std::this_thread::yield();

  const auto quick = http.Get(plain_.Url("/quick"));
  while (!quick->Poll()) EXPECT_FALSE(hanging->Poll());
  EXPECT_EQ(quick->Poll()->body, "done");

  // The timeout is a day, so WaitUntilIdle returns in time only if a request whose handle is gone
  // no longer counts as running.
  hanging.reset();
  http.WaitUntilIdle(kForEver);
}

}  // namespace
}  // namespace platform
