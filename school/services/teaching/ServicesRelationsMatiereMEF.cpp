/*
 * Creates, changes, activates and deletes the relations between a subject and a MEF, and brings
 * the forecast services and structures that depend on them into line. A relation whose
 * NumeroRelationMere is its own number is a root; otherwise it is a daughter, and the
 * mother/daughter link service writes that field together with its link records. Changes of
 * subject, weighting, discipline, modality or establishment duration go through ChangerChamp,
 * which stores the record and then carries the value to the services that agreed with the relation
 * beforehand. The record is stored before dependent work starts, because the later steps receive
 * the relation's number and read the rest back from the base. The services reach one another
 * through ServiceRecense, inside DansTransaction when several records change.
 */
#include "school/services/teaching/ServicesRelationsMatiereMEF.h"

#include <algorithm>

#include "school/services/timetable/I_ServiceRelationMatiereMEF.h"
#include "school/services/teaching/ServiceServicePrevisionnel.interface.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.enregistrement.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/assessment/ServiceJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceOrientationEleve.interface.h"
#include "school/services/assessment/ServiceRelationEleveJeuCoefficient.interface.h"
#include "school/services/assessment/ServiceRelationEleveService.interface.h"
#include "school/services/assessment/ServiceRelationOrientationEtablissement.interface.h"
#include "school/services/assessment/ServiceRelationPeriodeNotationEleve.interface.h"
#include "school/services/core/ServiceAbsenceInternat.interface.h"
#include "school/services/core/ServiceAbsenceRepas.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/life/ServiceProgrammationPunition.interface.h"
#include "school/services/life/ServiceReportPunition.interface.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/life/ServiceAbsenceRessource.interface.h"
#include "school/services/assessment/ServiceSousFamille.interface.h"
#include "school/services/assessment/ServiceFamille.interface.h"
#include "school/services/assessment/ServiceRelationFamille.interface.h"
#include "school/services/assessment/ServiceFamilleGenerique.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/assessment/ServiceRelationClassePilierDeCompetence.interface.h"
#include "school/services/assessment/ServiceRelationElevePilierDeCompetence.interface.h"
#include "school/services/people/ServiceRelationProfAHE.interface.h"
#include "school/services/people/ServiceRelationProfsIncompatibles.interface.h"
#include "school/services/people/ServiceRelationProgressionProfesseur.interface.h"
#include "school/services/people/ServiceRelationRemplacantMatiere.interface.h"
#include "school/services/core/ServiceService.interface.h"
#include "school/services/people/ServiceRelationProfMatiere.interface.h"
#include "school/services/people/ServiceRelationProfNiveau.interface.h"
#include "school/services/people/ServiceRelationProfPoleDisciplinaire.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceInternetEvenement.interface.h"
#include "school/services/communication/ServiceInternetInfosDiverses.interface.h"
#include "school/services/communication/ServiceInternetReponseQuest.interface.h"
#include "school/services/communication/ServicePublication.interface.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/core/ServiceContrainteMatiereClasse.interface.h"
#include "school/services/core/ServicePrefsOptim.interface.h"
#include "school/services/core/ServicePrioriteRessourceGroupeDeSalles.interface.h"
#include "school/services/core/ServiceAbsenceEleve.interface.h"
#include "school/services/core/ServiceRetard.interface.h"
#include "school/services/core/ServiceSuiviAbsenceRetard.interface.h"
#include "school/services/people/ServiceResponsableGEP.interface.h"
#include "school/services/people/ServiceRelationProfesseurProfesseurGEP.interface.h"
#include "school/services/people/I_ServicesSuiviProvisoires.h"
#include "school/services/core/I_ServicesStructuresPRV.h"
#include "school/services/timetable/ServiceStructureClassePrev.interface.h"
#include "school/services/timetable/ServiceRelationStructureServiceClassePrev.interface.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/timetable/TableDor_RelationClassePrevMEF.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.h"
#include "school/tables/teaching/TableDor_ServiceGEP.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"
#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceRelationMatiereMEF, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationRelationsMatiereMEF, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationServicePrevisionnelMatiereMEF, TServiceDorvan)

namespace {

// The full set for callers that want whatever durations the relation has;
// CreerSiNecessaireStructurePRVPourDureesDuGenre still passes over a kind whose duration is not
// positive.
const TypeGenresDureePrev CTousGenres{gdpClasse, gdpDedoublee, gdpReduite};

// The establishment duration of that kind (durations are compared as stored).
TypeDuree DureeDuGenre(const TypeRelationMatiereMEF& R, TypeGenreDureePrev AGenre) {
  switch (AGenre) {
    case gdpClasse: return R.DureeClasseEtablissement;
    case gdpDedoublee: return R.DureeDedoubleeEtablissement;
    case gdpReduite: return R.DureeReduiteEtablissement;
  }
  // A kind outside the three cases gives a default duration instead of reading an unrelated field.
  return TypeDuree();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Subject/MEF relations

TServiceRelationMatiereMEF::TServiceRelationMatiereMEF(TListeProxiesServicesInvocables* AListeProxies,
                                                       TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceRelationMatiereMEF)) {}

TypeRelationMatiereMEF TServiceRelationMatiereMEF::Lire(Cardinal N) const {
  return FTable->Lire(N);
}

// Common route of the array operations: AOperation is the single-relation method, so a relation
// changed through an array gets the same propagation to services and structures as one changed
// alone. AOption governs what happens to the rest after a failure.
TRef<IResultat> TServiceRelationMatiereMEF::Tableau(TGenreOperationTableau AGenre,
                                                    const TCardinalDynArray& ATableauRelations,
                                                    TypeOptionOperationTableau AOption,
                                                    const std::function<void(Cardinal)>& AOperation) {
  return OperationTableau(this, FTable, AGenre, ATableauRelations, AOption, AOperation, false);
}

TCardinalDynArray TServiceRelationMatiereMEF::ClassesPrevDeMEF(Cardinal ANumeroMEF) const {
  return TableDeBase<TXiRelationClassePrevMEF>(BaseXi())->ClassesPrevDeMEF(ANumeroMEF);
}

// Condition asked before structures are created for a relation. A MEF that cannot be read and a
// MEF with level 0 both answer false, so neither leads to a structure.
bool TServiceRelationMatiereMEF::MEFANiveau(Cardinal ANumeroMEF) const {
  TypeMEF M;
  return TableDeBase<TXiMEF>(BaseXi())->LireArticle(ANumeroMEF, M) && M.NumeroNiveau != 0;
}

// The result tells whether a structure of that kind was found for the relation, and its number
// comes back in AStructure. Callers set AStructure to 0 first and, on false, have
// CreerDeRelationMatiereMEF fill the same variable.
bool TServiceRelationMatiereMEF::StructureDeRelation(Cardinal ARelation, TypeGenreDureePrev AGenre,
                                                     Cardinal& AStructure) const {
  return BaseXiDor()->Requetes<TRequetesPrevisionnels>()->StructureDeRelation(ARelation, AGenre, AStructure);
}

// Gives the numbers of the links, not of the structures: the structure is read from the link's
// NumeroStructure. The list is returned by value, so a loop over it is not disturbed when its body
// moves or deletes links.
TCardinalDynArray TServiceRelationMatiereMEF::LiensStructures(Cardinal ARelation) const {
  return TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi())->NumerosDeRelationMatiereMEF(ARelation);
}

