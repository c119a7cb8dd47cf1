/*
 * Names the type bytes that start each value in the two AMF encodings.
 */
#pragma once

#include <QtGlobal>

namespace amf {

// The values 4 and 14 have no name here.
enum class Marker0 : quint8 {
    Number = 0,
    Flag = 1,
    Text = 2,
    Object = 3,
    Null = 5,
    Undefined = 6,
    Reference = 7,
    NamedArray = 8,
    ObjectEnd = 9,
    Array = 10,
    Date = 11,
    LongText = 12,
    Unsupported = 13,
    Xml = 15,
    TypedObject = 16,
    Switch = 17,
};

// The parser compares these by order, so their sequence, from 0 to 17, must stay.
enum class Marker3 : quint8 {
    Undefined,
    Null,
    False,
    True,
    Integer,
    Double,
    Text,
    XmlDocument,
    Date,
    Array,
    Object,
    Xml,
    ByteArray,
    IntVector,
    UintVector,
    DoubleVector,
    ObjectVector,
    Dictionary,
};

} // namespace amf
