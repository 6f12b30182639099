#pragma once
// The checks of a bridge crossing before it is evaluated: every value is tested, and each value
// refused names its element and its input, with a stable code.
//
//   for (const Refusal& r : CheckCrossing(c)) ...  // r.message, r.code, where: r.place, r.index
//
// Refusal codes:
//   missing              a required value not given
//   not_finite           a value that is infinite or not a number
//   not_positive         a width, length, depth, discharge, slope, velocity, density, g or K3 <= 0
//   negative             a degradation below 0
//   out_of_range         a temperature outside 0 to 100 °C, a pier's angle outside 0 to 90°, an
//                        abutment's angle not between 0 and 180°
//   not_denser           a sediment no denser than the water
//   L_shorter_than_a     a pier shorter than it is wide (any shape but circular)
//   empty_name           an element or event without a name
//   duplicate_name       two elements (piers and abutments together) or two events of one name
//   too_few_points       a section of fewer than two points
//   stations_not_increasing  a section point not beyond the one before
//   outside_section      an element's station outside the section
//   same_station         two elements at one station
//   no_events            a crossing without a flood event
//   missing_contraction  an event without contraction data, while an element adds it
//   live_bed_without_S1  a live-bed contraction (forced, or chosen by V1 > Vc) without S1
//   unknown_element      an event naming an element the crossing does not have
//   duplicate_element    an event giving one element's data twice
//   missing_element      an event without the data of one of the crossing's elements

#include <string>
#include <vector>

#include "compute/crossing/Crossing.h"

namespace taldor::crossing {

// Where a refused value is.
enum class Place {
    Crossing,          // materials, degradation, the list of events
    Section,           // index: the section point
    Pier,              // index: the pier
    Abutment,          // index: the abutment
    Event,             // event: the event
    EventContraction,  // event
    EventPier,         // event; index: the pier, or -1 for an entry naming no pier
    EventAbutment,     // event; index: the abutment, or -1 for an entry naming none
};

struct Refusal {
    std::string code;  // stable, listed above
    Place place = Place::Crossing;
    int index = -1;       // 0-based, as `place` says
    int event = -1;       // 0-based
    std::string key;      // the input's key: "a", "y1", "S1", "station"
    std::string message;  // in the user's language, naming the element and the input
};

// Every refusal, in the order crossing, section, piers, abutments, stations, events; empty when
// the crossing can be evaluated.
std::vector<Refusal> CheckCrossing(const BridgeCrossing& crossing);

// The words that open a refusal's message for a place: "Crossing", 'Pier "P1"', 'Event "Q100",
// pier "P1"'. `index` and `event` as in Refusal, within the crossing's lists.
std::string PlaceWords(const BridgeCrossing& crossing, Place place, int index, int event);

}  // namespace taldor::crossing
