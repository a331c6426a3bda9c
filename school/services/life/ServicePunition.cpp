// The punishments' service: the rules written by hand (the course rule, the nature's templates,
// the dossiers through their service, the executions through theirs), each operation that writes
// several tables in one level of its own.
#include "school/services/life/ServicePunition.h"

#include <cstdint>

#include "core/objets/Duree.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/BaseDorSuivi.h"
#include "school/services/life/DossiersDElement.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceElementDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/tables/life/Requetes_Punition.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_NaturePunition.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/core/Requetes_Places.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_RelationCoursRessource.h"
#include "services/ServiceDeListe.h"

namespace qv {

namespace {

// The course rule on a record about to be written: an exclusion from a course (the built-in
// nature) takes the subject and the teacher of the course the student was in at the exclusion
// place (the staff requester cleared), and the places left in that course from the exclusion; no
// course gives a length of 1, and a length is never 0.
void AppliquerRegleCours(TBaseXi* ABase, TypePunition& R) {
  TBaseXiDor& Base = BaseDor(ABase);
  const Cardinal Exclusion = Base.Table<TXiNaturePunition>()->GetNatureExclusionCours();
  if (Exclusion == 0 || R.NumeroNaturePunition != Exclusion) return;
  const TXiCours* LesCours = Base.Table<TXiCours>();
  if (LesCours->NombreArticles() == 0) {
    R.DureePunition = 1;
    return;
  }
  Cardinal Matiere = 0, Professeur = 0, Cours = 0;
  Base.Requetes<TRequetesPunition>()->CoursDElevePendantPlace(R.NumeroEleve, R.PlaceExclusion, Matiere, Professeur,
                                                              Cours);
  R.NumeroMatiere = Matiere;
  R.NumeroProfesseurDemandeur = Professeur;
  R.NumeroPersonnelDemandeur = 0;
  if (Cours == 0) {
    R.DureePunition = 1;
    return;
  }
  if (!LesCours->ArticleExiste(Cours)) return;
  const TypeCours& C = LesCours->Lire(Cours);
  Integer Semaine = 0;
  bool Ouvert = false;
  const Int64 P = Base.Requetes<TRequetesPlaces>()->PlaceEtSemaineDePlaceAnnuelle(
      static_cast<Integer>(R.PlaceExclusion), Semaine, Ouvert);
  const Int64 E = Int64(C.Place) + Int64(C.Duree);
  if (P <= E) R.DureePunition = static_cast<Cardinal>(E - P);
  if (R.DureePunition == 0) R.DureePunition = 1;
}

}  // namespace

void TServicePunition::CreerSurModele(const TypePunition& APunition, Boolean AAffecterDureeSelonCours,
                                      Cardinal ANumeroProfesseur, Cardinal& ANumeroCree) {
  FTable->VerifierReferencements(&APunition);
  DansTransaction(this, [&] {
    TypePunition R = APunition;
    R.Ident = 0;
    if (AAffecterDureeSelonCours) AppliquerRegleCours(BaseXi(), R);
    const TXiNaturePunition* Natures = TableDeBase<TXiNaturePunition>(BaseXi());
    if (R.NumeroLettreType == 0) R.NumeroLettreType = Natures->GetLettreTypeDeNature(R.NumeroNaturePunition);
    if (R.NumeroSMSType == 0) R.NumeroSMSType = Natures->GetSMSTypeDeNature(R.NumeroNaturePunition);
    const Cardinal N = CreerArticleSurModele(FTable, R);
    if (R.NumeroObjetDossier != 0 && FTable->AvecObjetDossier(N)) {
      Cardinal Dossier = 0;
      ServiceRecense<IServiceDossier>(ListeProxies())
          ->CreerPourElementDeGenre(GE_Punition, N, R.NumeroObjetDossier, ANumeroProfesseur, Dossier);
    }
    Cardinal Programmation = 0;
    ServiceRecense<IServiceProgrammationPunition>(ListeProxies())->Creer(N, Programmation);
    ANumeroCree = N;
  });
}

void TServicePunition::Modifier(Cardinal ANumeroPunition, const TypePunition& APunition) {
  ModifierSurModeleGardantIdent(FTable, ANumeroPunition, APunition);
}

void TServicePunition::ModifierObjetDossier(Cardinal ANumeroPunition, Cardinal ANumeroObjetDossier,
                                            Cardinal ANumeroProfesseur) {
  VerifierReference<TXiObjetDossier>(BaseXi(), ANumeroObjetDossier);
  DansTransaction(this, [&] {
    TypePunition R;
    FTable->LireArticleExistant(ANumeroPunition, R);
    const Cardinal Ancien = R.NumeroObjetDossier;
    R.NumeroObjetDossier = ANumeroObjetDossier;
    FTable->Modifier(ANumeroPunition, R);
    const bool Obligatoire = TableDeBase<TXiObjetDossier>(BaseXi())->EstDossierObligatoire(ANumeroObjetDossier);
    TXiElementDossier* Elements = TableDeBase<TXiElementDossier>(BaseXi());
    const TCardinalDynArray L = Elements->GetListeElementsDe(ANumeroPunition, GE_Punition);
    const TRef<IServiceDossier> Dossiers = ServiceRecense<IServiceDossier>(ListeProxies());
    if (!L.empty() && !Obligatoire) {
      // A dossier holding only this punishment goes; from another, the element alone.
      const TXiDossier* TableDossiers = TableDeBase<TXiDossier>(BaseXi());
      for (const Cardinal E : L) {
        if (!Elements->ArticleExiste(E)) continue;
        const Cardinal D = Elements->Lire(E).NumeroDossier;
        if (!TableDossiers->ArticleExiste(D)) continue;
        if (Elements->GetListeElementsDeDossier(D).size() == 1)
          Dossiers->Supprimer(D);
        else
          ServiceRecense<IServiceElementDossier>(ListeProxies())->Supprimer(E);
      }
    } else if (!L.empty()) {
      const TCardinalDynArray D = Elements->GetListeDossiersDElementSurObjet(ANumeroPunition, GE_Punition, Ancien);
      if (!D.empty()) Dossiers->ModifierObjetDossierTableau(D, ANumeroObjetDossier, OOT_AnnulerSiErreur);
    } else if (Obligatoire) {
      Cardinal Dossier = 0;
      Dossiers->CreerPourElementDeGenre(GE_Punition, ANumeroPunition, ANumeroObjetDossier, ANumeroProfesseur, Dossier);
    }
  });
}

void TServicePunition::ModifierPlaceExclusion(Cardinal ANumeroPunition, Cardinal APlace) {
  ModifierArticleExistant(FTable, ANumeroPunition, [&](TypePunition& R) {
    R.PlaceExclusion = APlace;
    AppliquerRegleCours(BaseXi(), R);
  });
}

void TServicePunition::ModifierDuree(Cardinal ANumeroPunition, Cardinal ADuree) {
  DansTransaction(this, [&] {
    ModifierArticleExistant(FTable, ANumeroPunition, [&](TypePunition& R) { R.DureePunition = ADuree; });
    if (FTable->GetGenrePunition(ANumeroPunition) != GP_Retenues || FTable->Lire(ANumeroPunition).RetenueMultiple)
      return;
    bool Plusieurs = false;
    const Cardinal Unique = TableDeBase<TXiProgrammationPunition>(BaseXi())
                                ->GetProgrammationUniqueDePunition(ANumeroPunition, Plusieurs);
    if (Unique == 0) return;
    // The length counts minutes: 1,440 to the day.
    ServiceRecense<IServiceProgrammationPunition>(ListeProxies())
        ->ModifierDureeExecution(Unique, TypeDuree::CreerDepuisUnites(1440, Double(ADuree)));
  });
}

void TServicePunition::ModifierPlaceEtDureeExclusion(Cardinal ANumeroPunition, Cardinal APlace, Cardinal ADuree) {
  VerifierArticleModifiable(FTable, ANumeroPunition);
  ModifierArticleExistant(FTable, ANumeroPunition, [&](TypePunition& R) {
    R.PlaceExclusion = APlace;
    R.DureePunition = ADuree;
  });
}

// The exclusion place moves onto the new date at the same place of its day. A base without a grid
// has no place in the day; a date before the grid's first day keeps only the place in the day.
void TServicePunition::ModifierDateDemande(Cardinal ANumeroPunition, TDateTime ADate) {
  ModifierArticleExistant(FTable, ANumeroPunition, [&](TypePunition& R) {
    R.DateDemande = ADate;
    TBaseXiDor& Base = BaseDor(BaseXi());
    const TParametresGrille* Grille = Base.Parametres<TParametresGrille>();
    const Int64 ParJour = Grille ? Grille->PlacesParJour() : 0;
    const Int64 DansJour = ParJour > 0 ? Int64(R.PlaceExclusion) % ParJour : 0;
    const Int64 Premiere = Base.Requetes<TRequetesPlaces>()->PremierePlaceDeDate(ADate);
    const Int64 Place = (Premiere > 0 ? Premiere : 0) + DansJour;
    R.PlaceExclusion = Place > Int64(UINT32_MAX) ? UINT32_MAX : static_cast<Cardinal>(Place);
    AppliquerRegleCours(BaseXi(), R);
  });
}

// The subject follows the new requesting teacher: an exclusion from a course keeps the course's
// subject when he teaches that course, else none; any other punishment keeps its subject.
void TServicePunition::ModifierDemandeurs(Cardinal ANumeroPunition, Cardinal ANumeroPersonnelDemandeur,
                                          Cardinal ANumeroProfesseurDemandeur) {
  VerifierReference<TXiPersonnel>(BaseXi(), ANumeroPersonnelDemandeur);
  VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfesseurDemandeur);
  TypePunition R;
  FTable->LireArticleExistant(ANumeroPunition, R);
  R.NumeroPersonnelDemandeur = ANumeroPersonnelDemandeur;
  R.NumeroProfesseurDemandeur = ANumeroProfesseurDemandeur;
  if (ANumeroProfesseurDemandeur != 0 && FTable->GetGenrePunition(ANumeroPunition) == GP_ExclusionCours) {
    TBaseXiDor& Base = BaseDor(BaseXi());
    Cardinal Matiere = 0, ProfesseurCours = 0, Cours = 0;
    Base.Requetes<TRequetesPunition>()->CoursDExclusionDePunition(ANumeroPunition, Matiere, ProfesseurCours, Cours);
    const bool Enseigne = Cours != 0 && !Base.Table<TXiRelationCoursRessource>()
                                             ->NumerosRelationsDeCoursEtRessource(Cours, Professeur, ANumeroProfesseurDemandeur)
                                             .empty();
    R.NumeroMatiere = Enseigne ? Matiere : 0;
  }
  FTable->Modifier(ANumeroPunition, R);
}

