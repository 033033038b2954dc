// The side index of a hull under construction.
#include "shapes/HullLinks.h"

#include <algorithm>

HullLinks::HullLinks(const std::list<FacePtr>& faces, const std::list<CLinePtr>& edges) {
    sides.reserve(8 * faces.size() + 64);
    // Faces go in before edges, so a side two faces share is queued here and then closed by List;
    // OpenPairs discards such stale entries.
    for (const FacePtr& f : faces) Enter(f);
    for (const CLinePtr& e : edges) List(*e);
}

void HullLinks::Enter(const FacePtr& face) {
    members[face.get()] = Member{joined++, face};
    TakeSides(*face);
}

// The sides are found through the face's current edges, so call this before those edges change.
void HullLinks::Leave(Face& face) {
    DropSides(face);
    members.erase(&face);
}

HullLinks::Key HullLinks::KeyOf(const CLine& e) {
    const Point* a = e.a.get();
    const Point* b = e.b.get();
    // Ordering the ends by address gives an edge and its reverse the same key.
    return a < b ? Key{a, b} : Key{b, a};
}

// This only adds to the queue: a side that closes keeps its entry until OpenPairs drops it, and
// `queued` prevents a second entry if it reopens meanwhile.
void HullLinks::Review(const Key& key, Side& side) {
    if (side.listed == 0 && side.owners.size() >= 2 && !side.queued) {
        side.queued = true;
        open.push_back(key);
    }
}

void HullLinks::TakeSides(Face& face) {
    for (const CLinePtr& e : face.edges) {
        const Key key = KeyOf(*e);
        Side& side = sides[key];
        side.owners.push_back(&face);
        Review(key, side);
    }
}

void HullLinks::DropSides(Face& face) {
    for (const CLinePtr& e : face.edges) {
        const Key key = KeyOf(*e);
        Side& side = sides[key];
        auto owner = std::find(side.owners.begin(), side.owners.end(), &face);
        if (owner != side.owners.end()) side.owners.erase(owner);
        Review(key, side);
    }
}

void HullLinks::List(const CLine& edge) {
    const Key key = KeyOf(edge);
    Side& side = sides[key];
    ++side.listed;
    Review(key, side);
}

void HullLinks::Unlist(const CLine& edge) {
    const Key key = KeyOf(edge);
    Side& side = sides[key];
    // Once the count returns to zero, a side with two owners is open again and Review queues it.
    --side.listed;
    Review(key, side);
}

bool HullLinks::IsListed(const CLine& edge) const {
    // A lookup with find adds no entry for an unknown side, unlike the operator[] used elsewhere.
    auto found = sides.find(KeyOf(edge));
    return found != sides.end() && found->second.listed > 0;
}

std::vector<std::pair<FacePtr, FacePtr>> HullLinks::OpenPairs() {
    std::vector<std::pair<const Member*, const Member*>> found;
    std::size_t kept = 0;
    for (const Key& key : open) {
        Side& side = sides.at(key);
        if (side.listed != 0 || side.owners.size() < 2) {
            side.queued = false;
            continue;
        }
        // Open keys are packed towards the front; `kept` never passes the key being read, so no
        // unread key is overwritten.
        open[kept++] = key;
        const auto& owners = side.owners;
        for (Face* a : owners) {
            for (Face* b : owners) {
                if (a == b) continue;
                auto ma = members.find(a), mb = members.find(b);
                if (ma != members.end() && mb != members.end())
                    found.emplace_back(&ma->second, &mb->second);
            }
        }
    }
    open.resize(kept);
    std::sort(found.begin(), found.end(), [](const auto& l, const auto& r) {
        if (l.first->joined != r.first->joined) return l.first->joined < r.first->joined;
        return l.second->joined < r.second->joined;
    });
    // Faces joined as 0 and 3 that share two open sides yield (0,3) and (3,0) twice each; sorting
    // puts the repeats together and one of each remains.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<std::pair<FacePtr, FacePtr>> pairs;
    // The result holds shared pointers, so the pairs stay valid if the caller then makes a face
    // leave.
    for (const auto& [a, b] : found) pairs.emplace_back(a->face, b->face);
    return pairs;
}
