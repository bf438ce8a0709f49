// The way into a machine that only the tests take: a host sees no more of it than its pointer,
// its time and its sprites.
#pragma once

#include "core/automat.h"
#include "machine/machine.h"

namespace tirno {

struct MachineInside {
    static Automat& automat(Machine& machine) { return machine.automat_; }
};

}  // namespace tirno
