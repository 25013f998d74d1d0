#include "host/tables/held_record.h"

#include <deque>
#include <mutex>
#include <vector>

namespace selvane::standin::db {
namespace {

/// The places of every count that has been made, never freed, and those whose owner has ended, to be handed on.
class CountPlaces {
public:
    std::atomic<std::size_t>* take() {
        const std::scoped_lock lock(mutex_);
        if (free_.empty()) return &places_.emplace_back(0);
        std::atomic<std::size_t>* const place = free_.back();
        free_.pop_back();
        return place;
    }
    void giveBack(std::atomic<std::size_t>* place) {
        const std::scoped_lock lock(mutex_);
        free_.push_back(place);
    }

private:
    std::mutex mutex_;
    std::deque<std::atomic<std::size_t>> places_;  ///< A deque, so that a place stays where it is as more are made
    std::vector<std::atomic<std::size_t>*> free_;
};

CountPlaces& countPlaces() {
    // Never destroyed: a record held by an object that ends after the statics may still check its count.
    static CountPlaces* const places = new CountPlaces;
    return *places;
}

}  // namespace

const std::atomic<std::size_t> HeldRecord::unloaded{HeldRecord::neverLoaded};

LoadCount::LoadCount() : count_(countPlaces().take()) {}

LoadCount::~LoadCount() {
    ++*this;
    countPlaces().giveBack(count_);
}

}  // namespace selvane::standin::db
