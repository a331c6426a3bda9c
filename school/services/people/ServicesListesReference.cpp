/*
 * Serves the small reference lists that other school records point to by number, such as
 * civilities, countries, departements, professions and medical items. Creation fills a record,
 * hands it to the list's table and gives back the new number. Deletion is the delicate part: a
 * service's Liste finds the records that hold the item at a given step, and Supprimer passes those
 * numbers to the services of these records, which clear the reference, replace it or delete the
 * link. The national-import copies of students are instead read, changed and written back whole
 * through ModifierCopiesEleveGEP. In these cascades 0 stands for "no reference".
 */
#include "school/services/people/ServicesListesReference.h"

#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/I_ServiceInspecteurPedagogique.h"
#include "school/services/people/I_ServicePersonnel.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/core/ServiceRelationRessourceEleveDor.interface.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/services/people/ServicePrecisionDroit.interface.h"
#include "school/services/lists/ServiceVille.interface.h"
#include "school/services/people/ServiceIntegriteVille.interface.h"
#include "school/services/assessment/ServiceAppreciationAnnuelle.interface.h"
#include "school/services/assessment/ServiceCoefficientGeneral.interface.h"
#include "school/services/assessment/ServiceEvaluationHistorique.interface.h"
#include "school/services/assessment/ServiceInfosBrevetEleve.interface.h"
#include "school/services/people/ServiceEleveGEP.interface.h"
#include "school/services/people/ServiceEleveGEPDirect.interface.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/services/assessment/ServiceBasesProfesseurs.interface.h"
#include "school/services/assessment/ServiceConvocationConseil.interface.h"
#include "school/services/assessment/ServiceIndisponibiliteParticipantConseil.interface.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/life/ServiceRelationAbsenceRessourceProf.interface.h"
#include "school/services/life/ServiceViolation.interface.h"
#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceAppreciationGenerique.interface.h"
#include "school/services/teaching/ServiceConseilDeClasse.interface.h"
#include "school/services/assessment/ServiceEvaluation.interface.h"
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
#include "school/services/people/I_ServiceEntreprise.h"
#include "school/services/life/I_ServiceMaitreDeStage.h"
#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/people/ServiceRelationDossierInfoMedical.interface.h"
#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/people/ServiceRelationProfessionSituation.interface.h"
#include "school/services/people/ServicesListesReferenceEnseignants.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/people/TableDor_RelationDossierInfoMedical.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/life/TableDor_MaitreDeStage.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_RelationEleveGEPResponsableGEP.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_RelationProfessionSituation.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_CoordonneesMemoire.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_InfoMedicale.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_ResponsableGEP.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

// The eleven services named here are the same eleven as in the QV_SERVICE_LOCAL lines that close
// the namespace, so the two sets are to be kept in step when a list is added or removed.
QV_DEFINIR_CLASSE(TServiceCivilite, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceCompagnieAssurance, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRegimeSortie, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServicePays, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceDepartement, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceLienParente, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceProfession, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRegimeEleve, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceMotifDeSortie, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceProvenance, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceInfoMedicale, TServicesBaseTransactionnel)



namespace {
// Each record of ANumeros in TTable read, changed by AChanger and written back whole through the
// operation AModifier of the service I.
template <class TTable, class I, class TRecord = typename TTable::TEnregistrement>
void ModifierParService(TServicesBaseTransactionnel* AService, const TCardinalDynArray& ANumeros,
                        const std::function<void(TRecord&)>& AChanger, void (I::*AModifier)(Cardinal, const TRecord&)) {
  // The table serves only for reading here. Each write goes through the service, so whatever the
  // service does on a modification also takes place for these changes.
  auto* Table = TableDeBase<TTable>(AService->BaseXi());
  // Looked up once for the whole run, before the loop, so the lookup happens even when ANumeros is
  // empty.
  const TRef<I> Service = ServiceRecense<I>(AService->ListeProxies());
  // ANumeros was computed before the first write, so a change that makes a record stop matching
  // the search that found it does not disturb the walk.
  for (const Cardinal N : ANumeros) {
    // Read inside the loop, just before the change, because the whole record is written back: an
    // older copy would undo what an earlier pass had written in another field. AChanger works on
    // this local record, and nothing reaches the table until the service is called.
    TRecord R = Table->Lire(N);
    AChanger(R);
    ((*Service).*AModifier)(N, R);
  }
}
}  // namespace

// Clears or replaces a reference in the student copies whose numbers are given. Only the table is
// named in the call below: the service and the record type are deduced from the arguments, so
// AChanger and the operation must agree on TypeEleveGEP or the call does not compile.
void ModifierCopiesEleveGEP(TServicesBaseTransactionnel* AService, const TCardinalDynArray& ACopies,
                            const std::function<void(TypeEleveGEP&)>& AChanger) {
  ModifierParService<TXiEleveGEP>(AService, ACopies, AChanger, &IServiceEleveGEPDirect::ModifierSurModele);
}

