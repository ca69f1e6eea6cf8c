#pragma once

#include <map>
#include <string>

#include "platform/storage/user_dirs.h"

namespace velmora::platform::testing {

using Env = std::map<std::string, std::string>;

// An environment made of `env` alone, which must outlive the lookup.
inline EnvLookup LookupIn(const Env& env) {
  return [&env](const char* name) -> const char* {
    auto it = env.find(name);
    return it == env.end() ? nullptr : it->second.c_str();
  };
}

}  // namespace velmora::platform::testing
