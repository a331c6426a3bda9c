/*
 * Converts stored resource modifications into records and back, where an ident means nothing
 * without the genre byte beside it, since the genre selects the table to search. Both readers
 * settle on a genre byte and hand it to LireModification, which does the common work. The current
 * layout also has a writer, which makes the same lookup in the other direction, from number to
 * ident.
 */
#include "school/stored/teaching/NetTableDor_ModificationRessource.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ReferencesParGenreDor.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"

namespace qv {

QV_RESOURCESTRING(SRessourceInexistanteModification, u"Ressource inexistante")

namespace {

// Highest genre accepted, with 0 as the lowest; both directions pass this same range to the
// lookup, so a genre added after PersonnelEx is refused until this bound moves.
constexpr Byte cDernierGenreRessourceEx = static_cast<Byte>(PersonnelEx);

template <class TNet>
void LireModification(TNetXiDor& ATable, const TNet& ANet, Byte AGenre, TypeModificationRessource& AXi,
                      TRef<IErreur>& AErreur) {
  CopierChampsNetEnXi(ATable, ANet, AXi, AErreur);
  AXi.GenreRessourceEx = AGenre <= cDernierGenreRessourceEx ? static_cast<TypeGenreRessourceEx>(AGenre) : InvalideEx;
  // The lookup gets the byte as received, not the genre just stored in AXi, so it does its own
  // range test; true asks for ident to number, false in the writer for number to ident.
  AXi.NumeroRessource = ConvertirReferenceDeGenre<TypeGenreRessourceEx>(
      ATable, AGenre, 0, cDernierGenreRessourceEx, ANet.IdentRessource, true, Texte(SRessourceInexistanteModification),
      AErreur);
  AXi.GenreModification = ANet.GenreModification;
}

}  // namespace

void TNetModificationRessource::ConvertirNetEnXi(const TypeNetModificationRessource& ANet,
                                                 TypeModificationRessource& AXi, TRef<IErreur>& AErreur, Integer AFlag) {
  if (AFlag == 2) return;  // a deletion converts nothing
  LireModification(*this, ANet, ANet.GenreRessourceEx, AXi, AErreur);
}

void TNetModificationRessource::ConvertirXiEnNet(const TypeModificationRessource& AXi,
                                                 TypeNetModificationRessource& ANet, TRef<IErreur>& AErreur, Cardinal,
                                                 Integer) {
  CopierChampsXiEnNet(*this, AXi, ANet, AErreur);
  ANet.GenreRessourceEx = static_cast<Byte>(AXi.GenreRessourceEx);
  // Reads the genre from ANet, so the byte must be assigned before this call.
  ANet.IdentRessource = ConvertirReferenceDeGenre<TypeGenreRessourceEx>(
      *this, ANet.GenreRessourceEx, 0, cDernierGenreRessourceEx, AXi.NumeroRessource, false,
      Texte(SRessourceInexistanteModification), AErreur);
  ANet.GenreModification = AXi.GenreModification;
}

// The timetabling product's genre byte: its low seven bits when they name one of its genres
// (0 to 6), else the invalid genre.
void TNetModificationRessourceKRTAvantDorvan::ConvertirNetEnXi(const TypeNetModificationRessourceKRTAvantDorvan& ANet,
                                                               TypeModificationRessource& AXi, TRef<IErreur>& AErreur,
                                                               Integer AFlag) {
  if (AFlag == 2) return;
  const Byte Bas = ANet.GenreRessourceEx & 0x7F;
  // For example 0x83 gives 3 and is kept, while 0x87 gives 7, beyond ResponsableEx, and is
  // replaced by the byte of InvalideEx.
  LireModification(*this, ANet, Bas <= static_cast<Byte>(ResponsableEx) ? Bas : static_cast<Byte>(InvalideEx), AXi,
                   AErreur);
}

QV_INSTANCIATEUR_NET_DOR(MODIFICATIONRESSOURCE, &TInstanciateurModificationRessource::Instancier)

}  // namespace qv