// Tells whether the service's stored count is the up-to-date one. It has to be asked before the
// service's links change: callers keep the answer, change the links, then recompute the count if
// it was current. A count that was not current is left as it stands.
bool TServiceRelationMatiereMEF::EffectifAutomatique(Cardinal AService) const {
  return BaseXiDor()->Requetes<TRequetesPrevisionnels>()->EffectifServiceAJour(AService);
}

// Stores the model and nothing more. Unlike Creer, it does not make a root point to itself, add a
// mother/daughter link or fill in the discipline and counts from the subject and the MEF.
void TServiceRelationMatiereMEF::CreerSurModele(const TypeRelationMatiereMEF& ARelation, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ARelation);
}

// Makes a root when ANumeroRelationMere is 0, else a daughter of that relation. A root takes its
// discipline and group size from the subject and its count from the MEF; a daughter takes all
// three from its mother. Neither path creates services or structures, which is left to the caller.
// ANumeroCree stays 0 if the transaction fails, since it is set after it.
void TServiceRelationMatiereMEF::Creer(Cardinal ANumeroRelationMere, Cardinal ANumeroMatiere, Cardinal ANumeroMEF,
                                       Boolean ADepuisGEP, Cardinal ANumeroEtablissement, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  Cardinal N = 0;
  DansTransaction(this, [&] {
    N = CreerArticleVide(FTable, [&](TypeRelationMatiereMEF& R) {
      R.NumeroRelationMere = ANumeroRelationMere;
      R.NumeroMatiere = ANumeroMatiere;
      R.NumeroMEF = ANumeroMEF;
      R.DepuisGEP = ADepuisGEP;
    });
    TypeRelationMatiereMEF R = Lire(N);
    TBaseXi* B = BaseXi();
    if (ANumeroRelationMere == 0) {
      // A root designates itself as mother, which can be written only now that its number is
      // known. CreerUnSousService and Supprimer recognise a root by this equality.
      R.NumeroRelationMere = N;
      // Discipline 0 remains when the subject cannot be read, or when one of the steps of the
      // national search below finds nothing.
      R.NumeroDiscipline = 0;
      TypeMatiere Matiere;
      if (TableDeBase<TXiMatiere>(B)->LireArticle(ANumeroMatiere, Matiere)) {
        if (ADepuisGEP && ANumeroEtablissement != 0) {
          // The discipline of the national file: that of the first national service of the
          // subject's national subject, as a discipline of the base.
          const Cardinal MatiereGEP =
              TableDeBase<TXiRelationMatiereMatiereGEP>(B)->ChercherMatiereGEPDeLEtablissement(ANumeroMatiere,
                                                                                               ANumeroEtablissement);
          const Cardinal DisciplineGEP = MatiereGEP ? TableDeBase<TXiServiceGEP>(B)->DisciplineDeMatiere(MatiereGEP) : 0;
          TCardinalDynArray Disciplines;
          if (DisciplineGEP) TableDeBase<TXiDiscipline>(B)->NumerosDisciplinesDeDisciplineGEP(DisciplineGEP, Disciplines);
          if (!Disciplines.empty()) R.NumeroDiscipline = Disciplines.front();
        } else {
          R.NumeroDiscipline = Matiere.NumeroDiscipline;
        }
        R.EffectifParGroupe = Matiere.EffectifParGroupe;
      }
      TypeMEF M;
      if (TableDeBase<TXiMEF>(B)->LireArticle(ANumeroMEF, M)) R.Effectif = M.EffectifMEF;
    } else {
      Cardinal Lien = 0;
      ServiceRecense<IServiceRelationRelationsMatiereMEF>(ListeProxies())->Creer(ANumeroRelationMere, N, Lien);
      const TypeRelationMatiereMEF Mere = Lire(ANumeroRelationMere);
      // Read again because creating the link has just rewritten this record through
      // ModifierRelationMere; the copy taken above dates from before that.
      R = Lire(N);
      R.NumeroDiscipline = Mere.NumeroDiscipline;
      R.Effectif = Mere.Effectif;
      R.EffectifParGroupe = Mere.EffectifParGroupe;
    }
    FTable->Modifier(N, R);
  });
  ANumeroCree = N;
}

// Splits a root by adding a daughter copied from it. The class services move from the mother to
// the daughter, and so do the structures when this is the first daughter. Called on a relation
// that is itself a daughter, it does nothing and leaves ANumeroCree at 0.
void TServiceRelationMatiereMEF::CreerUnSousService(Cardinal ANumeroRelationMere, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  const TypeRelationMatiereMEF M = Lire(ANumeroRelationMere);
  if (M.NumeroRelationMere != ANumeroRelationMere) return;
  const auto* S = ListeProxies();
  Cardinal D = 0;
  DansTransaction(this, [&] {
    TypeRelationMatiereMEF Copie = M;
    // The copy keeps the mother's durations, discipline and counts. Its NumeroRelationMere is
    // already right, because a root holds its own number there.
    Copie.Ident = 0;
    Copie.CreationManuelle = true;
    Copie.DepuisGEP = false;
    D = FTable->Creer(Copie);
    Cardinal Lien = 0;
    // The link comes before the work on services: RattacherServicePrevisionnel finds the service's
    // old link through the daughter's NumeroRelationMere.
    ServiceRecense<IServiceRelationRelationsMatiereMEF>(S)->Creer(ANumeroRelationMere, D, Lien);
    const auto* Liens = TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(BaseXi());
    const auto* Services = TableDeBase<TXiServicePrevisionnel>(BaseXi());
    for (const Cardinal C : ClassesPrevDeMEF(M.NumeroMEF)) {
      const Cardinal Service = Liens->ServicePourRelation(C, D);
      // A service of the class that fits the daughter is taken over only if it is linked to the
      // mother, in which case its link is moved. Otherwise the class gets a service created for
      // the daughter.
      if (Service && Services->ArticleExiste(Service) && Liens->ChercherParServiceEtRelation(Service, ANumeroRelationMere)) {
        RattacherServicePrevisionnel(Service, D);
      } else {
        Cardinal Cree = 0;
        ServiceRecense<IServiceServicePrevisionnel>(S)->CreerSelonRelationMatiereMEFPourClassePrev(D, C, false, Cree);
      }
    }
    // Services whose link was moved above no longer belong to the mother, so this removes those
    // still attached to her. A service that cannot be deleted does not stop the others.
    ServiceRecense<IServiceServicePrevisionnel>(S)->SupprimerTableau(Liens->ServicesDeRelation(ANumeroRelationMere),
                                                                   OOT_ContinuerSiErreur);
    // The daughter just linked is included in the count. The first split gives 1 and the mother's
    // structures are handed over; a second split gives 2, the mother has none left to give, and
    // structures are created for the new daughter if the MEF has a level.
    if (TableDeBase<TXiRelationRelationsMatiereMEF>(BaseXi())->NombreDeFilles(ANumeroRelationMere) == 1) {
      // The mother's structures pass to her first daughter.
      for (const Cardinal L : LiensStructures(ANumeroRelationMere))
        ServiceRecense<IServiceRelationStructureMatiereMEF>(S)->ModifierRelationMatiereMEF(L, D);
    } else if (MEFANiveau(M.NumeroMEF)) {
      CreerSiNecessaireStructurePRVPourDureesDuGenre(D, CTousGenres);
    }
  });
  ANumeroCree = D;
}

