/*
 * Answers questions about which classes, groups and class parts students belong to, reading the
 * relations again at each call. The public methods pass their genre to a few private helpers,
 * which fetch the relations overlapping a period and turn them into merged intervals, a week set
 * or an outer span. Questions over the year get their bounds from Annee and answer empty when it
 * fails; questions at a date use that date as both bounds. Class membership is tested on the
 * relations directly, but group and class part membership goes through week sets and so depends on
 * the year's settings.
 */
#include "school/tables/core/Requetes_EleveVlt.h"

#include <algorithm>

#include "core/base/Type_IntervalDatetime.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {

// --- The year and the relations

bool TRequetesEleveVlt::Annee(TDateTime& ADebut, TDateTime& AFin) const {
  // On false the two dates are left untouched. Callers declare theirs without a value, so they
  // must test the result before reading them.
  if (!FAnnee) return false;
  ADebut = FAnnee->GetPremiereDate();
  AFin = FAnnee->GetDerniereDate();
  return true;
}

TCardinalDynArray TRequetesEleveVlt::RelationsAvec(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource,
                                                   TDateTime ADebut, TDateTime AFin) const {
  return FRelations->RelationsDeRessourceEtEleveSurPeriode(AEleve, AGenre, ARessource, ADebut, AFin);
}

// Makes one interval for each overlapping relation, then has Fusionner write the merged list into
// AIntervalles. The result tells whether any relation was found, not how many periods remain after
// merging.
bool TRequetesEleveVlt::Intervalles(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, bool ABorner,
                                    TDateTime ADebut, TDateTime AFin, TypeListeIntervalDatetime& AIntervalles) const {
  TypeListeIntervalDatetime L;
  for (const Cardinal N : RelationsAvec(AEleve, AGenre, ARessource, ADebut, AFin)) {
    const TypeRelationRessourceEleve& R = FRelations->Lire(N);
    // A relation from day 10 to day 50 asked over days 30 to 80 gives 30 to 50 with ABorner and 10
    // to 50 without. As the relation overlaps the period, the cut start can't pass the cut end
    // when both ranges are in order.
    L.Ajouter(ABorner ? TypeIntervalDatetime::Creer(std::max(R.DateDebut, ADebut), std::min(R.DateFin, AFin))
                      : TypeIntervalDatetime::Creer(R.DateDebut, R.DateFin));
  }
  L.Fusionner(AIntervalles);
  return L.Count() > 0;
}

// FAnnee must be set: it is used here without a test, and Semaines checks it before calling.
Integer TRequetesEleveVlt::Semaine(TDateTime ADate) const {
  // Week 0 marks a date before the year. Semaines raises it to 1 when it is a start, so a relation
  // begun before the year counts from week 1.
  if (ADate < FAnnee->GetPremiereDate()) return 0;
  Boolean LDansAnnee = false;
  // A later date is brought back to the year's last date, so a relation that runs on past the year
  // ends in the year's last week. LDansAnnee is only there to receive the call's second answer and
  // isn't read.
  return FAnnee->NumeroSemaineDeDate(std::min(ADate, FAnnee->GetDerniereDate()), LDansAnnee);
}

// Adds up the week ranges of the overlapping relations, so two relations that touch the same week
// count it once. Without the year the set is empty, and the methods that test membership by weeks
// then answer false.
TypeDomaine TRequetesEleveVlt::Semaines(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, bool ABorner,
                                        TDateTime ADebut, TDateTime AFin) const {
  TypeDomaine R;
  if (!FAnnee) return R;
  for (const Cardinal N : RelationsAvec(AEleve, AGenre, ARessource, ADebut, AFin)) {
    const TypeRelationRessourceEleve& L = FRelations->Lire(N);
    const Integer S1 = Semaine(ABorner ? std::max(L.DateDebut, ADebut) : L.DateDebut);
    const Integer S2 = Semaine(ABorner ? std::min(L.DateFin, AFin) : L.DateFin);
    // A relation begun before the year and ending in week 10 has S1 = 0 and S2 = 10, and adds
    // weeks 1 to 10.
    if (S1 <= S2) R.InclureIntervalle(std::max(S1, 1), std::min(S2, 52));
  }
  // The intersection keeps the answer within the full year's weeks, whatever the loop added.
  return R * DomaineAnneeComplete;
}