// Takes the same read, change and write path as the student copies, but ends in the ordinary
// Modifier of the orientations' service. AEntrees holds numbers of TXiOrientationEleve records,
// since each one is read from that table first.
void ModifierOrientationsEleve(TServicesBaseTransactionnel* AService, const TCardinalDynArray& AEntrees,
                               const std::function<void(TypeOrientationEleve&)>& AChanger) {
  ModifierParService<TXiOrientationEleve>(AService, AEntrees, AChanger, &IServiceOrientationEleve::Modifier);
}

// Selects copies by a test on the whole record, which lets the lists below search nested fields
// such as InfoNaissance.NumeroPaysNaissance. The result is an array of numbers, so the caller may
// then change the very field that was tested.
TCardinalDynArray CopiesEleveGEPTelles(TBaseXi* ABase, const std::function<bool(const TypeEleveGEP&)>& ATest) {
  return NumerosArticlesTels(*TableDeBase<TXiEleveGEP>(ABase), ATest);
}

// The civilities.

TServiceCivilite::TServiceCivilite(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceCivilite)) {}
void TServiceCivilite::CreerSurModele(const TypeCivilite& ACivilite, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ACivilite);
}
// The order matters: the table first gives the record its initial content, then the name is laid
// over it. The fields that are not passed here therefore keep the table's starting values.
void TServiceCivilite::Creer(const String& ANomCivilite, Cardinal& ANumeroCree) {
  TypeCivilite C;
  FTable->InitialiserContenu(C);
  C.Nom = ANomCivilite;
  ANumeroCree = FTable->Creer(C);
}
// The helper receives a change to apply, not a record, so the caller supplies the name alone and
// the lambda leaves the civility's other fields as they are.
void TServiceCivilite::ModifierNom(Cardinal N, const String& ANom) {
  ModifierArticleVerifie(FTable, N, [&](TypeCivilite& C) { C.Nom = ANom; });
}
void TServiceCivilite::ModifierOrigineCreation(Cardinal N, TypeOrigineCreationCivilite AOrigine) {
  ModifierArticleVerifie(FTable, N, [&](TypeCivilite& C) { C.OrigineCreation = AOrigine; });
}

// Numbers of the records that hold civility N, not of civilities; the step chooses the table
// searched. Numbers from two steps must not be mixed: 12 may be a teacher in one list and a
// guardian in another.
TCardinalDynArray TServiceCivilite::Liste(TypeEtape AEtape, Cardinal N) {
  TBaseXi* B = BaseXi();
  switch (AEtape) {
    case Inspecteurs: return NumerosDeChamp(TableDeBase<TXiInspecteurPedagogique>(B), &TypeInspecteurPedagogique::NumeroCivilite, N);
    case Responsables: return NumerosDeChamp(TableDeBase<TXiResponsable>(B), &TypeResponsable::NumeroCivilite, N);
    case Personnels: return NumerosDeChamp(TableDeBase<TXiPersonnel>(B), &TypePersonnel::NumeroCivilite, N);
    case Professeurs: return NumerosDeChamp(TableDeBase<TXiProfesseur>(B), &TypeProfesseur::NumeroCivilite, N);
    case MaitresDeStage: return TableDeBase<TXiMaitreDeStage>(B)->GetListeNumerosParCivilite(N);
    // What a company holds is the civility of its person in charge, hence a query of its own here
    // and ModifierCiviliteResponsable in Supprimer.
    case Entreprises: return TableDeBase<TXiEntreprise>(B)->GetListeNumerosParCiviliteResponsable(N);
    case ResponsablesGEP: return TableDeBase<TXiResponsableGEP>(B)->GetListeNumerosParCivilite(N);
    default: return {};  // the other steps' tables are not read here: none
  }
}

// Each kind of holder is found and then set to 0 by its own service. If teachers 12 and 40 hold
// civility 3, Liste(Professeurs, 3) gives {12, 40} and both get civility 0; the teachers
// themselves stay. A new table that refers to civilities needs a step in Liste and a line in this
// cascade, or its records would keep the number of a deleted item.
void TServiceCivilite::Supprimer(Cardinal N) {
  SupprimerArticleAvecCascade(this, FTable, N, true, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur;
    ServiceRecense<IServiceInspecteurPedagogique>(S)->ModifierCiviliteTableau(Liste(Inspecteurs, N), 0, A);
    ServiceRecense<IServiceResponsable>(S)->ModifierCiviliteTableau(Liste(Responsables, N), 0, A);
    ServiceRecense<IServicePersonnel>(S)->ModifierCiviliteTableau(Liste(Personnels, N), 0, A);
    ServiceRecense<IServiceProfesseur>(S)->ModifierCiviliteTableau(Liste(Professeurs, N), 0, A);
    ServiceRecense<IServiceResponsableGEP>(S)->ModifierCiviliteTableau(Liste(ResponsablesGEP, N), 0, A);
    ServiceRecense<IServiceMaitreDeStage>(S)->ModifierCiviliteTableau(Liste(MaitresDeStage, N), 0, A);
    // The trailing underscore keeps the variable apart from the step Entreprises: a local with
    // that exact name would hide the enumerator that Liste needs on the next line.
    const TRef<IServiceEntreprise> Entreprises_ = ServiceRecense<IServiceEntreprise>(S);
    // Companies are changed one by one. The range is evaluated once, before the first change, so
    // clearing a company does not shorten the list being walked.
    for (const Cardinal E : Liste(Entreprises, N)) Entreprises_->ModifierCiviliteResponsable(E, 0);
  });
}