// Rewrites the record directly, without ChangerChamp: the forecast services and structures do not
// follow a value changed this way.
void TServiceRelationMatiereMEF::ModifierSurModele(Cardinal N, const TypeRelationMatiereMEF& ARelation) {
  ModifierSurModeleGardantIdent(FTable, N, ARelation);
}

// Common path for a field that the forecast services also hold. AEcrire sets the field in the
// record, while AChangement and AValeur describe the same change for the services; the three must
// agree, since nothing here compares them.
void TServiceRelationMatiereMEF::ChangerChamp(Cardinal N, TypeChangement AChangement, const TValeurChangement& AValeur,
                                              const std::function<void(TypeRelationMatiereMEF&)>& AEcrire) {
  TypeRelationMatiereMEF R = Lire(N);
  DansTransaction(this, [&] {
    // Taken before the write. Once the relation has its new value, the services that followed it
    // would no longer agree with it and could not be told from those set differently by hand.
    const TCardinalDynArray Conformes =
        TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(BaseXi())->ServicesConformesDeRelation(N);
    const Cardinal AncienneDiscipline = R.NumeroDiscipline;
    AEcrire(R);
    FTable->Modifier(N, R);
    // Runs after the record is stored, because the search for a matching structure and its
    // creation are given only the relation's number and a kind.
    if (AChangement == ChgtDiscipline) ActualiserDisciplineDesStructures(N, AncienneDiscipline, R.NumeroDiscipline);
    PropagerAuxServicesPrevisionnels(N, AChangement, AValeur, Conformes);
  });
}

// Carries a change already stored in relation N to its services, with three outcomes. A service
// shared with other MEFs is unlinked from N. One that duplicates another service of its class is
// replaced by it. Any other takes the new value itself. For example, service 30 of class 4 serves
// N alone: if service 31 of class 4 fits the changed relation, 31 is linked to N and 30 is
// deleted; if there is none, 30 is modified.
void TServiceRelationMatiereMEF::PropagerAuxServicesPrevisionnels(Cardinal N, TypeChangement AChangement,
                                                                  const TValeurChangement& AValeur,
                                                                  const TCardinalDynArray& AConformes) {
  const auto* S = ListeProxies();
  auto* Liens = TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(BaseXi());
  const auto* Services = TableDeBase<TXiServicePrevisionnel>(BaseXi());
  const auto* Classes = TableDeBase<TXiClassePrev>(BaseXi());
  const TRef<IServiceServicePrevisionnel> SP = ServiceRecense<IServiceServicePrevisionnel>(S);
  for (const Cardinal Lien : Liens->NumerosDeRelationMatiereMEF(N)) {
    TypeRelationServicePrevisionnelMatiereMEF L;
    // An earlier pass may have deleted this link, for instance together with its service, so a
    // link that cannot be read is passed over.
    if (!Liens->LireArticle(Lien, L)) continue;
    const Cardinal Service = L.NumeroServicePrev;
    TypeServicePrevisionnel Prev;
    // A service that already differed from the relation before the change keeps its own values,
    // and one whose class has disappeared is left alone.
    if (std::find(AConformes.begin(), AConformes.end(), Service) == AConformes.end() ||
        !Services->LireArticle(Service, Prev) || !Classes->ArticleExiste(Prev.NumeroClassePrev))
      continue;
    // Looks for a service of the same class for the relation as it now stands. The result may be
    // the current service; TExiste excludes that case, since otherwise the branch that replaces a
    // duplicate would link the service and then delete it.
    const Cardinal T = Liens->ServicePourRelation(Prev.NumeroClassePrev, N);
    const bool TExiste = T != 0 && T != Service && Services->ArticleExiste(T);
    if (Liens->MEFsDeService(Service).Count() > 1) {
      // A service shared with other MEFs leaves this relation to a matching one of its class.
      const bool Automatique = EffectifAutomatique(Service);
      ServiceRecense<IServiceRelationServicePrevisionnelMatiereMEF>(S)->Supprimer(Lien);
      if (Automatique) SP->ModifierEffectif(Service, CEffectifCalcule);
      if (TExiste) {
        const bool TAutomatique = EffectifAutomatique(T);
        RattacherServicePrevisionnel(T, N);
        if (TAutomatique) SP->ModifierEffectif(T, CEffectifCalcule);
      } else {
        Cardinal Cree = 0;
        SP->CreerSelonRelationMatiereMEFPourClassePrev(N, Prev.NumeroClassePrev, false, Cree);
      }
    } else if (TExiste) {
      // T's state is noted before it gains the link, and its count is recomputed last, when the
      // link is in place and the replaced service is gone.
      const bool TAutomatique = EffectifAutomatique(T);
      RattacherServicePrevisionnel(T, N);
      SP->Supprimer(Service);
      if (TAutomatique) SP->ModifierEffectif(T, CEffectifCalcule);
    } else {
      // The service has no other MEF and no double, so it can be changed in place. AValeur must
      // hold the type that goes with AChangement: a duration for the three duration changes, a
      // modality for ChgtModalite, a Cardinal for the rest. std::get throws on any other pairing.
      switch (AChangement) {
        case ChgtMatiere: SP->ModifierMatiere(Service, std::get<Cardinal>(AValeur)); break;
        case ChgtPonderation: SP->ModifierPonderation(Service, std::get<Cardinal>(AValeur)); break;
        case ChgtDiscipline: SP->ModifierDiscipline(Service, std::get<Cardinal>(AValeur)); break;
        case ChgtModalite: SP->ModifierModaliteDElection(Service, std::get<TypeModaliteDElection>(AValeur)); break;
        case ChgtDureeClasse: SP->ActualisationDureeClasseEntiere(Service, std::get<TypeDuree>(AValeur)); break;
        case ChgtDureeDedoublee: SP->ActualisationDureeDedoublee(Service, std::get<TypeDuree>(AValeur)); break;
        case ChgtDureeReduite: SP->ActualisationDureeReduite(Service, std::get<TypeDuree>(AValeur)); break;
      }
    }
  }
}