// Gives only the outer bounds and hides the gaps: relations over days 10 to 20 and 40 to 50 give
// 10 and 50. Use Intervalles when an absence in between matters.
bool TRequetesEleveVlt::Etendue(Cardinal AEleve, TypeGenreRessource AGenre, Cardinal ARessource, bool ABorner,
                                TDateTime ADebut, TDateTime AFin, TDateTime& AEtendueDebut,
                                TDateTime& AEtendueFin) const {
  // The bounds start at opposite extremes so that the first relation can replace both. With no
  // relation they stay that way, start after end, so the caller must look at the result first.
  AEtendueDebut = DateSansFin;
  AEtendueFin = 0;
  bool Trouve = false;
  for (const Cardinal N : RelationsAvec(AEleve, AGenre, ARessource, ADebut, AFin)) {
    const TypeRelationRessourceEleve& L = FRelations->Lire(N);
    AEtendueDebut = std::min(AEtendueDebut, ABorner ? std::max(L.DateDebut, ADebut) : L.DateDebut);
    AEtendueFin = std::max(AEtendueFin, ABorner ? std::min(L.DateFin, AFin) : L.DateFin);
    Trouve = true;
  }
  return Trouve;
}

// --- Classes

TypeEnsembleCardinal TRequetesEleveVlt::ClassesDEleve(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) const {
  return FRelations->RessourcesDElevePourGenreSurPeriode(qv::Classe, AEleve, ADebut, AFin);
}

// Overlap includes both ends, so if one class relation ends and the next starts at this very date,
// both classes are returned.
TypeEnsembleCardinal TRequetesEleveVlt::ClassesDEleveALaDate(Cardinal AEleve, TDateTime ADate) const {
  return ClassesDEleve(AEleve, ADate, ADate);
}

TypeEnsembleCardinal TRequetesEleveVlt::ClassesDEleveSurAnnee(Cardinal AEleve) const {
  TDateTime D, F;
  return Annee(D, F) ? ClassesDEleve(AEleve, D, F) : TypeEnsembleCardinal();
}

// When several classes overlap the date, the choice is by class number and not by dates, so it can
// differ from DerniereClasseDEleve asked for the same date.
Cardinal TRequetesEleveVlt::ClasseDEleveALaDate(Cardinal AEleve, TDateTime ADate) const {
  return FRelations->PlusPetiteRessourceDElevePourGenreSurPeriode(qv::Classe, AEleve, ADate, ADate);
}

Cardinal TRequetesEleveVlt::PremiereClasseDEleve(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) const {
  Cardinal R = 0;
  TDateTime Debut = DateSansFin;
  for (const Cardinal N : FRelations->RelationsDElevePourGenreSurPeriode(AEleve, qv::Classe, ADebut, AFin)) {
    const TypeRelationRessourceEleve& L = FRelations->Lire(N);
    // The strict comparison keeps the earlier relation among equal starts: starts of 40, 10 and 10
    // choose the second one. The relation's own start is compared, not cut to ADebut, so relations
    // begun before the period are still ranked by their real start.
    if (L.DateDebut < Debut) {
      R = L.NumeroRessource;
      Debut = L.DateDebut;
    }
  }
  return R;
}

Cardinal TRequetesEleveVlt::DerniereClasseDEleve(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) const {
  Cardinal R = 0;
  TDateTime Fin = 0;
  for (const Cardinal N : FRelations->RelationsDElevePourGenreSurPeriode(AEleve, qv::Classe, ADebut, AFin)) {
    const TypeRelationRessourceEleve& L = FRelations->Lire(N);
    // R == 0 accepts the first relation whatever its end. After that only a strictly later end
    // wins, so classes 3 and 7 ending on the same date, read in that order, give 3.
    if (R == 0 || L.DateFin > Fin) {
      R = L.NumeroRessource;
      Fin = L.DateFin;
    }
  }
  return R;
}

Cardinal TRequetesEleveVlt::PremiereClasseDEleveSurAnnee(Cardinal AEleve) const {
  TDateTime D, F;
  return Annee(D, F) ? PremiereClasseDEleve(AEleve, D, F) : 0;
}

