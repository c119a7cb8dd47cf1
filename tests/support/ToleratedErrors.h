#pragma once

/// While one exists, an error that reaches the guard does not fail the test. Only for a server that breaks its
/// contract.
struct ToleratedErrors {
    static inline bool active = false;

    ToleratedErrors() { active = true; }
    ~ToleratedErrors() { active = false; }
};
