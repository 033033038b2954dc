// While a hull is built: which faces have each side (a pair of end points) and
// how many listed edges join those ends, so that linking the edges two faces
// share looks only at the sides no listed edge covers yet.
#pragma once

#include <boost/container/small_vector.hpp>
#include <list>
#include <unordered_map>
#include <utility>
#include <vector>

#include "shapes/Face.h"

class HullLinks {
public:
    // Indexes the faces (in their order) and the ends of every edge.
    HullLinks(const std::list<FacePtr>& faces, const std::list<CLinePtr>& edges);

    // A face joins the end of `faces`, or leaves it.
    void Enter(const FacePtr& face);
    void Leave(Face& face);
    // Around a face's Build: its old sides are dropped, its new ones taken.
    void DropSides(Face& face);
    void TakeSides(Face& face);
    // An edge joins or leaves the polyhedron's list.
    void List(const CLine& edge);
    void Unlist(const CLine& edge);
    // Whether a listed edge joins the same two end points (CLine::SameEdge for
    // edges that have both ends, as every edge of a hull has).
    bool IsListed(const CLine& edge) const;
    // Every ordered pair of distinct faces of `faces` that share a side no
    // listed edge covers, in the order of `faces`. Any other pair of faces
    // shares only listed sides.
    std::vector<std::pair<FacePtr, FacePtr>> OpenPairs();

private:
    struct Key {
        const Point* first;
        const Point* second;
        bool operator==(const Key& o) const { return first == o.first && second == o.second; }
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            const std::hash<const void*> h;
            return h(k.first) * 31 + h(k.second);
        }
    };
    struct Side {
        int listed = 0;
        bool queued = false;  // in `open`
        boost::container::small_vector<Face*, 2> owners;
    };
    // A face in `faces`; faces only ever join at the end, so the order in
    // which they joined is their order in the list.
    struct Member {
        long joined;
        FacePtr face;
    };

    static Key KeyOf(const CLine& e);
    // Queues a side that has become open.
    void Review(const Key& key, Side& side);

    std::unordered_map<Key, Side, KeyHash> sides;
    // Every open side, and perhaps some that have closed since they were queued.
    std::vector<Key> open;
    std::unordered_map<const Face*, Member> members;
    long joined = 0;
};
