// The absences of resources over a span of annual places, for a motive. The record, the
// references (the motive, the resource by its genre) and the indexes come from
// TableDor_AbsenceRessource.schema; the built-in resources refused, the lookups and the weeks of
// an absence are here.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/life/TableDor_AbsenceRessource.schema.h"

namespace qv {

// A class-like genre: a group, a class or a class part.
constexpr bool EstGenreRessourceClasse(TypeGenreRessource AGenre) noexcept {
  return AGenre == Groupe || AGenre == TypeGenreRessource::Classe || AGenre == PartieDivision;
}

class TXiAbsenceRessource : public TXiAbsenceRessource_Base {
  QV_CLASSE(TXiAbsenceRessource)
 public:
  using TXiAbsenceRessource_Base::TXiAbsenceRessource_Base;

  // The built-in class, class part and unnamed teacher are refused (none while unknown).
  void DeclarerValeursInterdites() override;

  // The absence of exactly that key; 0 when none.
  Cardinal GetNumeroAbsence(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AMotif, Cardinal APlaceDebut) const;
  // The resource's absences by first place, by last place.
  TCardinalDynArray GetListeAbsencesDeRessource(Cardinal ARessource, TypeGenreRessource AGenre) const;
  TCardinalDynArray GetListeAbsencesDeRessourceParFin(Cardinal ARessource, TypeGenreRessource AGenre) const;

  // The absence holds the whole interval; shares a place with it. Both raise
  // EExceptionArticleInexistant for a missing absence.
  bool AbsenceContientPlaces(Cardinal ANumero, Cardinal APlaceDebut, Cardinal APlaceFin) const;
  bool AbsenceChevauchePlaces(Cardinal ANumero, Cardinal APlaceDebut, Cardinal APlaceFin) const;
  // A non-empty list of absences that all have the first one's motive; a missing absence raises
  // EExceptionArticleInexistant.
  bool ToutesDeMemeMotif(const TCardinalDynArray& AAbsences) const;
  // The absence exists, its resource is class-like and its motive makes a teacher accompanying.
  bool EstAbsenceAvecAccompagnateurs(Cardinal ANumero) const;
  // The first absence of the resource by last place that holds APlace (with that motive for
  // the second form); false and 0 when none.
  bool GetAbsenceDeRessourceALaPlace(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal APlace,
                                     Cardinal& ANumero) const;
  bool GetAbsenceDeRessourceALaPlaceEtMotif(TypeGenreRessource AGenre, Cardinal ARessource, Cardinal AMotif,
                                            Cardinal APlace, Cardinal& ANumero) const;

  // The weeks the absence covers, from the week of its first place to that of its last (an
  // annual place's week is its place divided by the grid's places of a week, plus one); weeks
  // past 52 are dropped; no week for a missing absence, a grid without places or a last place
  // before the first.
  TypeDomaine DomaineDAbsence(Cardinal ANumero) const;

  // The record of an existing absence (EExceptionArticleInexistant otherwise); nil when missing.
  const TypeAbsenceRessource& Existante(Cardinal ANumero) const;
  const TypeAbsenceRessource* Chercher(Cardinal ANumero) const;

 private:
  bool ChercherALaPlace(TypeGenreRessource AGenre, Cardinal ARessource, const Cardinal* AMotif, Cardinal APlace,
                        Cardinal& ANumero) const;
};

}  // namespace qv
