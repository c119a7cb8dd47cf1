#pragma once

#include <QStringList>

// What random names are made of.
const QStringList& surnames();
const QStringList& givenNames();
