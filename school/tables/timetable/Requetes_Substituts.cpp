/*
 * Works out the weeks a course loses and compares substitute courses with the course they replace.
 * ComparaisonSubstitut reads both courses and their resources into a set of flags, which
 * GenreSubstitution reduces to one kind from 0 to 8. EstSubstitutDeGenres tests that kind,
 * SubstitutsActifsDeCours uses it to drop substitutes kept as they were, and the EstRemplacePar
 * methods search what remains. A change to a flag therefore reaches all of these. The second class
 * trims a cancellation to the weeks it really removes.
 */
#include "school/tables/timetable/Requetes_Substituts.h"

#include <algorithm>

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_GroupeVlt.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/life/TableDor_AbsenceRessource.h"
#include "school/tables/timetable/TableDor_AnnulationCours.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"

namespace qv {

namespace {

bool Inclus(const TypeEnsembleCardinal& A, const TypeEnsembleCardinal& B) { return A.EstInclusDans(B); }

}  // namespace

// The tests run from the most demanding to the least, and the first that holds gives the kind: the
// mask of kind 7 contains 2048, so it must come before kinds 4 and 5. With the same subject,
// resources and weeks, a normal course at place 10 lasting 4 gives kind 0 for a substitute at 10
// lasting 4, kind 1 at 11 lasting 2, kind 2 at 20 lasting 4 and kind 3 at 20 lasting 2.
Integer GenreSubstitution(TypeComparaisonSubstitut F) {
  auto Tous = [F](Word AMasque) { return (F & AMasque) == AMasque; };
  if (Tous(128)) return 6;
  if (Tous(512 | 16 | 8 | 2)) return Tous(1) ? 0 : 1;
  if (Tous(512 | 16)) return Tous(4) ? 2 : 3;
  if (Tous(16384 | 2048 | 256 | 8 | 4 | 2 | 1)) return 7;
  if (Tous(2048)) return Tous(1) ? 4 : 5;
  return 8;
}

TRequetesSubstituts::TRequetesSubstituts(TXiCours* ACours, TXiAnnulationCours* AAnnulations,
                                         TXiRelationCoursSubstitut* ASubstituts, TXiRelationCoursRessource* ALiens,
                                         TRequetesPlaces* APlaces, TRequetesGroupe* AGroupes,
                                         TParametresAnnee* AAnnee, const IRequetesConseilsCours* AConseils)
    : FCours(ACours),
      FAnnulations(AAnnulations),
      FSubstituts(ASubstituts),
      FLiens(ALiens),
      FPlaces(APlaces),
      FGroupes(AGroupes),
      FAnnee(AAnnee),
      FConseils(AConseils) {}

TCardinalDynArray TRequetesSubstituts::ClassesDeGroupe(Cardinal AGroupe, TypeDomaine ADomaine) const {
  // An empty set of weeks has no first or last date, so it is turned away before the conversion to
  // dates.
  if (!FGroupes || !FAnnee || ADomaine.EstVide()) return {};
  TDateTime LDebut = 0, LFin = 0;
  FAnnee->DatesDeDomaine(ADomaine, LDebut, LFin);
  return FGroupes->ClassesDeGroupe(AGroupe, LDebut, LFin).GetTableau();
}

// Each cause asked for adds its weeks to R, and the final product keeps those of ADomaine, so a
// source may answer beyond it. ACauses 48, for instance, asks for substitutes (16) and council
// sessions (32).
TypeDomaine TRequetesSubstituts::DomaineIndisponibiliteCours(Cardinal ACours, TypeDomaine ADomaine,
                                                             CausesIndisponibilite ACauses) const {
  TypeDomaine R;
  if ((ACauses & CausesAnnulation) != 0) R = R + FAnnulations->DomaineAnnulationDeCours(ACours, ACauses);
  if ((ACauses & CauseSubstitut) != 0) R = R + FSubstituts->DomaineSubstitueDeCours(ACours);
  if (FConseils && (ACauses & CauseSessionsConseil) != 0) R = R + FConseils->DomaineAnnulationCours(ACours);
  if (FConseils && (ACauses & CauseConseilsDeClasse) != 0)
    R = R + FConseils->DomaineConflitsCoursConseils(ACours, ADomaine) * ADomaine;
  TypeCours C;
  // LireArticle fills C before its status is read, so a missing course loses no holiday weeks; nor
  // does a course that is not normal teaching.
  if ((ACauses & CauseJoursFeries) != 0 && FPlaces && FCours->LireArticle(ACours, C) &&
      C.StatutCours == EnseignementNormal)
    R = R + FPlaces->SemainesFerieesDePlace(static_cast<Integer>(FCours->PlaceReelle(C)), C.DomaineCours);
  return R * ADomaine;
}

TypeComparaisonSubstitut TRequetesSubstituts::ComparaisonSubstitut(Cardinal ASubstitut, TypeDomaine ADomaine) const {
  const Cardinal LNormal = FSubstituts->CoursNormalDeSubstitut(ASubstitut);
  TypeCours S, N;
  // Flag 128 is returned alone when either course cannot be read, and gives kind 6.
  if (LNormal == 0 || !FCours->LireArticle(ASubstitut, S) || !FCours->LireArticle(LNormal, N)) return 128;
  Word F = 0;
  // Places are widened to 64 bits before the durations are added, and the ends are exclusive.
  const Int64 PS = S.Place, ES = PS + S.Duree, PN = FCours->PlaceReelle(N), EN = PN + N.Duree;
  // Equality comes first because it would also satisfy the next test. Against a normal course from
  // 10 to 14, a substitute from 11 to 13 gives 2, one from 8 to 16 gives 1024, and one from 12 to
  // 16 gives none of the three.
  if (PS == PN && ES == EN)
    F |= 1 | 2;
  else if (PN <= PS && EN >= ES)
    F |= 2;
  else if (PS <= PN && ES >= EN)
    F |= 1024;
  if (S.Duree == N.Duree) F |= 4;
  if ((S.DomaineCours - N.DomaineCours).EstVide()) F |= 8;
  if (S.NumeroMatiere == N.NumeroMatiere) F |= 512;
  const TypeDomaine LRemplacees = FSubstituts->DomaineDeSubstitut(ASubstitut);
  const TypeEnsemblesCardinalParGenre RS = FLiens->RessourcesParGenreDeCoursSurDomaine(ASubstitut, ADomaine);
  // The normal course is read over the weeks the substitute replaces, not over ADomaine, so the
  // comparison is with the resources it had in those weeks.
  const TypeEnsemblesCardinalParGenre RN = FLiens->RessourcesParGenreDeCoursSurDomaine(LNormal, LRemplacees);
  const bool LProfsEgaux = RS[Professeur].Egal(RN[Professeur]), LSallesEgales = RS[Salle].Egal(RN[Salle]);
  if (RS[TypeGenreRessource::Classe].Egal(RN[TypeGenreRessource::Classe]) && RS[Groupe].Egal(RN[Groupe])) {
    // Equal sets also satisfy the weaker flags of inclusion (2048) and sharing (32768), so these
    // are set together and the block below is skipped.
    F |= 32 | 2048 | 32768;
    if (LProfsEgaux && LSallesEgales) F |= 16 | 256 | 4096 | 8192 | 16384;
  }
  if ((F & 32) == 0) {
    // An empty set is included in any other, so a substitute without classes, parts or groups must
    // not count as keeping some of the students.
    const bool LAvecEleves =
        RS[TypeGenreRessource::Classe].Count() + RS[PartieDivision].Count() + RS[Groupe].Count() > 0;
    if (LAvecEleves && Inclus(RS[TypeGenreRessource::Classe], RN[TypeGenreRessource::Classe]) &&
        Inclus(RS[Groupe], RN[Groupe]))
      F |= 2048 | 32768;
    else {
      bool LPartage = RS[TypeGenreRessource::Classe].ContientUnDe(RN[TypeGenreRessource::Classe]) ||
                      RS[PartieDivision].ContientUnDe(RN[PartieDivision]);
      for (const Cardinal G : RN[Groupe].GetTableau())
        for (const Cardinal K : ClassesDeGroupe(G, LRemplacees))
          LPartage = LPartage || RS[TypeGenreRessource::Classe].Contient(K);
      if (LPartage) F |= 32768;
    }
  }
  // For teachers, 4096 means the same set and 256 the same or a non-empty part of it; 8192 and
  // 16384 say this of rooms.
  if ((F & 16) == 0) {
    if (LProfsEgaux)
      F |= 4096 | 256;
    else if (RS[Professeur].Count() > 0 && Inclus(RS[Professeur], RN[Professeur]))
      F |= 256;
    if (LSallesEgales)
      F |= 8192 | 16384;
    else if (RS[Salle].Count() > 0 && Inclus(RS[Salle], RN[Salle]))
      F |= 16384;
    // Flag 64 marks one teacher exchanged for another: {3, 5} against {3, 8} has equal counts and
    // one in common, so 2 - 1 = 1.
    if (RS[Professeur].Count() == RN[Professeur].Count()) {
      TypeEnsembleCardinal LCommuns;
      TypeEnsembleCardinal::CalculerIntersection(RS[Professeur], RN[Professeur], LCommuns);
      if (RS[Professeur].Count() - LCommuns.Count() == 1) F |= 64;
    }
  }
  return F;
}

bool TRequetesSubstituts::EstSubstitutDeGenres(Cardinal ACours, TypeDomaine ADomaine,
                                               TypeGenresSubstitution AGenres) const {
  // AGenres holds one bit per kind: 18 accepts kinds 1 and 4. A course that is not a replacement
  // is refused before any comparison.
  return FCours->StatutDeCours(ACours) == EnseignementRemplacement && FCours->ArticleExiste(ACours) &&
         (AGenres & (1u << GenreSubstitution(ComparaisonSubstitut(ACours, ADomaine)))) != 0;
}

TCardinalDynArray TRequetesSubstituts::SubstitutsActifsDeCours(Cardinal ACours, TypeDomaine ADomaine,
                                                               Byte AFiltre) const {
  TCardinalDynArray R = FSubstituts->SubstitutsDeCoursSurDomaine(ACours, ADomaine);
  std::erase_if(R, [&](Cardinal S) {
    return ((AFiltre & 1) != 0 && EstSubstitutMaintenu(S, ADomaine)) ||
           ((AFiltre & 2) != 0 && FCours->StatutDeCours(S) == EnseignementPermanence);
  });
  return R;
}

template <class TTest>
bool TRequetesSubstituts::EstRemplacePar(Cardinal ACours, TypeDomaine ADomaine, Integer APlace, bool AStrict,
                                         TTest&& ATest) const {
  // Substitutes kept as they were are dropped beforehand, so they never count as a replacement. A
  // negative APlace accepts any place; otherwise a course at 10 lasting 2 covers 10 and 11, not
  // 12. With AStrict the first substitute covering the place decides alone, without it one match
  // among them is enough.
  for (const Cardinal S : SubstitutsActifsDeCours(ACours, ADomaine, 1)) {
    const TypeCours& C = FCours->GetArticle(S, gaException)->FContenu;
    if (APlace >= 0 && !(Int64(C.Place) <= APlace && APlace < Int64(C.Place) + C.Duree)) continue;
    if (ATest(S, C)) return true;
    if (AStrict) return false;
  }
  return false;
}

bool TRequetesSubstituts::EstRemplaceParPermanence(Cardinal ACours, TypeDomaine ADomaine, Integer APlace,
                                                   bool AStrict) const {
  return EstRemplacePar(ACours, ADomaine, APlace, AStrict,
                        [](Cardinal, const TypeCours& C) { return C.StatutCours == EnseignementPermanence; });
}

bool TRequetesSubstituts::EstRemplaceParProfesseursPartiels(Cardinal ACours, TypeDomaine ADomaine, Integer APlace,
                                                            bool AStrict) const {
  return EstRemplacePar(ACours, ADomaine, APlace, AStrict, [&](Cardinal S, const TypeCours&) {
    const Word F = ComparaisonSubstitut(S, ADomaine);
    // Classes and groups must be unchanged (32) and the teachers all come from the normal course
    // (256), but teachers and rooms may not both be the same (16). Keeping one teacher of two
    // passes.
    return (F & 32) != 0 && (F & 256) != 0 && (F & 16) == 0;
  });
}

TCardinalDynArray TRequetesSubstituts::ProfesseursRemplaces(Cardinal ASubstitut, TypeDomaine ADomaine) const {
  const Cardinal LNormal = FSubstituts->CoursNormalDeSubstitut(ASubstitut);
  TypeEnsembleCardinal R;
  for (const Cardinal P : FLiens->RessourcesDeCoursSurDomaine(LNormal, Professeur, FSubstituts->DomaineDeSubstitut(ASubstitut)))
    R.Ajouter(P);
  // Removal comes after all the additions: with 3 and 5 on the normal course and 5 and 8 on the
  // substitute, only 3 is left.
  for (const Cardinal P : FLiens->RessourcesDeCoursSurDomaine(ASubstitut, Professeur, ADomaine)) R.Retirer(P);
  return R.GetTableau();
}

TRequetesAnnulationsCours::TRequetesAnnulationsCours(TXiAnnulationCours* AAnnulations, TXiCours* ACours,
                                                     TXiAbsenceRessource* AAbsences)
    : FAnnulations(AAnnulations), FCours(ACours), FAbsences(AAbsences) {}

TypeDomaine TRequetesAnnulationsCours::DomaineEffectifAnnulation(Cardinal AAnnulation) const {
  TypeAnnulationCours A;
  if (!FAnnulations->LireArticle(AAnnulation, A)) return {};
  TypeDomaine X;
  // X stays empty for other causes, so the subtraction then changes nothing. A cancellation of
  // weeks 5 to 10, a course in weeks 1 to 8 and an absence in weeks 6 to 12 leave 6 to 8.
  if (A.GenreCauseAnnulation == cacAbsence) X = DomaineAnneeComplete - FAbsences->DomaineDAbsence(A.NumeroCauseAnnulation);
  return A.DomaineAnnulation * FCours->GetDomaineCours(A.NumeroCours) - X;
}

// The council queries are the assessment tables' (made before): the first query object of the base
// that answers for councils.
template <>
TRequetesSubstituts* TBaseXiDor::CreerRequetesReellesVlt<TRequetesSubstituts>() {
  const IRequetesConseilsCours* LConseils = nullptr;
  // The search is made once, at creation: council queries registered later are not seen by this
  // object.
  for (Integer I = 0; I < NombreRequetes() && !LConseils; ++I)
    LConseils = dynamic_cast<const IRequetesConseilsCours*>(GetRequetes(I));
  return EnregistrerRequetes(std::make_unique<TRequetesSubstituts>(
      Table<TXiCours>(), Table<TXiAnnulationCours>(), Table<TXiRelationCoursSubstitut>(),
      Table<TXiRelationCoursRessource>(), Requetes<TRequetesPlaces>(), Requetes<TRequetesGroupeVlt>(),
      Parametres<TParametresAnnee>(), LConseils));
}

template <>
TRequetesAnnulationsCours* TBaseXiDor::CreerRequetesReellesVlt<TRequetesAnnulationsCours>() {
  return EnregistrerRequetes(std::make_unique<TRequetesAnnulationsCours>(
      Table<TXiAnnulationCours>(), Table<TXiCours>(), Table<TXiAbsenceRessource>()));
}

}  // namespace qv
