// Record and type codes of MS-NRBF shared by the writer and the reader.
#pragma once

#include <cstdint>

namespace plk::nrbf {

enum class RecordType : uint8_t {
  SerializedStreamHeader = 0,
  ClassWithMembersAndTypes = 5,
  BinaryArray = 7,
  MemberReference = 9,
  ObjectNull = 10,
  MessageEnd = 11,
  BinaryLibrary = 12,
  ArraySinglePrimitive = 15,
};

enum class BinaryType : uint8_t {
  Primitive = 0,
  String = 1,
  Object = 2,
  SystemClass = 3,
  Class = 4,
  ObjectArray = 5,
  StringArray = 6,
  PrimitiveArray = 7,
};

enum class BinaryArrayType : uint8_t {
  Single = 0,
  Jagged = 1,
  Rectangular = 2,
  SingleOffset = 3,
  JaggedOffset = 4,
  RectangularOffset = 5,
};

// What BinaryFormatter writes for a stream holding one object graph.
inline constexpr int32_t ROOT_ID = 1;
inline constexpr int32_t HEADER_ID = -1;
inline constexpr int32_t LIBRARY_ID = 2;
inline constexpr int32_t FIRST_ARRAY_ID = 3;
inline constexpr int32_t MAJOR_VERSION = 1;
inline constexpr int32_t MINOR_VERSION = 0;

}  // namespace plk::nrbf