// The insurance companies.

TServiceCompagnieAssurance::TServiceCompagnieAssurance(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceCompagnieAssurance)) {}
void TServiceCompagnieAssurance::CreerSurModele(const TypeCompagnieAssurance& ACompagnie, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ACompagnie);
}
// Built like a civility: initial content first, then the name, so that initialising cannot wipe
// the value passed in.
void TServiceCompagnieAssurance::Creer(const String& ANom, Cardinal& ANumeroCree) {
  TypeCompagnieAssurance C;
  FTable->InitialiserContenu(C);
  C.Nom = ANom;
  ANumeroCree = FTable->Creer(C);
}
void TServiceCompagnieAssurance::ModifierNom(Cardinal N, const String& ANom) {
  ModifierArticleVerifie(FTable, N, [&](TypeCompagnieAssurance& C) { C.Nom = ANom; });
}
// Only Eleves is tested; another step is answered from the companies' table. A third kind of
// holder would need a test of its own before that last line.
TCardinalDynArray TServiceCompagnieAssurance::Liste(TypeEtape AEtape, Cardinal N) {
  if (AEtape == Eleves) return TableDeBase<TXiEleve>(BaseXi())->NumerosElevesDeCompagnieAssurance(N);
  return TableDeBase<TXiEntreprise>(BaseXi())->GetListeNumerosParCompagnieAssurance(N);
}
// Both kinds of holder lose their reference one record at a time, since the single-record
// operation is used for companies and students alike. With company 7 insured by N and student 20
// insured by N, each ends with 0 as its insurer and neither is deleted.
void TServiceCompagnieAssurance::Supprimer(Cardinal N) {
  SupprimerArticleAvecCascade(this, FTable, N, true, [&] {
    const TRef<IServiceEntreprise> Entreprises_ = ServiceRecense<IServiceEntreprise>(ListeProxies());
    for (const Cardinal E : Liste(Entreprises, N)) Entreprises_->ModifierCompagnieAssurance(E, 0);
    const TRef<IServiceEleve> Eleves_ = ServiceRecense<IServiceEleve>(ListeProxies());
    for (const Cardinal E : Liste(Eleves, N)) Eleves_->ModifierCompagnieAssurance(E, 0);
  });
}
TRef<IResultat> TServiceCompagnieAssurance::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                            TypeOptionOperationTableau AOption) {
  // Supprimer is handed over as the deletion of one item, so a deletion in bulk runs the same
  // cascade for an item as a deletion on its own. AOption is passed on unchanged to the helper,
  // which builds the result.
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// The exit regimes.

TServiceRegimeSortie::TServiceRegimeSortie(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRegimeSortie)) {}
// Code and description are set after the initial content, and the number comes from the table's
// own creation.
void TServiceRegimeSortie::Creer(const String& ACode, const String& ADescription, Cardinal& ANumeroCree) {
  TypeRegimeSortie R;
  FTable->InitialiserContenu(R);
  R.Code = ACode;
  R.Description = ADescription;
  ANumeroCree = FTable->Creer(R);
}
void TServiceRegimeSortie::ModifierCode(Cardinal N, const String& ACode) {
  ModifierArticleVerifie(FTable, N, [&](TypeRegimeSortie& R) { R.Code = ACode; });
}
void TServiceRegimeSortie::ModifierDescription(Cardinal N, const String& ADescription) {
  ModifierArticleVerifie(FTable, N, [&](TypeRegimeSortie& R) { R.Description = ADescription; });
}
// For students the table answers directly; for the import copies the regime is compared inside
// InfoAnneeEnCours, the same field that Supprimer rewrites. The two places must name the same
// field, or copies would be found and then left pointing at the deleted regime.
TCardinalDynArray TServiceRegimeSortie::Liste(TypeEtape AEtape, Cardinal N) {
  if (AEtape == Eleves) return TableDeBase<TXiEleve>(BaseXi())->NumerosElevesDeRegimeSortie(N);
  return CopiesEleveGEPTelles(BaseXi(), [&](const TypeEleveGEP& E) { return E.InfoAnneeEnCours.NumeroRegimeSortie == N; });
}
// Unlike the other lists, an exit regime is replaced by the table's default regime, not by 0. If
// regime 5 is deleted, the default is 1 and students 8 and 9 hold 5, both end with 1, and so do
// the import copies that held 5.
void TServiceRegimeSortie::Supprimer(Cardinal N) {
  SupprimerArticleAvecCascade(this, FTable, N, true, [&] {
    // Read once so that students and import copies receive the same replacement. The inner lambda
    // captures it by reference, which holds because the copies are rewritten before this block
    // ends.
    const Cardinal Defaut = FTable->NumeroRegimeSortieParDefaut();
    ServiceRecense<IServiceEleve>(ListeProxies())->ModifierRegimeSortieTableau(Liste(Eleves, N), Defaut, OOT_AnnulerSiErreur);
    ModifierCopiesEleveGEP(this, Liste(TypeEtape::ElevesGEP, N),
                           [&](TypeEleveGEP& E) { E.InfoAnneeEnCours.NumeroRegimeSortie = Defaut; });
  });
}
TRef<IResultat> TServiceRegimeSortie::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                      TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// The countries.

