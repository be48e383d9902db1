// Counts the GE_MAP signals, the map redraw requests of lite_spot and the redraw pass.
//
//     map_event_counter redraws;   // registered while it lives
//     cave_set_feat(3, 4, FEAT_FLOOR);
//     EXPECT_EQ(redraws.total, 1);
//     EXPECT_EQ(redraws.at(3, 4), 1);
//
// The handler allocates nothing, so it can stay registered around allocation checks.
#pragma once

#include <vector>

class map_event_counter {
public:
    map_event_counter();
    ~map_event_counter();
    map_event_counter(const map_event_counter &) = delete;
    map_event_counter &operator=(const map_event_counter &) = delete;

    int total = 0;     // every signal
    int whole_map = 0; // signals for the point (-1, -1)
    // Signals for the one grid.
    int at(int y, int x) const;
    // Grids signalled at least once.
    int grids() const;
    void clear();

    void count(int x, int y); // what the handler does with one signal

private:
    std::vector<int> per_grid_;
};
