#include "school/tables/teaching/Requetes_Cours.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/timetable/TableDor_Alternance.h"
#include "school/tables/timetable/TableDor_Calendrier.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/Requetes_Alternance.h"
#include "school/tables/timetable/Requetes_Domaines.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "school/tables/timetable/TableDor_Salle.h"

namespace qv {

TRequetesCours::TRequetesCours(TXiAlternance* AAlternances, TXiProfesseur*, TXiClasse*, TXiPartieDeClasse* AParties,
                               TXiSalle*, TXiRelationAlternancePeriodeCalendrierCalendrier*, TXiCalendrier*,
                               TXiRelationCoursRessource* ARelations, TXiCours* ACours, TXiMatiere* AMatieres,
                               TParametresGrille* AGrille, TParametresAnnee*, TRequetesAlternance*,
                               TRequetesDomaines* ADomaines, TRequetesPlaces*)
    : FAlternances(AAlternances),
      FParties(AParties),
      FRelations(ARelations),
      FCours(ACours),
      FMatieres(AMatieres),
      FGrille(AGrille),
      FDomaines(ADomaines) {}

TypeDuree TRequetesCours::DureeCoursEnDuree(const TypeCours& ACours) const {
  return TypeDuree::Creer(FGrille->DureePlace()) * static_cast<Double>(ACours.Duree);
}

TypeDuree TRequetesCours::DureeDeCours(Cardinal ACours) const {
  const TArticle<TypeCours>* L = FCours->GetArticle(ACours, gaNil);
  return L ? DureeCoursEnDuree(L->FContenu) : TypeDuree{};
}

Integer TRequetesCours::NombreSemainesPotentielles(const TypeCours& ACours, TypeDomaine ADomaine) const {
  const Integer N = FDomaines->NombreSemainesOuvertes(ACours.DomainePotentiel * ADomaine);
  return ACours.Periode == SemaineAB ? N : (N + 1) / 2;
}

Integer TRequetesCours::NombreSemainesDeCours(const TypeCours& ACours, TypeDomaine ADomaine) const {
  if (ACours.Etat == Impose || ACours.Etat == Pose) return FDomaines->NombreSemainesOuvertes(ACours.DomaineCours * ADomaine);
  return NombreSemainesPotentielles(ACours, ADomaine);
}

Cardinal TRequetesCours::CoursHorsFils(Cardinal ACours) const {
  // A circle of fathers read from a file ends the walk after as many steps as there are courses.
  Cardinal N = ACours;
  for (Cardinal LPas = 0; LPas <= FCours->NombreArticles(); ++LPas) {
    const TArticle<TypeCours>* L = FCours->GetArticle(N, gaNil);
    if (!L) return 0;
    if (L->FContenu.Parente != CoursFils) return N;
    N = L->FContenu.NumeroCoursPere;
  }
  return 0;
}

bool TRequetesCours::PereAvecRessourcesNonReparties(Cardinal ACours) const {
  const TArticle<TypeCours>* L = FCours->GetArticle(ACours, gaNil);
  if (!L || L->FContenu.Parente != CoursPere) return false;
  TypeEnsemblesCardinalParGenre LRestes = FRelations->RessourcesParGenreDeCoursSurDomaine(ACours, DomaineAnneeComplete);
  for (Cardinal LFils : FCours->NumerosCoursFils(ACours)) {
    const TypeEnsemblesCardinalParGenre LDuFils = FRelations->RessourcesParGenreDeCoursSurDomaine(LFils, DomaineAnneeComplete);
    RetirerEnsemblesParGenre(LRestes, LDuFils);
    // A part of a class takes its class.
    for (Integer I = 0; I < LDuFils[PartieDivision].Count(); ++I)
      LRestes[qv::Classe].Retirer(FParties->NumeroClasseDePartie(LDuFils[PartieDivision].GetElement(I)));
  }
  for (TypeGenreRessource G : {Professeur, qv::Classe, PartieDivision, Salle})
    if (LRestes[G].Count() > 0) return true;
  return false;
}

TypeEmpechementsCoEnseignement TRequetesCours::EmpechementsCoEnseignement(Cardinal ACours, TypeDomaine ADomaine) const {
  const TypeCours& LCours = FCours->GetArticle(ACours, gaVide)->FContenu;
  TypeEmpechementsCoEnseignement R;
  if (FRelations->NombreRessourcesDeCoursSurDomaine(ACours, Professeur, ADomaine) < 2) R.Inclure(ecMoinsDeDeuxProfesseurs);
  if (LCours.Parente == CoursPere) R.Inclure(ecCoursPere);
  if (LCours.Parente == CoursFils) R.Inclure(ecCoursFils);
  if (LCours.ModeRepartition != TypeModeRepartition::Aucun) R.Inclure(ecModeRepartition);
  if (EstCoursPartielSurDomaine(ACours, ADomaine, true)) R.Inclure(ecCoursPartiel);
  const Cardinal LAlternanceVide = FAlternances->GetNumeroParOrigine(OCA_Vide);
  for (Cardinal L : FRelations->NumerosRelationsDeCoursEtGenre(ACours, Professeur)) {
    const TypeRelationCoursRessource& LLien = FRelations->GetArticle(L, gaException)->FContenu;
    if (LLien.NumeroAlternance != LAlternanceVide || LLien.NumeroPonderation != 0 ||
        LLien.NumeroMatiere != FMatieres->NumeroMatiereVide()) {
      R.Inclure(ecPrecisionProfesseur);
      break;
    }
  }
  if (LCours.StatutCours != EnseignementNormal) R.Inclure(ecStatutCours);
  return R;
}

bool TRequetesCours::EstCoursPartielSurDomaine(Cardinal ACours, TypeDomaine ADomaine, bool AAvecSalles) const {
  if (ADomaine.EstVide()) return false;
  const TArticle<TypeCours>* LArticle = FCours->GetArticle(ACours, gaNil);
  if (!LArticle || LArticle->FContenu.StatutCours != EnseignementNormal) return false;
  if (LArticle->FContenu.Parente == CoursFils) {
    const Cardinal LPere = CoursHorsFils(ACours);
    return LPere != 0 && EstCoursPartielSurDomaine(LPere, ADomaine, AAvecSalles);
  }
  TCardinalDynArray LFamille;
  if (LArticle->FContenu.Parente == CoursPere) LFamille = FCours->NumerosCoursFils(ACours);
  LFamille.push_back(ACours);
  for (Cardinal K : LFamille) {
    const TypeDomaine X = FCours->GetArticle(K, gaVide)->FContenu.DomainePotentiel * ADomaine;
    if (X.EstVide()) continue;
    if (!(X == ADomaine)) return true;
    for (Cardinal L : FRelations->NumerosRelationsDeCours(K)) {
      const TypeRelationCoursRessource& LLien = FRelations->GetArticle(L, gaException)->FContenu;
      if (LLien.GenreRessource == Salle && !AAvecSalles) continue;
      if (!(X - LLien.DomaineRelation).EstVide()) return true;
    }
  }
  return false;
}

bool TRequetesCours::DepasseDomaine(const TypeCours& ACours, TypeDomaine ADomaine) const {
  return ACours.StatutCours == EnseignementNormal && EstDomaineCommun(ACours.DomainePotentiel, ADomaine) &&
         !(ACours.DomainePotentiel - ADomaine - FDomaines->DomaineSemainesFermees()).EstVide();
}

bool TRequetesCours::EstCoursDeClasseEtGroupe(Cardinal ACours, Cardinal AClasse, Cardinal AGroupe) const {
  return FRelations->ClasseDeCours(ACours) == AClasse && FRelations->GroupeDeCours(ACours) == AGroupe;
}

bool TRequetesCours::EstCoursDeMatiereClasseEtGroupe(Cardinal ACours, Cardinal AClasse, Cardinal AMatiere,
                                                     Cardinal AGroupe) const {
  return FCours->GetArticle(ACours, gaVide)->FContenu.NumeroMatiere == AMatiere &&
         EstCoursDeClasseEtGroupe(ACours, AClasse, AGroupe);
}

bool TRequetesCours::EstDomaineCompatibleCalendrier(TypeDomaine ADomaine, Cardinal ACalendrier) const {
  if (ACalendrier == 0) return ADomaine == DomaineAnneeComplete;
  return ADomaine == FDomaines->DomaineEtenduAuxPeriodes(ADomaine, ACalendrier);
}

bool TRequetesCours::PasseCalendrier(Cardinal ACours, const TypeCours& ALu, Cardinal ACalendrier) const {
  if (!EstDomaineCompatibleCalendrier(ALu.DomainePotentiel, ACalendrier)) return false;
  for (Cardinal L : FRelations->NumerosRelationsDeCours(ACours))
    if (!EstDomaineCompatibleCalendrier(FRelations->GetArticle(L, gaException)->FContenu.DomaineRelation, ACalendrier))
      return false;
  return true;
}

bool TRequetesCours::EstCoursCompatibleCalendrier(Cardinal ACours, Cardinal ACalendrier) const {
  const TypeCours* LCours = &FCours->GetArticle(ACours, gaVide)->FContenu;
  if (LCours->StatutCours != EnseignementNormal) return true;
  Cardinal N = ACours;
  if (LCours->Parente == CoursFils) {
    N = CoursHorsFils(ACours);
    LCours = &FCours->GetArticle(N, gaVide)->FContenu;
    if (LCours->StatutCours != EnseignementNormal) return true;
  }
  if (LCours->Parente == CoursPere)
    for (Cardinal LFils : FCours->NumerosCoursFils(N))
      if (!PasseCalendrier(LFils, FCours->GetArticle(LFils, gaVide)->FContenu, ACalendrier)) return false;
  return PasseCalendrier(N, *LCours, ACalendrier);
}

template <>
TRequetesCours* TBaseXiDor::CreerRequetesReellesVlt<TRequetesCours>() {
  return EnregistrerRequetes(std::make_unique<TRequetesCours>(
      Table<TXiAlternance>(), Table<TXiProfesseur>(), Table<TXiClasse>(), Table<TXiPartieDeClasse>(), Table<TXiSalle>(),
      Table<TXiRelationAlternancePeriodeCalendrierCalendrier>(), Table<TXiCalendrier>(),
      Table<TXiRelationCoursRessource>(), Table<TXiCours>(), Table<TXiMatiere>(), Parametres<TParametresGrille>(),
      Parametres<TParametresAnnee>(), Requetes<TRequetesAlternance>(), Requetes<TRequetesDomaines>(),
      Requetes<TRequetesPlaces>()));
}

}  // namespace qv