// One level for the whole array, no partial result (the option unused): the first failure undoes
// the level and leaves the operation.
void TServicePunition::DepersonnaliserTableau(const TCardinalDynArray& ATableauPunitions, TypeOptionOperationTableau) {
  DansTransaction(this, [&] {
    for (const Cardinal N : ATableauPunitions) {
      TypePunition R;
      FTable->LireArticleExistant(N, R);
      LibererDossiersCitant(ListeProxies(), BaseXi(), N, GE_Punition);
      R.NumeroEleve = 0;
      Modifier(N, R);
    }
  });
}

void TServicePunition::Supprimer(Cardinal ANumeroPunition) {
  SupprimerArticleAvecCascade(this, FTable, ANumeroPunition, false, [&] {
    const TCardinalDynArray Programmations =
        TableDeBase<TXiProgrammationPunition>(BaseXi())->GetListeProgrammationsDePunition(ANumeroPunition);
    if (!Programmations.empty())
      ServiceRecense<IServiceProgrammationPunition>(ListeProxies())
          ->SupprimerTableau(Programmations, OOT_AnnulerSiErreur);
    LibererDossiersCitant(ListeProxies(), BaseXi(), ANumeroPunition, GE_Punition);
  });
}

TRef<IResultat> TServicePunition::SupprimerToutes(TypeOptionOperationTableau AOption) {
  return SupprimerTableau(FTable->ListeNumeros(), AOption);
}

QV_SERVICE_LOCAL(TServicePunition)

}  // namespace qv
