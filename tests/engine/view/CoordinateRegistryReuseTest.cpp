// The registry's reuse rule against a plain walk from the front: random
// registrations, releases, copies held elsewhere and registries replaced
// behind registration's back leave the same entries in the same order.
#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <random>
#include <vector>

#include "WalkingRegistryModel.h"
#include "shapes/PointNormal.h"

namespace {

// The registry is process-wide: the test works on an empty one and puts the
// original back afterwards.
class CoordinateRegistryReuseTest : public ::testing::Test {
protected:
    void SetUp() override { CoordinateRegistry().swap(saved); }
    void TearDown() override { CoordinateRegistry().swap(saved); }

    std::list<CoordinateRecord> saved;
};

TEST_F(CoordinateRegistryReuseTest, RandomHistoriesLeaveTheEntriesOfTheWalk) {
    WalkingRegistryModel model;
    // Records of simulated free points, which report every release; and
    // copies held by others, which let go without a word.
    std::vector<CoordinateRecord> points, others;
    std::mt19937 random(7);
    auto pick = [&](std::size_t size) {
        return std::uniform_int_distribution<std::size_t>(0, size - 1)(random);
    };
    int reuses = 0;  // registrations that took an existing entry
    auto registerNew = [&](const CoordinateRecord& record,
                           void (*registerIt)(const CoordinateRecord&)) {
        const std::size_t size = CoordinateRegistry().size();
        model.Register(record);
        registerIt(record);
        reuses += CoordinateRegistry().size() == size;
    };
    auto registerForPoint = [&] {
        CoordinateRecord record = boost::make_shared<Point3D>();
        registerNew(record, RegisterPointCoordinate);
        points.push_back(record);
    };
    auto registerForOther = [&](bool keep) {
        CoordinateRecord record = boost::make_shared<Point3D>();
        registerNew(record, RegisterCoordinate);
        if (keep) others.push_back(record);
    };
    auto releasePoint = [&](std::size_t i) {
        ReleaseCoordinate(points[i]);
        points.erase(points.begin() + i);
    };
    // A registry put in place by someone else: entries of new free points,
    // free entries and empty ones.
    auto replaceRegistry = [&] {
        std::list<CoordinateRecord> replacement;
        for (int i = 0, n = int(pick(40)); i < n; ++i) {
            const int kind = int(pick(4));
            if (kind == 0) {
                replacement.push_back(nullptr);
            } else {
                replacement.push_back(boost::make_shared<Point3D>());
                if (kind != 1) points.push_back(replacement.back());
            }
        }
        CoordinateRegistry().swap(replacement);
        model.Resync();
    };

    for (int step = 0; step < 4000; ++step) {
        const int action = int(pick(100));
        if (action < 40) {
            registerForPoint();
        } else if (action < 55 && !points.empty()) {
            releasePoint(pick(points.size()));
        } else if (action < 62 && !points.empty()) {
            // A point taking a new record lets go of its old one first.
            releasePoint(pick(points.size()));
            registerForPoint();
        } else if (action < 68) {
            registerForOther(true);
        } else if (action < 72) {
            registerForOther(false);
        } else if (action < 82 && !points.empty()) {
            others.push_back(points[pick(points.size())]);
        } else if (action < 95 && !others.empty()) {
            others.erase(others.begin() + pick(others.size()));
        } else if (action < 97) {
            replaceRegistry();
        } else if (action < 98) {
            CoordinateRegistry().clear();
            model.Resync();
        }
        ASSERT_EQ(RegistryEntries(), model.Entries()) << "after step " << step;
    }
    EXPECT_GT(reuses, 100);
}

// Deleting k of n free points and making k new ones reuses the k entries, and
// the work is counted by the entries looked at: a walk of the registry per new
// point would look at about k times n.
TEST_F(CoordinateRegistryReuseTest, NewPointsAfterDeletionsDoNotWalkTheRegistry) {
    const int n = 20000, k = 2000;
    std::vector<boost::shared_ptr<PointNormal>> points;
    for (int i = 0; i < n; ++i)
        points.push_back(boost::make_shared<PointNormal>(float(i), 0.0f, 0.0f, 1.0f));
    // Deleted from the middle out, so that reused entries lie far from the front.
    for (int i = 0; i < k; ++i) points[n / 2 + i].reset();
    const std::size_t size = CoordinateRegistry().size();
    const std::size_t before = CoordinateRegistryVisits();
    for (int i = 0; i < k; ++i)
        points.push_back(boost::make_shared<PointNormal>(0.0f, float(i), 0.0f, 1.0f));
    EXPECT_LE(CoordinateRegistryVisits() - before, std::size_t(2 * k));
    // Every new point took a freed entry, front first, in the order of the walk.
    EXPECT_EQ(CoordinateRegistry().size(), size);
    const std::vector<const Point3D*> entries = RegistryEntries();
    for (int i = 0; i < k; ++i)
        EXPECT_EQ(entries[std::size_t(n / 2 + i)], points[std::size_t(n + i)]->coordinates.get());
}

}  // namespace
