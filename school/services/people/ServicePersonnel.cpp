/*
 * Keeps the staff members of the school base, the functions they can hold and the links that tie
 * each of them to resources such as classes. Creations of a member end in one routine that
 * completes his login records, writes his row and links him to the classes, in one transaction.
 * Changes go to his own row, to his address record or to his login records, the last two through
 * shared helpers. A single query method answers which records of other tables depend on a member,
 * and deletion walks its lists to remove, detach or reassign these records before the member
 * himself goes.
 */
#include "school/services/people/ServicePersonnel.h"
#include "school/services/life/ServiceSMSEnvoye.interface.h"

#include <algorithm>
#include <set>

#include "core/base/Exception.h"
#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"  // CMasqueServicesBaseScolaire
#include "school/services/lists/I_ServiceCoordonnees.h"
#include "school/services/lists/ServiceCoordonnees.h"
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
#include "school/tables/assessment/TableDor_Evaluation.h"
#include "school/tables/assessment/TableDor_EvaluationHistorique.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "school/tables/communication/TableDor_Publication.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/assessment/TableDor_ConvocationConseil.h"
#include "school/tables/assessment/TableDor_IndisponibiliteParticipantConseil.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/people/TableDor_CopieUtilisateur.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"
#include "school/tables/communication/RelationsPublicsInternet.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ProgrammationPunition.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/assessment/TableDor_RelationEleveCompetence.h"
#include "school/tables/assessment/TableDor_RelationEleveSousItem.h"
#include "school/tables/life/TableDor_ReportPunition.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/life/TableDor_SuiviAbsenceRetard.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServicePersonnel, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceFonctionPersonnel, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationPersonnelRessource, TServicesBaseTransactionnel)

TServicePersonnel::TServicePersonnel(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase),
      FTable(TableDeBase<TXiPersonnel>(ABase)),
      FAuthentifiants(this, FTable, GConnex_PersonnelProfs) {
  // The login helper calls back here when it has to change a login record, so its own changes pass
  // through ModifierAuthentifiant and get the same check that the row can be modified as a direct
  // call. The lambda captures this, which is sound because the helper is a member and does not
  // outlive the service.
  FAuthentifiants.FModifierAuthentifiant = [this](Cardinal N, TypeAuthentifiant& A, Boolean D) {
    ModifierAuthentifiant(N, A, D);
  };
  // Makes the service findable by its interface, which is how services reach one another here:
  // they ask ServiceRecense with the proxy list instead of holding pointers.
  Recenser<IServicePersonnel>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServicePersonnel, AListeProxies, ABase);
}

// Common end of Creer, CreerPresident and CreerEntierement. AP is changed on the way, since
// Completer fills in its login records. Failure is told by an exception; the returned result is
// empty, so a caller learns of success from ANumeroCree.
TRef<IResultat> TServicePersonnel::CreerMembre(TypePersonnel& AP, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  DansTransaction(this, [&] {
    // Must come before the row is created: the numbers of the login records are stored in the row,
    // so they have to be known when it is written.
    FAuthentifiants.Completer(AP);
    const Cardinal Numero = FTable->Creer(AP);
    auto* Classes = TableDeBase<TXiClasse>(BaseXi());
    // A new member is linked to every class the list gives. With classes 4, 2 and 9 and no link
    // yet, AffecterLesResourcesAuPersonnel finds nothing to remove and makes three links.
    TCardinalDynArray Toutes = Classes->ListeNumerosParIdent();
    std::ranges::sort(Toutes);
    // Needs Numero, hence its place after the creation of the row. Being in the same transaction,
    // an exception raised here undoes the row as well, so no member is left without his links.
    ServiceRecense<IServiceRelationPersonnelRessource>(ListeProxies())
        ->AffecterLesResourcesAuPersonnel(Toutes, TypeGenreRessource::Classe, Numero, OOT_AnnulerSiErreur);
    // Set as the last step, so that the caller still reads 0 if any earlier step raised an
    // exception.
    ANumeroCree = Numero;
  });
  return {};
}

// InitialiserContenu gives every field its starting value before the two names are set; without it
// the row would be written with whatever the bare structure holds.
TRef<IResultat> TServicePersonnel::Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) {
  TypePersonnel P;
  FTable->InitialiserContenu(P);
  P.Nom = ANom;
  P.Prenom = APrenom;
  return CreerMembre(P, ANumeroCree);
}

// Differs from Creer by the PresidentConseil flag alone. Supprimer reads that flag later to decide
// whether to look for convocations as president.
TRef<IResultat> TServicePersonnel::CreerPresident(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) {
  TypePersonnel P;
  FTable->InitialiserContenu(P);
  P.Nom = ANom;
  P.Prenom = APrenom;
  P.PresidentConseil = true;
  return CreerMembre(P, ANumeroCree);
}

// Creation from values the client chose one by one, references included. The references are
// checked here before anything is written, then the work goes on as for the other creations.
TRef<IResultat> TServicePersonnel::CreerEntierement(
    TypeOrigineCreationPersonnel AOrigineCreation, const String& ANom, const String& APrenom, Cardinal ANumeroCivilite,
    Cardinal ANumeroFonction, Cardinal ANumeroAuthentifiant, Cardinal ANumeroAuthentifiantCAS,
    Cardinal ANumeroCoordonnees, Cardinal ANumeroAutorisation, Boolean AAutoriseSanction, Boolean APresidentConseil,
    Boolean ADestinataireInfosGenerales, Boolean ADestinataireInfosParent, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  // The client names an address and login records: one that another record already holds
  // would be shared, so it is refused.
  if (ANumeroCoordonnees && TableDeBase<TXiCoordonnees>(BaseXi())->EstReference(ANumeroCoordonnees))
    LeverModificationImpossible(FTable);
  // A number for which Existe is false is not refused here: it goes into the model as given and is
  // left to Completer. With an own login record 12 that exists and a CAS number that names no
  // record, 12 alone is tested for being held elsewhere.
  for (Cardinal A : {ANumeroAuthentifiant, ANumeroAuthentifiantCAS})
    if (FAuthentifiants.Existe(A) && FAuthentifiants.Logins()->EstReference(A)) LeverModificationImpossible(FTable);
  // The workspace login record is not among the parameters, so NumeroAuthentifiantENT keeps the
  // value InitialiserContenu gave it until Completer sees it.
  TypePersonnel P;
  FTable->InitialiserContenu(P);
  P.OrigineCreation = AOrigineCreation;
  P.Nom = ANom;
  P.Prenom = APrenom;
  P.NumeroCivilite = ANumeroCivilite;
  P.NumeroFonction = ANumeroFonction;
  P.NumeroAuthentifiant = ANumeroAuthentifiant;
  P.NumeroAuthentifiantCAS = ANumeroAuthentifiantCAS;
  P.NumeroCoordonnees = ANumeroCoordonnees;
  P.NumeroAutorisation = ANumeroAutorisation;
  P.AutoriseSanction = AAutoriseSanction;
  P.PresidentConseil = APresidentConseil;
  P.DestinataireInfosGenerales = ADestinataireInfosGenerales;
  P.DestinataireInfosParent = ADestinataireInfosParent;
  return CreerMembre(P, ANumeroCree);
}

