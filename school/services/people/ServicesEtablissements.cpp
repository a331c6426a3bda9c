/*
 * Creates, edits and deletes the rows of three linked tables: establishments, the held
 * establishments that point to them by NumeroEtablissement, and the links between an establishment
 * and its first languages. An establishment's own fields are written in its row, while its
 * address, telephone, fax, site and e-mail go through IServiceCoordonnees to a contact record
 * whose number the row keeps. Creating a held establishment looks for an establishment by national
 * number and calls TServiceEtablissement to make one if none is found. Deleting an establishment
 * runs in one transaction, which removes or unlinks its dependents through their own services, the
 * first-language service among them, before the row itself goes. A reference of 0 means "none"
 * throughout.
 */
#include "school/services/people/ServicesEtablissements.h"

#include <algorithm>

#include "core/ordres/OrdreInvocationService.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ServiceEleve.interface.h"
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
#include "school/services/lists/ServiceGenreEtablissement.interface.h"
#include "school/services/timetable/ServiceContrat.interface.h"
#include "school/services/people/ServiceLV1.interface.h"
#include "school/services/people/ServiceOption.interface.h"
#include "school/services/lists/ServiceFiliere.interface.h"
#include "school/services/people/ServiceRelationSpecialiteOption.interface.h"
#include "school/services/people/ServiceRelationOptionEtablissement.interface.h"
#include "school/services/people/ServiceRelationSpecialiteEtablissement.interface.h"
#include "school/services/timetable/ServiceGroupeGEP.interface.h"
#include "school/services/people/ServiceDivisionGEP.interface.h"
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
#include "school/services/lists/ServiceCoordonnees.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/assessment/TableDor_OrientationEleve.h"
#include "school/tables/people/TableDor_LV1.h"
#include "school/tables/people/TableDor_RelationOptionEtablissement.h"
#include "school/tables/assessment/TableDor_RelationOrientationEtablissement.h"
#include "school/tables/people/TableDor_RelationSpecialiteEtablissement.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/lists/TableDor_GenreEtablissement.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/lists/TableDor_Zone.h"
#include "services/ServiceDeListe.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceEtablissement, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceEtablissementBase, TServiceDorvan)
QV_DEFINIR_CLASSE(TServiceRelationEtablissementLV1, TServiceDorvan)


// ---- Establishments

TServiceEtablissement::TServiceEtablissement(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                             TBaseXiDor* ABaseXiDor)
    : TServiceDorvan(AListeProxies, ANetBase, ABaseXiDor), FTable(TableDeBase<TXiEtablissement>(ABaseXiDor)) {
  // The interface and its conversions are set up together, and only when the list has no proxy yet
  // for this IID, so building the service again on the same list does not register them twice.
  if (!AListeProxies->ProxyRecense(IServiceEtablissement::IID)) {
    Recenser<IServiceEtablissement>(MasqueServicesBaseScolaire());
    QV_DECLARER_CONVERSIONS_SERVICE(IServiceEtablissement, AListeProxies, ABaseXiDor);
  }
  // Outside the test above: the integrity interface gets its local proxy, with the server-only
  // mask, whether or not the main interface was already registered.
  RecenserProxy(IServiceIntegriteEtablissement::IID, qv::Creer<TProxyServiceLocal>(), cMasqueServiceServeurSeul);
}

// The new row starts with no contact record, whatever the model holds. If a model read from an
// establishment with contact record 40 kept that number, two rows would share record 40, and
// deleting either one would delete the other's address. The caller's model is const, hence the
// working copy.
void TServiceEtablissement::CreerSurModele(const TypeEtablissement& AEtablissement, Cardinal& ANumeroCree) {
  TypeEtablissement E = AEtablissement;
  E.NumeroCoordonnees = 0;
  ANumeroCree = FTable->Creer(E);
}

void TServiceEtablissement::Creer(const String& ANom, const String& ANumeroRNE,
                                  TypeUtilisationsEtablissement AUtilisation, Cardinal& ANumeroCree) {
  TypeEtablissement E;
  // Must come before the three assignments, which it would otherwise overwrite. It gives the
  // fields that the caller does not supply their initial content.
  FTable->InitialiserContenu(E);
  E.Nom = ANom;
  E.NumeroRNE = ANumeroRNE;
  E.Utilisation = AUtilisation;
  ANumeroCree = FTable->Creer(E);
}

