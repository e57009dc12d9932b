/*
 * Runs an httplib server on a thread of its own and answers each GET from a table of paths that
 * the test fills in. The test's thread and the server's threads share that table and the list of
 * requests, both under one mutex. The constructor returns only once the server runs, and the
 * destructor frees waiting handlers before it stops the server and joins the thread.
 */
#include "support/loopback_server.h"

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <functional>
#include <future>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "support/temp_folder.h"

namespace deepworks::test {
namespace {

constexpr char kAddress[] = "127.0.0.1";
constexpr long kCertificateSeconds = 3600;
constexpr int kNotFound = 404;

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Builds a certificate that is its own issuer, valid from an hour before now to an hour after.
// Signing comes last because the signature covers every field set before it.
Owned<X509> SelfSigned(EVP_PKEY* key) {
  Owned<X509> certificate(X509_new(), X509_free);
  X509* const raw = certificate.get();
  X509_set_version(raw, X509_VERSION_3);
  ASN1_INTEGER_set(X509_get_serialNumber(raw), 1);
  X509_gmtime_adj(X509_getm_notBefore(raw), -kCertificateSeconds);
  X509_gmtime_adj(X509_getm_notAfter(raw), kCertificateSeconds);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(raw), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Loopback"), -1, -1, 0);
  X509_set_issuer_name(raw, X509_get_subject_name(raw));
  // Clients that connect by IP address compare it with this extension, not with the common name.
  const Owned<X509_EXTENSION> names(X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name,
                                                        (std::string("IP:") + kAddress).c_str()),
                                    X509_EXTENSION_free);
  X509_add_ext(raw, names.get(), -1);
  X509_set_pubkey(raw, key);
  X509_sign(raw, key, EVP_sha256());
  return certificate;
}

std::unique_ptr<httplib::Server> SecureServer(const std::string& ca_file) {
  const Owned<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
  const Owned<X509> certificate = SelfSigned(key.get());
  // BIO_free_all returns nothing, as the deleter type of Owned demands. It also closes the file,
  // so the certificate is fully written when this function returns.
  const Owned<BIO> file(BIO_new_file(ca_file.c_str(), "w"), BIO_free_all);
  PEM_write_bio_X509(file.get(), certificate.get());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

}  // namespace

struct LoopbackServer::State {
  using Answer = std::function<void(httplib::Response&)>;

  void Route(const std::string& path, Answer answer) {
    const std::lock_guard lock(mutex);
    answers[path] = std::move(answer);
  }

  // Notes the request with its query but looks up the answer without it. The answer is handed back
  // as a copy and runs after the lock is released, so one that blocks holds up neither Route nor
  // Requests.
  Answer Receive(const httplib::Request& request) {
    const std::lock_guard lock(mutex);
    requests.push_back(request.target);
    if (answers.contains(request.path)) return answers.at(request.path);
    return [](httplib::Response& response) { response.status = kNotFound; };
  }

  Scheme scheme;
  TempFolder folder;
  std::unique_ptr<httplib::Server> server;
  int port = 0;
  std::promise<void> stopping;
  // Must stay below the promise it is initialised from. Being shared, it can be copied into any
  // number of waiting handlers.
  std::shared_future<void> stopped = stopping.get_future();
  std::mutex mutex;
  std::map<std::string, Answer> answers;
  std::vector<std::string> requests;
  std::thread listener;
};

LoopbackServer::LoopbackServer(Scheme scheme) : state_(std::make_unique<State>()) {
  State& state = *state_;
  state.scheme = scheme;
  state.server =
      scheme == Scheme::kHttps ? SecureServer(CaFile()) : std::make_unique<httplib::Server>();
  // The handler refers to the state on the heap, which stays in place until the destructor has
  // joined the listener.
  state.server->Get(".*", [&state](const httplib::Request& request, httplib::Response& response) {
    state.Receive(request)(response);
  });
  // Binding happens before the thread starts, so the port is known at once and a failure can throw
  // with no thread left to join.
  state.port = state.server->bind_to_any_port(kAddress);
  if (state.port < 0) throw std::runtime_error("The loopback server cannot listen");
  state.listener = std::thread([&state] { state.server->listen_after_bind(); });
  // A server that is not running yet would miss the call to stop.
  while (!state.server->is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() {
  // Has to come first: a handler from NeverAnswer would otherwise wait on, and the join would
  // never return.
  state_->stopping.set_value();
  state_->server->stop();
  state_->listener.join();
}

void LoopbackServer::Serve(const std::string& path, std::string body, int status) {
  state_->Route(path, [body = std::move(body), status](httplib::Response& response) {
    response.status = status;
    response.set_content(body, "text/plain");
  });
}

void LoopbackServer::Redirect(const std::string& path, std::string url) {
  state_->Route(
      path, [url = std::move(url)](httplib::Response& response) { response.set_redirect(url); });
}

void LoopbackServer::NeverAnswer(const std::string& path) {
  state_->Route(path, [stopped = state_->stopped](httplib::Response&) { stopped.wait(); });
}

void LoopbackServer::ServeEndlessly(const std::string& path) {
  state_->Route(path, [](httplib::Response& response) {
    // The provider is called again for as long as it returns true, so the body ends only when a
    // write fails or the server stops.
    response.set_chunked_content_provider("text/plain", [](std::size_t, httplib::DataSink& sink) {
      const std::string chunk(BUFSIZ, ' ');
      return sink.write(chunk.data(), chunk.size());
    });
  });
}

std::string LoopbackServer::Host() const {
  return std::string(kAddress) + ':' + std::to_string(state_->port);
}

std::string LoopbackServer::Url(const std::string& path) const {
  // The path needs its own leading slash, as nothing is put between it and the port.
  return (state_->scheme == Scheme::kHttps ? "https://" : "http://") + Host() + path;
}

// The file exists only for https, though the path is returned for either scheme.
std::string LoopbackServer::CaFile() const { return state_->folder.Path() / "ca.pem"; }

std::vector<std::string> LoopbackServer::Requests() const {
  const std::lock_guard lock(state_->mutex);
  return state_->requests;
}

}  // namespace deepworks::test
