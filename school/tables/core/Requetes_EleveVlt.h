// The school base's student queries: which class or group a student was in at a date or over a
// period, which students a class or a group had, in which weeks, and the resources that a
// resource's students have while they belong to it, all read from the student-resource relations
// (each answer computed from the tables; nothing kept). A relation overlaps a period when it
// starts at most at the period's end and ends at least at its start; a date D is the period
// (D, D); "over the year" is from the year's first date to its last, and answers nothing without
// the year. Week sets hold weeks 1 to 52 only. They never write.
#pragma once

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/parameters/TypesGenresVlt.h"
#include "tables/BaseXi.h"

namespace qv {

class TParametresAnnee;
class TXiGroupe;
class TXiPartieDeClasse;
class TXiRelationPersonnelRessource;
class TXiRelationRessourceEleve;
class TypeListeIntervalDatetime;

class TRequetesEleveVlt : public TRequetesXi {
 public:
  // None of the objects is owned; without the year nothing is answered over the year and no week
  // is counted, without the groups no group is left out by the kind of update, without the staff
  // links no staff member looks after a class.
  explicit TRequetesEleveVlt(TXiRelationRessourceEleve* ARelations, TParametresAnnee* AAnnee = nullptr,
                             TXiGroupe* AGroupes = nullptr, TXiRelationPersonnelRessource* APersonnels = nullptr,
                             TXiPartieDeClasse* AParties = nullptr)
      : FRelations(ARelations), FAnnee(AAnnee), FGroupes(AGroupes), FPersonnels(APersonnels), FParties(AParties) {}

  // --- Classes
  // The classes of his class relations overlapping the period, at the date, over the year.
  TypeEnsembleCardinal ClassesDEleve(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) const;
  TypeEnsembleCardinal ClassesDEleveALaDate(Cardinal AEleve, TDateTime ADate) const;
  TypeEnsembleCardinal ClassesDEleveSurAnnee(Cardinal AEleve) const;
  // The smallest class number of ClassesDEleveALaDate; 0 when none.
  Cardinal ClasseDEleveALaDate(Cardinal AEleve, TDateTime ADate) const;
  // The class of the overlapping relation that starts first / ends last, the first in the index
  // (ascending end, then class) among equals; 0 when none.
  Cardinal PremiereClasseDEleve(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) const;
  Cardinal DerniereClasseDEleve(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) const;
  Cardinal PremiereClasseDEleveSurAnnee(Cardinal AEleve) const;
  Cardinal DerniereClasseDEleveSurAnnee(Cardinal AEleve) const;
  // The latest end of his overlapping class relations; 0 when none.
  TDateTime DateSortieDeClasse(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) const;
  // The students of the class's overlapping relations.
  TypeEnsembleCardinal ElevesDeClasse(Cardinal AClasse, TDateTime ADebut, TDateTime AFin) const;
  // Those of them whose DerniereClasseDEleve over the same period is the class.
  TypeEnsembleCardinal ElevesAyantPourClasse(Cardinal AClasse, TDateTime ADebut, TDateTime AFin) const;
  TypeEnsembleCardinal ElevesAyantPourClasseSurAnnee(Cardinal AClasse) const;
  // The class's students who are in the group during their time in the class (each relation's
  // period narrowed to its dates).
  TypeEnsembleCardinal ElevesDeClasseDansGroupe(Cardinal AClasse, Cardinal AGroupe, TDateTime ADebut,
                                                TDateTime AFin) const;
  TypeEnsembleCardinal ElevesDeClasseDansGroupeSurAnnee(Cardinal AClasse, Cardinal AGroupe) const;
  Integer NombreElevesDeClasseDansGroupe(Cardinal AClasse, Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) const;
  Integer NombreElevesDeClasseDansGroupeSurAnnee(Cardinal AClasse, Cardinal AGroupe) const;
  bool EleveEstDansClasse(Cardinal AEleve, Cardinal AClasse, TDateTime ADebut, TDateTime AFin) const;
  bool EleveEstDansClasseALaDate(Cardinal AEleve, Cardinal AClasse, TDateTime ADate) const;
  // The dates of his overlapping relations with the class (each cut to the period with Aborner),
  // merged into the fewest periods (TypeListeIntervalDatetime::Fusionner); true when he had one.
  bool IntervallesDEleveDansClasse(Cardinal AEleve, Cardinal AClasse, bool ABorner, TDateTime ADebut, TDateTime AFin,
                                   TypeListeIntervalDatetime& AIntervalles) const;
  // The weeks from each overlapping relation's start to its end (cut to the period with
  // ABorner), a date before the year counting as week 0 and one after it as its last date.
  TypeDomaine SemainesDEleveDansClasse(Cardinal AEleve, Cardinal AClasse, bool ABorner, TDateTime ADebut,
                                       TDateTime AFin) const;
  // The staff member looks after one of ClassesDEleve over the period.
  bool PersonnelResponsableDeClasseDEleve(Cardinal AEleve, Cardinal APersonnel, TDateTime ADebut, TDateTime AFin) const;
  // The same, or one of GroupesDEleve over the period.
  bool EstPersonnelDeLEleve(Cardinal AEleve, Cardinal APersonnel, TDateTime ADebut, TDateTime AFin) const;

