// The queries over resource absences: the absences of a resource and of the resources related to
// it, whether a resource is away, the status an absence's motive gives, the continuity of two
// absences, the open places around a closed day, and the teachers' absences that accompany a
// class outing.
#pragma once

#include "core/base/ListesValeurs.h"
#include "core/base/Types.h"
#include "school/tables/life/TableDor_MotifAbsenceRessource.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresAnnee;
class TParametresGrille;
class TRequetesPlaces;
class TRequetesRessource;
class TXiAbsenceRessource;
class TXiJourFerie;
class TXiRelationAbsenceRessourceProf;
struct TypeAbsenceRessource;

// How far the absences of a resource reach: also the class of a class part; also the groups and
// parts of a class. A set of them is a mask of 1 << option.
enum TypeOptionParcoursAbsenceRessource : Byte { opaAvecClasseMere, opaAvecComposantes };
using TypeOptionsParcoursAbsenceRessource = Byte;
constexpr TypeOptionsParcoursAbsenceRessource OptionParcours(TypeOptionParcoursAbsenceRessource AOption) noexcept {
  return static_cast<TypeOptionsParcoursAbsenceRessource>(1u << AOption);
}

class TRequetesAbsenceRessource : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesAbsenceRessource(TXiAbsenceRessource* AAbsences, TXiMotifAbsenceRessource* AMotifs, TParametresGrille* AGrille,
                            TParametresAnnee* AAnnee, TXiRelationAbsenceRessourceProf* ARelations,
                            TRequetesPlaces* APlaces, TRequetesRessource* ARessources)
      : FAbsences(AAbsences),
        FMotifs(AMotifs),
        FGrille(AGrille),
        FAnnee(AAnnee),
        FRelations(ARelations),
        FPlaces(APlaces),
        FRessources(ARessources) {}

  // The absences of the resource and, with the options, of its class (a part) or of its groups
  // and parts (a class), sorted by genre, resource, motive and first place (ATri 1: by genre,
  // resource, first place and motive).
  TCardinalDynArray GetListeAbsencesDeRessource(TypeGenreRessource AGenre, Cardinal ANumero, Integer ATri,
                                                TypeOptionsParcoursAbsenceRessource AOptions) const;
  // One absence of the resource (or, for a part with AAvecClasseMere, of its class) holds the
  // whole interval.
  bool EstRessourceAbsenteSurPlaces(TypeGenreRessource AGenre, Cardinal ANumero, Cardinal APlaceDebut,
                                    Cardinal APlaceFin, bool AAvecClasseMere) const;
  // The status the absence's motive gives to the absence's resource genre; SMAucun when the
  // absence or its motive does not exist.
  TypeStatutMotif StatutDAbsence(Cardinal AAbsence) const;
  // The following absence goes on from the preceding one: the next place, or, for one resource
  // and motive, from the end of a day to the start of the next open grid day or before.
  bool SontAbsencesContinues(const TypeAbsenceRessource& APrecedente, Cardinal ANumeroSuivante) const;
  // The annual place of that place and week moved to the first (last) place of the first open,
  // non-holiday day from it (up to it); unmoved beyond the year's places (before place 0).
  Integer PremierePlaceOuvreeDepuis(Integer APlaceSemaine, Integer ASemaine) const;
  Integer DernierePlaceOuvreeJusqua(Integer APlaceSemaine, Integer ASemaine) const;

  // The teacher's absence accompanies the class-like one: (the teacher linked to it when
  // AVerifierLien,) covering its places, under the same motive that makes a teacher accompanying.
  // A missing absence raises EExceptionArticleInexistant.
  bool EstAbsenceDAccompagnement(Cardinal AAbsenceProf, Cardinal AAbsenceClasse, bool AVerifierLien) const;
  // The teacher's absence accompanies the class-like one and no other absence.
  bool AccompagneUniquement(Cardinal AAbsenceProf, Cardinal AAbsenceClasse, bool AVerifierLien) const;
  // The teachers' absences, by first place, that accompany only that outing (their teacher
  // linked to it) and whose teacher is not among AProfesseurs.
  TCardinalDynArray GetAbsencesDAccompagnementASupprimer(Cardinal AAbsenceClasse,
                                                         const TCardinalDynArray& AProfesseurs) const;
  // The teacher has an absence at the outing's first place that accompanies it.
  bool ProfesseurAAbsenceDAccompagnement(Cardinal AProfesseur, Cardinal AAbsenceClasse, bool AVerifierLien) const;
  // The teacher's links to outings sharing a place with the interval, for which he has no
  // accompanying absence yet.
  TypeListeCardinal GetRelationsSansAbsenceDAccompagnement(Cardinal APlaceDebut, Cardinal APlaceFin,
                                                           Cardinal AProfesseur) const;

 private:
  Integer PlacesParJour() const;
  bool EstJourOuvreDeJour(Int64 AJour) const;
  TCardinalDynArray AbsencesAccompagnablesPar(const TypeAbsenceRessource& AProf, bool AVerifierLien) const;

  TXiAbsenceRessource* FAbsences;
  TXiMotifAbsenceRessource* FMotifs;
  TParametresGrille* FGrille;
  TParametresAnnee* FAnnee;
  TXiRelationAbsenceRessourceProf* FRelations;
  TRequetesPlaces* FPlaces;
  TRequetesRessource* FRessources;
};

}  // namespace qv
