/*
 * Builds, resizes, prints and orders version numbers, and gives the caption of an exclusive-mode
 * action. The named predicates all go through ComparerVersions to ComparerNumerosVersion, so the
 * ordering rule lives in one place and they cannot disagree. The functions keep no state between
 * calls.
 */
#include "core/objets/Version.h"

#include "core/base/Chaines.h"
#include "core/base/ResourceString.h"
#include "core/base/Unicode.h"

namespace qv {

QV_RESOURCESTRING(SAE_ChangementManuelMode, u"Changement manuel")
QV_RESOURCESTRING(SAE_ChangementConnexion, u"Changement de connexion")

TypeVersion CreerVersion(std::initializer_list<Byte> ANumeros, const String& ANomApplication) {
  return TypeVersion{std::vector<Byte>(ANumeros), ANomApplication};
}

TypeVersion CreerVersion(const std::vector<Byte>& ANumeros, const String& ANomApplication) {
  return TypeVersion{ANumeros, ANomApplication};
}

TypeVersion TronquerVersion(const TypeVersion& AVersion, Integer ANombre) {
  TypeVersion R = AVersion;
  // The sign is tested before the cast, since a negative count cast to size_t would be huge. {21,
  // 3} becomes {21, 3, 0, 0} for 4, {21} for 1 and empty for 0 or less.
  R.Numeros.resize(ANombre > 0 ? static_cast<size_t>(ANombre) : 0, 0);
  return R;
}

String VersionEnChaine(const TypeVersion& AVersion, StringView ASeparateur, Integer ADebut) {
  String R;
  if (ADebut < 0) ADebut = 0;
  for (size_t I = static_cast<size_t>(ADebut); I < AVersion.Numeros.size(); ++I) {
    // No separator precedes the first number written: {21, 0, 5} from position 1 with "." gives
    // "0.5".
    if (I > static_cast<size_t>(ADebut)) R += ASeparateur;
    R += IntToStr(AVersion.Numeros[I]);
  }
  return R;
}

Integer ComparerNumerosVersion(const std::vector<Byte>& A, const std::vector<Byte>& B) {
  const size_t Commun = std::min(A.size(), B.size());
  // The first difference decides whatever follows it: {21, 1} is above {21, 0, 9}.
  for (size_t I = 0; I < Commun; ++I)
    if (A[I] != B[I]) return A[I] < B[I] ? -1 : 1;
  if (A.size() == B.size()) return 0;
  return A.size() < B.size() ? -1 : 1;
}

Integer ComparerVersions(const TypeVersion& A, const TypeVersion& B) { return ComparerNumerosVersion(A.Numeros, B.Numeros); }
bool VersionsEgales(const TypeVersion& A, const TypeVersion& B) { return ComparerVersions(A, B) == 0; }
bool VersionsDifferentes(const TypeVersion& A, const TypeVersion& B) { return ComparerVersions(A, B) != 0; }
bool VersionInferieure(const TypeVersion& A, const TypeVersion& B) { return ComparerVersions(A, B) < 0; }
bool VersionInferieureOuEgale(const TypeVersion& A, const TypeVersion& B) { return ComparerVersions(A, B) <= 0; }
bool VersionSuperieure(const TypeVersion& A, const TypeVersion& B) { return ComparerVersions(A, B) > 0; }
bool VersionSuperieureOuEgale(const TypeVersion& A, const TypeVersion& B) { return ComparerVersions(A, B) >= 0; }

String LibelleActionExclusive(TypeActionExclusive AAction) {
  switch (AAction) {
    case AE_ChangementManuelMode: return Texte(SAE_ChangementManuelMode);
    case AE_ChangementConnexion: return Texte(SAE_ChangementConnexion);
  }
  // Reached only by a value outside the enumeration.
  return {};
}

}  // namespace qv
