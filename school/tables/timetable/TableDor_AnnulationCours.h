// The cancellations of courses, each by one cause in some of the course's weeks. The record and
// the table with its indexes, references and lookups (ChercherAnnulation,
// NumerosAnnulationsDeCours) come from TableDor_AnnulationCours.schema; the lookups by absence
// and by weeks are here.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/timetable/TableDor_AnnulationCours.schema.h"

namespace qv {

// Kinds of cancellation as an 8-bit set: bit 1 by absence, 2 manual, 4 to make room, 8
// temporary; the other kinds are never selected.
using TypeGenresAnnulation = Byte;
// Genres of resources as an 8-bit set (bit n for the genre of value n).
using TypeGenresRessource = Byte;

class TXiAnnulationCours : public TXiAnnulationCours_Base {
  QV_CLASSE(TXiAnnulationCours)
 public:
  using TXiAnnulationCours_Base::TXiAnnulationCours_Base;

  // The cancellations by that absence (by the cause index, then by walking the table).
  TCardinalDynArray NumerosAnnulationsDAbsence(Cardinal AAbsence) const;
  TCardinalDynArray NumerosAnnulationsDAbsenceParParcours(Cardinal AAbsence) const;
  bool EstAnnulationParAbsence(Cardinal AAnnulation) const;
  // Its weeks; no week when it does not exist.
  TypeDomaine DomaineDAnnulation(Cardinal AAnnulation) const;
  // The weeks of the course's cancellations of the kinds selected.
  TypeDomaine DomaineAnnulationDeCours(Cardinal ACours, TypeGenresAnnulation AGenres) const;
  // The absences cancelling the course in ADomaine whose resource genre is in AGenres, and the
  // weeks they cancel there.
  TCardinalDynArray AbsencesAnnulantCours(Cardinal ACours, TypeDomaine ADomaine, TypeGenresRessource AGenres,
                                          TypeDomaine& ASemaines) const;
  // The same for one genre and, when ARessource is not 0, that resource's absences only.
  TCardinalDynArray AbsencesDeRessourceAnnulantCours(Cardinal ACours, TypeDomaine ADomaine, Cardinal ARessource,
                                                     TypeGenreRessource AGenre) const;
  // The cancellations by absence meeting ADomaine, of that course and resource when not 0,
  // whose absence is of that genre.
  TCardinalDynArray AnnulationsParAbsencesDeRessource(TypeDomaine ADomaine, TypeGenreRessource AGenre, Cardinal ACours,
                                                      Cardinal ARessource) const;
  TCardinalDynArray AnnulationsSurDomaine(TypeDomaine ADomaine) const;

 private:
  template <class TGarder>
  TCardinalDynArray Parcourir(TGarder&& AGarder) const;
};

}  // namespace qv