void TServiceRelationMatiereMEF::ModifierMatiere(Cardinal N, Cardinal ANumeroMatiere) {
  // The reference is checked before ChangerChamp, so an invalid subject is refused before the
  // relation or a service is touched.
  VerifierReference<TXiMatiere>(BaseXi(), ANumeroMatiere, false);
  ChangerChamp(N, ChgtMatiere, ANumeroMatiere, [&](TypeRelationMatiereMEF& R) { R.NumeroMatiere = ANumeroMatiere; });
}

void TServiceRelationMatiereMEF::ModifierPonderation(Cardinal N, Cardinal ANumeroPonderation) {
  VerifierReference<TXiPonderation>(BaseXi(), ANumeroPonderation, false);
  ChangerChamp(N, ChgtPonderation, ANumeroPonderation,
               [&](TypeRelationMatiereMEF& R) { R.NumeroPonderation = ANumeroPonderation; });
}
// Applies one weighting to all the relations given, each through its own ChangerChamp with its own
// list of agreeing services.
TRef<IResultat> TServiceRelationMatiereMEF::ModifierPonderationTableau(const TCardinalDynArray& ATableauRelations,
                                                                       Cardinal V, TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableauRelations, AOption,
                 [&](Cardinal N) { ModifierPonderation(N, V); });
}

void TServiceRelationMatiereMEF::ModifierDiscipline(Cardinal N, Cardinal ANumeroDiscipline) {
  VerifierReference<TXiDiscipline>(BaseXi(), ANumeroDiscipline);
  ChangerChamp(N, ChgtDiscipline, ANumeroDiscipline,
               [&](TypeRelationMatiereMEF& R) { R.NumeroDiscipline = ANumeroDiscipline; });
}
TRef<IResultat> TServiceRelationMatiereMEF::ModifierDisciplineTableau(const TCardinalDynArray& ATableauRelations,
                                                                      Cardinal V, TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableauRelations, AOption,
                 [&](Cardinal N) { ModifierDiscipline(N, V); });
}

void TServiceRelationMatiereMEF::ModifierModaliteDElection(Cardinal N, TypeModaliteDElection AModalite) {
  ChangerChamp(N, ChgtModalite, AModalite, [&](TypeRelationMatiereMEF& R) { R.ModaliteDElection = AModalite; });
}

// Brings a structure back to an uncomputed state: its discipline records are deleted and its
// numbers of classes and groups set to 0. The structure and its links to relations remain, so
// other relations sharing it see it emptied too.
void TServiceRelationMatiereMEF::ViderStructure(Cardinal AStructure) {
  const auto* S = ListeProxies();
  ServiceRecense<IServiceRelationDisciplineStructurePRV>(S)->SupprimerTableau(
      TableDeBase<TXiRelationDisciplineStructurePRV>(BaseXi())->DisciplinesDeStructure(AStructure), OOT_AnnulerSiErreur);
  ServiceRecense<IServiceStructurePRV>(S)->ModifierNombreClasses(AStructure, 0, false);
  ServiceRecense<IServiceStructurePRV>(S)->ModifierNombreGroupes(AStructure, 0, false);
}

// Empties the relation's structures of the chosen kinds. There is no flag for gdpReduite, so
// structures of that kind keep their figures.
void TServiceRelationMatiereMEF::ReinitialiserStructures(Cardinal N, bool AClasse, bool ADedoublee) {
  const auto* Structures = TableDeBase<TXiStructurePRV>(BaseXi());
  const auto* Liens = TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi());
  for (const Cardinal L : LiensStructures(N)) {
    TypeStructurePRV ST;
    if (!Structures->LireArticle(Liens->Lire(L).NumeroStructure, ST)) continue;
    if ((AClasse && ST.GenreDuree == gdpClasse) || (ADedoublee && ST.GenreDuree == gdpDedoublee))
      ViderStructure(Liens->Lire(L).NumeroStructure);
  }
}

// The relation's count bears on both whole-class and split-class structures, so both kinds are
// emptied. The forecast services are not touched, unlike with ChangerChamp.
void TServiceRelationMatiereMEF::ModifierEffectif(Cardinal N, Cardinal AEffectif) {
  TypeRelationMatiereMEF R = Lire(N);
  DansTransaction(this, [&] {
    R.Effectif = AEffectif;
    FTable->Modifier(N, R);
    ReinitialiserStructures(N, true, true);
  });
}
TRef<IResultat> TServiceRelationMatiereMEF::ModifierEffectifTableau(const TCardinalDynArray& ATableauRelations,
                                                                    Cardinal V, TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableauRelations, AOption,
                 [&](Cardinal N) { ModifierEffectif(N, V); });
}

// The group size matters to the split-class structures alone, so the whole-class ones keep their
// figures here.
void TServiceRelationMatiereMEF::ModifierEffectifParGroupe(Cardinal N, Cardinal AEffectifParGroupe) {
  TypeRelationMatiereMEF R = Lire(N);
  DansTransaction(this, [&] {
    R.EffectifParGroupe = AEffectifParGroupe;
    FTable->Modifier(N, R);
    ReinitialiserStructures(N, false, true);
  });
}
TRef<IResultat> TServiceRelationMatiereMEF::ModifierEffectifParGroupeTableau(const TCardinalDynArray& ATableauRelations,
                                                                             Cardinal V,
                                                                             TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableauRelations, AOption,
                 [&](Cardinal N) { ModifierEffectifParGroupe(N, V); });
}

// The minimum, the maximum and DureeDedoublee are plain fields of the relation: changing them
// reaches neither services nor structures. DureeDedoublee is distinct from
// DureeDedoubleeEtablissement, whose change does.
void TServiceRelationMatiereMEF::ModifierDureeMinimum(Cardinal N, TypeDuree V) {
  ModifierArticleExistant(FTable, N, [&](TypeRelationMatiereMEF& R) { R.DureeMinimum = V; });
}
void TServiceRelationMatiereMEF::ModifierDureeMaximum(Cardinal N, TypeDuree V) {
  ModifierArticleExistant(FTable, N, [&](TypeRelationMatiereMEF& R) { R.DureeMaximum = V; });
}
void TServiceRelationMatiereMEF::ModifierDureeDedoublee(Cardinal N, TypeDuree V) {
  ModifierArticleExistant(FTable, N, [&](TypeRelationMatiereMEF& R) { R.DureeDedoublee = V; });
}