Cardinal TRequetesEleveVlt::DerniereClasseDEleveSurAnnee(Cardinal AEleve) const {
  TDateTime D, F;
  return Annee(D, F) ? DerniereClasseDEleve(AEleve, D, F) : 0;
}

// The end is not cut to AFin, so the date returned can lie after the period asked for.
TDateTime TRequetesEleveVlt::DateSortieDeClasse(Cardinal AEleve, TDateTime ADebut, TDateTime AFin) const {
  TDateTime R = 0;
  for (const Cardinal N : FRelations->RelationsDElevePourGenreSurPeriode(AEleve, qv::Classe, ADebut, AFin))
    R = std::max(R, FRelations->Lire(N).DateFin);
  return R;
}

TypeEnsembleCardinal TRequetesEleveVlt::ElevesDeClasse(Cardinal AClasse, TDateTime ADebut, TDateTime AFin) const {
  return FRelations->ElevesDeRessourceSurPeriode(AClasse, qv::Classe, ADebut, AFin);
}

// Counts a student in one class only. Someone who moves from class 3 to class 5 within the period
// is in ElevesDeClasse for both, but is returned here for 5 alone.
TypeEnsembleCardinal TRequetesEleveVlt::ElevesAyantPourClasse(Cardinal AClasse, TDateTime ADebut,
                                                              TDateTime AFin) const {
  TypeEnsembleCardinal R;
  for (const Cardinal E : ElevesDeClasse(AClasse, ADebut, AFin).GetTableau())
    if (DerniereClasseDEleve(E, ADebut, AFin) == AClasse) R.Ajouter(E);
  return R;
}

TypeEnsembleCardinal TRequetesEleveVlt::ElevesAyantPourClasseSurAnnee(Cardinal AClasse) const {
  TDateTime D, F;
  return Annee(D, F) ? ElevesAyantPourClasse(AClasse, D, F) : TypeEnsembleCardinal();
}

TypeEnsembleCardinal TRequetesEleveVlt::ElevesDeClasseDansGroupe(Cardinal AClasse, Cardinal AGroupe, TDateTime ADebut,
                                                                 TDateTime AFin) const {
  TypeEnsembleCardinal R;
  // A student who left the class and came back has several relations with it. Each is tried until
  // one of them coincides with the group.
  for (const Cardinal N : FRelations->NumerosRelationsDeRessourceSurPeriode(qv::Classe, AClasse, ADebut, AFin)) {
    const TypeRelationRessourceEleve& L = FRelations->Lire(N);
    // The set already holds this student, so the costlier week calculation is not repeated.
    if (R.Contient(L.NumeroEleve)) continue;
    // The dates are narrowed to this stay in the class. A student in the class until day 50 and in
    // the group from day 60 is left out, though both relations overlap a period of 0 to 100. The
    // test goes through weeks, so without the year nobody is returned.
    if (EleveEstDansGroupe(L.NumeroEleve, AGroupe, std::max(ADebut, L.DateDebut), std::min(AFin, L.DateFin)))
      R.Ajouter(L.NumeroEleve);
  }
  return R;
}

TypeEnsembleCardinal TRequetesEleveVlt::ElevesDeClasseDansGroupeSurAnnee(Cardinal AClasse, Cardinal AGroupe) const {
  TDateTime D, F;
  return Annee(D, F) ? ElevesDeClasseDansGroupe(AClasse, AGroupe, D, F) : TypeEnsembleCardinal();
}

Integer TRequetesEleveVlt::NombreElevesDeClasseDansGroupe(Cardinal AClasse, Cardinal AGroupe, TDateTime ADebut,
                                                          TDateTime AFin) const {
  return ElevesDeClasseDansGroupe(AClasse, AGroupe, ADebut, AFin).Count();
}

Integer TRequetesEleveVlt::NombreElevesDeClasseDansGroupeSurAnnee(Cardinal AClasse, Cardinal AGroupe) const {
  return ElevesDeClasseDansGroupeSurAnnee(AClasse, AGroupe).Count();
}

