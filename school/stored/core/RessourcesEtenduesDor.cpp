/*
 * Translates a stored genre byte and ident to a typed genre and table number and back, both
 * directions passing the same genre bounds and error text to ConvertirReferenceDeGenre and
 * differing in its direction flag.
 */
#include "school/stored/core/RessourcesEtenduesDor.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ReferencesParGenreDor.h"

namespace qv {

QV_RESOURCESTRING(SRessourceEtendueInexistante, u"Ressource inexistante")

namespace {
constexpr Byte cDernierGenreRessourceEx = static_cast<Byte>(PersonnelEx);
}  // namespace

Byte GenreRessourceExKRTAvantDorvan(Byte AGenre) noexcept {
  // Masking first drops the high bit, so 0x85 is compared as 5 and gives the same result as 0x05.
  const Byte Bas = AGenre & 0x7F;
  return Bas <= static_cast<Byte>(ResponsableEx) ? Bas : static_cast<Byte>(InvalideEx);
}

void LireRessourceEtendue(TNetXiDor& ATable, Byte AGenre, Cardinal AIdent, TypeGenreRessourceEx& AGenreEx,
                          Cardinal& ANumero, TRef<IErreur>& AErreur) {
  // The range test precedes the cast, so AGenreEx holds InvalideEx rather than an unnamed enum
  // value.
  AGenreEx = AGenre <= cDernierGenreRessourceEx ? static_cast<TypeGenreRessourceEx>(AGenre) : InvalideEx;
  ANumero = ConvertirReferenceDeGenre<TypeGenreRessourceEx>(ATable, AGenre, 0, cDernierGenreRessourceEx, AIdent, true,
                                                            SRessourceEtendueInexistante, AErreur);
}

Cardinal IdentRessourceEtendue(TNetXiDor& ATable, TypeGenreRessourceEx AGenreEx, Cardinal ANumero,
                               TRef<IErreur>& AErreur) {
  return ConvertirReferenceDeGenre<TypeGenreRessourceEx>(ATable, static_cast<Byte>(AGenreEx), 0,
                                                         cDernierGenreRessourceEx, ANumero, false,
                                                         SRessourceEtendueInexistante, AErreur);
}

}  // namespace qv
