#pragma once

#include <string>
#include <vector>

#include "platform/component.h"

namespace fd::testing {

/// A component that records what happens to it, for engine tests.
class Probe : public Component {
  public:
    const char* type_name() const override { return "Probe"; }
    Probe() {
        Operation("Tick", &Probe::Tick);
        Operation("Say", &Probe::Say);
    }
    void Awake() override { events.push_back("awake"); }
    void Start() override { events.push_back("start"); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixed_steps; }
    void OnDestroy() override { events.push_back("destroy"); }

    void Tick() { ticks.push_back(time_source ? *time_source : 0); }
    void Say(std::string word) { events.push_back(word); }
    /// Not registered as an operation, so it cannot be scheduled.
    void Unregistered() { events.push_back("unregistered"); }

    std::vector<std::string> events;
    std::vector<double> ticks;
    const double* time_source = nullptr;
    int updates = 0;
    int fixed_steps = 0;
};

}  // namespace fd::testing
