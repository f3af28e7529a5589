/*
 * Stands in for the process environment in tests: values are gathered by chained calls, then
 * handed over as a lookup function.
 */
#pragma once
#include <map>
#include <optional>
#include <string>

#include "deployment.h"

namespace dravolin {

// A made-up environment: only the variables a test sets exist.
class EnvMap {
public:
    EnvMap& set(const std::string& name, std::string value) {
        values_[name] = std::move(value);
        return *this;
    }
    EnvMap& unset(const std::string& name) {
        values_.erase(name);
        return *this;
    }
    EnvLookup lookup() const {
        // The map is copied into the function, so a later set or unset does not reach lookups
        // already handed out.
        return [values = values_](const char* name) -> std::optional<std::string> {
            auto it = values.find(name);
            if (it == values.end()) return std::nullopt;
            return it->second;
        };
    }
    operator EnvLookup() const { return lookup(); }

private:
    std::map<std::string, std::string> values_;
};

}  // namespace dravolin