// Replaces the whole row by the model, so a caller should start from the stored contents: a field
// left unfilled overwrites the stored one. The exceptions are the identifier and, in some cases,
// the login numbers, which are put back into APersonnel itself; the caller sees them there after
// the call.
TRef<IResultat> TServicePersonnel::ModifierSurModele(Cardinal ANumeroPersonnel, TypePersonnel& APersonnel) {
  DansTransaction(this, [&] {
    // The stored row is read first because each reference below is handled by comparing its old
    // number with the new one.
    TypePersonnel Stocke;
    FTable->LireArticleExistant(ANumeroPersonnel, Stocke);
    // The address service is given the old and the new number and settles what the change means
    // for the address records; the row takes the new number further down, when it is written.
    ServiceRecense<IServiceCoordonnees>(ListeProxies())
        ->FaireSurChangement(Stocke.NumeroCoordonnees, APersonnel.NumeroCoordonnees, true);
    const TRef<IServiceAuthentifiant> Logins = FAuthentifiants.Service();
    // The same rule for the own and the CAS login record, chosen by pointer to member. A model
    // that names no existing record can't detach one that exists: with 7 stored and nothing valid
    // in the model, the model gets 7 back. With 7 stored and an existing 9 in the model, the login
    // service handles the change from 7 to 9. When neither exists, the service is called as well.
    for (Cardinal TypePersonnel::*Champ : {&TypePersonnel::NumeroAuthentifiant, &TypePersonnel::NumeroAuthentifiantCAS}) {
      if (FAuthentifiants.Existe(APersonnel.*Champ) || !FAuthentifiants.Existe(Stocke.*Champ))
        Logins->FaireSurChangement(Stocke.*Champ, APersonnel.*Champ);
      else
        APersonnel.*Champ = Stocke.*Champ;
    }
    // The workspace record as the model gives it, unless another record already holds it.
    if (APersonnel.NumeroAuthentifiantENT != Stocke.NumeroAuthentifiantENT &&
        FAuthentifiants.Existe(APersonnel.NumeroAuthentifiantENT) &&
        FAuthentifiants.Logins()->EstReference(APersonnel.NumeroAuthentifiantENT))
      LeverModificationImpossible(FTable);
    // The identifier belongs to the stored member, so the one that came with the model is dropped
    // before the row is written.
    APersonnel.Ident = Stocke.Ident;
    FTable->Modifier(ANumeroPersonnel, APersonnel);
  });
  // Empty result: a refusal or an error leaves through an exception.
  return {};
}