// Changes one establishment duration, in the services first and then in the structures of that
// kind. Going from 0 to 2 creates the structure if the MEF has a level; from 2 to 3 the relation
// moves to a structure for the new duration; from 2 to 0 its structure or its link to it is
// removed.
void TServiceRelationMatiereMEF::ModifierDureeEtablissement(Cardinal N, TypeGenreDureePrev AGenre, TypeDuree ADuree) {
  const TypeChangement Changement =
      AGenre == gdpClasse ? ChgtDureeClasse : AGenre == gdpDedoublee ? ChgtDureeDedoublee : ChgtDureeReduite;
  // Read before ChangerChamp overwrites it: the old value decides below between creating a
  // structure and replacing one.
  const TypeDuree Ancienne = DureeDuGenre(Lire(N), AGenre);
  DansTransaction(this, [&] {
    ChangerChamp(N, Changement, ADuree, [&](TypeRelationMatiereMEF& R) {
      switch (AGenre) {
        case gdpClasse: R.DureeClasseEtablissement = ADuree; break;
        case gdpDedoublee: R.DureeDedoubleeEtablissement = ADuree; break;
        case gdpReduite: R.DureeReduiteEtablissement = ADuree; break;
      }
    });
    // An unchanged duration leaves the structures and their figures alone. The services have
    // already been through ChangerChamp by then.
    if (ADuree.FValeur == Ancienne.FValeur) return;
    if (Ancienne.FValeur == 0) {
      if (MEFANiveau(Lire(N).NumeroMEF)) CreerSiNecessaireStructurePRVPourDureesDuGenre(N, TypeGenresDureePrev{AGenre});
    } else {
      ActualiserDureeDesStructuresPRV(N, AGenre, ADuree);
    }
  });
}
void TServiceRelationMatiereMEF::ModifierDureeClasseEtablissement(Cardinal N, TypeDuree V) {
  ModifierDureeEtablissement(N, gdpClasse, V);
}
void TServiceRelationMatiereMEF::ModifierDureeDedoubleeEtablissement(Cardinal N, TypeDuree V) {
  ModifierDureeEtablissement(N, gdpDedoublee, V);
}
void TServiceRelationMatiereMEF::ModifierDureeReduiteEtablissement(Cardinal N, TypeDuree V) {
  ModifierDureeEtablissement(N, gdpReduite, V);
}

// Gives the relation a structure and a link for each requested kind with a positive duration. Both
// are looked for before being created, so a repeated call adds no second link. The level of the
// MEF is not tested here.
void TServiceRelationMatiereMEF::CreerSiNecessaireStructurePRVPourDureesDuGenre(Cardinal N,
                                                                                TypeGenresDureePrev AGenres) {
  // The durations come from the stored record, so a caller that changes one must store it before
  // calling.
  const TypeRelationMatiereMEF R = Lire(N);
  const auto* S = ListeProxies();
  const auto* Structures = TableDeBase<TXiStructurePRV>(BaseXi());
  const auto* Liens = TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi());
  for (const TypeGenreDureePrev G : {gdpClasse, gdpDedoublee, gdpReduite}) {
    if (!AGenres.Contient(G) || !(DureeDuGenre(R, G).FValeur > 0)) continue;
    Cardinal Structure = 0;
    if (!StructureDeRelation(N, G, Structure))
      ServiceRecense<IServiceStructurePRV>(S)->CreerDeRelationMatiereMEF(N, G, Structure);
    // The existence test covers a Structure still at 0 after the attempt to create it; the link
    // test covers a structure that is already tied to the relation.
    if (Structures->ArticleExiste(Structure) && !Liens->ChercherParStructureEtRelation(Structure, N)) {
      Cardinal Lien = 0;
      ServiceRecense<IServiceRelationStructureMatiereMEF>(S)->Creer(Structure, N, Lien);
    }
  }
}

void TServiceRelationMatiereMEF::CreerServicePrevisionnelDeClassePrev(Cardinal N, Cardinal AClassePrev) {
  const auto* S = ListeProxies();
  const auto* Liens = TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(BaseXi());
  auto* Services = TableDeBase<TXiServicePrevisionnel>(BaseXi());
  const TRef<IServiceServicePrevisionnel> SP = ServiceRecense<IServiceServicePrevisionnel>(S);
  for (const Cardinal Service : Liens->ServicesDeRelation(N)) {
    TypeServicePrevisionnel Prev;
    if (Services->LireArticle(Service, Prev) && Prev.NumeroClassePrev == AClassePrev) {
      Cardinal Lien = 0;
      ServiceRecense<IServiceRelationServicePrevisionnelMatiereMEF>(S)->Creer(Service, N, Lien);
      return;
    }
  }
  // Reached when none of the relation's services belongs to this class: a new one is built from
  // the relation's subject, durations, modality and discipline.
  const TypeRelationMatiereMEF R = Lire(N);
  TypeServicePrevisionnel Prev;
  Services->InitialiserContenu(Prev);
  Prev.NumeroClassePrev = AClassePrev;
  Prev.NumeroMatiere = R.NumeroMatiere;
  Prev.DureeClasse = R.DureeClasseEtablissement;
  Prev.DureeDedoublee = R.DureeDedoubleeEtablissement;
  Prev.DureeReduite = R.DureeReduiteEtablissement;
  Prev.ModaliteDElection = R.ModaliteDElection;
  Prev.NumeroDiscipline = R.NumeroDiscipline;
  Prev.Effectif = 0;
  // A service without any hours is created disabled. Durations 0, 0 and 0 add up to 0 and disable
  // it; 1, 0.5 and 0 add up to 1.5 and leave it active.
  Prev.Desactive = Prev.DureeClasse.FValeur + Prev.DureeDedoublee.FValeur + Prev.DureeReduite.FValeur == 0;
  Prev.CreationManuelle = false;
  Cardinal Service = 0, Lien = 0;
  SP->CreerSurModele(Prev, Service);
  ServiceRecense<IServiceRelationServicePrevisionnelMatiereMEF>(S)->Creer(Service, N, Lien);
  // The sons and the class structures are made for an active parent service only, so a service
  // created disabled gets neither. The state is asked again after the sons are created instead of
  // relying on the first answer.
  if (Services->EstServicePereActif(Service)) SP->CreerFilsDePere(Service, false);
  if (Services->EstServicePereActif(Service))
    ServiceRecense<IServiceStructureClassePrev>(S)->CreerDeServicePrevPourGenresDuree(Service, CTousGenres);
  // Done last, once the service is linked to the relation; it replaces the 0 stored at creation
  // with the computed count.
  SP->ModifierEffectif(Service, CEffectifCalcule);
}

