#pragma once

#include <QRectF>

class Node;

/// Where a control stands and how it starts: `at(40, 20, 120, 48).in(_mcBox).hidden()`.
struct Place {
    QRectF rect;
    Node* parent = nullptr;
    const char* name = nullptr;
    double alpha = 1;
    double scale = 1;
    bool visible = true;
    bool takesInput = true;
    bool isSolid = false;
    bool isMirrored = false;
    bool pivotsOnCentre = false;

    Place in(Node& box) const { return with(&Place::parent, &box); }
    /// A name other than the field's, such as "close" or "selectBox".
    Place named(const char* childName) const { return with(&Place::name, childName); }
    Place hidden() const { return with(&Place::visible, false); }
    Place faded(double toAlpha) const { return with(&Place::alpha, toAlpha); }
    Place scaled(double by) const { return with(&Place::scale, by); }
    /// Flipped about its origin, or in place if it has a size.
    Place mirrored() const { return with(&Place::isMirrored, true).aboutCentre(); }
    /// Scales and turns about its middle instead of its top left.
    Place aboutCentre() const { return with(&Place::pivotsOnCentre, true); }
    Place noInput() const { return with(&Place::takesInput, false); }
    /// Keeps the pointer from what lies beneath, even though nothing listens.
    Place solid() const { return with(&Place::isSolid, true); }

private:
    template <class T>
    Place with(T Place::*member, T value) const {
        Place changed = *this;
        changed.*member = value;
        return changed;
    }
};

/// A width or height of 0 leaves the control its own.
inline Place at(double x = 0, double y = 0, double width = 0, double height = 0) {
    return {{x, y, width, height}};
}

inline Place centredAt(double x, double y, double width, double height) {
    return at(x - width / 2, y - height / 2, width, height);
}