// Like the other changes of one field, it hands Changer a lambda that touches its own field and
// nothing else, so the rest of the stored row is kept.
void TServicePersonnel::ModifierCivilite(Cardinal N, Cardinal ANumeroCivilite) {
  Changer(N, [&](TypePersonnel& P) { P.NumeroCivilite = ANumeroCivilite; });
}
TRef<IResultat> TServicePersonnel::ModifierCiviliteTableau(const TCardinalDynArray& ATableau, Cardinal AValeur,
                                                           TypeOptionOperationTableau AOption) {
  // The bulk changes all follow this pattern: the method for one member is passed by pointer and
  // applied to the numbers of the array, with AOption deciding how an error on one of them is
  // treated. A rule added to the single method therefore holds for the bulk one too.
  return ModifierTableauPar(this, FTable, ATableau, &TServicePersonnel::ModifierCivilite, AValeur, AOption);
}
void TServicePersonnel::ModifierNom(Cardinal N, const String& ANom) {
  Changer(N, [&](TypePersonnel& P) { P.Nom = ANom; });
}
void TServicePersonnel::ModifierPrenom(Cardinal N, const String& APrenom) {
  Changer(N, [&](TypePersonnel& P) { P.Prenom = APrenom; });
}
// The function carries two flags with it. A management function grants the right to sanction, and
// a function that is not outside supervision switches off the parents' information. The rules work
// one way: leaving a management function does not withdraw the right, and a function outside
// supervision leaves the parents' flag as it was.
void TServicePersonnel::ModifierFonction(Cardinal N, Cardinal ANumeroFonction) {
  Changer(N, [&](TypePersonnel& P) { P.NumeroFonction = ANumeroFonction; });
  auto* Fonctions = TableDeBase<TXiFonctionPersonnel>(BaseXi());
  // Both tests look at the new function, not the old one, and are independent: a function can
  // trigger both, one or neither.
  if (Fonctions->EstFonctionDeDirection(ANumeroFonction)) ModifierAutoriseSanction(N, true);
  if (!Fonctions->EstFonctionHorsEncadrement(ANumeroFonction)) ModifierDestinataireInfosParent(N, false);
}
TRef<IResultat> TServicePersonnel::ModifierFonctionTableau(const TCardinalDynArray& ATableau, Cardinal AValeur,
                                                           TypeOptionOperationTableau AOption) {
  // Goes through ModifierFonction, so the two flags follow the function for each member of the
  // array as well.
  return ModifierTableauPar(this, FTable, ATableau, &TServicePersonnel::ModifierFonction, AValeur, AOption);
}
void TServicePersonnel::ModifierAutorisation(Cardinal N, Cardinal ANumeroAutorisation) {
  Changer(N, [&](TypePersonnel& P) { P.NumeroAutorisation = ANumeroAutorisation; });
}
TRef<IResultat> TServicePersonnel::ModifierAutorisationTableau(const TCardinalDynArray& ATableau, Cardinal AValeur,
                                                               TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableau, &TServicePersonnel::ModifierAutorisation, AValeur, AOption);
}
// Sets the right directly, whatever the member's function. A later change to a management function
// sets it to true again.
void TServicePersonnel::ModifierAutoriseSanction(Cardinal N, Boolean AValeur) {
  Changer(N, [&](TypePersonnel& P) { P.AutoriseSanction = AValeur; });
}
TRef<IResultat> TServicePersonnel::ModifierAutoriseSanctionTableau(const TCardinalDynArray& ATableau, Boolean AValeur,
                                                                   TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableau, &TServicePersonnel::ModifierAutoriseSanction, AValeur, AOption);
}
// Changes the flag on the member's row and does not go to the convocations;
// RemplacerPresidentDuConseilDeClassePar and EnleverPresidentDuConseilDeClasse deal with those.
void TServicePersonnel::ModifierPresidentConseil(Cardinal N, Boolean AValeur) {
  Changer(N, [&](TypePersonnel& P) { P.PresidentConseil = AValeur; });
}
void TServicePersonnel::ModifierDestinataireInfosGenerales(Cardinal N, Boolean AValeur) {
  Changer(N, [&](TypePersonnel& P) { P.DestinataireInfosGenerales = AValeur; });
}
TRef<IResultat> TServicePersonnel::ModifierDestinataireInfosGeneralesTableau(const TCardinalDynArray& ATableau,
                                                                             Boolean AValeur,
                                                                             TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableau,
                            &TServicePersonnel::ModifierDestinataireInfosGenerales, AValeur, AOption);
}
// Also called by ModifierFonction, which passes false; a value of true set here lasts until such a
// change of function.
void TServicePersonnel::ModifierDestinataireInfosParent(Cardinal N, Boolean AValeur) {
  Changer(N, [&](TypePersonnel& P) { P.DestinataireInfosParent = AValeur; });
}
TRef<IResultat> TServicePersonnel::ModifierDestinataireInfosParentTableau(const TCardinalDynArray& ATableau,
                                                                          Boolean AValeur,
                                                                          TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableau,
                            &TServicePersonnel::ModifierDestinataireInfosParent, AValeur, AOption);
}
// The link and its state are written together so that they agree: user 15 gives ELU_Etabli, 0
// gives ELU_Aucun. Setting one without the other would leave a row that claims a link to nobody,
// or hides one.
void TServicePersonnel::ModifierLienUtilisateur(Cardinal N, Cardinal ANumeroUtilisateur) {
  Changer(N, [&](TypePersonnel& P) {
    P.NumeroCopieUtilisateur = ANumeroUtilisateur;
    P.EtatLienUtilisateur = ANumeroUtilisateur ? ELU_Etabli : ELU_Aucun;
  });
}

// Changes the contents of the member's address, making the address record if he has none. The
// read, the possible creation and the update of his row share one transaction, so a new address
// can't remain without the member that names it.
void TServicePersonnel::ModifierCoordonnees(Cardinal N, TypeCoordonnees& ACoordonnees) {
  DansTransaction(this, [&] {
    TypePersonnel P;
    FTable->LireArticleExistant(N, P);
    const TRef<IServiceCoordonnees> Adresses = ServiceRecense<IServiceCoordonnees>(ListeProxies());
    // A number that no longer names a record is treated like no number at all: the address is then
    // created anew and the old number replaced.
    if (P.NumeroCoordonnees && TableDeBase<TXiCoordonnees>(BaseXi())->ArticleExiste(P.NumeroCoordonnees)) {
      // The record is changed in place and keeps its number, so the member's row needs no write.
      // The return leaves the lambda, not the transaction: DansTransaction still ends it.
      Adresses->ModifierSurModele(P.NumeroCoordonnees, ACoordonnees);
      return;
    }
    // The number of the new record comes back straight into P, which is why the row must be
    // written afterwards; otherwise the address would exist with nobody naming it.
    Adresses->CreerSurModele(ACoordonnees, P.NumeroCoordonnees);
    FTable->Modifier(N, P);
  });
}

// Makes the member name another address record, where ModifierCoordonnees changes what the record
// contains. AAvecSuppression is passed on to the shared helper, which handles the address he
// leaves.
void TServicePersonnel::ModifierReferenceCoordonnees(Cardinal N, Cardinal ANumeroCoordonnees, Boolean AAvecSuppression) {
  TServicesBase::VerifierArticleModifiable(FTable, N);
  ModifierCoordonneesPersonne(this, FTable, N, ANumeroCoordonnees, AAvecSuppression);
}

void TServicePersonnel::ModifierEmail(Cardinal N, const String& AEmail, Boolean ACorrDefautEmailAutorise) {
  TServicesBase::VerifierArticleModifiable(FTable, N);
  // The same lambda serves twice, and the one that receives a TypeCoordonnees does nothing. The
  // e-mail is thus set through the address service in both uses, which matters because
  // ModifierEmail also takes ACorrDefautEmailAutorise; writing the field directly would lose that
  // argument.
  const auto Modifier = [&](IServiceCoordonnees& S, Cardinal C) { S.ModifierEmail(C, AEmail, ACorrDefautEmailAutorise); };
  ModifierAdressePersonneSurDemande(this, FTable, N, Modifier, [](TypeCoordonnees&) {}, Modifier);
}
void TServicePersonnel::ModifierTelephonePortable(Cardinal N, const String& ATelephonePortable) {
  TServicesBase::VerifierArticleModifiable(FTable, N);
  // The pointer to member picks the part of the mobile number to change. ModifierIndicatif uses
  // the same helper with the other part, so number and prefix can be changed separately.
  ModifierPortablePersonne(this, FTable, N, &TypeTelephonePortable::Numero, ATelephonePortable);
}
void TServicePersonnel::ModifierIndicatif(Cardinal N, const String& AIndicatif) {
  TServicesBase::VerifierArticleModifiable(FTable, N);
  ModifierPortablePersonne(this, FTable, N, &TypeTelephonePortable::Indicatif, AIndicatif);
}

