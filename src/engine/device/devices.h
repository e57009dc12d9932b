// Everything that the engine needs of the device it runs on. All of it outlives the engine.
#pragma once

namespace engine {

class Audio;
class Bridge;
class Clock;
class Graphics;
class Host;
class Http;
class PreferenceFile;
class Random;
class Store;

struct Devices {
  Graphics& graphics;
  Audio& audio;
  Http& http;
  Bridge& bridge;
  Host& host;
  Clock& clock;
  Random& random;
  PreferenceFile& preference_file;
  Store& store;
};

}  // namespace engine