  // --- Groups (AOption on a student's groups: 1 keeps those not updated from the timetabling
  // product, 3 only those, any other value all; AOption on a group's students changes nothing)
  TypeEnsembleCardinal ElevesDeGroupe(Cardinal AGroupe, Byte AOption, TDateTime ADebut, TDateTime AFin) const;
  Integer NombreElevesDeGroupe(Cardinal AGroupe, Byte AOption, TDateTime ADebut, TDateTime AFin) const;
  Integer NombreElevesDeGroupeSurAnnee(Cardinal AGroupe) const;
  TypeEnsembleCardinal GroupesDEleve(Cardinal AEleve, Byte AOption, TDateTime ADebut, TDateTime AFin) const;
  TypeEnsembleCardinal GroupesDEleveALaDate(Cardinal AEleve, Byte AOption, TDateTime ADate) const;
  TypeEnsembleCardinal GroupesDEleveSurAnnee(Cardinal AEleve, Byte AOption) const;
  // Whatever the dates.
  TypeEnsembleCardinal TousGroupesDEleve(Cardinal AEleve, Byte AOption) const;
  bool IntervallesDEleveDansGroupe(Cardinal AEleve, Cardinal AGroupe, bool ABorner, TDateTime ADebut, TDateTime AFin,
                                   TypeListeIntervalDatetime& AIntervalles) const;
  // The earliest start and latest end of his overlapping relations with the group (each cut to
  // the period with ABorner); true when he had one, else DateSansFin and 0.
  bool EtendueDEleveDansGroupe(Cardinal AEleve, Cardinal AGroupe, bool ABorner, TDateTime ADebut, TDateTime AFin,
                               TDateTime& AEtendueDebut, TDateTime& AEtendueFin) const;
  TypeDomaine SemainesDEleveDansGroupe(Cardinal AEleve, Cardinal AGroupe, bool ABorner, TDateTime ADebut,
                                       TDateTime AFin) const;
  // He is in the group in some week of the period (his weeks there, cut to the period).
  bool EleveEstDansGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) const;
  bool EleveEstDansGroupeALaDate(Cardinal AEleve, Cardinal AGroupe, TDateTime ADate) const;
  bool EleveEstDansGroupeSurAnnee(Cardinal AEleve, Cardinal AGroupe) const;
  // He is in the class during one of his periods in the group (cut to the period).
  bool EleveDansClassePendantGroupe(Cardinal AEleve, Cardinal AClasse, TDateTime ADebut, TDateTime AFin,
                                    Cardinal AGroupe) const;

  // --- Class parts: their relations are read as a group's (the school's own relations hold none);
  // a student's list of class parts is always empty.
  TypeEnsembleCardinal ElevesDePartieDeClasse(Cardinal APartie, Byte AOption, TDateTime ADebut, TDateTime AFin) const;
  TypeEnsembleCardinal PartiesDeClasseDEleve(Cardinal, TDateTime, TDateTime) const { return {}; }
  TypeEnsembleCardinal PartiesDeClasseDEleveSurAnnee(Cardinal) const { return {}; }
  TypeEnsembleCardinal ToutesPartiesDeClasseDEleve(Cardinal) const { return {}; }
  bool IntervallesDEleveDansPartieDeClasse(Cardinal AEleve, Cardinal APartie, bool ABorner, TDateTime ADebut,
                                           TDateTime AFin, TypeListeIntervalDatetime& AIntervalles) const;
  bool EtendueDEleveDansPartieDeClasse(Cardinal AEleve, Cardinal APartie, bool ABorner, TDateTime ADebut, TDateTime AFin,
                                       TDateTime& AEtendueDebut, TDateTime& AEtendueFin) const;
  TypeDomaine SemainesDEleveDansPartieDeClasse(Cardinal AEleve, Cardinal APartie, bool ABorner, TDateTime ADebut,
                                               TDateTime AFin) const;
  // The two class parts share a student over the year.
  bool PartiesDeClasseCommunes(Cardinal APartie1, Cardinal APartie2) const;
  // Over the dates of the weeks ASemaines, every student of the class part has the same weeks in
  // it as in its class (true with no student; false without the year or the class parts).
  bool PartieDeClasseCoherente(Cardinal APartie, const TypeDomaine& ASemaines) const;