// The setter of the address service and the field of TypeCoordonnees are given as a pair and must
// designate the same piece of data. The methods below for e-mail, paper mail and country keep the
// same pairing; a mismatch would compile whenever the types agree, and would write the wrong
// field.
void TServicePersonnel::ModifierAvecSMS(Cardinal N, Boolean AValeur) {
  ModifierChampAdressePersonne(this, FTable, N,
                               &IServiceCoordonnees::ModifierSMSAutorise, &TypeCoordonnees::SMSAutorise, AValeur);
}
TRef<IResultat> TServicePersonnel::ModifierAvecSMSTableau(const TCardinalDynArray& ATableau, Boolean AValeur,
                                                          TypeOptionOperationTableau AOption) {
  // The bulk changes of address data pass a final false, while those of the member's own fields
  // leave that parameter at its default. A new bulk change on the address should follow this one.
  return ModifierTableauPar(this, FTable, ATableau, &TServicePersonnel::ModifierAvecSMS, AValeur, AOption, false);
}
void TServicePersonnel::ModifierAccepteEmail(Cardinal N, Boolean AValeur) {
  ModifierChampAdressePersonne(this, FTable, N,
                               &IServiceCoordonnees::ModifierEmailAutorise, &TypeCoordonnees::EmailAutorise, AValeur);
}
TRef<IResultat> TServicePersonnel::ModifierAccepteEmailTableau(const TCardinalDynArray& ATableau, Boolean AValeur,
                                                               TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableau, &TServicePersonnel::ModifierAccepteEmail, AValeur, AOption, false);
}
void TServicePersonnel::ModifierAccepteCourrier(Cardinal N, Boolean AValeur) {
  ModifierChampAdressePersonne(this, FTable, N,
                               &IServiceCoordonnees::ModifierCourrierPapierAutorise,
                               &TypeCoordonnees::CourrierPapierAutorise, AValeur);
}
TRef<IResultat> TServicePersonnel::ModifierAccepteCourrierTableau(const TCardinalDynArray& ATableau, Boolean AValeur,
                                                                  TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableau,
                            &TServicePersonnel::ModifierAccepteCourrier, AValeur, AOption, false);
}
// The same helper also serves a field that is not a Boolean: here the value is the number of a
// country.
void TServicePersonnel::ModifierPays(Cardinal N, Cardinal AValeur) {
  ModifierChampAdressePersonne(this, FTable, N,
                               &IServiceCoordonnees::ModifierNumeroPays, &TypeCoordonnees::NumeroPays, AValeur);
}
TRef<IResultat> TServicePersonnel::ModifierPaysTableau(const TCardinalDynArray& ATableau, Cardinal AValeur,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierTableauPar(this, FTable, ATableau, &TServicePersonnel::ModifierPays, AValeur, AOption, false);
}

// Checks the member before touching his login record. The helper's callback set in the constructor
// arrives here too, so this method must not be made to call a helper operation that uses the
// callback.
void TServicePersonnel::ModifierAuthentifiant(Cardinal N, TypeAuthentifiant& A, Boolean AActualiserDate) {
  TServicesBase::VerifierArticleModifiable(FTable, N);
  FAuthentifiants.ModifierAuthentifiant(N, A, AActualiserDate);
}
void TServicePersonnel::ModifierLoginInternet(Cardinal N, const String& ALogin) {
  TServicesBase::VerifierArticleModifiable(FTable, N);
  // Propre gives the number of the member's own login record, as opposed to his workspace and CAS
  // ones. ALogin is passed on as received to the setter that expects hexadecimal text, so the
  // caller must have encoded it.
  FAuthentifiants.Service()->ModifierLoginEnHexa(FAuthentifiants.Propre(N), ALogin);
}
void TServicePersonnel::ModifierMotDePasseInternet(Cardinal N, const String& AMotDePasse, Boolean AMasquerLeMot) {
  TypePersonnel P;
  // P is not used afterwards: the read serves to require that the member exists before the
  // transaction begins.
  FTable->LireArticleExistant(N, P);
  // The password and its masking are two calls on the login service; the transaction keeps them
  // together, so that a failure of the second does not leave a new password with the old masking.
  DansTransaction(this, [&] {
    const Cardinal Propre = FAuthentifiants.Propre(N);
    FAuthentifiants.Service()->ModifierMotDePasseEnHexa(Propre, AMotDePasse);
    FAuthentifiants.Service()->ModifierMasquerMotDePasse(Propre, AMasquerLeMot);
  });
}
// The CAS and workspace logins are handled wholly by the login helper, which this service shares
// its table with; these methods add nothing of their own.
void TServicePersonnel::ModifierAuthentifiantCAS(Cardinal N, TypeAuthentifiant& A, Boolean AActualiserDate) {
  FAuthentifiants.ModifierAuthentifiantCAS(N, A, AActualiserDate);
}
void TServicePersonnel::ModifierLoginENT(Cardinal N, const String& ALoginENT) { FAuthentifiants.ModifierLoginENT(N, ALoginENT); }
void TServicePersonnel::ModifierLoginCAS(Cardinal N, const String& ALoginCAS) { FAuthentifiants.ModifierLoginCAS(N, ALoginCAS); }
void TServicePersonnel::AffecterAuthentifiantInitialDeGenre(Cardinal N, TypeGenreAuthentifiant AGenre) {
  FAuthentifiants.AffecterInitialDeGenre(N, AGenre);
}
TRef<IResultat> TServicePersonnel::ModifierLoginENTTableau(const TCardinalDynArray& ATableau,
                                                           TypeOptionOperationTableau AOption) {
  return FAuthentifiants.ModifierLoginENTTableau(ATableau, AOption);
}
TRef<IResultat> TServicePersonnel::ModifierLoginSelonModeTableau(const TCardinalDynArray& ATableau,
                                                                 TypeModeCalculLogin AMode,
                                                                 TypeOptionOperationTableau AOption) {
  // The mode is passed as a Byte because that is the form in which the shared helper takes it.
  return FAuthentifiants.ModifierLoginSelonModeTableau(ATableau, static_cast<Byte>(AMode), AOption);
}
TRef<IResultat> TServicePersonnel::AffecterMotDePasseAleatoireTableau(const TCardinalDynArray& ATableau,
                                                                      TypeOptionOperationTableau AOption) {
  return FAuthentifiants.AffecterMotDePasseAleatoireTableau(ATableau, AOption);
}