// Reads the relations without going through weeks, so unlike EleveEstDansGroupe it can answer true
// without the year.
bool TRequetesEleveVlt::EleveEstDansClasse(Cardinal AEleve, Cardinal AClasse, TDateTime ADebut, TDateTime AFin) const {
  return FRelations->EleveEstDansRessourceSurPeriode(AEleve, qv::Classe, AClasse, ADebut, AFin);
}

bool TRequetesEleveVlt::EleveEstDansClasseALaDate(Cardinal AEleve, Cardinal AClasse, TDateTime ADate) const {
  return EleveEstDansClasse(AEleve, AClasse, ADate, ADate);
}

bool TRequetesEleveVlt::IntervallesDEleveDansClasse(Cardinal AEleve, Cardinal AClasse, bool ABorner, TDateTime ADebut,
                                                    TDateTime AFin, TypeListeIntervalDatetime& AIntervalles) const {
  return Intervalles(AEleve, qv::Classe, AClasse, ABorner, ADebut, AFin, AIntervalles);
}

TypeDomaine TRequetesEleveVlt::SemainesDEleveDansClasse(Cardinal AEleve, Cardinal AClasse, bool ABorner,
                                                        TDateTime ADebut, TDateTime AFin) const {
  return Semaines(AEleve, qv::Classe, AClasse, ABorner, ADebut, AFin);
}

bool TRequetesEleveVlt::PersonnelResponsableDeClasseDEleve(Cardinal AEleve, Cardinal APersonnel, TDateTime ADebut,
                                                           TDateTime AFin) const {
  if (!FPersonnels) return false;
  // The period selects the student's classes only; the staff link is checked with no date.
  for (const Cardinal C : ClassesDEleve(AEleve, ADebut, AFin).GetTableau())
    if (FPersonnels->EstPersonnelDeClasse(APersonnel, C)) return true;
  return false;
}

bool TRequetesEleveVlt::EstPersonnelDeLEleve(Cardinal AEleve, Cardinal APersonnel, TDateTime ADebut, TDateTime AFin) const {
  if (PersonnelResponsableDeClasseDEleve(AEleve, APersonnel, ADebut, AFin)) return true;
  if (!FPersonnels) return false;
  // Option 0 applies no filter, so groups count whichever way they are updated. A relation number
  // other than 0 means that the staff member is linked to the group.
  for (const Cardinal G : GroupesDEleve(AEleve, 0, ADebut, AFin).GetTableau())
    if (FPersonnels->NumeroDeRelation(APersonnel, TypeGenreRessource::Groupe, G) != 0) return true;
  return false;
}

// --- Groups

TypeEnsembleCardinal TRequetesEleveVlt::ElevesDeGroupe(Cardinal AGroupe, Byte, TDateTime ADebut, TDateTime AFin) const {
  return FRelations->ElevesDeRessourceSurPeriode(AGroupe, Groupe, ADebut, AFin);
}

Integer TRequetesEleveVlt::NombreElevesDeGroupe(Cardinal AGroupe, Byte AOption, TDateTime ADebut, TDateTime AFin) const {
  return ElevesDeGroupe(AGroupe, AOption, ADebut, AFin).Count();
}

Integer TRequetesEleveVlt::NombreElevesDeGroupeSurAnnee(Cardinal AGroupe) const {
  TDateTime D, F;
  return Annee(D, F) ? NombreElevesDeGroupe(AGroupe, 0, D, F) : 0;
}

TypeEnsembleCardinal TRequetesEleveVlt::GroupesDEleve(Cardinal AEleve, Byte AOption, TDateTime ADebut,
                                                      TDateTime AFin) const {
  TypeEnsembleCardinal R = FRelations->RessourcesDElevePourGenreSurPeriode(Groupe, AEleve, ADebut, AFin);
  // Without the group table the kind of update can't be read, so the list is returned whole even
  // for options 1 and 3.
  if (!FGroupes || (AOption != 1 && AOption != 3)) return R;
  TypeEnsembleCardinal LGardes;
  for (const Cardinal G : R.GetTableau()) {
    TypeGroupe L;
    // A group whose article can't be read counts as not updated automatically: option 1 keeps it
    // and option 3 drops it.
    const bool LAuto = FGroupes->LireArticle(G, L) && L.MAJAutoDepuisKRT;
    // One comparison serves both options: with 3 the right side is true and keeps the automatic
    // groups, with 1 it is false and keeps the others.
    if (LAuto == (AOption == 3)) LGardes.Ajouter(G);
  }
  return LGardes;
}