TServicePays::TServicePays(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServicePays)) {}
// The lambda fills three fields of the blank record prepared by the helper. Fields it does not
// name keep what the helper gave them.
void TServicePays::Creer(const String& ANom, const String& ANationalite, const String& ACode, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypePays& P) {
    P.Nom = ANom;
    P.Nationalite = ANationalite;
    P.Code = ACode;
  });
}
void TServicePays::ModifierNom(Cardinal N, const String& ANom) {
  ModifierArticleExistant(FTable, N, [&](TypePays& P) { P.Nom = ANom; });
}
void TServicePays::ModifierNationalite(Cardinal N, const String& ANationalite) {
  ModifierArticleExistant(FTable, N, [&](TypePays& P) { P.Nationalite = ANationalite; });
}
void TServicePays::ModifierCode(Cardinal N, const String& ACode) {
  ModifierArticleExistant(FTable, N, [&](TypePays& P) { P.Code = ACode; });
}
// A student has two separate links to a country, birth and nationality, so each has its own step,
// for the students as for their import copies. Someone born in country 4 with the nationality of
// country 7 appears under the birth step for 4 and under the nationality step for 7.
TCardinalDynArray TServicePays::Liste(TypeEtape AEtape, Cardinal N) {
  TBaseXi* B = BaseXi();
  switch (AEtape) {
    case Adresses: return NumerosDeChamp(TableDeBase<TXiCoordonnees>(B), &TypeCoordonnees::NumeroPays, N);
    case ElevesNationalite: return TableDeBase<TXiEleve>(B)->NumerosElevesDePaysNationalite(N);
    case ElevesNaissance: return TableDeBase<TXiEleve>(B)->NumerosElevesDePaysNaissance(N);
    case ElevesGEPNaissance:
      return CopiesEleveGEPTelles(B, [&](const TypeEleveGEP& E) { return E.InfoNaissance.NumeroPaysNaissance == N; });
    case ElevesGEPNationalite:
      return CopiesEleveGEPTelles(B, [&](const TypeEleveGEP& E) { return E.InfoNaissance.NumeroPaysNat == N; });
    // Same field and record type as the ordinary addresses, but another table: its numbers are
    // valid only for the service of these addresses.
    case AdressesMemoire: return NumerosDeChamp(TableDeBase<TXiCoordonneesMemoire>(B), &TypeCoordonnees::NumeroPays, N);
    // A teacher is matched through his address, not by a field of his own: the teacher gives the
    // address number and the address gives the country. A teacher with address 30 is listed for
    // country 4 when address 30 holds 4.
    case Professeurs: {
      auto* Adresses_ = TableDeBase<TXiCoordonnees>(B);
      return NumerosArticlesTels(*TableDeBase<TXiProfesseur>(B), [&](const TypeProfesseur& P) {
        // The order of the tests guards the read: a teacher without an address (number 0) stops at
        // the first one, and a number with no record behind it at the second, so Lire is called
        // only for an address that exists.
        return P.NumeroCoordonnees && Adresses_->ArticleExiste(P.NumeroCoordonnees) &&
               Adresses_->Lire(P.NumeroCoordonnees).NumeroPays == N;
      });
    }
    case ResponsablesGEP: return TableDeBase<TXiResponsableGEP>(B)->GetListeNumerosParPays(N);
  }
  // Reached for a step that has no case above. An empty list makes the matching part of a cascade
  // do nothing, so a missing case shows up as references left in place, not as an error here.
  return {};
}
// Countries are cleared, never replaced: the holders end with 0. Each list is computed just before
// the call that consumes it, and is passed only to the service whose records it numbers.
void TServicePays::Supprimer(Cardinal N) {
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur;
    ServiceRecense<IServiceCoordonnees>(S)->ModifierNumeroPaysTableau(Liste(Adresses, N), 0, A);
    const TRef<IServiceEleve> Eleves_ = ServiceRecense<IServiceEleve>(S);
    Eleves_->ModifierPaysNationaliteTableau(Liste(ElevesNationalite, N), 0, A);
    Eleves_->ModifierPaysNaissanceTableau(Liste(ElevesNaissance, N), 0, A);
    // Birth and nationality take two passes. A copy that holds country 4 in both fields is written
    // twice: the first pass stores birth 0, the second reads the record again and stores
    // nationality 0, keeping the first result. Reading all the copies beforehand would bring the
    // old birth country back.
    ModifierCopiesEleveGEP(this, Liste(ElevesGEPNaissance, N), [](TypeEleveGEP& E) { E.InfoNaissance.NumeroPaysNaissance = 0; });
    ModifierCopiesEleveGEP(this, Liste(ElevesGEPNationalite, N), [](TypeEleveGEP& E) { E.InfoNaissance.NumeroPaysNat = 0; });
    ServiceRecense<IServiceCoordonneesMemoire>(S)->ModifierPaysTableauMemoire(Liste(AdressesMemoire, N), 0, A);
    ServiceRecense<IServiceProfesseur>(S)->ModifierPaysTableau(Liste(Professeurs, N), 0, A);
    const TRef<IServiceResponsableGEP> ResponsablesGEP_ = ServiceRecense<IServiceResponsableGEP>(S);
    // These guardians are handled singly, through ModifierPays on each number.
    for (const Cardinal R : Liste(ResponsablesGEP, N)) ResponsablesGEP_->ModifierPays(R, 0);
  });
}

