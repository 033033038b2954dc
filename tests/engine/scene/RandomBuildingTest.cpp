// Random sequences of the user's commands, checked after each one against the
// scans the adding rules describe: an adding command appends to a list only
// objects the list did not hold before, and each new free point's record
// takes the registry entry a walk from the front finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/pointer_cast.hpp>
#include <random>

#include "../view/WalkingRegistryModel.h"
#include "SceneTestSupport.h"

namespace {

class RandomBuildingTest : public SceneTest {
protected:
    // The registry is process-wide: the test works on an empty one and puts
    // the original back afterwards.
    void SetUp() override {
        SceneTest::SetUp();
        CoordinateRegistry().swap(savedRegistry);
    }
    void TearDown() override {
        CoordinateRegistry().swap(savedRegistry);
        SceneTest::TearDown();
    }

    // The lists that the adding commands append to.
    std::vector<std::vector<Shape*>> AddedToLists() const {
        return {Raw(scene.allShapes), Raw(scene.points), Raw(scene.lines), Raw(scene.faces),
                Raw(scene.polyhedra)};
    }

    std::list<CoordinateRecord> savedRegistry;
};

// `before` with what `after` holds beyond it added by the scan of the adding
// rules: an object goes in only if the list does not hold it yet.
std::vector<Shape*> ScannedAdding(std::vector<Shape*> before, const std::vector<Shape*>& after) {
    for (std::size_t i = before.size(); i < after.size(); ++i)
        if (std::find(before.begin(), before.end(), after[i]) == before.end())
            before.push_back(after[i]);
    return before;
}

TEST_F(RandomBuildingTest, ListsAndRegistryMatchTheScans) {
    WalkingRegistryModel registry;
    std::mt19937 random(11);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    std::uniform_real_distribution<float> place(-3.0f, 3.0f);
    int reuses = 0;  // new records that took an entry of a record let go

    for (int step = 0; step < 1500; ++step) {
        const auto listsBefore = AddedToLists();
        const std::size_t reusable = registry.FirstReusable();
        const int action = pick(100);
        bool adding = true;
        bool newFreePoint = false;
        if (action < 40) {
            scene.CreateFreePoint(place(random), place(random), place(random), pick(4) ? "" : "P");
            newFreePoint = true;
        } else if (action < 50) {
            scene.ConstructLine();
        } else if (action < 55) {
            scene.ConstructFace();
        } else if (action < 60) {
            scene.CreatePolyhedron();
        } else if (action < 66) {
            scene.ConstructPoint(2 + pick(6));
        } else {
            adding = false;
            if (action < 80) {
                scene.ClearSelected();
            } else if (action < 88 && !scene.points.empty()) {
                auto point = scene.points.begin();
                std::advance(point, pick(int(scene.points.size())));
                const Point3D at = (*point)->GetPosition();
                Click(at.y, at.z);
            } else if (action < 92) {
                scene.SelectAll();
            } else {
                scene.Delete(0);
            }
        }
        if (newFreePoint) {
            auto point = boost::dynamic_pointer_cast<PointNormal>(scene.currentPoint);
            ASSERT_TRUE(point);
            reuses += reusable < registry.Entries().size();
            registry.Place(reusable, point->coordinates);
        }
        ASSERT_EQ(RegistryEntries(), registry.Entries()) << "after step " << step;
        if (!adding) continue;
        const auto listsAfter = AddedToLists();
        for (std::size_t list = 0; list < listsAfter.size(); ++list)
            ASSERT_EQ(listsAfter[list], ScannedAdding(listsBefore[list], listsAfter[list]))
                << "list " << list << " after step " << step;
    }
    EXPECT_GT(reuses, 0) << "the history never let a free point's record go";
}

}  // namespace