// Attaches the service to relation N, reusing its link to N's mother if it has one. For a daughter
// this moves the service down from the mother. For a root the mother is N itself, so an existing
// link is found and kept, and no second one is made.
void TServiceRelationMatiereMEF::RattacherServicePrevisionnel(Cardinal AService, Cardinal N) {
  const auto* S = ListeProxies();
  const Cardinal Lien = TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(BaseXi())->ChercherParServiceEtRelation(
      AService, Lire(N).NumeroRelationMere);
  if (Lien) {
    ServiceRecense<IServiceRelationServicePrevisionnelMatiereMEF>(S)->ModifierRelationMatiereMEF(Lien, N);
  } else {
    Cardinal Cree = 0;
    ServiceRecense<IServiceRelationServicePrevisionnelMatiereMEF>(S)->Creer(AService, N, Cree);
  }
}

// Moves the relation's structures to the new discipline. A structure used by this relation alone
// is changed, or merged into the one that already has that discipline; a shared one is emptied and
// left to the other relations. The link is then pointed at the structure that corresponds to the
// relation. The relation must already be stored with the new discipline.
void TServiceRelationMatiereMEF::ActualiserDisciplineDesStructures(Cardinal N, Cardinal AAncienne, Cardinal ANouvelle) {
  const auto* S = ListeProxies();
  auto* Structures = TableDeBase<TXiStructurePRV>(BaseXi());
  const auto* Liens = TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi());
  const auto* Disciplines = TableDeBase<TXiRelationDisciplineStructurePRV>(BaseXi());
  const TRef<IServiceStructurePRV> SS = ServiceRecense<IServiceStructurePRV>(S);
  const TRef<IServiceRelationStructureMatiereMEF> SL = ServiceRecense<IServiceRelationStructureMatiereMEF>(S);
  for (const Cardinal L : LiensStructures(N)) {
    const Cardinal ST = Liens->Lire(L).NumeroStructure;
    TypeStructurePRV Structure;
    if (!Structures->LireArticle(ST, Structure)) continue;
    if (Liens->EstStructureAUneRelation(ST)) {
      bool Modifiee = false;
      try {
        // The attempt has a DansTransaction of its own and the exception stops here, so a refusal
        // leads to the other branch instead of ending the whole change of discipline.
        DansTransaction(this, [&] { SS->ModifierDiscipline(ST, ANouvelle); });
        Modifiee = true;
      } catch (const Exception&) {
        // Another structure already has the new discipline: the relation goes to it.
      }
      if (Modifiee) {
        TCardinalDynArray Anciennes;
        // Only the entries that carried the old discipline follow the change; entries the
        // structure holds for other disciplines stay as they are.
        for (const Cardinal Emplacement : Disciplines->DisciplinesDeStructure(ST))
          if (Disciplines->Lire(Emplacement).NumeroDiscipline == AAncienne) Anciennes.push_back(Emplacement);
        ServiceRecense<IServiceRelationDisciplineStructurePRV>(S)->ModifierDisciplineTableau(Anciennes, ANouvelle,
                                                                                             OOT_AnnulerSiErreur);
      } else {
        // The key of the structure sought is this one's with just the discipline replaced, which
        // keeps its kind and the rest of the key identical.
        TypeStructurePRV Cle = Structure;
        Cle.NumeroDiscipline = ANouvelle;
        const Cardinal Existante = Structures->ChercherParCle(Cle);
        if (Existante && Structures->ArticleExiste(Existante)) {
          // The link leaves before ST is deleted, so that it does not go with it. The receiving
          // structure is emptied, because its figures were worked out without this relation.
          SL->ModifierStructure(L, Existante);
          ViderStructure(Existante);
        }
        SS->Supprimer(ST);
      }
    } else {
      ViderStructure(ST);
    }
    // Looked up by the old structure's kind, read before ST could be deleted. On the merge path
    // this normally finds the structure the link already points to.
    Cardinal Correspondante = 0;
    if (!StructureDeRelation(N, Structure.GenreDuree, Correspondante))
      SS->CreerDeRelationMatiereMEF(N, Structure.GenreDuree, Correspondante);
    // The link itself is checked because the deletion of ST above may have taken it along when no
    // structure was found to receive it.
    if (Correspondante && Structures->ArticleExiste(Correspondante) && TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi())->ArticleExiste(L))
      SL->ModifierStructure(L, Correspondante);
  }
}

// Completes a relation that has just been stored. A MEF without a level gets no structures, but
// its forecast classes still get their services.
void TServiceRelationMatiereMEF::CreerStructurePRVEtServicesPrevisionnels(Cardinal N) {
  const TypeRelationMatiereMEF R = Lire(N);
  DansTransaction(this, [&] {
    if (MEFANiveau(R.NumeroMEF)) CreerSiNecessaireStructurePRVPourDureesDuGenre(N, CTousGenres);
    for (const Cardinal C : ClassesPrevDeMEF(R.NumeroMEF)) CreerServicePrevisionnelDeClassePrev(N, C);
  });
}

// Writes the field alone. The mother/daughter link service calls it to keep the field and its link
// records in agreement; calling it by itself leaves the links as they were. Passing the relation's
// own number makes it a root.
void TServiceRelationMatiereMEF::ModifierRelationMere(Cardinal N, Cardinal ANumeroRelationMere) {
  VerifierReference<TXiRelationMatiereMEF>(BaseXi(), ANumeroRelationMere);
  ModifierArticleExistant(FTable, N, [&](TypeRelationMatiereMEF& R) { R.NumeroRelationMere = ANumeroRelationMere; });
}

// Rebuilds the relation's structures of one kind after a change of duration. The new duration
// passed in is not used: the value is read from the stored relation, which must therefore be up to
// date.
void TServiceRelationMatiereMEF::ActualiserDureeDesStructuresPRV(Cardinal N, TypeGenreDureePrev AGenre, TypeDuree) {
  const auto* S = ListeProxies();
  const auto* Structures = TableDeBase<TXiStructurePRV>(BaseXi());
  const auto* Liens = TableDeBase<TXiRelationStructureMatiereMEF>(BaseXi());
  const TRef<IServiceStructurePRV> SS = ServiceRecense<IServiceStructurePRV>(S);
  const TRef<IServiceRelationStructureMatiereMEF> SL = ServiceRecense<IServiceRelationStructureMatiereMEF>(S);
  DansTransaction(this, [&] {
    for (const Cardinal L : LiensStructures(N)) {
      TypeRelationStructureMatiereMEF Lien;
      TypeStructurePRV ST;
      // Links are read afresh on each pass, since an earlier one may have deleted a structure, and
      // links of the other kinds are passed over.
      if (!Liens->LireArticle(L, Lien) || !Structures->LireArticle(Lien.NumeroStructure, ST) || ST.GenreDuree != AGenre)
        continue;
      if (AGenre == gdpClasse)
        SS->ModifierNombreClasses(Lien.NumeroStructure, 0, false);
      else
        SS->ModifierNombreGroupes(Lien.NumeroStructure, 0, false);
      ServiceRecense<IServiceRelationDisciplineStructurePRV>(S)->SupprimerTableau(
          TableDeBase<TXiRelationDisciplineStructurePRV>(BaseXi())->DisciplinesDeStructure(Lien.NumeroStructure),
          OOT_AnnulerSiErreur);
      // A structure serving this relation alone is deleted and made again for the new duration. If
      // the duration has become 0, the creation skips the kind and nothing replaces it.
      if (Liens->EstStructureAUneRelation(Lien.NumeroStructure)) {
        SS->Supprimer(Lien.NumeroStructure);
        CreerSiNecessaireStructurePRVPourDureesDuGenre(N, TypeGenresDureePrev{AGenre});
      } else if (DureeDuGenre(Lire(N), AGenre).FValeur > 0) {
        Cardinal Structure = 0;
        if (!StructureDeRelation(N, AGenre, Structure)) SS->CreerDeRelationMatiereMEF(N, AGenre, Structure);
        SL->ModifierStructure(L, Structure);
      } else {
        SL->Supprimer(L);
      }
    }
  });
}