// Single entry for the questions about what refers to a member; Supprimer relies on it to find
// what it must treat. Most lists depend on ANumeroPersonnel alone, PresidentDuConseil on
// ANumeroConseil alone and ConvocationPresident on both; callers pass 0 for the argument that is
// not used. A new table that refers to staff needs a case here and a step in Supprimer.
TCardinalDynArray TServicePersonnel::Liste(TypeListePersonnel AListe, Cardinal ANumeroPersonnel,
                                           Cardinal ANumeroConseil) {
  auto* Convocations = TableDeBase<TXiConvocationConseil>(BaseXi());
  switch (AListe) {
    case TypeListePersonnel::ConvocationsPresident:
      return Convocations->GetListeConvocationsDeConvoque(ANumeroPersonnel, GCC_President);
    case TypeListePersonnel::ConvocationsAutrePersonnel:
      return Convocations->GetListeConvocationsDeConvoque(ANumeroPersonnel, GCC_AutrePersonnel);
    case TypeListePersonnel::IndisponibilitesConseil:
      return TableDeBase<TXiIndisponibiliteParticipantConseil>(BaseXi())
          ->GetListeIndisponibilitesDeParticipant(ANumeroPersonnel, PC_Personnel);
    // Unlike most of the other cases, this one returns numbers of people and not of the records
    // found. If the council's president convocation is 31 and it names person 5, the result is
    // {5}. gaException makes a convocation that can't be read raise instead of being skipped.
    case TypeListePersonnel::PresidentDuConseil: {
      TCardinalDynArray R;
      for (const Cardinal N : Convocations->GetListeConvocationsDeConseilEtGenre(ANumeroConseil, GCC_President))
        R.push_back(Convocations->GetArticle(N, gaException)->FContenu.NumeroConvoque);
      return R;
    }
    // The search gives one number or 0; 0 becomes an empty array, so that callers can treat it
    // like the other lists.
    case TypeListePersonnel::ConvocationPresident: {
      const Cardinal N = Convocations->GetNumeroConvocation(GCC_President, ANumeroPersonnel, ANumeroConseil);
      return N ? TCardinalDynArray{N} : TCardinalDynArray{};
    }
    case TypeListePersonnel::Dossiers: return TableDeBase<TXiDossier>(BaseXi())->GetListeDossiersDePersonnel(ANumeroPersonnel);
    case TypeListePersonnel::Communications:
      return TableDeBase<TXiCommunication>(BaseXi())->GetListeNumerosParPersonnel(ANumeroPersonnel);
    case TypeListePersonnel::PunitionsDemandees:
      return TableDeBase<TXiPunition>(BaseXi())->GetListePunitionsDePersonnelDemandeur(ANumeroPersonnel);
    case TypeListePersonnel::ProgrammationsPunition:
      return TableDeBase<TXiProgrammationPunition>(BaseXi())->GetListeProgrammationsDePersonnelSurveillant(ANumeroPersonnel);
    case TypeListePersonnel::ReportsPunition:
      return TableDeBase<TXiReportPunition>(BaseXi())->GetListeReportsDePersonnelSurveillant(ANumeroPersonnel);
    case TypeListePersonnel::Sanctions:
      return TableDeBase<TXiSanction>(BaseXi())->GetListeSanctionsDePersonnel(ANumeroPersonnel);
    case TypeListePersonnel::SuivisEnvoyes:
      return TableDeBase<TXiSuiviAbsenceRetard>(BaseXi())->GetListeSuivisDePersonnelEnvoi(ANumeroPersonnel);
    case TypeListePersonnel::SuivisRecus:
      return TableDeBase<TXiSuiviAbsenceRetard>(BaseXi())->GetListeSuivisDePersonnelReponse(ANumeroPersonnel);
    case TypeListePersonnel::Visas:
      // The table holds visas of several kinds of people, so a number alone does not identify one.
      // The kind has to go with it here and in the similar cases below, whether it is written
      // tGI_Personnel, PersonnelEx or InternetPublic_Personnel; otherwise records of another
      // person with the same number would be returned, and then changed by Supprimer.
      return TableDeBase<TXiVisaCahierDeTexte>(BaseXi())->NumerosVisasDeIndividu(ANumeroPersonnel, tGI_Personnel);
    case TypeListePersonnel::Ressources:
      return TableDeBase<TXiRelationPersonnelRessource>(BaseXi())->ListeDePersonnel(ANumeroPersonnel);
    case TypeListePersonnel::InternetEvenements:
      return EvenementsInternetDIndividu(BaseXi(), tGI_Personnel, ANumeroPersonnel);
    case TypeListePersonnel::RelationsActualitePublic:
      return NumerosRelationsDePublic(*TableDeBase<TXiInternetRelationActualitePublic>(BaseXi()), InternetPublic_Personnel,
                                      ANumeroPersonnel);
    case TypeListePersonnel::RelationsEvenementPublic:
      return NumerosRelationsDePublic(*TableDeBase<TXiInternetRelationEvenementPublic>(BaseXi()), InternetPublic_Personnel,
                                      ANumeroPersonnel);
    case TypeListePersonnel::ResultatsCompetence:
      return TableDeBase<TXiRelationEleveCompetence>(BaseXi())
          ->GetListeRelationsDIndividu(ANumeroPersonnel, tGI_Personnel);
    case TypeListePersonnel::ResultatsSousItem:
      return TableDeBase<TXiRelationEleveSousItem>(BaseXi())
          ->GetListeRelationsDIndividu(ANumeroPersonnel, tGI_Personnel);
    case TypeListePersonnel::Publications:
      return TableDeBase<TXiPublication>(BaseXi())->GetListeNumerosParRessource(ANumeroPersonnel, PersonnelEx);
    case TypeListePersonnel::StatsInternet:
      // Here the space plays the part of the kind: the statistics are looked up for this number
      // within Espace_Etablissement.
      return TableDeBase<TXiStatsUtilisateurInternet>(BaseXi())
          ->GetListeNumerosParUtilisateur(Espace_Etablissement, ANumeroPersonnel);
    case TypeListePersonnel::ModificationsRessource:
      return TableDeBase<TXiModificationRessource>(BaseXi())->NumerosModificationsDeRessource(ANumeroPersonnel, PersonnelEx);
    case TypeListePersonnel::Evaluations:
      return TableDeBase<TXiEvaluation>(BaseXi())->GetListeEvaluationsDIndividu(ANumeroPersonnel, tGI_Personnel);
    case TypeListePersonnel::EvaluationsHistorique:
      return TableDeBase<TXiEvaluationHistorique>(BaseXi())->GetListeEvaluationsDIndividu(ANumeroPersonnel, tGI_Personnel);
    case TypeListePersonnel::InternetInfosDiverses:
      return TableDeBase<TXiInternetInfosDiverses>(BaseXi())->GetListeNumerosParIndividu(ANumeroPersonnel, tGI_Personnel);
  }
  // Reached when AListe matches no case: the answer is an empty list, not an error.
  return {};
}