// Replaces the whole row except two fields that belong to the stored one: its Ident and its
// contact record number. Example: a model read from establishment 12 (contact record 40) is
// applied to establishment 7 (contact record 31); row 7 takes the name, sigle and the rest from
// the model but keeps record 31, so no address is orphaned or shared.
void TServiceEtablissement::ModifierSurModele(Cardinal ANumeroEtablissement, const TypeEtablissement& AEtablissement) {
  TypeEtablissement Stocke;
  FTable->LireArticleExistant(ANumeroEtablissement, Stocke);
  TypeEtablissement E = AEtablissement;
  E.Ident = Stocke.Ident;
  E.NumeroCoordonnees = Stocke.NumeroCoordonnees;
  FTable->Modifier(ANumeroEtablissement, E);
}

// Like the other setters down to ModifierNumeroRNE, this one names a member of TypeEtablissement
// and leaves the check and the write to ModifierChampVerifie. These fields live in the
// establishment's row; the address setters further down take another path.
void TServiceEtablissement::ModifierNom(Cardinal ANumeroEtablissement, const String& ANom) {
  ModifierChampVerifie(FTable, ANumeroEtablissement, &TypeEtablissement::Nom, ANom);
}
void TServiceEtablissement::ModifierAbreviation(Cardinal ANumeroEtablissement, const String& AAbreviation) {
  ModifierChampVerifie(FTable, ANumeroEtablissement, &TypeEtablissement::Abreviation, AAbreviation);
}
void TServiceEtablissement::ModifierSigle(Cardinal ANumeroEtablissement, const String& ASigle) {
  ModifierChampVerifie(FTable, ANumeroEtablissement, &TypeEtablissement::Sigle, ASigle);
}
void TServiceEtablissement::ModifierGenreEtablissement(Cardinal ANumeroEtablissement,
                                                       Cardinal ANumeroGenreEtablissement) {
  ModifierChampVerifie(FTable, ANumeroEtablissement,
                       &TypeEtablissement::NumeroGenreEtablissement, ANumeroGenreEtablissement);
}
void TServiceEtablissement::ModifierAcademie(Cardinal ANumeroEtablissement, const String& AAcademie) {
  ModifierChampVerifie(FTable, ANumeroEtablissement, &TypeEtablissement::Academie, AAcademie);
}
void TServiceEtablissement::ModifierZone(Cardinal ANumeroEtablissement, Cardinal ANumeroZone) {
  ModifierChampVerifie(FTable, ANumeroEtablissement, &TypeEtablissement::NumeroZone, ANumeroZone);
}
void TServiceEtablissement::ModifierStatut(Cardinal ANumeroEtablissement, TypeStatutEtablissement AStatut) {
  ModifierChampVerifie(FTable, ANumeroEtablissement, &TypeEtablissement::Statut, AStatut);
}
// Held establishments that create their own establishment give it an empty set of uses, so this is
// the call that fills it afterwards.
void TServiceEtablissement::ModifierUtilisation(Cardinal ANumeroEtablissement,
                                                TypeUtilisationsEtablissement AUtilisation) {
  ModifierChampVerifie(FTable, ANumeroEtablissement, &TypeEtablissement::Utilisation, AUtilisation);
}
// TServiceEtablissementBase::Creer searches on this number, so changing it changes which
// establishment a later creation will attach to.
void TServiceEtablissement::ModifierNumeroRNE(Cardinal ANumeroEtablissement, const String& ANumeroRNE) {
  ModifierChampVerifie(FTable, ANumeroEtablissement, &TypeEtablissement::NumeroRNE, ANumeroRNE);
}

