// The version of an application: its numbers as bytes (21.0.3 is {21, 0, 3}) and its name.
// Only what the file-name and registry helpers read is here so far.
#pragma once

#include "core/Types.h"

namespace qv {

struct TypeVersion {
  std::vector<Byte> Numeros;
  String NomApplication;
};

// A copy whose numbers are exactly ANombre long (missing numbers become 0), the name kept.
TypeVersion TronquerVersion(const TypeVersion& AVersion, Integer ANombre);

// The numbers from ADebut (0 is the first) joined by ASeparateur: "21.0", "21_0_0"; empty
// when ADebut is past the end.
String VersionEnChaine(const TypeVersion& AVersion, StringView ASeparateur, Integer ADebut = 0);

}  // namespace qv
