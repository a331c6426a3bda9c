/*
 * Converts meeting availabilities between their stored records and TypeDisponibiliteRencontre. The
 * element is a genre and a reference whose table depends on that genre, so both directions pass
 * the genre, its accepted range and the reference to the same helper after the common copy. A
 * reference that cannot be resolved is reported through AErreur.
 */
#include "school/stored/life/NetTableDor_DisponibiliteRencontre.h"

#include "core/base/ResourceString.h"
#include "school/stored/core/ReferencesParGenreDor.h"

namespace qv {

QV_RESOURCESTRING(SElementDuGenreRencontreInexistant, u"ElementDuGenreRencontre référencé inexistante")

namespace {

// These bounds serve reading and writing alike; a genre outside them has no table to look the
// element up in.
constexpr Byte cPremierGenreRencontre = static_cast<Byte>(GR_Session);
constexpr Byte cDernierGenreRencontre = static_cast<Byte>(GR_Rencontre);

}  // namespace

void TNetDisponibiliteRencontre::ConvertirNetEnXi(const TypeNetDisponibiliteRencontre& N, TypeDisponibiliteRencontre& X,
                                                  TRef<IErreur>& AErreur, Integer) {
  CopierChampsNetEnXi(*this, N, X, AErreur);
  const Byte Genre = static_cast<Byte>(N.GenreElement);
  X.NumeroElement = ConvertirReferenceDeGenre<TypeGenreRencontre>(*this, Genre, cPremierGenreRencontre,
                                                                  cDernierGenreRencontre, N.IdentElement, true,
                                                                  SElementDuGenreRencontreInexistant, AErreur);
  // A byte beyond GR_Rencontre is replaced by GR_Aucun, as casting it would give a genre the
  // enumeration does not name.
  X.GenreElement = Genre <= cDernierGenreRencontre ? static_cast<TypeGenreRencontre>(Genre) : GR_Aucun;
}

void TNetDisponibiliteRencontre::ConvertirXiEnNet(const TypeDisponibiliteRencontre& X, TypeNetDisponibiliteRencontre& N,
                                                  TRef<IErreur>& AErreur, Cardinal, Integer) {
  CopierChampsXiEnNet(*this, X, N, AErreur);
  N.GenreElement = X.GenreElement;
  N.IdentElement = ConvertirReferenceDeGenre<TypeGenreRencontre>(
      *this, static_cast<Byte>(X.GenreElement), cPremierGenreRencontre, cDernierGenreRencontre, X.NumeroElement, false,
      SElementDuGenreRencontreInexistant, AErreur);
}

QV_INSTANCIATEUR_NET_DOR(DISPONIBILITERENCONTRE, &TInstanciateurDisponibiliteRencontre::Instancier)

}  // namespace qv
