// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace common {

/// The busy mouse pointer, shown over every window of the program.
void setBusyPointer();
/// The normal mouse pointer again.
void setNormalPointer();

/// Shows the busy pointer while it lives and the normal pointer after, on every way out.
class BusyPointerGuard {
public:
    BusyPointerGuard() { setBusyPointer(); }
    ~BusyPointerGuard() { setNormalPointer(); }
    BusyPointerGuard(const BusyPointerGuard &) = delete;
    BusyPointerGuard &operator=(const BusyPointerGuard &) = delete;
};

/// The system beep.
void beep();

} // namespace common