// The departements.

TServiceDepartement::TServiceDepartement(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceDepartement)) {}
// The model is constant, so a local copy receives the normalised code before it is stored. Creer
// normalises as well, so a code is stored in the same form whether it comes from a model or as a
// plain string.
void TServiceDepartement::CreerSurModele(const TypeDepartement& ADepartement, Cardinal& ANumeroCree) {
  TypeDepartement D = ADepartement;
  D.Code = NormaliserCodeDepartement(D.Code);
  ANumeroCree = FTable->Creer(D);
}
void TServiceDepartement::Creer(const String& ACode, const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeDepartement& D) {
    D.Code = NormaliserCodeDepartement(ACode);
    D.Libelle = ALibelle;
  });
}
// Replaces the content of the departement but not its identity: the whole model is copied over the
// record, so its Ident has to be saved first and put back afterwards. With a record of Ident 12
// and a model of Ident 0, the other fields come from the model and Ident stays 12.
void TServiceDepartement::Modifier(Cardinal N, const TypeDepartement& ADepartement) {
  ModifierArticleExistant(FTable, N, [&](TypeDepartement& D) {
    const Cardinal Ident = D.Ident;
    D = ADepartement;
    D.Ident = Ident;
  });
}
void TServiceDepartement::ModifierCode(Cardinal N, const String& ACode) {
  ModifierArticleExistant(FTable, N, [&](TypeDepartement& D) { D.Code = ACode; });
}
void TServiceDepartement::ModifierLibelle(Cardinal N, const String& ALibelle) {
  ModifierArticleExistant(FTable, N, [&](TypeDepartement& D) { D.Libelle = ALibelle; });
}
// N changes meaning with the step. For Villes and Adresses it is a departement; for the four steps
// ending in Ville it is a city, as Supprimer uses them while it empties one city after another.
// Passing a departement number to those four would pick the holders of an unrelated city.
TCardinalDynArray TServiceDepartement::Liste(TypeEtape AEtape, Cardinal N) {
  TBaseXi* B = BaseXi();
  switch (AEtape) {
    case Villes: {
      TCardinalDynArray L;
      TableDeBase<TXiVille>(B)->NumerosVillesDeDepartement(N, L);
      return L;
    }
    case AdressesVille: return NumerosDeChamp(TableDeBase<TXiCoordonnees>(B), &TypeCoordonnees::NumeroVille, N);
    case ElevesVille: return TableDeBase<TXiEleve>(B)->NumerosElevesDeVilleNaissance(N);
    case ElevesGEPVille:
      return CopiesEleveGEPTelles(B, [&](const TypeEleveGEP& E) { return E.InfoNaissance.NumeroVilleNaissance == N; });
    case AdressesMemoireVille:
      return NumerosDeChamp(TableDeBase<TXiCoordonneesMemoire>(B), &TypeCoordonnees::NumeroVille, N);
    // An address holds a departement beside its city, so it can refer to N even when its city does
    // not.
    case Adresses: return NumerosDeChamp(TableDeBase<TXiCoordonnees>(B), &TypeCoordonnees::NumeroDepartement, N);
  }
  return {};
}
// The cities of the departement are settled first, then the addresses that name the departement
// itself. A city is either kept without departement or merged into a city of the same name that
// already has none.
void TServiceDepartement::Supprimer(Cardinal N) {
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur;
    auto* Villes_ = TableDeBase<TXiVille>(BaseXi());
    const TRef<IServiceVille> ServiceVille = ServiceRecense<IServiceVille>(S);
    for (const Cardinal C : Liste(Villes, N)) {
      // Looks for a city with the same label and departement 0, because simply detaching this one
      // would leave two such cities. Say city 21 belongs to N: if city 50 has the same label and
      // no departement, 50 takes its place; if there is none, 21 itself is kept with departement
      // 0. The search is made again for each city, as the cities handled before may have changed
      // the answer.
      const Cardinal Homonyme = Villes_->ChercherParLibelleEtDepartement(Villes_->Lire(C).Libelle, 0);
      if (!Homonyme) {
        ServiceVille->ModifierDepartement(C, 0);
        continue;
      }
      // Spares the four searches when nothing refers to the city. Otherwise the holders move to
      // the namesake: addresses, students' birthplaces, import copies and in-memory addresses,
      // which are the four city steps of Liste.
      if (Villes_->EstReference(C)) {
        ServiceRecense<IServiceCoordonnees>(S)->ModifierNumeroVilleTableau(Liste(AdressesVille, C), Homonyme, A);
        ServiceRecense<IServiceEleve>(S)->ModifierVilleNaissanceTableau(Liste(ElevesVille, C), Homonyme, A);
        // The copies have no array operation here, so the birth city is changed through the read
        // and write helper, with the namesake's number captured from the current turn of the loop.
        ModifierCopiesEleveGEP(this, Liste(ElevesGEPVille, C),
                               [&](TypeEleveGEP& E) { E.InfoNaissance.NumeroVilleNaissance = Homonyme; });
        ServiceRecense<IServiceCoordonneesMemoire>(S)->ModifierVilleTableauMemoire(Liste(AdressesMemoireVille, C),
                                                                                  Homonyme, A);
      }
      // Comes after the moves, so that the holders already point at the namesake when the city
      // goes. Done earlier, the lists by city number would be searched for a city that no longer
      // exists.
      ServiceVille->Supprimer(C);
    }
    // Outside the loop, since it concerns the departement and not a city: the addresses found by
    // their own departement field are set to 0, whatever city they name.
    ServiceRecense<IServiceCoordonnees>(S)->ModifierNumeroDepartementTableau(Liste(Adresses, N), 0, A);
  });
}
// Each departement goes through the full Supprimer above, with its cities merged or detached,
// before the helper moves on.
TRef<IResultat> TServiceDepartement::SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// The kinds of family link.

