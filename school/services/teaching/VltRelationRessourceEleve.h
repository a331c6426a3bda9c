// The students' memberships of classes and groups in the current school base: the wrappers of
// the relations' services, the removal of invalid class relations after a conversion, and the
// placing of the relations' cursor on a student's class relation. Wrappers answer true when the
// call returned, false when it raised, returned an error result or the service is missing; an
// array wrapper calls nothing and answers true for an empty array, and passes
// OOT_ContinuerSiErreur.
//
//   if (!ModifierDateFinTableauRelations(Relations, Date)) ...;   // some were refused
#pragma once

#include <functional>

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "school/tables/parameters/TypesGenresVlt.h"

namespace qv {

class TNetBase;
struct TypeRelationRessourceEleve;

bool ModifierRelationRessourceEleve(Cardinal ARelation, const TypeRelationRessourceEleve& AValeur);
bool AffecterEleveALaClasseParService(Cardinal AEleve, Cardinal AClasse, TDateTime ADebut, TDateTime AFin);
bool AjouterEleveAuGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime ADebut, TDateTime AFin);
bool AjouterEleveAuTableauGroupesParService(Cardinal AEleve, const TCardinalDynArray& AGroupes, TDateTime ADebut,
                                            TDateTime AFin);
bool ModifierDateDebutTableauRelations(const TCardinalDynArray& ARelations, TDateTime ADate);
bool ModifierDateFinTableauRelations(const TCardinalDynArray& ARelations, TDateTime ADate);

// The work of the correction step of a converting base (ECC_RelationsRessourceEleve): the class
// relations without class, without student, or ending before they start, each once, deleted
// through the relations' service (a failure ignored), each journalled, a copy of ABase's file as
// read made first (nothing deleted when it cannot be made). 0.
Integer SupprimerRelationsClasseInvalides(TNetBase& ABase, const TypeVersion& AVersionLue);
// The group relations' cleaning, through the relations' service (flags false, a failure
// ignored), every deletion journalled after a copy of ABase's file as read (nothing deleted
// when it cannot be made):
// - SupprimerRelationsGroupeInvalides: the group relations naming the reserved group, those
//   naming no group and those naming no student, deleted in one call; the number gathered (a
//   relation matching two of these counts twice, each is deleted and journalled once);
// - RecadrerRelationsGroupeSurAnnee: the group relations starting before the year's first date
//   start on it, those ending after its last date end on it, then those ending before they
//   start are deleted; one call per non-empty list; the sum of the three counts;
// - NettoyerRelationsGroupe: both, in that order; their sum;
// - NettoyerRelationsGroupeApresConversion: NettoyerRelationsGroupe on a converting base only
//   (state EB_Conversion); 0.
Integer SupprimerRelationsGroupeInvalides(TNetBase& ABase, const TypeVersion& AVersionLue);
Integer RecadrerRelationsGroupeSurAnnee(TNetBase& ABase, const TypeVersion& AVersionLue);
Integer NettoyerRelationsGroupe(TNetBase& ABase, const TypeVersion& AVersionLue);
Integer NettoyerRelationsGroupeApresConversion(TNetBase& ABase, const TypeVersion& AVersionLue);
// The cursor of the relations placed on the relation between the students' and the classes'
// current articles that ends latest, from the year's first date on (over the period); false
// when there is none.
bool AccederRelationClasseCourante();
bool AccederDerniereRelationClasseSurPeriode(TDateTime ADebut, TDateTime AFin);
// The groups (classes) of the student AEleve, his relations of that genre overlapping
// [ADebut, AFin], each made current in the groups' (classes') table and passed to ARappel with
// AData until it answers true: with AImmediat one call per relation in the order of the
// student's relations (a group twice for two relations), without it each group once, ascending.
// The cursor put back, also when ARappel stops the walk; ARappel's last answer (false when it was
// never called). The ...Courant form walks the students' current article's.
using TRappelRessourceEleve = std::function<bool(void* AData)>;
bool ParcourirGroupesDeLEleve(Cardinal AEleve, const TRappelRessourceEleve& ARappel, void* AData, bool AImmediat,
                              TDateTime ADebut, TDateTime AFin);
bool ParcourirGroupesDeLEleveCourant(const TRappelRessourceEleve& ARappel, void* AData, bool AImmediat,
                                     TDateTime ADebut, TDateTime AFin);
bool ParcourirClassesDeLEleve(Cardinal AEleve, const TRappelRessourceEleve& ARappel, void* AData, bool AImmediat,
                              TDateTime ADebut, TDateTime AFin);
// The students of the groups' (classes') current article, their relations of that genre
// overlapping [ADebut, AFin], each made current in the students' table and passed to ARappel
// with AData until it answers true, at once or collected as above; the students' cursor put back.
// AGenre other than Groupe or Classe, or no current resource: nothing, false.
bool ParcourirElevesDeRessourceCourante(const TRappelRessourceEleve& ARappel, void* AData, TypeGenreRessource AGenre,
                                        bool AImmediat, TDateTime ADebut, TDateTime AFin);
bool ParcourirElevesDuGroupeCourant(const TRappelRessourceEleve& ARappel, void* AData, bool AImmediat,
                                    TDateTime ADebut, TDateTime AFin);
bool ParcourirElevesDeLaClasseCourante(const TRappelRessourceEleve& ARappel, void* AData, bool AImmediat,
                                       TDateTime ADebut, TDateTime AFin);
// The classes over the span of the current group's students over the span, ascending, each
// once, made current in turn until ARappel answers true; the classes' cursor put back.
bool ParcourirClassesDuGroupeCourant(const TRappelRessourceEleve& ARappel, void* AData, TDateTime ADebut,
                                     TDateTime AFin);
// The distinct students of the current group over the span.
Integer NombreElevesDuGroupeCourant(TDateTime ADebut, TDateTime AFin);
// The current student's classes over the span added to the set.
void AjouterClassesDeLEleveCourant(TypeEnsembleCardinal& AEnsemble, TDateTime ADebut, TDateTime AFin);
// Installs the relations' share of the correction step ECC_RelationsRessourceEleve.
void InstallerTraitementApresChargementRelationsRessourceEleve();

}  // namespace qv
