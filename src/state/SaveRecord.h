// The save record's file form: one MS-NRBF class record, the one .NET's BinaryFormatter reads as a
// "LoadnSAv+DataGame" from "Assembly-CSharp".
#pragma once

#include <optional>
#include <string>

#include "LoadnSAv.h"
#include "engine/Services.h"

namespace plk::save_record {

inline constexpr const char* LIBRARY_NAME = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr const char* CLASS_NAME = "LoadnSAv+DataGame";

Bytes Encode(const LoadnSAv::DataGame& saved);
// Nothing, and why in `error`, unless the bytes hold a whole record of that class with every member
// in the type and shape of ours.
std::optional<LoadnSAv::DataGame> Decode(const Bytes& bytes, std::string& error);

}  // namespace plk::save_record