// Puts a new president in place of the current one, in one transaction, so that a failure while
// convening the new one also brings the old convocation back.
void TServicePersonnel::RemplacerPresidentDuConseilDeClassePar(Cardinal ANumeroConseil, Cardinal ANumeroPresident) {
  DansTransaction(this, [&] {
    TypePersonnel P;
    // Reading the new president first makes an unknown number fail before the current one is
    // removed. The contents read are not needed further.
    FTable->LireArticleExistant(ANumeroPresident, P);
    // The list is asked by council, hence the 0 in place of the member.
    const TCardinalDynArray Actuel = Liste(TypeListePersonnel::PresidentDuConseil, 0, ANumeroConseil);
    // The first person listed is the one considered, and the removal is skipped if the number is 0
    // or names nobody in the staff table.
    if (!Actuel.empty() && Actuel.front() && FTable->ArticleExiste(Actuel.front()))
      EnleverPresidentDuConseilDeClasse(ANumeroConseil, Actuel.front());
    // The creation needs somewhere to put the new convocation's number; it is not passed on to the
    // caller.
    Cardinal Cree = 0;
    ServiceRecense<IServiceConvocationConseil>(ListeProxies())
        ->CreerObligatoire(ANumeroConseil, GCC_President, ANumeroPresident, Cree);
  });
}

// Deletes the president convocation of this member for this council. If he does not preside over
// it, the list is empty and nothing happens. When called by
// RemplacerPresidentDuConseilDeClassePar, it runs inside that method's transaction.
void TServicePersonnel::EnleverPresidentDuConseilDeClasse(Cardinal ANumeroConseil, Cardinal ANumeroPresident) {
  const TCardinalDynArray Convocation = Liste(TypeListePersonnel::ConvocationPresident, ANumeroPresident, ANumeroConseil);
  if (!Convocation.empty() && Convocation.front())
    ServiceRecense<IServiceConvocationConseil>(ListeProxies())->Supprimer(Convocation.front());
}

