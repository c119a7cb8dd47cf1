#pragma once

#include "base/Value.h"

/// How a field that holds a record is written. Records in lists are always written whole.
enum class Nested { ById, Whole };

/// "[vo.scene]: {desc: null, id: scene_a, …, }". A record that is already being written appears as its id.
QString textForm(const Object& record, Nested nested);
Texts propertiesOf(const Object& record);