  // --- By genre: Groupe, Classe or PartieDivision (another genre answers empty or false).
  TypeEnsembleCardinal ElevesDeRessource(TypeGenreRessource AGenre, Cardinal ARessource, Byte AOption,
                                         TDateTime ADebut, TDateTime AFin) const;
  TypeEnsembleCardinal ElevesDeRessourceSurAnnee(TypeGenreRessource AGenre, Cardinal ARessource) const;
  TypeEnsembleCardinal RessourcesDEleve(TypeGenreRessource AGenre, Cardinal AEleve, Byte AOption, TDateTime ADebut,
                                        TDateTime AFin) const;
  bool IntervallesDEleveDansRessource(TypeGenreRessource AGenre, Cardinal AEleve, Cardinal ARessource, bool ABorner,
                                      TDateTime ADebut, TDateTime AFin, TypeListeIntervalDatetime& AIntervalles) const;
  TypeDomaine SemainesDEleveDansRessource(TypeGenreRessource AGenre, Cardinal AEleve, Cardinal ARessource, bool ABorner,
                                          TDateTime ADebut, TDateTime AFin) const;
  bool EleveEstDansRessource(TypeGenreRessource AGenre, Cardinal AEleve, Cardinal ARessource, TDateTime ADebut,
                             TDateTime AFin) const;
  // The resources of genre AGenreResultat the students of the source resource have while they
  // belong to it between the dates: a group's classes, a class's groups.
  TypeEnsembleCardinal RessourcesLieesParEleves(TypeGenreRessource AGenreResultat, TypeGenreRessource AGenreSource,
                                                TDateTime ADebut, TDateTime AFin, Cardinal ASource) const;

  // --- The same questions under the names the rest of the server calls them by.
  Cardinal GetClasseDeLEleveALaDate(Cardinal ANumeroEleve, TDateTime ADate) const {
    return ClasseDEleveALaDate(ANumeroEleve, ADate);
  }
  Cardinal GetClasseDeLElevePourLaPeriode(Cardinal ANumeroEleve, TDateTime ADebut, TDateTime AFin) const {
    return DerniereClasseDEleve(ANumeroEleve, ADebut, AFin);
  }
  Cardinal GetClasseDeLEleve(Cardinal ANumeroEleve) const { return DerniereClasseDEleveSurAnnee(ANumeroEleve); }
  Cardinal GetPremiereClasseDeLEleve(Cardinal ANumeroEleve) const { return PremiereClasseDEleveSurAnnee(ANumeroEleve); }
  TCardinalDynArray GetListeElevesDeLaClassePourLAnnee(Cardinal ANumeroClasse) const {
    return ElevesAyantPourClasseSurAnnee(ANumeroClasse).GetTableau();
  }
  TypeEnsembleCardinal GetListeElevesDeLaClassePourLaPeriode(Cardinal ANumeroClasse, TDateTime ADebut,
                                                             TDateTime AFin) const {
    return ElevesDeClasse(ANumeroClasse, ADebut, AFin);
  }
  TypeDomaine GetDomainePresenceDansLaClasse(Cardinal AEleve, Cardinal AClasse, bool ABorner, TDateTime ADebut,
                                             TDateTime AFin) const {
    return SemainesDEleveDansClasse(AEleve, AClasse, ABorner, ADebut, AFin);
  }
  bool EstEleveDuGroupeALaDate(Cardinal ANumeroEleve, Cardinal ANumeroGroupe, TDateTime ADate) const {
    return EleveEstDansGroupeALaDate(ANumeroEleve, ANumeroGroupe, ADate);
  }
  TypeEnsembleCardinal RessourcesDEleveDeGenre(TypeGenreRessource AGenre, Cardinal AEleve, Byte AOption,
                                               TDateTime ADebut, TDateTime AFin) const {
    return RessourcesDEleve(AGenre, AEleve, AOption, ADebut, AFin);
  }
  // The weeks cut to the dates; the option and the history flag change nothing.
  TypeDomaine DomaineDEleveDansRessource(Cardinal AEleve, TypeGenreRessource AGenre, Byte, bool, TDateTime ADebut,
                                         TDateTime AFin, Cardinal ARessource) const {
    return SemainesDEleveDansRessource(AGenre, AEleve, ARessource, true, ADebut, AFin);
  }
  // The same over the year; none without the year.
  TypeDomaine DomaineDEleveDansRessourceSurAnneeScolaire(Cardinal AEleve, TypeGenreRessource AGenre,
                                                         Cardinal ARessource) const;
  TypeEnsembleCardinal ElevesDeRessourceSurAnneeScolaire(TypeGenreRessource AGenre, Cardinal ARessource) const {
    return ElevesDeRessourceSurAnnee(AGenre, ARessource);
  }

 private:
  // The year's first and last dates; false without the year.
  bool Annee(TDateTime& ADebut, TDateTime& AFin) const;
  // A class's or a group's relations with the student overlapping the period, in the index.
  TCardinalDynArray RelationsAvec(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, TDateTime ADebut,
                                  TDateTime AFin) const;
  bool Intervalles(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, bool ABorner, TDateTime ADebut,
                   TDateTime AFin, TypeListeIntervalDatetime& AIntervalles) const;
  // The week of a date with the year (0 before its first date, its last date's after it).
  Integer Semaine(TDateTime ADate) const;
  TypeDomaine Semaines(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, bool ABorner, TDateTime ADebut,
                       TDateTime AFin) const;
  bool Etendue(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, bool ABorner, TDateTime ADebut,
               TDateTime AFin, TDateTime& AEtendueDebut, TDateTime& AEtendueFin) const;

  TXiRelationRessourceEleve* FRelations;
  TParametresAnnee* FAnnee;
  TXiGroupe* FGroupes;
  TXiRelationPersonnelRessource* FPersonnels;
  TXiPartieDeClasse* FParties;
};

}  // namespace qv