TypeEnsembleCardinal TRequetesEleveVlt::GroupesDEleveALaDate(Cardinal AEleve, Byte AOption, TDateTime ADate) const {
  return GroupesDEleve(AEleve, AOption, ADate, ADate);
}

TypeEnsembleCardinal TRequetesEleveVlt::GroupesDEleveSurAnnee(Cardinal AEleve, Byte AOption) const {
  TDateTime D, F;
  return Annee(D, F) ? GroupesDEleve(AEleve, AOption, D, F) : TypeEnsembleCardinal();
}

// Uses the widest bounds, 0 to DateSansFin, in place of the year's, so it also works without the
// year.
TypeEnsembleCardinal TRequetesEleveVlt::TousGroupesDEleve(Cardinal AEleve, Byte AOption) const {
  return GroupesDEleve(AEleve, AOption, 0, DateSansFin);
}

bool TRequetesEleveVlt::IntervallesDEleveDansGroupe(Cardinal AEleve, Cardinal AGroupe, bool ABorner, TDateTime ADebut,
                                                    TDateTime AFin, TypeListeIntervalDatetime& AIntervalles) const {
  return Intervalles(AEleve, Groupe, AGroupe, ABorner, ADebut, AFin, AIntervalles);
}

bool TRequetesEleveVlt::EtendueDEleveDansGroupe(Cardinal AEleve, Cardinal AGroupe, bool ABorner, TDateTime ADebut,
                                                TDateTime AFin, TDateTime& AEtendueDebut,
                                                TDateTime& AEtendueFin) const {
  return Etendue(AEleve, Groupe, AGroupe, ABorner, ADebut, AFin, AEtendueDebut, AEtendueFin);
}

TypeDomaine TRequetesEleveVlt::SemainesDEleveDansGroupe(Cardinal AEleve, Cardinal AGroupe, bool ABorner,
                                                        TDateTime ADebut, TDateTime AFin) const {
  return Semaines(AEleve, Groupe, AGroupe, ABorner, ADebut, AFin);
}

// Membership means at least one week left after cutting to the period. Without the year the week
// set is empty and the answer is false, even if a relation exists.
bool TRequetesEleveVlt::EleveEstDansGroupe(Cardinal AEleve, Cardinal AGroupe, TDateTime ADebut, TDateTime AFin) const {
  return !SemainesDEleveDansGroupe(AEleve, AGroupe, true, ADebut, AFin).EstVide();
}

bool TRequetesEleveVlt::EleveEstDansGroupeALaDate(Cardinal AEleve, Cardinal AGroupe, TDateTime ADate) const {
  return EleveEstDansGroupe(AEleve, AGroupe, ADate, ADate);
}

bool TRequetesEleveVlt::EleveEstDansGroupeSurAnnee(Cardinal AEleve, Cardinal AGroupe) const {
  TDateTime D, F;
  // The order matters: D and F have values only once Annee has returned true.
  return Annee(D, F) && EleveEstDansGroupe(AEleve, AGroupe, D, F);
}

bool TRequetesEleveVlt::EleveDansClassePendantGroupe(Cardinal AEleve, Cardinal AClasse, TDateTime ADebut,
                                                     TDateTime AFin, Cardinal AGroupe) const {
  TypeListeIntervalDatetime L;
  // The result can be ignored, since an empty list simply skips the loop. Each stay is tested
  // separately: with the group over days 10 to 20 and 40 to 50, a class held over days 25 to 35
  // gives false, where the outer span of 10 to 50 would have given true.
  IntervallesDEleveDansGroupe(AEleve, AGroupe, true, ADebut, AFin, L);
  for (Integer I = 0; I < L.Count(); ++I)
    if (EleveEstDansClasse(AEleve, AClasse, L.GetElement(I).DateDebut, L.GetElement(I).DateFin)) return true;
  return false;
}

// --- Class parts