// Takes the same address part in two forms: the service's setter, which works on a contact record
// by number, and the member pointer, which works on a TypeCoordonnees in memory. Both must name
// the same part, and the compiler does not check it: Adresse1 paired with Adresse2 would still
// build, both being strings. TParametre is separate from TValeur because a setter taking const
// String& and a member of type String would otherwise deduce two different types for one
// parameter.
template <class TValeur, class TParametre>
void TServiceEtablissement::ModifierChampAdresse(Cardinal ANumeroEtablissement,
                                                 void (IServiceCoordonnees::*ASetter)(Cardinal, TParametre),
                                                 TValeur TypeCoordonnees::*AChamp, const TValeur& AValeur) {
  ModifierChampAdresseModifiable(this, FTable, ANumeroEtablissement, ASetter, AChamp, AValeur);
}

void TServiceEtablissement::ModifierAdresse1(Cardinal N, const String& A) {
  ModifierChampAdresse(N, &IServiceCoordonnees::ModifierAdresse1, &TypeCoordonnees::Adresse1, A);
}
void TServiceEtablissement::ModifierAdresse2(Cardinal N, const String& A) {
  ModifierChampAdresse(N, &IServiceCoordonnees::ModifierAdresse2, &TypeCoordonnees::Adresse2, A);
}
void TServiceEtablissement::ModifierAdresse3(Cardinal N, const String& A) {
  ModifierChampAdresse(N, &IServiceCoordonnees::ModifierAdresse3, &TypeCoordonnees::Adresse3, A);
}
void TServiceEtablissement::ModifierAdresse4(Cardinal N, const String& A) {
  ModifierChampAdresse(N, &IServiceCoordonnees::ModifierAdresse4, &TypeCoordonnees::Adresse4, A);
}
void TServiceEtablissement::ModifierCodePostal(Cardinal N, const String& A) {
  ModifierChampAdresse(N, &IServiceCoordonnees::ModifierCodePostal, &TypeCoordonnees::CodePostal, A);
}
// Here and in the next two setters, A is the number of a row in a reference list, not a text. The
// postal code is a separate part with its own setter, and this call does not pass one.
void TServiceEtablissement::ModifierVille(Cardinal N, Cardinal A) {
  ModifierChampAdresse(N, &IServiceCoordonnees::ModifierNumeroVille, &TypeCoordonnees::NumeroVille, A);
}
void TServiceEtablissement::ModifierDepartement(Cardinal N, Cardinal A) {
  ModifierChampAdresse(N, &IServiceCoordonnees::ModifierNumeroDepartement, &TypeCoordonnees::NumeroDepartement, A);
}
void TServiceEtablissement::ModifierPays(Cardinal N, Cardinal A) {
  ModifierChampAdresse(N, &IServiceCoordonnees::ModifierNumeroPays, &TypeCoordonnees::NumeroPays, A);
}
// Contact records use general telephone fields, so the establishment's numbers are mapped onto
// them: secretariat to TelephoneFixe, fax to AutreTelephone, and the scolarité number to
// TelephonePortable. ModifierCoordonnees applies the same mapping; change one without the other
// and a number would be written in one field by one call and in a different field by the other.
void TServiceEtablissement::ModifierTelSecretariat(Cardinal N, const String& A) {
  ModifierChampAdresse(N, &IServiceCoordonnees::ModifierTelephoneFixe, &TypeCoordonnees::TelephoneFixe, A);
}
void TServiceEtablissement::ModifierFax(Cardinal N, const String& A) {
  ModifierChampAdresse(N, &IServiceCoordonnees::ModifierAutreTelephone, &TypeCoordonnees::AutreTelephone, A);
}
void TServiceEtablissement::ModifierSiteInternet(Cardinal N, const String& A) {
  ModifierChampAdresse(N, &IServiceCoordonnees::ModifierSiteInternet, &TypeCoordonnees::SiteInternet, A);
}