TServiceLienParente::TServiceLienParente(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceListeSconet(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceLienParente)) {}
void TServiceLienParente::Creer(const String& ALibelleLong, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeLienParente& L) { L.LibelleLong = ALibelleLong; });
}
// Relations reads the link between a student and a guardian; the other step reads the same kind of
// link in the import tables. Both give numbers of links, not of people.
TCardinalDynArray TServiceLienParente::Liste(TypeEtape AEtape, Cardinal N) {
  if (AEtape == Relations)
    return NumerosDeChamp(TableDeBase<TXiRelationEleveResponsable>(BaseXi()), &TypeRelationEleveResponsable::NumeroLienParente, N);
  return TableDeBase<TXiRelationEleveGEPResponsableGEP>(BaseXi())->GetListeRelationsDeLienParente(N);
}
// The links between students and guardians survive: only their kind is set to 0. If link 33 had
// the deleted kind, it still joins the same student and guardian afterwards. Each of the two lists
// goes to the service of its own links table.
void TServiceLienParente::Supprimer(Cardinal N) {
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    ServiceRecense<IServiceRelationEleveGEPResponsableGEP>(S)->ModifierLienParenteTableau(Liste(RelationsGEP, N), 0,
                                                                                          OOT_AnnulerSiErreur);
    ServiceRecense<IServiceRelationEleveResponsable>(S)->ModifierLienParenteTableau(Liste(Relations, N), 0,
                                                                                    OOT_AnnulerSiErreur);
  });
}

// The professions.