// Deactivating detaches the structures and removes the relation from its services; activating
// creates what is lacking for the classes of the MEF. The relation's own durations and counts are
// kept in between, which is what the return to activity works from.
void TServiceRelationMatiereMEF::GererActivation(Cardinal N, Boolean AActive) {
  TypeRelationMatiereMEF R = Lire(N);
  // Nothing to do when the state is already the one asked for: with Desactivee false and AActive
  // true, both sides are false. Without this, a repeated activation would go through the creation
  // of services again.
  if (R.Desactivee == !AActive) return;
  const auto* S = ListeProxies();
  DansTransaction(this, [&] {
    if (!AActive)
      ServiceRecense<IServiceRelationStructureMatiereMEF>(S)->DetacherStructuresTableau(LiensStructures(N),
                                                                                       OOT_AnnulerSiErreur);
    R.Desactivee = !AActive;
    FTable->Modifier(N, R);
    // Structures come back for a root without daughters. When a root has been split, its daughters
    // carry them instead.
    if (AActive && MEFANiveau(R.NumeroMEF) &&
        TableDeBase<TXiRelationRelationsMatiereMEF>(BaseXi())->EstRacineSansFille(N))
      CreerSiNecessaireStructurePRVPourDureesDuGenre(N, CTousGenres);
    if (!AActive) {
      SupprimerServicesPrevisionnel(N);
    } else {
      // The services are created from the link between class and MEF, so a class whose link is not
      // found is skipped.
      const auto* ClassesMEF = TableDeBase<TXiRelationClassePrevMEF>(BaseXi());
      for (const Cardinal C : ClassesPrevDeMEF(R.NumeroMEF))
        if (const Cardinal Lien = ClassesMEF->ChercherParClassePrevEtMEF(C, R.NumeroMEF))
          ServiceRecense<IServiceServicePrevisionnel>(S)->CreerSelonRelationClassePrevMEF(Lien, N);
    }
  });
}
TRef<IResultat> TServiceRelationMatiereMEF::GererActivationTableau(const TCardinalDynArray& ATableauRelations,
                                                                   Boolean AActive, TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Modification, ATableauRelations, AOption,
                 [&](Cardinal N) { GererActivation(N, AActive); });
}

// Creates one root relation per MEF, with its structure and services. The list is handled in a
// single transaction: a failure on one MEF undoes the relations made for the earlier ones too.
void TServiceRelationMatiereMEF::CreerManuelle(Cardinal ANumeroMatiere, const TCardinalDynArray& ATableauMEF) {
  VerifierReference<TXiMatiere>(BaseXi(), ANumeroMatiere, false);
  const Double Sequence = BaseXiDor()->Parametres<TParametresGrille>()->GetDureeSequence();
  DansTransaction(this, [&] {
    for (const Cardinal MEF : ATableauMEF) {
      Cardinal R = 0;
      Creer(0, ANumeroMatiere, MEF, false, 0, R);
      // The length of one sequence is given as whole-class duration before anything else is made.
      // With all durations at 0, no structure would be created and the services would start
      // disabled.
      ModifierArticleExistant(FTable, R, [&](TypeRelationMatiereMEF& Relation) {
        Relation.DureeClasseEtablissement.FValeur = Sequence;
        Relation.CreationManuelle = true;
      });
      if (MEFANiveau(MEF)) CreerSiNecessaireStructurePRVPourDureesDuGenre(R, TypeGenresDureePrev{gdpClasse});
      for (const Cardinal C : ClassesPrevDeMEF(MEF)) CreerServicePrevisionnelDeClassePrev(R, C);
    }
  });
}

// Detaches the relation from its forecast services. A service left without a relation is deleted;
// one that other relations still use stays, and its count is recomputed if it was current.
void TServiceRelationMatiereMEF::SupprimerServicesPrevisionnel(Cardinal N) {
  TXi_::VerifierArticle(FTable, N, false);
  const auto* S = ListeProxies();
  const auto* Liens = TableDeBase<TXiRelationServicePrevisionnelMatiereMEF>(BaseXi());
  DansTransaction(this, [&] {
    // The list is read again after each removal because deleting a service may take other links
    // with it. The loop ends because each pass removes the link it took from the front.
    for (TCardinalDynArray L = Liens->NumerosDeRelationMatiereMEF(N); !L.empty(); L = Liens->NumerosDeRelationMatiereMEF(N)) {
      const Cardinal Service = Liens->Lire(L.front()).NumeroServicePrev;
      const bool Automatique = EffectifAutomatique(Service);
      ServiceRecense<IServiceRelationServicePrevisionnelMatiereMEF>(S)->Supprimer(L.front());
      if (Liens->NumerosDeServicePrev(Service).empty())
        ServiceRecense<IServiceServicePrevisionnel>(S)->Supprimer(Service);
      else if (Automatique)
        ServiceRecense<IServiceServicePrevisionnel>(S)->ModifierEffectif(Service, CEffectifCalcule);
    }
  });
}