// Deletes a member after treating what refers to him, in one of three ways: records that exist
// because of him are deleted, records that must survive him have his number set to 0, and records
// that need an author pass to tGI_Administratif with number 0. All of it is one transaction.
void TServicePersonnel::Supprimer(Cardinal N) {
  using L = TypeListePersonnel;
  // Done before the transaction, so a member who can't be deleted is refused before any dependent
  // record has been touched.
  TServicesBase::VerifierArticleSupprimable(FTable, N);
  DansTransaction(this, [&] {
    TypePersonnel P;
    // The contents are read now because the last step needs them, together with the number, to
    // remove the member.
    FTable->LireArticleExistant(N, P);
    const TListeProxiesServicesInvocables* Services = ListeProxies();
    // Applies an operation to each record of one list, for services called record by record. Liste
    // returns its array by value, so the loop is not disturbed when the operation deletes or
    // detaches the very records being listed.
    const auto Chacun = [&](L AListe, const std::function<void(Cardinal)>& AOperation) {
      for (const Cardinal A : Liste(AListe, N, 0)) AOperation(A);
    };
    const TRef<IServiceConvocationConseil> Convocations = ServiceRecense<IServiceConvocationConseil>(Services);
    if (P.PresidentConseil) Convocations->SupprimerTableau(Liste(L::ConvocationsPresident, N, 0), OOT_AnnulerSiErreur);
    Convocations->SupprimerTableau(Liste(L::ConvocationsAutrePersonnel, N, 0), OOT_AnnulerSiErreur);
    ServiceRecense<IServiceIndisponibiliteParticipantConseil>(Services)
        ->SupprimerTableau(Liste(L::IndisponibilitesConseil, N, 0), OOT_AnnulerSiErreur);
    const TRef<IServiceStatsUtilisateurInternet> Stats = ServiceRecense<IServiceStatsUtilisateurInternet>(Services);
    Chacun(L::StatsInternet, [&](Cardinal A) { Stats->Supprimer(A); });
    // OOT_ContinuerSiErreur asks to go on past a visa that can't be deleted, where the
    // neighbouring lists ask to cancel on an error. The same tolerance is given to the competence
    // results and the evaluations below.
    ServiceRecense<IServiceVisaCahierDeTexte>(Services)->SupprimerTableau(Liste(L::Visas, N, 0), OOT_ContinuerSiErreur);
    const TRef<IServiceCommunication> Communications = ServiceRecense<IServiceCommunication>(Services);
    // The communication stays and simply no longer names a member of staff. Files and sanctions
    // are treated alike, since they concern others besides him.
    Chacun(L::Communications, [&](Cardinal A) { Communications->ModifierPersonnel(A, 0); });
    const TRef<IServiceDossier> Dossiers = ServiceRecense<IServiceDossier>(Services);
    Chacun(L::Dossiers, [&](Cardinal A) { Dossiers->ModifierPersonnel(A, 0); });
    // The scheduled punishment is kept and loses its supervisor; the postponed ones get the same
    // treatment below.
    ServiceRecense<IServiceProgrammationPunition>(Services)
        ->ModifierSurveillantsTableau(Liste(L::ProgrammationsPunition, N, 0), 0, 0, OOT_AnnulerSiErreur);
    const TRef<IServicePunition> Punitions = ServiceRecense<IServicePunition>(Services);
    Chacun(L::PunitionsDemandees, [&](Cardinal A) { Punitions->ModifierDemandeurs(A, 0, 0); });
    ServiceRecense<IServiceReportPunition>(Services)
        ->ModifierSurveillantsTableau(Liste(L::ReportsPunition, N, 0), 0, 0, OOT_AnnulerSiErreur);
    const TRef<IServiceSanction> Sanctions = ServiceRecense<IServiceSanction>(Services);
    Chacun(L::Sanctions, [&](Cardinal A) { Sanctions->ModifierPersonnel(A, 0); });
    const TRef<IServiceSuiviAbsenceRetard> Suivis = ServiceRecense<IServiceSuiviAbsenceRetard>(Services);
    // A follow-up can name him twice, as sender and as the one who replied. The two lists clear
    // different fields, so a record present in both is handled once for each.
    Chacun(L::SuivisEnvoyes, [&](Cardinal A) { Suivis->ModifierPersonnel(A, 0); });
    Chacun(L::SuivisRecus, [&](Cardinal A) { Suivis->ModifierPersonnelDeReponse(A, 0); });
    // Removes the links to resources, including those to the classes that CreerMembre made.
    ServiceRecense<IServiceRelationPersonnelRessource>(Services)
        ->SupprimerTableau(Liste(L::Ressources, N, 0), OOT_AnnulerSiErreur);
    ServiceRecense<IServicePublication>(Services)->SupprimerTableau(Liste(L::Publications, N, 0), OOT_AnnulerSiErreur);
    ServiceRecense<IServiceInternetRelationEvenementPublic>(Services)
        ->SupprimerTableau(Liste(L::RelationsEvenementPublic, N, 0), OOT_AnnulerSiErreur);
    ServiceRecense<IServiceInternetRelationActualitePublic>(Services)
        ->SupprimerTableau(Liste(L::RelationsActualitePublic, N, 0), OOT_AnnulerSiErreur);
    ServiceRecense<IServiceModificationRessource>(Services)
        ->SupprimerTableau(Liste(L::ModificationsRessource, N, 0), OOT_AnnulerSiErreur);
    // For letters and text messages no list is drawn up here: their services are told which person
    // goes, by kind and number, and deal with both roles, subject or recipient.
    ServiceRecense<IServiceLettreEnvoyee>(Services)->GererSuppressionCibleOuDestinataire(GIM_Personnel, N);
    ServiceRecense<IServiceSMSEnvoye>(Services)->GererSuppressionCibleOuDestinataire(GIM_Personnel, N);
    // The results belong to the pupils and must remain, so they are reassigned and not deleted.
    // The evaluations that follow are deleted instead.
    ServiceRecense<IServiceRelationEleveCompetence>(Services)
        ->ModifierIndividuTableau(Liste(L::ResultatsCompetence, N, 0), tGI_Administratif, 0, OOT_ContinuerSiErreur);
    ServiceRecense<IServiceRelationEleveSousItem>(Services)
        ->ModifierIndividuTableau(Liste(L::ResultatsSousItem, N, 0), tGI_Administratif, 0, OOT_ContinuerSiErreur);
    ServiceRecense<IServiceEvaluation>(Services)->SupprimerTableau(Liste(L::Evaluations, N, 0), OOT_ContinuerSiErreur);
    ServiceRecense<IServiceEvaluationHistorique>(Services)
        ->SupprimerTableau(Liste(L::EvaluationsHistorique, N, 0), OOT_ContinuerSiErreur);
    const TRef<IServiceInternetEvenement> Evenements = ServiceRecense<IServiceInternetEvenement>(Services);
    // Web events, like the various web information after them, outlive their author: they pass to
    // the administrative kind, for which the number is 0.
    Chacun(L::InternetEvenements, [&](Cardinal A) { Evenements->ModifierIndividu(A, tGI_Administratif, 0); });
    const TRef<IServiceInternetInfosDiverses> Infos = ServiceRecense<IServiceInternetInfosDiverses>(Services);
    Chacun(L::InternetInfosDiverses, [&](Cardinal A) { Infos->ModifierNumeroIndividu(A, tGI_Administratif, 0); });
    // Comes last, once the steps above have released the records that named him; removed earlier,
    // he would leave them pointing at a missing row while their services work on them. P supplies
    // the stored references the helper needs.
    FAuthentifiants.SupprimerPersonne(N, P);
  });
}