void TServiceEtablissement::ModifierTelScolarite(Cardinal ANumeroEtablissement, const String& ATelephoneScolarite) {
  // Checked here because this method calls ModifierAdressePersonneSurDemande directly instead of
  // going through ModifierChampAdresse. Coming first, it refuses an establishment that cannot be
  // modified before any contact record is touched.
  TServicesBase::VerifierArticleModifiable(FTable, ANumeroEtablissement);
  TypeTelephonePortable T;
  T.Numero = ATelephoneScolarite;
  // Two callbacks for one value: the first sets it through the service on a contact record known
  // by its number, the second puts it in the content of a record being prepared. C is therefore a
  // record number in the first and the record's content in the second.
  ModifierAdressePersonneSurDemande(
      this, FTable, ANumeroEtablissement, [&](IServiceCoordonnees& S, Cardinal C) { S.ModifierTelephonePortable(C, T); },
      [&](TypeCoordonnees& C) { C.TelephonePortable = T; });
}

// Unlike the other address parts, the e-mail carries a flag, ACorrDefautEmailAutorise, that only
// the service's setter can receive.
void TServiceEtablissement::ModifierEmail(Cardinal ANumeroEtablissement, const String& AEmail,
                                          Boolean ACorrDefautEmailAutorise) {
  TServicesBase::VerifierArticleModifiable(FTable, ANumeroEtablissement);
  // The callback that fills the record's content does nothing on purpose: writing the address
  // there would bypass the flag. The setter is passed a second time as the last callback, so that
  // the e-mail still goes through ModifierEmail when the content callback is the one used.
  ModifierAdressePersonneSurDemande(
      this, FTable, ANumeroEtablissement,
      [&](IServiceCoordonnees& S, Cardinal C) { S.ModifierEmail(C, AEmail, ACorrDefautEmailAutorise); },
      [](TypeCoordonnees&) {},
      [&](IServiceCoordonnees& S, Cardinal C) { S.ModifierEmail(C, AEmail, ACorrDefautEmailAutorise); });
}

// Sets all the address parts in one call, by building a complete contact record in memory and
// handing it over whole. An empty part in ACoordonnees is copied like any other, so it replaces
// the old value: a caller who wants to change one part must fill in the others or use that part's
// setter.
void TServiceEtablissement::ModifierCoordonnees(Cardinal ANumeroEtablissement,
                                                const TypeCoordonneesEtablissement& ACoordonnees) {
  TServicesBase::VerifierArticleModifiable(FTable, ANumeroEtablissement);
  TypeCoordonnees C;
  // Gives the record fields that an establishment does not use their initial content; they are
  // passed on with the rest, since the whole of C is handed over below.
  TableDeBase<TXiCoordonnees>(BaseXi())->InitialiserContenu(C);
  C.Adresse1 = ACoordonnees.Adresse1;
  C.Adresse2 = ACoordonnees.Adresse2;
  C.Adresse3 = ACoordonnees.Adresse3;
  C.Adresse4 = ACoordonnees.Adresse4;
  C.CodePostal = ACoordonnees.CodePostal;
  C.NumeroVille = ACoordonnees.NumeroVille;
  C.NumeroDepartement = ACoordonnees.NumeroDepartement;
  C.NumeroPays = ACoordonnees.NumeroPays;
  C.TelephoneFixe = ACoordonnees.TelSecretariat;
  // Only the number is set: TelephonePortable is a structure, and its other content stays as
  // initialised.
  C.TelephonePortable.Numero = ACoordonnees.TelScolarite;
  C.AutreTelephone = ACoordonnees.Fax;
  C.SiteInternet = ACoordonnees.SiteInternet;
  C.Email = ACoordonnees.EMail;
  // N in the first callback is the contact record's number, not the establishment's. An existing
  // record is modified from the model C, and a new one takes C as its content.
  ModifierAdressePersonneSurDemande(
      this, FTable, ANumeroEtablissement, [&](IServiceCoordonnees& S, Cardinal N) { S.ModifierSurModele(N, C); },
      [&](TypeCoordonnees& Nouvelle) { Nouvelle = C; });
}

