// Resources compiled into the program, looked up by type and name or numeric id.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

using TResourceName = std::variant<int, std::string>;

struct TResource {
    std::string Type;
    TResourceName Name;
    std::span<const uint8_t> Data;
};

class TResourceTable {
  public:
    TResourceTable() = default;
    explicit TResourceTable(std::vector<TResource> entries) : entries_(std::move(entries)) {}

    // The resource's bytes, or nullptr when there is none of that type and name.
    const TResource* Find(const std::string& type, const TResourceName& name) const;
    // Every resource of that type, in the order they were embedded.
    std::vector<const TResource*> OfType(const std::string& type) const;

  private:
    std::vector<TResource> entries_;
};

// The resources the build embedded from resources/.
const TResourceTable& ProgramResources();
