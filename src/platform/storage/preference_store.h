#pragma once

#include <string>
#include <string_view>

namespace velmora::platform {

// The per-user key/value store for settings and small state. Values are typed by the call that
// reads them; reading a key of another type, or an absent key, gives the default.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0.0f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual bool HasKey(std::string_view key) const = 0;

  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  // Writes pending changes out; false when the store could not be written.
  virtual bool Save() = 0;
};

}  // namespace velmora::platform