// Deletes the relation with its structure links and its hold on the services. Deleting a root
// keeps its daughters, which become roots. Deleting the last daughter gives the mother her
// services and structures back.
void TServiceRelationMatiereMEF::Supprimer(Cardinal N) {
  TXi_::VerifierArticle(FTable, N, false);
  const TypeRelationMatiereMEF R = Lire(N);
  const auto* S = ListeProxies();
  const auto* Filles = TableDeBase<TXiRelationRelationsMatiereMEF>(BaseXi());
  DansTransaction(this, [&] {
    // The classes, the root state and the heir are worked out before anything is deleted, since
    // the steps below remove the links they are read from.
    const TCardinalDynArray Classes = ClassesPrevDeMEF(R.NumeroMEF);
    const bool Racine = R.NumeroRelationMere == N;
    // With mother 10 and one daughter 11, deleting 11 finds a count of 1 and makes 10 the heir. If
    // 10 also had daughter 12, the count would be 2 and there would be no heir, as 12 goes on
    // carrying its part.
    const Cardinal Heritiere = !Racine && Filles->NombreDeFilles(R.NumeroRelationMere) == 1 ? R.NumeroRelationMere : 0;
    ServiceRecense<IServiceRelationStructureMatiereMEF>(S)->DetacherStructuresTableau(LiensStructures(N),
                                                                                     OOT_AnnulerSiErreur);
    SupprimerServicesPrevisionnel(N);
    if (Racine) {
      // Deleting each link sets the daughter's NumeroRelationMere to her own number, so no
      // daughter goes on naming the relation about to disappear.
      ServiceRecense<IServiceRelationRelationsMatiereMEF>(S)->SupprimerTableau(Filles->NumerosDeMere(N),
                                                                              OOT_AnnulerSiErreur);
    } else if (const Cardinal Lien = Filles->ChercherParFille(N); Lien && Filles->ArticleExiste(Lien)) {
      // Has to come before the record is deleted: removing the link also rewrites the daughter's
      // NumeroRelationMere, and the daughter is N here.
      ServiceRecense<IServiceRelationRelationsMatiereMEF>(S)->Supprimer(Lien);
    }
    FTable->Supprimer(N);
    if (Heritiere) {
      // The mother lost her services and structures when she was split, so as a relation without
      // daughters she needs a service for each forecast class again, and structures for her
      // durations.
      for (const Cardinal C : Classes) {
        Cardinal Cree = 0;
        ServiceRecense<IServiceServicePrevisionnel>(S)->CreerSelonRelationMatiereMEFPourClassePrev(Heritiere, C, false,
                                                                                                 Cree);
      }
      CreerSiNecessaireStructurePRVPourDureesDuGenre(Heritiere, CTousGenres);
    }
  });
}
TRef<IResultat> TServiceRelationMatiereMEF::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                             TypeOptionOperationTableau AOption) {
  return Tableau(TGenreOperationTableau::Suppression, ATableauRelations, AOption, [&](Cardinal N) { Supprimer(N); });
}

// ---------------------------------------------------------------------------------------------
// Mother/daughter links of the relations

TServiceRelationRelationsMatiereMEF::TServiceRelationRelationsMatiereMEF(TListeProxiesServicesInvocables* AListeProxies,
                                                                         TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor,
                          QV_CONVERSIONS_SERVICE(IServiceRelationRelationsMatiereMEF)) {}

// Makes AFille a daughter of AMere: the link record and both NumeroRelationMere fields are written
// in one transaction, so that searches through the link and tests on the field agree. The mother
// is made to point to herself, which marks her as a root. ANumeroCree stays 0 on failure.
void TServiceRelationRelationsMatiereMEF::Creer(Cardinal AMere, Cardinal AFille, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  Cardinal N = 0;
  DansTransaction(this, [&] {
    N = CreerArticleVide(FTable, [&](TypeRelationRelationsMatiereMEF& L) {
      L.NumeroRelationMere = AMere;
      L.NumeroRelationFille = AFille;
    });
    const TRef<IServiceRelationMatiereMEF> S = ServiceRecense<IServiceRelationMatiereMEF>(ListeProxies());
    S->ModifierRelationMere(AMere, AMere);
    S->ModifierRelationMere(AFille, AMere);
  });
  ANumeroCree = N;
}

// The reverse of Creer: the daughter becomes a root by pointing to herself, then the link goes.
// The daughter's record must still exist at this point. The mother's record is not touched.
void TServiceRelationRelationsMatiereMEF::Supprimer(Cardinal N) {
  TXi_::VerifierArticle(FTable, N, false);
  const TypeRelationRelationsMatiereMEF L = FTable->Lire(N);
  DansTransaction(this, [&] {
    ServiceRecense<IServiceRelationMatiereMEF>(ListeProxies())->ModifierRelationMere(L.NumeroRelationFille,
                                                                                   L.NumeroRelationFille);
    FTable->Supprimer(N);
  });
}
TRef<IResultat> TServiceRelationRelationsMatiereMEF::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauRelations, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

// ---------------------------------------------------------------------------------------------
// Links between forecast services and relations

TServiceRelationServicePrevisionnelMatiereMEF::TServiceRelationServicePrevisionnelMatiereMEF(
    TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor,
                          QV_CONVERSIONS_SERVICE(IServiceRelationServicePrevisionnelMatiereMEF)) {}

// Writes the link alone. The service's count does not follow by itself; callers that want it
// computed ask for it afterwards through ModifierEffectif.
void TServiceRelationServicePrevisionnelMatiereMEF::Creer(Cardinal AService, Cardinal ARelation, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationServicePrevisionnelMatiereMEF& L) {
    L.NumeroServicePrev = AService;
    L.NumeroRelationMatiereMEF = ARelation;
  });
}
void TServiceRelationServicePrevisionnelMatiereMEF::ModifierServicePrev(Cardinal N, Cardinal AService) {
  VerifierReference<TXiServicePrevisionnel>(BaseXi(), AService, false);
  ModifierArticleExistant(FTable, N, [&](TypeRelationServicePrevisionnelMatiereMEF& L) { L.NumeroServicePrev = AService; });
}
// Moves an existing link to another relation, so the service never goes through a state without
// any relation. RattacherServicePrevisionnel uses it to pass a service from mother to daughter.
void TServiceRelationServicePrevisionnelMatiereMEF::ModifierRelationMatiereMEF(Cardinal N, Cardinal ARelation) {
  VerifierReference<TXiRelationMatiereMEF>(BaseXi(), ARelation, false);
  ModifierArticleExistant(FTable, N,
                          [&](TypeRelationServicePrevisionnelMatiereMEF& L) { L.NumeroRelationMatiereMEF = ARelation; });
}
// Removes the link and leaves the service in place, even if it was its last one.
// SupprimerServicesPrevisionnel is where a service left without a relation is deleted.
void TServiceRelationServicePrevisionnelMatiereMEF::Supprimer(Cardinal N) {
  TXi_::VerifierArticle(FTable, N, false);
  FTable->Supprimer(N);
}
TRef<IResultat> TServiceRelationServicePrevisionnelMatiereMEF::SupprimerTableau(const TCardinalDynArray& ATableauRelations,
                                                                                TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Suppression, ATableauRelations, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

QV_SERVICE_LOCAL(TServiceRelationMatiereMEF)
QV_SERVICE_LOCAL(TServiceRelationRelationsMatiereMEF)
QV_SERVICE_LOCAL(TServiceRelationServicePrevisionnelMatiereMEF)

}  // namespace qv
