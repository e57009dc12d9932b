/*
 * Each fetcher starts one routine at its first frame, which requests the base address plus its
 * name and hands the body of a successful reply to the subclass's `Apply`, where it is parsed and
 * written into GameConfigs.
 */
#include "services/remote_settings/fetchers.h"

#include <string>

#include "economy/game_configs.h"
#include "engine/core/log.h"
#include "engine/scene/waits.h"
#include "framework/settings.h"
#include "services/remote_settings/documents.h"
#include "services/remote_settings/tuning.h"

namespace deepworks {

void DocumentFetcher::OnCreate() { Owner().KeepAcrossScenes(); }

void DocumentFetcher::OnFirstFrame() {
  const std::string& base = Settings::Instance().remote_settings_base;
  if (base.empty()) return;
  if (!base.starts_with("https://")) return LogWarning("{} is fetched over https only", name_);
  StartRoutine(FetchDocument());
}

Routine DocumentFetcher::FetchDocument() {
  std::string url = Settings::Instance().remote_settings_base;
  // A base with or without a final slash gives the same address.
  if (!url.ends_with('/')) url += '/';
  url += name_;

  const HttpReply reply = co_await Fetch(url);
  if (reply.Succeeded()) {
    Apply(reply.body);
  } else {
    LogInfo("{}: {}", name_, reply.error);
  }
}

void WWWJsonData::Apply(std::string_view text) {
  if (const auto tuning = JsonData::Read(text)) ApplyTuning(*tuning, GameConfigs::Instance());
}

void WWWDovoVazData::Apply(std::string_view text) {
  // A document that cannot be read leaves the switch as it was; a readable one without a state
  // turns it on.
  if (const auto videos = JsonDovoVazData::Read(text)) {
    GameConfigs::Instance().isOpenDovoVazSDK = videos->state == JsonDovoVazData::kOn;
  }
}

}  // namespace deepworks