// Gives the numbers of the rows that depend on establishment N, one kind per step, so that
// Supprimer and EstSupprimable find a given kind in the same way. The result is a separate array,
// which lets a caller delete or modify the rows while going through it.
TCardinalDynArray TServiceEtablissement::Liste(TypeEtape AEtape, Cardinal N) {
  switch (AEtape) {
    case RelationsSpecialite:
      return TableDeBase<TXiRelationSpecialiteEtablissement>(BaseXi())->RelationsDEtablissement(N);
    case RelationsOption:
      return TableDeBase<TXiRelationOptionEtablissement>(BaseXi())->RelationsDEtablissement(N);
    case RelationsLV1:
      return TableDeBase<TXiRelationEtablissementLV1>(BaseXi())->NumerosRelationsDEtablissement(N);
    case RelationsOrientation:
      return TableDeBase<TXiRelationOrientationEtablissement>(BaseXi())->NumerosRelationsDEtablissement(N);
    case OrientationsEleves:
      return TableDeBase<TXiOrientationEleve>(BaseXi())->OrientationsDEtablissement(N);
    case Eleves:
      return TableDeBase<TXiEleve>(BaseXi())->NumerosElevesDeDernierEtablissement(N);
    case Historiques: {
      const auto* Table = TableDeBase<TXiHistorique>(BaseXi());
      // The index and the member pointer must describe the same field, here the history's
      // establishment number; the lookup needs both.
      return Table->ListeNumerosDeChamp(Table->FIndexEtablissement, &TypeHistorique::NumeroEtablissement, N);
    }
    // A step with no list of its own gives an empty array, so a loop over it does nothing.
    default:
      return {};
  }
}

// Removes an establishment with everything that exists only for it, and unlinks what must outlive
// it. The contact record, the orientation, specialty, option and first-language relations and the
// history rows are deleted; student orientations and students stay, with their establishment
// number set to 0. Each dependent goes through its own service, not straight to its table.
void TServiceEtablissement::Supprimer(Cardinal ANumeroEtablissement) {
  const Cardinal N = ANumeroEtablissement;
  // Checked before the transaction opens, so a refusal happens before any dependent has been
  // touched.
  TServicesBase::VerifierArticleSupprimable(FTable, N);
  TypeEtablissement E;
  // The row is read for its contact record number, needed inside the transaction.
  FTable->LireArticleExistant(N, E);
  TListeProxiesServicesInvocables* Services = ListeProxies();
  DansTransaction(this, [&] {
    // 0 means that no address part was ever recorded, so there is nothing to delete. The record
    // can go with the row because CreerSurModele and ModifierSurModele never let two
    // establishments share one.
    if (E.NumeroCoordonnees) ServiceRecense<IServiceCoordonnees>(Services)->Supprimer(E.NumeroCoordonnees);
    for (const Cardinal R : Liste(RelationsOrientation, N))
      ServiceRecense<IServiceRelationOrientationEtablissement>(Services)->Supprimer(R);
    for (const Cardinal R : Liste(RelationsSpecialite, N))
      ServiceRecense<IServiceRelationSpecialiteEtablissement>(Services)->Supprimer(R);
    // Options and first languages are deleted as one batch each, with the option that cancels on
    // error. An empty list is skipped, so the service is not even looked up.
    if (const TCardinalDynArray Options = Liste(RelationsOption, N); !Options.empty())
      ServiceRecense<IServiceRelationOptionEtablissement>(Services)->SupprimerTableau(Options, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray Langues = Liste(RelationsLV1, N); !Langues.empty())
      GetServiceRelationEtablissementLV1(Services)->SupprimerTableau(Langues, OOT_AnnulerSiErreur);
    // The orientation is the student's and is kept; only its link to the establishment is cleared.
    ModifierOrientationsEleve(this, Liste(OrientationsEleves, N),
                              [](TypeOrientationEleve& O) { O.NumeroEtablissement = 0; });
    for (const Cardinal Eleve : Liste(Eleves, N)) GetServiceEleve(Services)->ModifierDernierEtablissement(Eleve, 0);
    // A history row may have gone with an earlier one: each is deleted if it still exists.
    const auto* TableHistoriques = TableDeBase<TXiHistorique>(BaseXi());
    // The list is taken once, before the first deletion, so a number in it may be stale by the
    // time its turn comes. Without the test below, such a number would be passed to the service
    // for a row already gone.
    for (const Cardinal H : Liste(Historiques, N))
      if (TableHistoriques->ArticleExiste(H)) ServiceRecense<IServiceHistorique>(Services)->Supprimer(H);
    // Last, so that the steps above still work on rows whose establishment exists.
    FTable->Supprimer(N);
  });
}

