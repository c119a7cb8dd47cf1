#pragma once

#include "base/Lifetime.h"

#include <QImage>

/// A control's picture: a name in the asset libraries or, if it holds a "/", an address to load.
class Skin {
public:
    /// `arrived` runs whenever a load that set() started has ended.
    explicit Skin(std::function<void()> arrived) : arrived(std::move(arrived)) {}

    const QString& name() const { return current; }
    const QImage& image() const;
    bool loading() const { return isLoading; }

    /// False if it shows that already.
    bool set(const QString& name);
    /// Lets go of the pixels until image() is next asked for: hidden screens would otherwise hold most of the memory.
    void rest();

private:
    std::function<void()> arrived;
    QString current;
    QByteArray file;
    mutable QImage picture;
    mutable bool resting = false;
    bool isLoading = false;
    Lifetime load;
};
