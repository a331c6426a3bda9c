// The teaching team of a timetable resource over a set of weeks: its class's principal teachers
// (on request), the teachers of its courses and the teachers of the teaching services of its
// groups or class; on request, each teacher's teaching time per subject in it. A student's
// teaching team is the union of those of his groups, classes and class parts, each over the weeks
// he belongs to it. It lives beside the teaching services it reads, above the timetable's tables.
#pragma once

#include <unordered_map>

#include "core/base/EnsembleCardinal.h"
#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "school/tables/parameters/Type_GenreRessource.h"
#include "tables/BaseXi.h"

namespace qv {

class TListeMatiereDureeParRessource;
class TParametresAnnee;
class TRequetesCours;
class TRequetesCoursDeRessource;
class TRequetesEleveVlt;
class TRequetesRessource;
class TXiClasse;
class TXiCours;
class TXiPartieDeClasse;
class TXiProfesseur;
class TXiRelationCoursRessource;
class TXiService;

// The weeks of each course already counted for each teacher, so that a teacher's time in a
// course is counted once when several resources lead to that course.
class TListeCoursProfDomaine {
 public:
  using TDicProfDomaine = std::unordered_map<Cardinal, TypeDomaine>;
  using TDicCoursProfDomaine = std::unordered_map<Cardinal, TDicProfDomaine>;

  void Vider() { FListeCours.clear(); }
  // Adds the weeks to those the teacher has for the course (their union, weeks 1 to 52).
  void AjouterUnDomaineAuProfPourLeCours(Cardinal ANumeroCours, Cardinal ANumeroProf, TypeDomaine ADomaine);
  // The weeks stored, none when the course or the teacher is absent.
  TypeDomaine DomainePourLeProfesseurEtLeCours(Cardinal ANumeroCours, Cardinal ANumeroProf) const;

 private:
  TDicCoursProfDomaine FListeCours;
};

class TRequetesEquipePedagogique : public TRequetesXi {
 public:
  // None of the objects is owned.
  TRequetesEquipePedagogique(TXiProfesseur* AProfesseurs, TXiClasse* AClasses, TXiPartieDeClasse* AParties,
                             TXiRelationCoursRessource* ALiens, TXiService* AServices, TParametresAnnee* AAnnee,
                             TRequetesCours* ARequetesCours, TRequetesEleveVlt* ARequetesEleve,
                             TRequetesRessource* ARessources, TRequetesCoursDeRessource* ACoursDeRessource,
                             TXiCours* ACours);

  // The teachers of the resource over ADomaine, ascending, each once. With ADurees and a list,
  // each course teacher's time per subject is added to ADureesParMatiere (never emptied).
  TCardinalDynArray EquipePedagogique(TypeGenreRessource AGenre, Cardinal ANumero, TypeDomaine ADomaine,
                                      bool AProfsPrincipaux, bool AParents, bool AComposantes, bool ADurees,
                                      TListeMatiereDureeParRessource* ADureesParMatiere) const;
  // The union of the teams of the student's groups, classes and class parts, each over the weeks
  // of his membership between the first and last dates of ADomaine. AOption goes to the student
  // queries as it is.
  TypeEnsembleCardinal EquipePedagogiqueDEleve(Cardinal ANumeroEleve, TypeDomaine ADomaine,
                                               TListeMatiereDureeParRessource* ADureesParMatiere, Integer AOption,
                                               bool ADurees, bool AProfsPrincipaux) const;

 private:
  void AjouterProfsPrincipaux(TypeGenreRessource AGenre, Cardinal ANumero, TypeEnsembleCardinal& AEquipe) const;
  void AjouterProfsDesCours(TypeGenreRessource AGenre, Cardinal ANumero, TypeDomaine ADomaine, bool AParents,
                            bool AComposantes, TListeMatiereDureeParRessource* ADureesParMatiere,
                            TypeEnsembleCardinal& AEquipe) const;
  void AjouterProfsDesServices(TypeGenreRessource AGenre, Cardinal ANumero, bool AParents, bool AComposantes,
                               TypeEnsembleCardinal& AEquipe) const;

  TXiProfesseur* FProfesseurs;
  TXiClasse* FClasses;
  TXiPartieDeClasse* FParties;
  TXiRelationCoursRessource* FLiens;
  TXiService* FServices;
  TParametresAnnee* FAnnee;
  TRequetesCours* FRequetesCours;
  TRequetesEleveVlt* FRequetesEleve;
  TRequetesRessource* FRessources;
  TRequetesCoursDeRessource* FCoursDeRessource;
  TXiCours* FCours;
};

}  // namespace qv