TServiceProfession::TServiceProfession(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceListeSconet(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceProfession)) {}
// The label and the Sconet code are both set at creation, in the blank record given by the helper.
void TServiceProfession::Creer(const String& ALibelleLong, const String& ACodeSconet, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeProfession& P) {
    P.LibelleLong = ALibelleLong;
    P.CodeSconet = ACodeSconet;
  });
}
TCardinalDynArray TServiceProfession::Liste(TypeEtape AEtape, Cardinal N) {
  TBaseXi* B = BaseXi();
  switch (AEtape) {
    case RelationsSituation:
      return NumerosDeChamp(TableDeBase<TXiRelationProfessionSituation>(B), &TypeRelationProfessionSituation::NumeroProfession, N);
    case Responsables: return NumerosDeChamp(TableDeBase<TXiResponsable>(B), &TypeResponsable::NumeroProfession, N);
    case ResponsablesGEP: return TableDeBase<TXiResponsableGEP>(B)->GetListeNumerosParProfession(N);
  }
  return {};
}
// Two treatments side by side: the relations between a profession and a situation are deleted, as
// they mean nothing without their profession, while the guardians who had it are kept with
// profession 0.
void TServiceProfession::Supprimer(Cardinal N) {
  SupprimerArticleAvecCascade(this, FTable, N, false, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    constexpr TypeOptionOperationTableau A = OOT_AnnulerSiErreur;
    ServiceRecense<IServiceRelationProfessionSituation>(S)->SupprimerTableau(Liste(RelationsSituation, N), A);
    ServiceRecense<IServiceResponsable>(S)->ModifierProfessionTableau(Liste(Responsables, N), 0, A);
    ServiceRecense<IServiceResponsableGEP>(S)->ModifierProfessionTableau(Liste(ResponsablesGEP, N), 0, A);
  });
}

// The students' lists: what the deletion of an item changes (each list's name, the field of a
// national-import copy that holds an item, the students' array operation over A that leaves them
// without it), then the deletion.
#define QV_CHAMPS_LISTE_ELEVES_(Nom, ChampCopie, OperationEleves)                                   \
  template <>                                                                                       \
  struct TChampsListeEleves<TXi##Nom> {                                                             \
    static constexpr auto Eleves = &TXiEleve::NumerosElevesDe##Nom;                                 \
    static auto& ChampGEP(auto& E) { return E.ChampCopie; }                                         \
    static void ModifierEleves(IServiceEleve& S, const TCardinalDynArray& A) { S.OperationEleves; } \
  };
// Each use specialises TChampsListeEleves for one table, and the shared Liste and Supprimer below
// rely on it. The first argument is pasted into both TXi... and NumerosElevesDe..., so both names
// must exist. A in the operation is the parameter of the generated ModifierEleves and cannot be
// renamed here alone. The regime lies inside InfoAnneeEnCours, whereas the other two fields sit
// directly in the copy.
QV_CHAMPS_LISTE_ELEVES_(RegimeEleve, InfoAnneeEnCours.NumeroRegimeEleve,
                        ModifierRegimeTableau(A, 0, false, OOT_AnnulerSiErreur))
QV_CHAMPS_LISTE_ELEVES_(MotifDeSortie, NumeroMotifDeSortie, ModifierMotifDeSortieTableau(A, 0, OOT_AnnulerSiErreur))
QV_CHAMPS_LISTE_ELEVES_(Provenance, NumeroProvenance, ModifierProvenanceTableau(A, 0, OOT_AnnulerSiErreur))
#undef QV_CHAMPS_LISTE_ELEVES_

template <class I, class TTable, class TEnregistrement>
TCardinalDynArray TServiceListeEleves<I, TTable, TEnregistrement>::Liste(TypeEtape AEtape, Cardinal N) {
  using C = TChampsListeEleves<TTable>;
  // C::Eleves is a pointer to a member function of the students' table, so the call is resolved by
  // list: for the reasons for leaving it becomes NumerosElevesDeMotifDeSortie(N). The copies are
  // searched by ChampGEP, whose parameter adapts to the constant record read here and to the
  // writable one in Supprimer.
  if (AEtape == Eleves) return (TableDeBase<TXiEleve>(this->BaseXi())->*C::Eleves)(N);
  return CopiesEleveGEPTelles(this->BaseXi(), [&](const TypeEleveGEP& E) { return C::ChampGEP(E) == N; });
}
// One deletion for three lists. For reason 6, the students found under 6 go to
// ModifierMotifDeSortieTableau with 0, then the copies whose NumeroMotifDeSortie is 6 get 0. The
// template body lives in this source file, so a further list built on it must be instantiated here
// too.
template <class I, class TTable, class TEnregistrement>
void TServiceListeEleves<I, TTable, TEnregistrement>::Supprimer(Cardinal N) {
  using C = TChampsListeEleves<TTable>;
  SupprimerArticleAvecCascade(this, this->FTable, N, false, [&] {
    C::ModifierEleves(*ServiceRecense<IServiceEleve>(this->ListeProxies()), Liste(Eleves, N));
    // The lambda captures nothing: C is a type, and the same ChampGEP that found the copy gives
    // the field to clear, so the search and the change cannot drift apart.
    ModifierCopiesEleveGEP(this, Liste(ElevesGEP, N), [](TypeEleveGEP& E) { C::ChampGEP(E) = 0; });
  });
}

// The student regimes.