// Answers two questions: the return value says whether deletion may be offered, and
// AReferenceParElevesOuHistorique whether students or history rows name the establishment. Such
// references do not by themselves make the answer false, so the caller has to look at both.
Boolean TServiceEtablissement::EstSupprimable(Cardinal ANumeroEtablissement, Boolean& AReferenceParElevesOuHistorique) {
  const Cardinal N = ANumeroEtablissement;
  const auto* Eleves = TableDeBase<TXiEleve>(BaseXi());
  // Set before the first return, so it is filled in even when the answer is false. A student
  // counts through either the last or the previous establishment.
  AReferenceParElevesOuHistorique = !Eleves->NumerosElevesDeDernierEtablissement(N).empty() ||
                                    !Eleves->NumerosElevesDEtablissementPrecedent(N).empty() ||
                                    !Liste(Historiques, N).empty();
  if (!N || !FTable->ArticleExiste(N) || !FTable->EstSupprimable(N)) return false;
  const auto* Tenus = TableDeBase<TXiEtablissementBase>(BaseXi());
  const auto* Professeurs = TableDeBase<TXiProfesseur>(BaseXi());
  // One link is enough to refuse: a held establishment, a teacher whose NumeroEtablissementVS
  // names it, or an orientation, option or first-language relation. Example: an establishment
  // named by three students and nothing else gives true with the reference flag set; add one
  // first-language relation and it gives false, the flag still set.
  return Tenus->ListeNumerosDeChamp(Tenus->FIndexEtablissement, &TypeEtablissementBase::NumeroEtablissement, N).empty() &&
         Professeurs->ListeNumerosDeChamp(Professeurs->FIndexEtablissementVS, &TypeProfesseur::NumeroEtablissementVS, N)
             .empty() &&
         Liste(RelationsOrientation, N).empty() && Liste(RelationsOption, N).empty() && Liste(RelationsLV1, N).empty();
}

// Clears a zone from the student orientations that name it, keeping the orientations themselves.
// It is a free function working on the caller's service, whose base and proxy list it uses. The
// numbers are collected first, because each ModifierZone takes a row out of the set being
// searched.
void RetirerZoneDesOrientationsEleves(TServicesBaseTransactionnel* AService, Cardinal ANumeroZone) {
  const TCardinalDynArray Entrees = TableDeBase<TXiOrientationEleve>(AService->BaseXi())->OrientationsDeZone(ANumeroZone);
  if (Entrees.empty()) return;
  const TRef<IServiceOrientationEleve> Service = ServiceRecense<IServiceOrientationEleve>(AService->ListeProxies());
  for (const Cardinal O : Entrees) Service->ModifierZone(O, 0);
}

// ---- Held establishments

TServiceEtablissementBase::TServiceEtablissementBase(TListeProxiesServicesInvocables* AListeProxies, TNetBase* ANetBase,
                                                     TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceEtablissementBase)) {}

// Attaches the new row to an existing establishment when the national number is known, and
// otherwise creates one. Example: if establishment 12 already has the given number, the held row
// points to 12 and ANom is not used; if none has it, an establishment is created with that name
// and number, and the row points to it. Both creations share one transaction, so a failure on the
// held row does not leave a lone establishment behind.
void TServiceEtablissementBase::Creer(TypeRangEtablissement ARang, const String& ANom, const String& ANumeroRNE,
                                      Cardinal& ANumeroCree) {
  DansTransaction(this, [&] {
    TypeEtablissementBase B;
    FTable->InitialiserContenu(B);
    B.Rang = ARang;
    // An empty number is not searched for: it identifies nothing, and could match an unrelated
    // establishment that has no number either. Such a call goes on to create a new establishment.
    if (!ANumeroRNE.empty()) B.NumeroEtablissement = TableDeBase<TXiEtablissement>(BaseXi())->ChercherParRNE(ANumeroRNE);
    // The name serves only a new establishment: one found by its national number keeps its own.
    if (!B.NumeroEtablissement)
      GetServiceEtablissement(ListeProxies())->Creer(ANom, ANumeroRNE, {}, B.NumeroEtablissement);
    ANumeroCree = FTable->Creer(B);
  });
}

