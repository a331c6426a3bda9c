/*
 * Creates, edits, regroups and deletes class needs, together with the link records that tie them
 * to forecast services. A need is created before its links, which store its number, and loses them
 * before it is deleted itself. Single-field edits go through Changer, and the array forms repeat
 * the single operation for each number. Regrouper gathers the services on one surviving need and
 * then merges their sons' alignments, while SupprimerLeRegroupement deletes that need and builds
 * new ones service by service. Both rely on Supprimer and FilsAAligner and do their work inside
 * one transaction, because stopping halfway would leave services without a need.
 */
#include "school/services/teaching/ServicesStructuresClassePrev.h"

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "school/services/timetable/I_ServiceRelationMatiereMEF.h"
#include "school/services/teaching/ServiceServicePrevisionnel.interface.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.enregistrement.h"
#include "school/services/teaching/ServiceAlignementMatierePrevisionnel.interface.h"
#include "school/services/teaching/ServiceAlignementPrevisionnel.interface.h"
#include "school/services/teaching/ServiceAHE.interface.h"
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
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/timetable/TableDor_ClassePrev.h"
#include "school/tables/teaching/TableDor_RelationServicesPrevisionnels.h"
#include "school/tables/teaching/TableDor_ServicePrevisionnel.h"
#include "services/ExceptionsServices.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceStructureClassePrev, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationStructureServiceClassePrev, TServiceDorvan)

QV_RESOURCESTRING(SBesoinsNonRegroupables, u"Ces besoins ne sont pas regroupables")
QV_RESOURCESTRING(SBesoinNonRegroupement, u"Ce besoin n'est pas un regroupement")
QV_RESOURCESTRING(SAlignementImpossible, u"Alignement impossible.")

namespace {

// The kinds for which CreerBesoinsDeServicePrev can make a need, in order of creation. A kind
// absent from this table gets no need there, even when the caller's set contains it.
constexpr TypeGenreDureePrev CGenresBesoins[] = {gdpClasse, gdpDedoublee, gdpReduite};

}  // namespace

// ---------------------------------------------------------------------------------------------
// Class needs

TServiceStructureClassePrev::TServiceStructureClassePrev(TListeProxiesServicesInvocables* AListeProxies,
                                                         TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceStructureClassePrev)) {}

void TServiceStructureClassePrev::CreerSurModele(const TypeStructureClassePrev& AStructure, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AStructure);
}

// The count is ignored for gdpDedoublee: asking for 5 structures stores 2, while gdpClasse with 5
// stores 5. This lets CreerBesoinsDeServicePrev pass the same count for every kind.
void TServiceStructureClassePrev::Creer(Cardinal ADiscipline, TypeGenreDureePrev AGenre, Cardinal ANombre,
                                        Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeStructureClassePrev& S) {
    S.NumeroDiscipline = ADiscipline;
    S.GenreDuree = AGenre;
    S.NombreStructures = AGenre == gdpDedoublee ? 2 : ANombre;
  });
}

// Common path of the single-field setters: each gives only its assignment, and
// ModifierArticleExistant applies it to record N. The template is defined in this source file, so
// it can be instantiated only from here.
template <class TChanger>
void TServiceStructureClassePrev::Changer(Cardinal N, TChanger&& AChanger) {
  ModifierArticleExistant(FTable, N, AChanger);
}

void TServiceStructureClassePrev::ModifierDiscipline(Cardinal N, Cardinal ADiscipline) {
  Changer(N, [&](TypeStructureClassePrev& S) { S.NumeroDiscipline = ADiscipline; });
}

// Goes through ModifierDiscipline for each number, so a rule added to the single change also holds
// for the array. AOption is handed on untouched.
TRef<IResultat> TServiceStructureClassePrev::ModifierDisciplineTableau(const TCardinalDynArray& ATableau,
                                                                       Cardinal ADiscipline,
                                                                       TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierDiscipline(N, ADiscipline); });
}

void TServiceStructureClassePrev::ModifierEffectif(Cardinal N, Integer AEffectif) {
  Changer(N, [&](TypeStructureClassePrev& S) { S.Effectif = AEffectif; });
}

void TServiceStructureClassePrev::ModifierNombreStructures(Cardinal N, Cardinal ANombre) {
  Changer(N, [&](TypeStructureClassePrev& S) { S.NombreStructures = ANombre; });
}