TServiceRegimeEleve::TServiceRegimeEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceListeEleves(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceRegimeEleve)) {}
void TServiceRegimeEleve::Creer(const String& ALibelleLong, TypeRepasEleve AGenreRegime, Boolean AInternat,
                                Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRegimeEleve& R) {
    R.LibelleLong = ALibelleLong;
    R.GenreRegime = AGenreRegime;
    R.Internat = AInternat;
  });
}
// The kind of meals and the boarding flag are independent fields: changing one leaves the other as
// it was, so a caller who wants both changed makes both calls.
void TServiceRegimeEleve::ModifierGenre(Cardinal N, TypeRepasEleve AGenre) {
  ModifierArticleExistant(FTable, N, [&](TypeRegimeEleve& R) { R.GenreRegime = AGenre; });
}
void TServiceRegimeEleve::ModifierInternat(Cardinal N, Boolean AInternat) {
  ModifierArticleExistant(FTable, N, [&](TypeRegimeEleve& R) { R.Internat = AInternat; });
}

// The reasons for leaving and the origins.

TServiceMotifDeSortie::TServiceMotifDeSortie(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceListeEleves(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceMotifDeSortie)) {}
// Only the label is given at creation; finding and clearing the students who hold the reason comes
// from the shared template.
void TServiceMotifDeSortie::Creer(const String& ALibelleLong, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeMotifDeSortie& M) { M.LibelleLong = ALibelleLong; });
}
TServiceProvenance::TServiceProvenance(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceListeEleves(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceProvenance)) {}
void TServiceProvenance::Creer(const String& ALibelleLong, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeProvenance& P) { P.LibelleLong = ALibelleLong; });
}

// The medical-information items.

TServiceInfoMedicale::TServiceInfoMedicale(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceInfoMedicale)) {}
void TServiceInfoMedicale::CreerSurModele(const TypeInfoMedicale& AInfo, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AInfo);
}
// The kind, the label and the dietary flag are fixed together at creation. Of the three, the label
// and the flag have their own change operations below.
void TServiceInfoMedicale::Creer(TypeGenreInfoMedicale ATypeInfo, const String& ALibelle, Boolean AAlimentaire,
                                 Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeInfoMedicale& I) {
    I.TypeInfo = ATypeInfo;
    I.Libelle = ALibelle;
    I.Alimentaire = AAlimentaire;
  });
}
void TServiceInfoMedicale::ModifierLibelle(Cardinal N, const String& ALibelle) {
  ModifierArticleVerifie(FTable, N, [&](TypeInfoMedicale& I) { I.Libelle = ALibelle; });
}
void TServiceInfoMedicale::ModifierOrigineCreation(Cardinal N, TypeOrigineCreationInfoMedicale AOrigine) {
  ModifierArticleVerifie(FTable, N, [&](TypeInfoMedicale& I) { I.OrigineCreation = AOrigine; });
}
void TServiceInfoMedicale::ModifierAlimentaire(Cardinal N, Boolean AAlimentaire) {
  ModifierArticleVerifie(FTable, N, [&](TypeInfoMedicale& I) { I.Alimentaire = AAlimentaire; });
}
// The step is ignored because one table alone is searched, that of the links between a dossier and
// a medical item. The numbers returned are those of the links.
TCardinalDynArray TServiceInfoMedicale::Liste(TypeEtape, Cardinal N) {
  return TableDeBase<TXiRelationDossierInfoMedical>(BaseXi())->NumerosRelationsDInfoMedicale(N);
}
// Here the links are deleted rather than set to 0, since a link without its item carries nothing.
// If item 9 is joined to dossiers by links 50 and 51, these two links go, and this cascade leaves
// the dossiers alone.
void TServiceInfoMedicale::Supprimer(Cardinal N) {
  SupprimerArticleAvecCascade(this, FTable, N, true, [&] {
    ServiceRecense<IServiceRelationDossierInfoMedical>(ListeProxies())->SupprimerTableau(Liste(RelationsDossier, N),
                                                                                         OOT_AnnulerSiErreur);
  });
}
// As for the other lists, an item deleted in bulk has its links removed by the same Supprimer.
TRef<IResultat> TServiceInfoMedicale::SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

// A service defined above takes its line here; the order is alphabetical and differs from that of
// the definitions.
QV_SERVICE_LOCAL(TServiceCivilite)
QV_SERVICE_LOCAL(TServiceCompagnieAssurance)
QV_SERVICE_LOCAL(TServiceDepartement)
QV_SERVICE_LOCAL(TServiceInfoMedicale)
QV_SERVICE_LOCAL(TServiceLienParente)
QV_SERVICE_LOCAL(TServiceMotifDeSortie)
QV_SERVICE_LOCAL(TServicePays)
QV_SERVICE_LOCAL(TServiceProfession)
QV_SERVICE_LOCAL(TServiceProvenance)
QV_SERVICE_LOCAL(TServiceRegimeEleve)
QV_SERVICE_LOCAL(TServiceRegimeSortie)

}  // namespace qv