void TServiceEtablissementBase::ModifierRang(Cardinal ANumeroEtablissementBase, TypeRangEtablissement ARang) {
  ModifierChampVerifie(FTable, ANumeroEtablissementBase, &TypeEtablissementBase::Rang, ARang);
}
void TServiceEtablissementBase::ModifierSensible(Cardinal ANumeroEtablissementBase, Boolean ASensible) {
  ModifierChampVerifie(FTable, ANumeroEtablissementBase, &TypeEtablissementBase::Sensible, ASensible);
}
// Separate from the NumeroRNE of the establishment pointed to: setting one leaves the other as it
// was, and Creer does not fill this one.
void TServiceEtablissementBase::ModifierNumeroRNESconet(Cardinal ANumeroEtablissementBase,
                                                        const String& ANumeroRNESconet) {
  ModifierChampVerifie(FTable, ANumeroEtablissementBase, &TypeEtablissementBase::NumeroRNESconet, ANumeroRNESconet);
}
void TServiceEtablissementBase::ModifierDateFichiersSconet(Cardinal ANumeroEtablissementBase,
                                                           TDateTime ADateFichiersSconet) {
  ModifierChampVerifie(FTable, ANumeroEtablissementBase,
                       &TypeEtablissementBase::DateFichiersSconet, ADateFichiersSconet);
}
void TServiceEtablissementBase::ModifierAnneeScolaireSconet(Cardinal ANumeroEtablissementBase,
                                                            Integer AAnneeScolaireSconet) {
  ModifierChampVerifie(FTable, ANumeroEtablissementBase,
                       &TypeEtablissementBase::AnneeScolaireSconet, AAnneeScolaireSconet);
}
void TServiceEtablissementBase::ModifierOrigineConstruction(Cardinal ANumeroEtablissementBase,
                                                            TypeOrigineConstruction AOrigineConstruction) {
  ModifierChampVerifie(FTable, ANumeroEtablissementBase,
                       &TypeEtablissementBase::OrigineConstruction, AOrigineConstruction);
}
void TServiceEtablissementBase::ModifierNumeroHebergement(Cardinal ANumeroEtablissementBase,
                                                          const String& ANumeroHebergement) {
  ModifierChampVerifie(FTable, ANumeroEtablissementBase, &TypeEtablissementBase::NumeroHebergement, ANumeroHebergement);
}
// Only the link changes. The establishment pointed to before is neither deleted nor modified, but
// this row no longer counts against it in EstSupprimable.
void TServiceEtablissementBase::ModifierEtablissement(Cardinal ANumeroEtablissementBase,
                                                      Cardinal ANumeroEtablissement) {
  ModifierChampVerifie(FTable, ANumeroEtablissementBase,
                       &TypeEtablissementBase::NumeroEtablissement, ANumeroEtablissement);
}
void TServiceEtablissementBase::ModifierEnteteParDefaut(Cardinal ANumeroEtablissementBase, Cardinal ANumeroEntete) {
  ModifierChampVerifie(FTable, ANumeroEtablissementBase, &TypeEtablissementBase::NumeroEnteteParDefaut, ANumeroEntete);
}

namespace {

// True if the path holds a character below 0x20 or the character 0x7F. A tab (0x09) or a line
// break (0x0A) is caught, while a space (0x20) and an accented letter such as é (0xE9) pass. An
// empty path gives false, so the two setters below accept it and can clear the field.
bool ContientCaractereDeControle(const String& AChemin) {
  return std::any_of(AChemin.begin(), AChemin.end(), [](char16_t C) { return C < 0x20 || C == 0x7F; });
}

}  // namespace

void TServiceEtablissementBase::ModifierCheminExportVelTrac(Cardinal ANumeroEtablissementBase,
                                                            const String& ACheminExportVelTrac) {
  // Tested before the row is looked at, so a bad path is refused whatever the row number. Nothing
  // returns after the call: keeping the path from being stored relies on
  // LeverModificationImpossible raising.
  if (ContientCaractereDeControle(ACheminExportVelTrac)) LeverModificationImpossible(FTable);
  ModifierArticleVerifie(FTable, ANumeroEtablissementBase,
                         [&](TypeEtablissementBase& B) { B.CheminExportationVeltrac = ACheminExportVelTrac; });
}

