/*
 * Builds the team by letting three private steps pour teacher numbers into one shared set:
 * principal teachers, course teachers, service teachers. The set drops duplicates, so the order of
 * the steps does not change the team. The course step alone looks at the weeks and feeds the
 * subject-time list; it keeps a local record of weeks per course and teacher, so that a course
 * reached through two resources is not timed twice. The student query runs this whole path once
 * for each of his groups, classes and class parts, replacing the requested weeks with those of his
 * membership.
 */
#include "school/tables/assessment/Requetes_EquipePedagogique.h"

#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/Requetes_Cours.h"
#include "school/tables/timetable/Requetes_CoursDeRessource.h"
#include "school/tables/timetable/Requetes_Ressource.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/Type_MatiereDuree.h"

namespace qv {

// The first weeks of a teacher are stored as given; the cut to the full year happens when later
// weeks are merged in. AjouterProfsDesCours, the caller here, cuts its weeks beforehand, so both
// branches keep the same range.
void TListeCoursProfDomaine::AjouterUnDomaineAuProfPourLeCours(Cardinal ANumeroCours, Cardinal ANumeroProf,
                                                               TypeDomaine ADomaine) {
  TDicProfDomaine& LProfs = FListeCours[ANumeroCours];
  const auto I = LProfs.find(ANumeroProf);
  if (I == LProfs.end())
    LProfs.emplace(ANumeroProf, ADomaine);
  else
    I->second = (I->second + ADomaine) * DomaineAnneeComplete;
}

TypeDomaine TListeCoursProfDomaine::DomainePourLeProfesseurEtLeCours(Cardinal ANumeroCours,
                                                                     Cardinal ANumeroProf) const {
  // Looks up with find, not with the subscript operator, so that asking about an unknown course or
  // teacher leaves no empty entry behind.
  const auto C = FListeCours.find(ANumeroCours);
  if (C == FListeCours.end()) return DomaineVide;
  const auto P = C->second.find(ANumeroProf);
  return P == C->second.end() ? DomaineVide : P->second;
}

TRequetesEquipePedagogique::TRequetesEquipePedagogique(TXiProfesseur* AProfesseurs, TXiClasse* AClasses,
                                                       TXiPartieDeClasse* AParties, TXiRelationCoursRessource* ALiens,
                                                       TXiService* AServices, TParametresAnnee* AAnnee,
                                                       TRequetesCours* ARequetesCours,
                                                       TRequetesEleveVlt* ARequetesEleve,
                                                       TRequetesRessource* ARessources,
                                                       TRequetesCoursDeRessource* ACoursDeRessource,
                                                       TXiCours* ACours)
    : FProfesseurs(AProfesseurs),
      FClasses(AClasses),
      FParties(AParties),
      FLiens(ALiens),
      FServices(AServices),
      FAnnee(AAnnee),
      FRequetesCours(ARequetesCours),
      FRequetesEleve(ARequetesEleve),
      FRessources(ARessources),
      FCoursDeRessource(ACoursDeRessource),
      FCours(ACours) {}

TCardinalDynArray TRequetesEquipePedagogique::EquipePedagogique(TypeGenreRessource AGenre, Cardinal ANumero,
                                                                TypeDomaine ADomaine, bool AProfsPrincipaux,
                                                                bool AParents, bool AComposantes, bool ADurees,
                                                                TListeMatiereDureeParRessource* ADureesParMatiere) const {
  TypeEnsembleCardinal LEquipe;
  if (AProfsPrincipaux) AjouterProfsPrincipaux(AGenre, ANumero, LEquipe);
  // A null list is how the course step learns that no times are wanted, so a list passed without
  // ADurees stays untouched.
  AjouterProfsDesCours(AGenre, ANumero, ADomaine, AParents, AComposantes, ADurees ? ADureesParMatiere : nullptr,
                       LEquipe);
  AjouterProfsDesServices(AGenre, ANumero, AParents, AComposantes, LEquipe);
  return LEquipe.GetTableau();
}

// Only a class or a class part leads to principal teachers. A part goes through its class, and any
// other genre, or a part whose class number is 0, adds nobody.
void TRequetesEquipePedagogique::AjouterProfsPrincipaux(TypeGenreRessource AGenre, Cardinal ANumero,
                                                        TypeEnsembleCardinal& AEquipe) const {
  Cardinal LClasse = 0;
  if (AGenre == TypeGenreRessource::Classe)
    LClasse = ANumero;
  else if (AGenre == PartieDivision)
    LClasse = FParties->NumeroClasseDePartie(ANumero);
  else
    return;
  TypeClasse L;
  if (LClasse == 0 || !FClasses->LireArticle(LClasse, L)) return;
  // The class has two posts, and 0 marks a vacant one, which must not enter the team as a teacher
  // number.
  for (const Cardinal P : {L.NumeroProfPrincipal, L.NumeroProfPrincipal2})
    if (P != 0) AEquipe.Ajouter(P);
}

void TRequetesEquipePedagogique::AjouterProfsDesCours(TypeGenreRessource AGenre, Cardinal ANumero,
                                                      TypeDomaine ADomaine, bool AParents, bool AComposantes,
                                                      TListeMatiereDureeParRessource* ADureesParMatiere,
                                                      TypeEnsembleCardinal& AEquipe) const {
  // The weeks of each course already counted for each teacher in this call: a class and one of
  // its parts may lead to the same course.
  TListeCoursProfDomaine LComptes;
  TypeEnsemblesCardinalParGenre LRessourcesDuCours;
  for (const TypeGenreRessourceEtNumero& A :
       FRessources
           ->RessourcesAssociees(AGenre, ANumero, false, false, AParents && AGenre == PartieDivision,
                                 AComposantes && AGenre == TypeGenreRessource::Classe)
           .GetTableau()) {
    // A group, class or part widened by nothing is itself alone: the course's teachers over its
    // weeks there are read from the weeks just found, which the general search would find again.
    const bool LSeule = A.Genre == Groupe || A.Genre == TypeGenreRessource::Classe || A.Genre == PartieDivision;
    for (const auto& [K, LDomaineRessource] : FLiens->CoursEtDomainesDeRessourceFiltres(
             A.Genre, A.Numero, TypeStatutsCours{EnseignementNormal}, ADomaine, TypeParentesCours{CoursPere})) {
      // A simple course's teachers are read from the links below; a course's son reaches its
      // teachers' values through its father and keeps the general queries.
      TypeCours LCours;
      // The course record is read only when times are wanted, so LCours is filled only if the list
      // is there. Later code may use it under LSimple and nowhere else.
      const bool LSimple = ADureesParMatiere != nullptr && FCours->LireArticle(K, LCours) &&
                           LCours.Parente != CoursPere && LCours.Parente != CoursFils;
      // The course's teachers' links, looked up once when something reads them: the teachers over
      // the resource's weeks and each teacher's subject and time.
      const TCardinalDynArray LLiensProfs =
          LSeule || LSimple ? FLiens->NumerosRelationsDeCoursEtGenre(K, Professeur) : TCardinalDynArray{};
      TCardinalDynArray LProfs;
      if (LSeule) {
        // A teacher counts only if his link shares a week with both the request and the resource.
        // With weeks 1 to 10 asked and the resource present in weeks 5 to 20, LSurDomaine is 5 to
        // 10, and a teacher linked for weeks 11 to 20 is left out.
        const TypeDomaine LSurDomaine = ADomaine * LDomaineRessource;
        TypeEnsembleCardinal LDuCours;
        for (const Cardinal N : LLiensProfs) {
          const TypeRelationCoursRessource& R = FLiens->Relation(N);
          if (EstDomaineCommun(R.DomaineRelation, LSurDomaine)) LDuCours.Ajouter(R.NumeroRessource);
        }
        LProfs = LDuCours.GetTableau();
      } else {
        FCoursDeRessource->RessourcesDuCoursPourRessource(K, Professeur, A.Numero, A.Genre, {}, ADomaine, false, false,
                                                          LRessourcesDuCours);
        LProfs = LRessourcesDuCours[Professeur].GetTableau();
      }
      TypeDuree LDureeCours{};
      // The course's duration is the same for all its teachers, so it is read once before the
      // loop, and only when a list will receive times.
      if (ADureesParMatiere != nullptr) LDureeCours = FRequetesCours->DureeDeCours(K);
      for (const Cardinal P : LProfs) {
        // The two built-in teachers never join a team through a course.
        if (!FProfesseurs->EstProfesseurUtilisateur(P)) continue;
        // Joining the team comes before the tests on weeks: a teacher whose weeks were all counted
        // already still belongs to it, and only his time is skipped.
        AEquipe.Ajouter(P);
        if (ADureesParMatiere == nullptr) continue;
        // Keeps the weeks common to the resource and the request, then removes those already timed
        // for this teacher in this course. If the class gave weeks 1 to 10 and a part now gives 5
        // to 15, only 11 to 15 remain to be timed.
        const TypeDomaine LSemaines = LDomaineRessource * ADomaine * DomaineAnneeComplete -
                                      LComptes.DomainePourLeProfesseurEtLeCours(K, P);
        if (LSemaines.EstVide()) continue;
        // Recorded before the next resource is walked, since that resource may lead to the same
        // course and must find these weeks taken.
        LComptes.AjouterUnDomaineAuProfPourLeCours(K, P, LSemaines);
        Cardinal LMatiere = 0;
        TypeDuree LDuree{};
        if (LSimple) {
          FCoursDeRessource->MatiereEtDureeDeProfesseurDansCoursSimple(LCours, LLiensProfs, P, LSemaines, ADomaine,
                                                                       LDureeCours, LMatiere, LDuree);
        } else {
          LMatiere = FCoursDeRessource->MatiereDeRessourceDansCours(K, Professeur, P, LSemaines);
          LDuree = FCoursDeRessource->DureeDeRessourceDansCours(K, Professeur, P, -1, LSemaines, ADomaine, LDureeCours);
        }
        ADureesParMatiere->AjouterUneMatiereAUneRessource(P, LMatiere, LDuree);
      }
    }
  }
}

void TRequetesEquipePedagogique::AjouterProfsDesServices(TypeGenreRessource AGenre, Cardinal ANumero, bool AParents,
                                                         bool AComposantes, TypeEnsembleCardinal& AEquipe) const {
  // Services carry no weeks, and their teachers, like the principal ones, are taken as they are.
  const bool LPartie = AGenre == PartieDivision;
  for (const TypeGenreRessourceEtNumero& A :
       FRessources->RessourcesAssociees(AGenre, ANumero, false, LPartie, AParents && LPartie, false).GetTableau()) {
    // Declared inside the loop so that it starts empty for each resource. The second test below
    // looks at the genre asked for, not at that of A: when a part is asked for, its associated
    // resources other than groups leave this list empty and add no teacher.
    TCardinalDynArray LServices;
    if (A.Genre == Groupe)
      LServices = FServices->GetListeServicesDeGroupe(A.Numero, false);
    else if (AGenre == TypeGenreRessource::Classe)
      LServices = FServices->GetListeServicesDeClasse(A.Numero, AComposantes);
    for (const Cardinal S : LServices)
      for (const Cardinal P : FServices->ProfesseursDuService(S, true)) AEquipe.Ajouter(P);
  }
}

TypeEnsembleCardinal TRequetesEquipePedagogique::EquipePedagogiqueDEleve(
    Cardinal ANumeroEleve, TypeDomaine ADomaine, TListeMatiereDureeParRessource* ADureesParMatiere, Integer AOption,
    bool ADurees, bool AProfsPrincipaux) const {
  TypeEnsembleCardinal LEquipe;
  TDateTime D1 = 0, D2 = 0;
  // The student queries take two dates, not a set of weeks. If ADomaine holds weeks 3 and 30 only,
  // memberships are searched over the whole span between them.
  FAnnee->DatesDeDomaine(ADomaine, D1, D2);
  for (const TypeGenreRessource G : {Groupe, TypeGenreRessource::Classe, PartieDivision})
    for (const Cardinal R : FRequetesEleve->RessourcesDEleveDeGenre(G, ANumeroEleve, AOption, D1, D2).GetTableau()) {
      const TypeDomaine LSemaines = FRequetesEleve->DomaineDEleveDansRessource(ANumeroEleve, G, AOption, true, D1, D2, R);
      // Parents and components are both switched off because the outer loop already visits the
      // student's classes, groups and parts in their own right.
      for (const Cardinal P :
           EquipePedagogique(G, R, LSemaines, AProfsPrincipaux, false, false, ADurees, ADureesParMatiere))
        LEquipe.Ajouter(P);
    }
  return LEquipe;
}

// The school base's teaching-team queries.
template <>
TRequetesEquipePedagogique* TBaseXiDor::CreerRequetesReellesVlt<TRequetesEquipePedagogique>() {
  return EnregistrerRequetes(std::make_unique<TRequetesEquipePedagogique>(
      Table<TXiProfesseur>(), Table<TXiClasse>(), Table<TXiPartieDeClasse>(), Table<TXiRelationCoursRessource>(),
      Table<TXiService>(), Parametres<TParametresAnnee>(), Requetes<TRequetesCours>(), Requetes<TRequetesEleveVlt>(),
      Requetes<TRequetesRessource>(), Requetes<TRequetesCoursDeRessource>(), Table<TXiCours>()));
}

}  // namespace qv
