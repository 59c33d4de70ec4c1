/*
 * Searches the table linearly; the pointers handed out point into entries_, so they are good only
 * while the table lives.
 */
#include "platform/resources.h"

const TResource* TResourceTable::Find(const std::string& type, const TResourceName& name) const {
    // Of duplicates, the first wins.
    for (const TResource& r : entries_)
        if (r.Type == type && r.Name == name)
            return &r;
    return nullptr;
}

std::vector<const TResource*> TResourceTable::OfType(const std::string& type) const {
    std::vector<const TResource*> found;
    for (const TResource& r : entries_)
        if (r.Type == type)
            found.push_back(&r);
    return found;
}
