/*
 * Cuts or pads version numbers and joins them as text.
 */
#include "core/Version.h"

#include "core/Unicode.h"

namespace qv {

TypeVersion TronquerVersion(const TypeVersion& AVersion, Integer ANombre) {
  TypeVersion R = AVersion;
  // A negative count empties the list; {21, 0, 3} becomes {21, 0} for 2 and {21, 0, 3, 0} for 4.
  R.Numeros.resize(ANombre > 0 ? static_cast<size_t>(ANombre) : 0, 0);
  return R;
}

String VersionEnChaine(const TypeVersion& AVersion, StringView ASeparateur, Integer ADebut) {
  String R;
  if (ADebut < 0) ADebut = 0;
  for (size_t I = static_cast<size_t>(ADebut); I < AVersion.Numeros.size(); ++I) {
    if (I > static_cast<size_t>(ADebut)) R += ASeparateur;
    R += S(std::to_string(AVersion.Numeros[I]));
  }
  return R;
}

}  // namespace qv