void TServiceEtablissementBase::ModifierCheminExportSocleEnt(Cardinal ANumeroEtablissementBase,
                                                             const String& ACheminExportSocleEnt) {
  if (ContientCaractereDeControle(ACheminExportSocleEnt)) LeverModificationImpossible(FTable);
  ModifierArticleVerifie(FTable, ANumeroEtablissementBase,
                         [&](TypeEtablissementBase& B) { B.CheminExportationSocleEnt = ACheminExportSocleEnt; });
}

// Applies the single-row setter to each number, so a batch follows the same checks as separate
// calls. AOption is passed on to OperationTableau, which runs the batch and builds the result.
TRef<IResultat> TServiceEtablissementBase::ModifierOrigineConstructionTableau(const TCardinalDynArray& ATableau,
                                                                              TypeOrigineConstruction AOrigine,
                                                                              TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierOrigineConstruction(N, AOrigine); });
}

TRef<IResultat> TServiceEtablissementBase::ModifierEnteteParDefautTableau(const TCardinalDynArray& ATableau,
                                                                          Cardinal ANumeroEntete,
                                                                          TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierEnteteParDefaut(N, ANumeroEntete); });
}

// Removes only the held row. The establishment it points to stays, even if Creer made it for this
// row, and has to be deleted through TServiceEtablissement if it is no longer wanted.
void TServiceEtablissementBase::Supprimer(Cardinal ANumeroEtablissementBase) {
  SupprimerArticleVerifie(FTable, ANumeroEtablissementBase);
}

// ---- First languages of the establishments

TServiceRelationEtablissementLV1::TServiceRelationEtablissementLV1(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TNetBase* ANetBase, TBaseXiDor* ABaseXiDor)
    : TServiceTableDorvan(AListeProxies, ANetBase, ABaseXiDor, QV_CONVERSIONS_SERVICE(IServiceRelationEtablissementLV1)) {}

// Hands the model to the table as it is, without the two-ended check that Creer goes through: the
// caller answers for both numbers.
void TServiceRelationEtablissementLV1::CreerSurModele(const TypeRelationEtablissementLV1& ARelation,
                                                      Cardinal& ANumeroCree) {
  TypeRelationEtablissementLV1 R = ARelation;
  ANumeroCree = FTable->Creer(R);
}

void TServiceRelationEtablissementLV1::Creer(Cardinal ANumeroEtablissementAccueil, Cardinal ANumeroLV1,
                                             Cardinal& ANumeroCree) {
  // Each end is given as a table type, the field that stores it and its number, in matching order:
  // the establishment with TXiEtablissement, then the language with TXiLV1. Both fields are plain
  // numbers, so swapping the two would compile and link the wrong rows.
  ANumeroCree = CreerLienVerifie<TXiEtablissement, TXiLV1>(
      BaseXi(), FTable, &TypeRelationEtablissementLV1::NumeroEtablissement, ANumeroEtablissementAccueil,
      &TypeRelationEtablissementLV1::NumeroLV1, ANumeroLV1);
}

void TServiceRelationEtablissementLV1::Supprimer(Cardinal ANumeroRelationEtablissementLV1) {
  // Checks the number before the table is asked to delete it. SupprimerTableau calls this method
  // for each row, so the check applies to batches too.
  TXi_::VerifierArticle(FTable, ANumeroRelationEtablissementLV1, false);
  FTable->Supprimer(ANumeroRelationEtablissementLV1);
}

// Also used by TServiceEtablissement::Supprimer, which passes the cancel-on-error option inside
// its own transaction.
TRef<IResultat> TServiceRelationEtablissementLV1::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                   TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceEtablissement)
QV_SERVICE_LOCAL(TServiceEtablissementBase)
QV_SERVICE_LOCAL(TServiceRelationEtablissementLV1)

}  // namespace qv