TRef<IResultat> TServicePersonnel::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                    TypeOptionOperationTableau AOption) {
  // Each number goes through Supprimer, so each member gets the full check and treatment of his
  // dependent records, in a transaction opened for him.
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

TServiceFonctionPersonnel::TServiceFonctionPersonnel(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiFonctionPersonnel>(ABase)) {
  Recenser<IServiceFonctionPersonnel>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceFonctionPersonnel, AListeProxies, ABase);
}
void TServiceFonctionPersonnel::CreerSurModele(TypeFonctionPersonnel& AFonction, Cardinal& ANumeroCree) {
  // One write to a single table, so no transaction is opened here; any check on the contents is
  // the table's.
  ANumeroCree = FTable->Creer(AFonction);
}
void TServiceFonctionPersonnel::Creer(const String& ANom, TypeGenreFonctionPersonnel AGenre, Cardinal& ANumeroCree) {
  TypeFonctionPersonnel F;
  FTable->InitialiserContenu(F);
  F.Nom = ANom;
  F.GenreFonction = AGenre;
  // Ends in CreerSurModele, so both ways of creating a function share the same write.
  CreerSurModele(F, ANumeroCree);
}
void TServiceFonctionPersonnel::ModifierTousLesChamps(Cardinal N, TypeOrigineCreationFonctionPersonnel AOrigine,
                                                      const String& ANom, TypeGenreFonctionPersonnel AGenre) {
  // The three fields are set in one change of the row, so name and kind can't be stored one
  // without the other. ModifierNom and ModifierGenre use the same helper for a single field.
  ModifierArticleVerifie(FTable, N, [&](TypeFonctionPersonnel& F) {
    F.OrigineCreation = AOrigine;
    F.Nom = ANom;
    F.GenreFonction = AGenre;
  });
}
void TServiceFonctionPersonnel::ModifierNom(Cardinal N, const String& ANom) {
  ModifierArticleVerifie(FTable, N, [&](TypeFonctionPersonnel& F) { F.Nom = ANom; });
}
void TServiceFonctionPersonnel::ModifierGenre(Cardinal N, TypeGenreFonctionPersonnel AGenre) {
  ModifierArticleVerifie(FTable, N, [&](TypeFonctionPersonnel& F) { F.GenreFonction = AGenre; });
}
// Nothing is detached here, in contrast to the deletion of a member: whether the function may go
// is left to the check in the shared helper.
void TServiceFonctionPersonnel::Supprimer(Cardinal N) { SupprimerArticleVerifie(FTable, N); }
TRef<IResultat> TServiceFonctionPersonnel::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                            TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

TServiceRelationPersonnelRessource::TServiceRelationPersonnelRessource(TListeProxiesServicesInvocables* AListeProxies,
                                                                       TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiRelationPersonnelRessource>(ABase)) {
  Recenser<IServiceRelationPersonnelRessource>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceRelationPersonnelRessource, AListeProxies, ABase);
}
// A link is identified by the member, the kind of resource and the resource number; the kind is
// needed because numbers of different kinds can coincide. No search for an existing link is made
// here, so AffecterLesResourcesAuPersonnel calls it for missing links only.
void TServiceRelationPersonnelRessource::Creer(Cardinal ANumeroPersonnel, TypeGenreRessource AGenre,
                                               Cardinal ANumeroRessource, Cardinal& ANumeroCree) {
  TypeRelationPersonnelRessource R;
  FTable->InitialiserContenu(R);
  R.NumeroPersonnel = ANumeroPersonnel;
  R.GenreRessource = AGenre;
  R.NumeroRessource = ANumeroRessource;
  ANumeroCree = FTable->Creer(R);
}
// Makes the member's links of one kind match the given list, changing as little as possible. With
// resources 2 and 4 linked and {4, 7, 7} given, 7 is added, 2 is removed and the link to 4 stays
// with its number. An empty list removes all his links of that kind; links of other kinds are not
// looked at.
TRef<IResultat> TServiceRelationPersonnelRessource::AffecterLesResourcesAuPersonnel(
    const TCardinalDynArray& ATableauRessources, TypeGenreRessource AGenre, Cardinal ANumeroPersonnel,
    TypeOptionOperationTableau AOption) {
  const TCardinalDynArray Liees = FTable->RessourcesDePersonnel(ANumeroPersonnel, AGenre);
  // The sets do two jobs: set_difference needs both ranges sorted, and a resource given twice must
  // count once, or a second link would be attempted for it.
  const std::set<Cardinal> Existantes(Liees.begin(), Liees.end());
  const std::set<Cardinal> Donnees(ATableauRessources.begin(), ATableauRessources.end());
  std::vector<Cardinal> AAjouter, AEnlever;
  std::ranges::set_difference(Donnees, Existantes, std::back_inserter(AAjouter));
  std::ranges::set_difference(Existantes, Donnees, std::back_inserter(AEnlever));
  // One partial result over both steps: the additions report the resources, the removals the
  // links.
  TRef<IResultat> Ajouts = OperationTableau(this, FTable, TGenreOperationTableau::Modification, AAjouter, AOption,
                                            [&](Cardinal R) {
                                              // Receives the number of the new link, which is of
                                              // no use to the caller of the bulk operation.
                                              Cardinal N = 0;
                                              Creer(ANumeroPersonnel, AGenre, R, N);
                                            });
  // The additions come first; the removals then run whether or not the additions returned a
  // result, as long as they raised no exception.
  TRef<IResultat> Retraits = OperationTableau(this, FTable, TGenreOperationTableau::Modification, AEnlever, AOption,
                                              [&](Cardinal R) {
                                                // AEnlever holds resource numbers, whereas Supprimer
                                                // expects the number of a link, so the link is
                                                // looked up first from the member, the kind and the
                                                // resource.
                                                Supprimer(FTable->NumeroDeRelation(ANumeroPersonnel, AGenre, R));
                                              });
  // A null result from the additions means they had nothing to report; the result of the removals
  // is then returned, and may be null as well.
  return Ajouts ? Ajouts : Retraits;
}
void TServiceRelationPersonnelRessource::Supprimer(Cardinal N) { SupprimerArticleVerifie(FTable, N); }
TRef<IResultat> TServiceRelationPersonnelRessource::SupprimerTableau(const TCardinalDynArray& ATableau,
                                                                     TypeOptionOperationTableau AOption) {
  // Takes numbers of links, not of resources. Supprimer of the staff service uses it with the list
  // of the member's links.
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceFonctionPersonnel)
QV_SERVICE_LOCAL(TServicePersonnel)
QV_SERVICE_LOCAL(TServiceRelationPersonnelRessource)

}  // namespace qv