TypeEnsembleCardinal TRequetesEleveVlt::ElevesDePartieDeClasse(Cardinal APartie, Byte, TDateTime ADebut,
                                                               TDateTime AFin) const {
  return FRelations->ElevesDeRessourceSurPeriode(APartie, PartieDivision, ADebut, AFin);
}

bool TRequetesEleveVlt::IntervallesDEleveDansPartieDeClasse(Cardinal AEleve, Cardinal APartie, bool ABorner,
                                                            TDateTime ADebut, TDateTime AFin,
                                                            TypeListeIntervalDatetime& AIntervalles) const {
  return Intervalles(AEleve, PartieDivision, APartie, ABorner, ADebut, AFin, AIntervalles);
}

bool TRequetesEleveVlt::EtendueDEleveDansPartieDeClasse(Cardinal AEleve, Cardinal APartie, bool ABorner,
                                                        TDateTime ADebut, TDateTime AFin, TDateTime& AEtendueDebut,
                                                        TDateTime& AEtendueFin) const {
  return Etendue(AEleve, PartieDivision, APartie, ABorner, ADebut, AFin, AEtendueDebut, AEtendueFin);
}

TypeDomaine TRequetesEleveVlt::SemainesDEleveDansPartieDeClasse(Cardinal AEleve, Cardinal APartie, bool ABorner,
                                                                TDateTime ADebut, TDateTime AFin) const {
  return Semaines(AEleve, PartieDivision, APartie, ABorner, ADebut, AFin);
}

// The shared student needn't be in both parts at the same time: one who is in the first part early
// in the year and in the second later on is enough.
bool TRequetesEleveVlt::PartiesDeClasseCommunes(Cardinal APartie1, Cardinal APartie2) const {
  return ElevesDeRessourceSurAnnee(PartieDivision, APartie1).ContientUnDe(ElevesDeRessourceSurAnnee(PartieDivision, APartie2));
}

// Only students found in the part are compared, so a student of the class who is missing from the
// part doesn't make it incoherent.
bool TRequetesEleveVlt::PartieDeClasseCoherente(Cardinal APartie, const TypeDomaine& ASemaines) const {
  TypePartieDeClasse P;
  if (!FAnnee || !FParties || !FParties->LireArticle(APartie, P)) return false;
  TDateTime Debut = 0, Fin = 0;
  // The week set is reduced to one start and one end, so the comparison below covers everything
  // between them, including weeks that ASemaines leaves out.
  FAnnee->DatesDeDomaine(ASemaines, Debut, Fin);
  for (Cardinal E : ElevesDePartieDeClasse(APartie, 0, Debut, Fin).GetTableau())
    if (!(Semaines(E, PartieDivision, APartie, true, Debut, Fin) == Semaines(E, qv::Classe, P.NumeroClasse, true, Debut, Fin)))
      return false;
  return true;
}

// --- By genre

TypeEnsembleCardinal TRequetesEleveVlt::ElevesDeRessource(TypeGenreRessource AGenre, Cardinal ARessource, Byte AOption,
                                                          TDateTime ADebut, TDateTime AFin) const {
  switch (AGenre) {
    case Groupe: return ElevesDeGroupe(ARessource, AOption, ADebut, AFin);
    case qv::Classe: return ElevesDeClasse(ARessource, ADebut, AFin);
    case PartieDivision: return ElevesDePartieDeClasse(ARessource, AOption, ADebut, AFin);
    default: return {};
  }
}

TypeEnsembleCardinal TRequetesEleveVlt::ElevesDeRessourceSurAnnee(TypeGenreRessource AGenre, Cardinal ARessource) const {
  TDateTime D, F;
  return Annee(D, F) ? ElevesDeRessource(AGenre, ARessource, 0, D, F) : TypeEnsembleCardinal();
}

// AOption has an effect for groups only; the class and class part branches don't receive it.
TypeEnsembleCardinal TRequetesEleveVlt::RessourcesDEleve(TypeGenreRessource AGenre, Cardinal AEleve, Byte AOption,
                                                         TDateTime ADebut, TDateTime AFin) const {
  switch (AGenre) {
    case Groupe: return GroupesDEleve(AEleve, AOption, ADebut, AFin);
    case qv::Classe: return ClassesDEleve(AEleve, ADebut, AFin);
    case PartieDivision: return PartiesDeClasseDEleve(AEleve, ADebut, AFin);
    default: return {};
  }
}