TRef<IResultat> TServiceStructureClassePrev::ModifierNombreStructuresTableau(const TCardinalDynArray& ATableau,
                                                                             Cardinal ANombre,
                                                                             TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierNombreStructures(N, ANombre); });
}

// The service is checked before the transaction opens, so a refused number starts no level. Needs
// and links are then created together: a need whose link failed would belong to no service.
void TServiceStructureClassePrev::CreerDeServicePrevPourGenresDuree(Cardinal AService, TypeGenresDureePrev AGenres) {
  VerifierReference<TXiServicePrevisionnel>(BaseXi(), AService);
  DansTransaction(this, [&] { CreerBesoinsDeServicePrev(AService, AGenres); });
}

// Same check and same creation, but no level is opened. If a service has three kinds to create and
// the third fails, the first two needs and their links are undone only by the caller's level.
void TServiceStructureClassePrev::CreerDeServicePrevPourGenresDureeDansNiveau(Cardinal AService,
                                                                             TypeGenresDureePrev AGenres) {
  VerifierReference<TXiServicePrevisionnel>(BaseXi(), AService);
  CreerBesoinsDeServicePrev(AService, AGenres);
}

// Does the creation for both public forms and opens no transaction itself. It does not look for
// needs the service already has, so a caller replacing a need deletes the old one first, as
// SupprimerLeRegroupement does.
void TServiceStructureClassePrev::CreerBesoinsDeServicePrev(Cardinal AService, TypeGenresDureePrev AGenres) {
  TypeServicePrevisionnel S;
  TableDeBase<TXiServicePrevisionnel>(BaseXi())->LireArticleExistant(AService, S);
  if (S.Desactive) return;
  const TRef<IServiceRelationStructureServiceClassePrev> Liens =
      ServiceRecense<IServiceRelationStructureServiceClassePrev>(ListeProxies());
  for (const TypeGenreDureePrev G : CGenresBesoins) {
    // A kind must be both requested and taught. With gdpClasse and gdpReduite requested and a zero
    // duration for gdpReduite, only the gdpClasse need is created; gdpDedoublee is skipped
    // whatever its duration.
    if (!AGenres.Contient(G) || TXiServicePrevisionnel::DureeDeGenreDe(G, S).FValeur == 0) continue;
    Cardinal Besoin = 0, Lien = 0;
    // The need comes first because the link stores its number. The discipline is copied from the
    // service at this moment. CEffectifCalcule is passed as the number of structures, which Creer
    // replaces by 2 for gdpDedoublee.
    Creer(S.NumeroDiscipline, G, CEffectifCalcule, Besoin);
    Liens->Creer(Besoin, AService, Lien);
  }
}

// Chooses sons service by service, so the result can mix both cases. A service whose only son 11
// was made by hand gives 11; one with sons 11 (by hand), 12 and 13 gives 12 and 13; one without
// sons gives nothing.
TCardinalDynArray TServiceStructureClassePrev::FilsAAligner(const TCardinalDynArray& AServices) const {
  const auto* Peres = TableDeBase<TXiRelationServicesPrevisionnels>(BaseXi());
  const auto* Services = TableDeBase<TXiServicePrevisionnel>(BaseXi());
  TCardinalDynArray R;
  for (const Cardinal Service : AServices) {
    const std::vector<Cardinal> Fils = Peres->FilsDeService(Service, false).GetTableau();
    for (const Cardinal F : Fils) {
      TypeServicePrevisionnel S;
      // The size test comes first, so an only son is taken without reading its record. Among
      // several, a son whose record cannot be read is left out like one made by hand.
      if (Fils.size() == 1 || (Services->LireArticle(F, S) && !S.CreationManuelle)) R.push_back(F);
    }
  }
  return R;
}

// The first need of the array survives and keeps its number, which is returned in
// ANumeroStructure; the order of the array therefore matters. Both refusals come before the
// transaction and before ANumeroStructure is written.
void TServiceStructureClassePrev::Regrouper(const TCardinalDynArray& ATableau, Cardinal& ANumeroStructure) {
  const auto* Requetes = BaseXiDor()->Requetes<TRequetesPrevisionnels>();
  // Holds every distinct need at first, for the count below, and only the needs to delete once the
  // target is removed inside the transaction.
  TypeEnsembleCardinal Autres;
  for (const Cardinal N : ATableau) Autres.Ajouter(N);
  // The same need named twice is not a second need.
  if (Autres.Count() < 2 || !Requetes->StructuresToutesRegroupables(ATableau))
    throw EArgumentInvalide(Texte(SBesoinsNonRegroupables));
  DansTransaction(this, [&] {
    const auto* S = ListeProxies();
    const auto* Liens = TableDeBase<TXiRelationStructureServiceClassePrev>(BaseXi());
    const auto* Services = TableDeBase<TXiServicePrevisionnel>(BaseXi());
    const Cardinal Cible = ATableau.front();
    ANumeroStructure = Cible;
    // Without this removal the loop below would delete the target along with the others.
    Autres.Retirer(Cible);
    TypeEnsembleCardinal Rassembles;
    for (const Cardinal Autre : Autres.GetTableau()) {
      // The services must be read before Supprimer, which deletes the links they are found
      // through. The set keeps a service once even when several of the needs share it.
      Rassembles.AjouterEnsemble(Liens->ServicesDeStructure(Autre));
      Supprimer(Autre);
    }
    const TRef<IServiceRelationStructureServiceClassePrev> ServiceLiens =
        ServiceRecense<IServiceRelationStructureServiceClassePrev>(S);
    for (const Cardinal Service : Rassembles.GetTableau()) {
      Cardinal Lien = 0;
      // The target may already have one of these services. With need 5 linked to service 1, and
      // needs 7 and 9 linked to {1, 2} and {2, 3}, the set is {1, 2, 3} and only links 5-2 and 5-3
      // are created.
      if (!Liens->ChercherParStructureEtService(Cible, Service)) ServiceLiens->Creer(Cible, Service, Lien);
    }
    // Read after the links are in place, so the list covers the target's own services as well as
    // those just gathered.
    const TCardinalDynArray Fils = FilsAAligner(Liens->ServicesDeStructure(Cible).GetTableau());
    // A lone son has nothing to be aligned with. This leaves the lambda normally, not by an
    // exception, so the regrouping of the needs stands.
    if (Fils.size() < 2) return;
    // The sons first leave the alignments they may share with other services; merging those as
    // they are would bring the other services in too. The alignments must therefore be read after
    // this call.
    ServiceRecense<IServiceServicePrevisionnel>(S)->DetacherTableauDAlignement(Fils, true, OOT_AnnulerSiErreur);
    TypeEnsembleCardinal Alignements;
    for (const Cardinal F : Fils)
      if (const Cardinal A = Services->AlignementDe(F)) Alignements.Ajouter(A);
    // Thrown inside the transaction, so the deletions and new links above are undone with it.
    if (Alignements.Count() == 0) throw EOperationNonApplicable(Texte(SAlignementImpossible));
    // One alignment receives the others: if the sons are in 4, 6 and 8 and the first element is 4,
    // then 6 and 8 are merged into 4. The target is removed from the set so that it is not merged
    // into itself.
    const Cardinal AlignementCible = Alignements.GetElement(0);
    Alignements.Retirer(AlignementCible);
    const TCardinalDynArray AutresAlignements = Alignements.GetTableau();
    // The colour depends on the level of the first son's class alone; the levels of the other sons
    // are not consulted. Fils has at least two elements here.
    TypeServicePrevisionnel PremierFils;
    TypeClassePrev Classe;
    Services->LireArticle(Fils.front(), PremierFils);
    TableDeBase<TXiClassePrev>(BaseXi())->LireArticle(PremierFils.NumeroClassePrev, Classe);
    const Cardinal Couleur = Requetes->CouleurPourNiveau(Classe.NumeroNiveau);
    const Cardinal Matiere = Requetes->MatiereCommuneDesAlignements(AutresAlignements);
    ServiceRecense<IServiceAlignementPrevisionnel>(S)->RegrouperTableauAvecCible(AutresAlignements, AlignementCible,
                                                                                 Matiere, Couleur, OOT_AnnulerSiErreur);
  });
}