bool TRequetesEleveVlt::IntervallesDEleveDansRessource(TypeGenreRessource AGenre, Cardinal AEleve, Cardinal ARessource,
                                                       bool ABorner, TDateTime ADebut, TDateTime AFin,
                                                       TypeListeIntervalDatetime& AIntervalles) const {
  if (AGenre != Groupe && AGenre != qv::Classe && AGenre != PartieDivision) {
    // The caller's list is reset for a refused genre too, so results from an earlier call aren't
    // taken for this one's.
    AIntervalles.Initialiser();
    return false;
  }
  return Intervalles(AEleve, AGenre, ARessource, ABorner, ADebut, AFin, AIntervalles);
}

TypeDomaine TRequetesEleveVlt::SemainesDEleveDansRessource(TypeGenreRessource AGenre, Cardinal AEleve,
                                                           Cardinal ARessource, bool ABorner, TDateTime ADebut,
                                                           TDateTime AFin) const {
  if (AGenre != Groupe && AGenre != qv::Classe && AGenre != PartieDivision) return {};
  return Semaines(AEleve, AGenre, ARessource, ABorner, ADebut, AFin);
}

// Groups and class parts are tested by weeks and classes by their relations, so without the year
// only the class branch can answer true.
bool TRequetesEleveVlt::EleveEstDansRessource(TypeGenreRessource AGenre, Cardinal AEleve, Cardinal ARessource,
                                              TDateTime ADebut, TDateTime AFin) const {
  switch (AGenre) {
    case Groupe: return EleveEstDansGroupe(AEleve, ARessource, ADebut, AFin);
    case qv::Classe: return EleveEstDansClasse(AEleve, ARessource, ADebut, AFin);
    case PartieDivision: return !SemainesDEleveDansPartieDeClasse(AEleve, ARessource, true, ADebut, AFin).EstVide();
    default: return false;
  }
}

TypeDomaine TRequetesEleveVlt::DomaineDEleveDansRessourceSurAnneeScolaire(Cardinal AEleve, TypeGenreRessource AGenre,
                                                                          Cardinal ARessource) const {
  TDateTime D, F;
  return Annee(D, F) ? SemainesDEleveDansRessource(AGenre, AEleve, ARessource, true, D, F) : TypeDomaine();
}

// Goes from the source's relations to their students, then to those students' own resources. The
// set keeps a resource once, however many students lead to it.
TypeEnsembleCardinal TRequetesEleveVlt::RessourcesLieesParEleves(TypeGenreRessource AGenreResultat,
                                                                 TypeGenreRessource AGenreSource, TDateTime ADebut,
                                                                 TDateTime AFin, Cardinal ASource) const {
  TypeEnsembleCardinal R;
  for (const Cardinal N : FRelations->NumerosRelationsDeRessourceSurPeriode(AGenreSource, ASource, ADebut, AFin)) {
    const TypeRelationRessourceEleve& L = FRelations->Lire(N);
    // The dates are cut to this student's stay in the source. If he is in class 3 over days 10 to
    // 50 and in group 8 over days 60 to 90, asking for the groups of class 3 over 0 to 100 doesn't
    // return group 8.
    R.AjouterEnsemble(FRelations->RessourcesDElevePourGenreSurPeriode(
        AGenreResultat, L.NumeroEleve, std::max(L.DateDebut, ADebut), std::min(L.DateFin, AFin)));
  }
  return R;
}

// The school base's student queries.
template <>
TRequetesEleveVlt* TBaseXiDor::CreerRequetesReellesVlt<TRequetesEleveVlt>() {
  // The arguments follow the constructor's order. Its last four parameters default to null, so one
  // left out at the end would still compile and would quietly empty or unfilter the answers that
  // need it.
  return EnregistrerRequetes(std::make_unique<TRequetesEleveVlt>(Table<TXiRelationRessourceEleve>(),
                                                                 Parametres<TParametresAnnee>(), Table<TXiGroupe>(),
                                                                 Table<TXiRelationPersonnelRessource>(),
                                                                 Table<TXiPartieDeClasse>()));
}

}  // namespace qv