// Undoes a regrouping by deletion and new creation, not by restoring the former needs. The new
// needs get fresh numbers, and the headcount and number of structures of the regrouped one are not
// carried over. A service deactivated since then, or whose duration of that kind is now zero, gets
// no need back.
void TServiceStructureClassePrev::SupprimerLeRegroupement(Cardinal N) {
  if (!BaseXiDor()->Requetes<TRequetesPrevisionnels>()->EstStructureMultiService(N))
    throw EArgumentInvalide(Texte(SBesoinNonRegroupement));
  DansTransaction(this, [&] {
    TypeStructureClassePrev Besoin;
    FTable->LireArticleExistant(N, Besoin);
    const TypeGenresDureePrev Genre{Besoin.GenreDuree};
    // Kind and services are copied before Supprimer, which removes both the record and the links
    // they come from.
    const std::vector<Cardinal> Services =
        TableDeBase<TXiRelationStructureServiceClassePrev>(BaseXi())->ServicesDeStructure(N).GetTableau();
    Supprimer(N);
    TCardinalDynArray Fils;
    for (const Cardinal Service : Services) {
      // Opens a level nested in this transaction. The set holds only the kind of the deleted need,
      // so the service's needs of other kinds are not created a second time.
      CreerDeServicePrevPourGenresDuree(Service, Genre);
      for (const Cardinal F : FilsAAligner({Service})) Fils.push_back(F);
    }
    // One call for the sons of all the services, after every need is rebuilt. Without sons there
    // is no alignment to leave.
    if (!Fils.empty())
      ServiceRecense<IServiceServicePrevisionnel>(ListeProxies())->DetacherTableauDAlignement(Fils, true,
                                                                                            OOT_AnnulerSiErreur);
  });
}

// Works need by need. If need 5 is shared by services 1 and 2 and need 6 belongs to service 1
// alone, calling it for service 1 removes only the link to 5, which stays for service 2, and
// deletes 6 entirely.
void TServiceStructureClassePrev::SupprimerDeServicePrevPourGenresDuree(Cardinal AService,
                                                                        TypeGenresDureePrev AGenres) {
  VerifierReference<TXiServicePrevisionnel>(BaseXi(), AService);
  DansTransaction(this, [&] {
    const auto* Liens = TableDeBase<TXiRelationStructureServiceClassePrev>(BaseXi());
    const auto* Requetes = BaseXiDor()->Requetes<TRequetesPrevisionnels>();
    // The list is obtained once, before the loop, while the body deletes links and needs.
    for (const Cardinal N : Liens->StructuresDeService(AService).GetTableau()) {
      TypeStructureClassePrev Besoin;
      FTable->LireArticleExistant(N, Besoin);
      if (!AGenres.Contient(Besoin.GenreDuree)) continue;
      const Cardinal Lien = Liens->ChercherParStructureEtService(N, AService);
      if (Requetes->EstStructureMultiService(N) && Lien)
        ServiceRecense<IServiceRelationStructureServiceClassePrev>(ListeProxies())->Supprimer(Lien);
      else
        Supprimer(N);
    }
  });
}

// Also called by the regrouping methods from within their own transaction. The links go first,
// since each refers to the need by number and would otherwise point to a missing record.
void TServiceStructureClassePrev::Supprimer(Cardinal N) {
  TXi_::VerifierArticle(FTable, N, false);
  DansTransaction(this, [&] {
    ServiceRecense<IServiceRelationStructureServiceClassePrev>(ListeProxies())->SupprimerTableau(
        TableDeBase<TXiRelationStructureServiceClassePrev>(BaseXi())->NumerosDeStructure(N), OOT_AnnulerSiErreur);
    FTable->Supprimer(N);
  });
}

// ---------------------------------------------------------------------------------------------
// Links between needs and forecast services

TServiceRelationStructureServiceClassePrev::TServiceRelationStructureServiceClassePrev(
    TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor,
                          QV_CONVERSIONS_SERVICE(IServiceRelationStructureServiceClassePrev)) {}

void TServiceRelationStructureServiceClassePrev::CreerSurModele(const TypeRelationStructureServiceClassePrev& ALien,
                                                                Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ALien);
}

// Does not look for an existing link between the two; Regrouper makes that search itself before
// calling.
void TServiceRelationStructureServiceClassePrev::Creer(Cardinal AStructure, Cardinal AService, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationStructureServiceClassePrev& L) {
    L.NumeroStructure = AStructure;
    L.NumeroService = AService;
  });
}

// Removes the link alone: the need stays, even if this was its last service. To remove a need with
// its links, use the Supprimer of TServiceStructureClassePrev.
void TServiceRelationStructureServiceClassePrev::Supprimer(Cardinal N) {
  TXi_::VerifierArticle(FTable, N, false);
  FTable->Supprimer(N);
}

// Each number goes through Supprimer and its check. Deleting a need uses this form to clear all
// its links.
TRef<IResultat> TServiceRelationStructureServiceClassePrev::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                             TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceRelationStructureServiceClassePrev)
QV_SERVICE_LOCAL(TServiceStructureClassePrev)

}  // namespace qv
