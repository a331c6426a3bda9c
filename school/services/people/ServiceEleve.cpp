/*
 * Changes the school base's student records and keeps what depends on them in line: address, login
 * records, meals and planned meal absences, exam information, and the history of former students.
 * A plain setter reads the whole record, changes it and writes it back; work on several tables is
 * wrapped in a transaction and mostly goes through the services found in the list. Creation is
 * layered: Creer builds the student with his logins, and the other creations call it and add a
 * class, a delegate's mark or a full model. Batch methods mostly hand the single-student method to
 * ModifierTableau. A second, smaller service holds the former students, whom a matching identity
 * brings back.
 */
#include "school/services/people/ServiceEleve.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

#include "core/base/Chaines.h"
#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "core/systeme/Codage.h"
#include "services/ExceptionsServices.h"
#include "services/ResultatsServices.h"
#include "school/services/assessment/ServicesExamens.h"
#include "school/services/people/AuthentifiantsPersonnes.h"
#include "school/services/people/ServiceAuthentifiant.interface.h"
#include "school/services/people/ServiceAutorisationPersonnel.interface.h"  // CMasqueServicesBaseScolaire
#include "school/services/lists/I_ServiceCoordonnees.h"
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
#include "school/services/lists/ServiceCoordonnees.h"
#include "school/services/people/ServiceRelationEleveResponsable.h"
#include "school/services/people/ServiceDossierMedical.h"
#include "school/services/people/ServiceRelationDossierInfoMedical.h"
#include "school/services/people/ServiceRelationProfessionSituation.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "tables/BaseXi.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/assessment/TableDor_Historique.h"
#include "school/tables/life/TableDor_AbsenceRepas.h"
#include "school/tables/assessment/TableDor_AvisChefDEtablissement.h"
#include "school/tables/assessment/TableDor_InfosBrevetEleve.h"
#include "school/tables/assessment/TableDor_Palier.h"
#include "school/tables/parameters/ParametresDor_Grille.h"
#include "core/base/DateHeure.h"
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
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_CompagnieAssurance.h"
#include "school/tables/people/TableDor_DossierMedical.h"
#include "school/tables/people/TableDor_EleveGEP.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "school/tables/lists/TableDor_RegimeSortie.h"
#include "school/tables/lists/TableDor_StatutEleve.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/TableDor_DivisionGEP.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceEleve, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceEleveHistorique, TServicesBaseTransactionnel)

QV_RESOURCESTRING(SModificationIllicite, u"Modification illicite")

TRef<IServiceEleve> GetServiceEleve(const TListeProxiesServicesInvocables* AListe) {
  return ServiceDeListe<IServiceEleve>(AListe);
}

namespace {

// The field of a student's record that holds his login record of AGenre (none for GAut_Dastrel).
Cardinal TypeEleve::*ChampAuthentifiant(TypeGenreAuthentifiant AGenre) {
  // Returning a pointer to member lets the same code read or write whichever field the kind
  // selects. A kind outside the three raises, and callers use that as their check of the argument.
  switch (AGenre) {
    case GAut_Dorvan: return &TypeEleve::NumeroAuthentifiant;
    case GAut_ENT: return &TypeEleve::NumeroAuthentifiantENT;
    case GAut_CAS: return &TypeEleve::NumeroAuthentifiantCAS;
    default: throw ERangeError(u"TypeGenreAuthentifiant");
  }
}

}  // namespace

TServiceEleve::TServiceEleve(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiEleve>(ABase)) {
  Recenser<IServiceEleve>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceEleve, AListeProxies, ABase);
  // An exam's deletion (assessment services) clears its pupils through the list's students.
  InstallerModificationExamenEleve([](TListeProxiesServicesInvocables* AListe, Cardinal AEleve, Cardinal AExamen) {
    // The lambda captures nothing and finds the students' service in the list it is given, so it
    // does not depend on the lifetime of the service that installed it.
    GetServiceEleve(AListe)->ModifierExamenScolaire(AEleve, AExamen);
  });
}

// Changes AEleve in memory only: the caller must write the record afterwards, or the new login
// record stays unknown to the student. Nom and Prenom must already be set, since the login is
// generated from them.
void TServiceEleve::CreerAuthentifiantInitial(TypeEleve& AEleve, TypeGenreAuthentifiant AGenre) {
  Cardinal TypeEleve::*Champ = ChampAuthentifiant(AGenre);
  // A CAS login has no initial value to generate: the student is simply left without one, and
  // ModifierLoginCAS creates the record when a login is given.
  if (AGenre == GAut_CAS) {
    AEleve.*Champ = 0;
    return;
  }
  auto* Logins = TableDeBase<TXiAuthentifiant>(BaseXi());
  TypeAuthentifiant A;
  Logins->InitialiserAuthentifiantARemplir(AGenre, GConnex_Eleves, A);
  A.Login = GenererLoginSelonGenre(*Logins, AEleve.Nom, AEleve.Prenom, AGenre, GConnex_Eleves);
  A.MotDePasse = MotDePasseInitialDeGenre(AGenre);
  Cardinal Numero = 0;
  // Created through the service, which gives back the number to store in the student's field.
  ServiceRecense<IServiceAuthentifiant>(ListeProxies())->Creer(A, Numero);
  AEleve.*Champ = Numero;
}

// Looks for a former student with this name, first name and birth date and, when there is one,
// moves his history to ANumeroEleve and deletes him. Without a match it returns quietly, so
// callers can try it on any change of identity. They call it inside their own transaction, since
// it opens none.
void TServiceEleve::RestaurerEleveHistorique(Cardinal ANumeroEleve, const String& ANom, const String& APrenom, TDateTime ADate) {
  auto* Anciens = TableDeBase<TXiEleveHistorique>(BaseXi());
  const Cardinal Ancien = Anciens->GetNumeroEleveHistorique(ANom, APrenom, ADate);
  if (!Ancien) return;
  // The former student's history comes back to the student before the former student goes.
  const TRef<IServiceHistorique> Historique = ServiceRecense<IServiceHistorique>(ListeProxies());
  for (const Cardinal H : TableDeBase<TXiHistorique>(BaseXi())->ListeNumerosParIdent()) {
    const TypeHistorique Ligne = TableDeBase<TXiHistorique>(BaseXi())->Lire(H);
    // NumeroEleve means a current or a former student depending on the kind, so both are compared:
    // a line of kind EH_Eleve with number 12 belongs to current student 12, not to former student
    // 12.
    if (Ligne.GenreEleveHistorique == EH_EleveHistorique && Ligne.NumeroEleve == Ancien)
      Historique->ModifierNumeroEleve(H, EH_Eleve, ANumeroEleve);
  }
  ServiceRecense<IServiceEleveHistorique>(ListeProxies())->Supprimer(Ancien);
}

void TServiceEleve::Creer(const String& ANom, const String& APrenom, TDateTime ADateNaissance, Cardinal& ANumeroCree) {
  DansTransaction(this, [&] {
    TypeEleve E;
    FTable->InitialiserContenu(E);
    // Trimmed first, so that the generated logins, the search among former students and the stored
    // record all use the same spelling.
    E.Nom = String(Trim(ANom));
    E.Prenom = String(Trim(APrenom));
    E.InfoNaissance.Date = ADateNaissance;
    auto* Logins = TableDeBase<TXiAuthentifiant>(BaseXi());
    // A number that leads to no existing login record counts as no login. The kinds created here
    // are Dorvan and ENT; no CAS record is made.
    if (!Logins->ArticleExiste(E.NumeroAuthentifiant)) CreerAuthentifiantInitial(E, GAut_Dorvan);
    if (!Logins->ArticleExiste(E.NumeroAuthentifiantENT)) CreerAuthentifiantInitial(E, GAut_ENT);
    // The record has to exist before the next two steps, which attach history and exam information
    // to its number.
    const Cardinal Numero = FTable->Creer(E);
    ANumeroCree = Numero;
    RestaurerEleveHistorique(Numero, E.Nom, E.Prenom, E.InfoNaissance.Date);
    // The exam information at the competence level coded "P3", when the base has that level.
    InfosBrevetP3(Numero, true);
  });
}

void TServiceEleve::CreerDansClasse(const String& ANom, const String& APrenom, TDateTime ADateNaissance,
                                    Cardinal ANumeroClasse, Cardinal& ANumeroCree) {
  auto* Classes = TableDeBase<TXiClasse>(BaseXi());
  // 0 means no class and is accepted; another number must exist, which is checked before a student
  // is created.
  if (ANumeroClasse && !Classes->ArticleExiste(ANumeroClasse)) throw EExceptionArticleInexistant(Classes, ANumeroClasse);
  DansTransaction(this, [&] {
    Cardinal Numero = 0;
    Creer(ANom, APrenom, ADateNaissance, Numero);
    if (ANumeroClasse) {
      const auto* Annee = dynamic_cast<TBaseXiVlt&>(*BaseXi()).Parametres<TParametresAnnee>();
      // The student belongs to the class for the whole year, from its first to its last date. A
      // refusal here also undoes his creation, as both are in the same transaction.
      ServiceRecense<IServiceRelationRessourceEleve>(ListeProxies())
          ->AffecterEleveALaClasse(Numero, ANumeroClasse, Annee->GetPremiereDate(), Annee->GetDerniereDate());
    }
    // The caller's variable is set last, so a refused assignment to the class does not hand out
    // the number of a student who was undone.
    ANumeroCree = Numero;
  });
}

void TServiceEleve::CreerDelegue(const String& ANom, const String& APrenom, TDateTime ADateNaissance,
                                 Cardinal ANumeroClasse, Cardinal& ANumeroCree) {
  auto* Classes = TableDeBase<TXiClasse>(BaseXi());
  // Unlike in CreerDansClasse, 0 gets no exemption here: a delegate needs a class.
  if (!Classes->ArticleExiste(ANumeroClasse)) throw EExceptionArticleInexistant(Classes, ANumeroClasse);
  DansTransaction(this, [&] {
    Cardinal Numero = 0;
    CreerDansClasse(ANom, APrenom, ADateNaissance, ANumeroClasse, Numero);
    TypeEleve E;
    // The record is read back rather than rebuilt, to keep the logins and other values that the
    // creation stored.
    FTable->LireArticleExistant(Numero, E);
    E.EstDelegue = true;
    FTable->Modifier(Numero, E);
    ANumeroCree = Numero;
  });
}

void TServiceEleve::CreerSurModeleAvecCoordonnees(const TypeEleve& AEleve, const TypeCoordonnees& ACoordonnees,
                                                  Cardinal& ANumeroCree) {
  // Cleared at the start, so a call that fails leaves 0 and not an old number.
  ANumeroCree = 0;
  DansTransaction(this, [&] {
    TypeEleve Modele = AEleve;
    Cardinal Numero = 0;
    Creer(Modele.Nom, Modele.Prenom, Modele.InfoNaissance.Date, Numero);
    TypeEleve Cree;
    FTable->LireArticleExistant(Numero, Cree);
    // ModifierSurModele refuses a model whose login numbers differ from the stored ones, so the
    // two made by the creation are copied into it. The CAS number is not copied: the model must
    // already carry the value the created record has.
    Modele.NumeroAuthentifiant = Cree.NumeroAuthentifiant;
    Modele.NumeroAuthentifiantENT = Cree.NumeroAuthentifiantENT;
    TypeCoordonnees C = ACoordonnees;
    ServiceRecense<IServiceCoordonnees>(ListeProxies())->CreerSurModele(C, Modele.NumeroCoordonnees);
    // The new address belongs to nobody yet: ModifierSurModele gives it to the student.
    ModifierSurModele(Numero, Modele, true, false);
    ANumeroCree = Numero;
  });
}

// Replaces the whole student record with the model, apart from Ident and the trimming of names. A
// caller must therefore start from a full record, since a field left blank in the model is blank
// afterwards. The login numbers have to equal the stored ones.
void TServiceEleve::ModifierSurModele(Cardinal ANumeroEleve, const TypeEleve& AEleve, Boolean ATenterDeRestaurer,
                                      Boolean AGererSortieEtablissement) {
  DansTransaction(this, [&] {
    TypeEleve Stocke;
    FTable->LireArticleExistant(ANumeroEleve, Stocke);
    // Login records change only through their own operations.
    if (AEleve.NumeroAuthentifiant != Stocke.NumeroAuthentifiant ||
        AEleve.NumeroAuthentifiantENT != Stocke.NumeroAuthentifiantENT ||
        AEleve.NumeroAuthentifiantCAS != Stocke.NumeroAuthentifiantCAS)
      throw EArgumentInvalide(Texte(SModificationIllicite));
    ServiceRecense<IServiceCoordonnees>(ListeProxies())
        ->FaireSurChangement(Stocke.NumeroCoordonnees, AEleve.NumeroCoordonnees, true);
    // The names are stored trimmed, whatever the model holds.
    TypeEleve E = AEleve;
    // The loop goes over pointers to members, so a further name to be trimmed is one more entry.
    // It comes before the search for a former student, which then compares trimmed names.
    for (String TypeEleve::*Champ : {&TypeEleve::Nom, &TypeEleve::Prenom, &TypeEleve::Prenom2, &TypeEleve::Prenom3})
      E.*Champ = String(Trim(E.*Champ));
    if (ATenterDeRestaurer) RestaurerEleveHistorique(ANumeroEleve, E.Nom, E.Prenom, E.InfoNaissance.Date);
    // The stored Ident wins over whatever the model carries.
    E.Ident = Stocke.Ident;
    FTable->Modifier(ANumeroEleve, E);
    if (!AGererSortieEtablissement) return;
    // A departure before the end of the schooling closes what the student holds; otherwise he
    // has no reason for leaving.
    const TDateTime Reference = E.ScolariteActive.DateFinScolarite
                                    ? E.ScolariteActive.DateFinScolarite
                                    : dynamic_cast<TBaseXiVlt&>(*BaseXi()).Parametres<TParametresAnnee>()->GetDerniereDate();
    // The comparison is strict. With the end of schooling on day 100, a departure on day 99 closes
    // what the student holds; one on day 100, or no date (0), clears the reason for leaving
    // instead. The reference is the student's own end of schooling when he has one, else the last
    // date of the year.
    if (E.DateSortieEtablissement > 0 && E.DateSortieEtablissement < Reference)
      TtSurSortieEtablissement(ANumeroEleve, E.DateSortieEtablissement, true);
    else
      ModifierMotifDeSortie(ANumeroEleve, 0);
  });
}

void TServiceEleve::ModifierCoordonnees(Cardinal ANumeroEleve, Cardinal ANumeroCoordonnees, Boolean AAvecSuppression) {
  ModifierCoordonneesPersonne(this, FTable, ANumeroEleve, ANumeroCoordonnees, AAvecSuppression);
}

Cardinal TServiceEleve::AuthentifiantExistant(const TypeEleve& AEleve, Cardinal TypeEleve::*AChamp) const {
  auto* Logins = TableDeBase<TXiAuthentifiant>(BaseXi());
  const Cardinal Numero = AEleve.*AChamp;
  // Both a student without a login of this kind (0) and a number whose record is gone end in a
  // refusal, so the number returned can be used without another test.
  if (!Numero || !Logins->ArticleExiste(Numero)) LeverModificationImpossible(FTable);
  return Numero;
}

// Logins are compared within one kind and among students. APropre is the student's own record,
// which does not count as taken: with APropre 12, a login held by record 12 passes and one held by
// record 15 is refused.
void TServiceEleve::VerifierLoginDisponible(const TypeLoginCrypte& ALogin, TypeGenreAuthentifiant AGenre,
                                            Cardinal APropre) const {
  const Cardinal Porteur = TableDeBase<TXiAuthentifiant>(BaseXi())->ChercherParLogin(ALogin, AGenre, GConnex_Eleves);
  if (Porteur && Porteur != APropre) {
    // The refusal is raised as a result object that says the login is in use, so the caller gets
    // that reason and not a general error.
    const TRef<IResultat> Refus(Construire<TResultatBaseLoginDejaUtilise>(true));
    Refus->Lever();
  }
}

void TServiceEleve::ModifierLogin(Cardinal ANumeroEleve, const String& ALogin) {
  TypeLoginCrypte Login;
  // The login arrives as hexadecimal text and is decoded first, because the search for another
  // holder works on the decoded form.
  Login.DepuisHexa(ALogin);
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  VerifierLoginDisponible(Login, GAut_Dorvan, E.NumeroAuthentifiant);
  ServiceRecense<IServiceAuthentifiant>(ListeProxies())
      ->ModifierLoginEnHexa(AuthentifiantExistant(E, &TypeEleve::NumeroAuthentifiant), Login.EnHexa());
}

namespace {

// The attestation AEtat and its date, which only a delivered attestation keeps.
void PoserAttestation(TypeEtatAttestation& AChamp, TDateTime& ADate, TypeEtatAttestation AEtat) {
  AChamp = AEtat;
  if (AEtat != ATT_Delivree) ADate = 0;
}

}  // namespace

void TServiceEleve::ModifierASSR1(Cardinal ANumeroEleve, TypeEtatAttestation AASSR1) {
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  // Passing to ATT_Delivree does not set a date: the stored one stays as it is. Any other state
  // resets it to 0.
  PoserAttestation(E.ASSR1, E.DateASSR1, AASSR1);
  FTable->Modifier(ANumeroEleve, E);
}

void TServiceEleve::ModifierASSR2(Cardinal ANumeroEleve, TypeEtatAttestation AASSR2) {
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  PoserAttestation(E.ASSR2, E.DateASSR2, AASSR2);
  FTable->Modifier(ANumeroEleve, E);
}

void TServiceEleve::ModifierIdPrv(Cardinal ANumeroEleve, Cardinal AIdPrv) {
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  E.IdPrv = AIdPrv;
  FTable->Modifier(ANumeroEleve, E);
}

// Shared path of the simple setters. The whole record is read, so the fields AChanger leaves alone
// keep their values, and an exception from AChanger leaves before the write. The record is written
// even when nothing changed.
void TServiceEleve::ModifierEleve(Cardinal ANumeroEleve, const std::function<void(TypeEleve&)>& AChanger) {
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  AChanger(E);
  FTable->Modifier(ANumeroEleve, E);
}

// Shared path of the batches: AModifier is the single-student change, AOption says how failures
// are treated, and ACompterSucces is passed on for the result.
TRef<IResultat> TServiceEleve::ModifierTableau(const TCardinalDynArray& ATableauEleves, TypeOptionOperationTableau AOption,
                                               const std::function<void(Cardinal)>& AModifier, bool ACompterSucces) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableauEleves, AOption, AModifier,
                          ACompterSucces);
}

void TServiceEleve::ModifierPSC1(Cardinal ANumeroEleve, TypeEtatAttestation AValeur) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& E) { PoserAttestation(E.PSC1, E.DatePSC1, AValeur); });
}

void TServiceEleve::ModifierPrenom2(Cardinal ANumeroEleve, const String& AValeur) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& E) { E.Prenom2 = String(Trim(AValeur)); });
}

void TServiceEleve::ModifierPrenom3(Cardinal ANumeroEleve, const String& AValeur) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& E) { E.Prenom3 = String(Trim(AValeur)); });
}

// Both road-safety attestations from the level; their dates stay as they are.
void TServiceEleve::ModifierNiveauASSR(Cardinal ANumeroEleve, TypeNiveauASSR AValeur) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& E) {
    // Both fields are overwritten, whatever they held: ASSR_Niveau1 gives ASSR1 delivered and
    // ASSR2 not filled in, and ASSR_Tous gives both delivered.
    E.ASSR1 = (AValeur == ASSR_Niveau1 || AValeur == ASSR_Tous) ? ATT_Delivree : ATT_NonRempli;
    E.ASSR2 = (AValeur == ASSR_Niveau2 || AValeur == ASSR_Tous) ? ATT_Delivree : ATT_NonRempli;
  });
}

// The record is written only when the value changes (no command for the same value).
void TServiceEleve::ModifierEtablissementAnneePrecedente(Cardinal ANumeroEleve, Cardinal AValeur) {
  // The school is checked before the student is read, so an unknown one is refused even when the
  // student already holds it.
  VerifierReference<TXiEtablissement>(BaseXi(), AValeur);
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  if (E.ScolaritePrecedente.NumeroEtablissement == AValeur) return;
  E.ScolaritePrecedente.NumeroEtablissement = AValeur;
  FTable->Modifier(ANumeroEleve, E);
}

void TServiceEleve::ModifierMEFScolaritePrecedente(Cardinal ANumeroEleve, Cardinal AValeur) {
  VerifierReference<TXiMEF>(BaseXi(), AValeur);
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  if (E.ScolaritePrecedente.NumeroMEF == AValeur) return;
  E.ScolaritePrecedente.NumeroMEF = AValeur;
  FTable->Modifier(ANumeroEleve, E);
}

void TServiceEleve::ModifierNumeroDefautEtablissementBase(Cardinal ANumeroEleve, Cardinal AValeur) {
  ModifierEleve(ANumeroEleve, [&](TypeEleve& E) {
    // Checked between the reading and the writing: a missing student is reported first, and an
    // unknown base school raises with nothing written.
    VerifierReference<TXiEtablissementBase>(BaseXi(), AValeur);
    E.NumeroDefautEtablissementBase = AValeur;
  });
}

// A non-empty name must be a whole national-import division's; the empty name is accepted.
void TServiceEleve::ModifierNomDivisionGEP(Cardinal ANumeroEleve, const String& AValeur) {
  if (!AValeur.empty()) {
    auto* Divisions = TableDeBase<TXiDivisionGEP>(BaseXi());
    // The search is by name, so the exception has no record number to report and carries 0.
    if (!Divisions->ChercherParNomEtPartie(AValeur, false)) throw EExceptionArticleInexistant(Divisions, 0);
  }
  ModifierEleve(ANumeroEleve, [&](TypeEleve& E) { E.NomDivisionGEP = AValeur; });
}

// Only a student entered for a school exam takes the option; for another nothing changes.
void TServiceEleve::ModifierOptionHistoireDesArts(Cardinal ANumeroEleve, Boolean AValeur) {
  DansTransaction(this, [&] {
    TypeEleve E;
    FTable->LireArticleExistant(ANumeroEleve, E);
    if (!E.NumeroExamenScolaire) return;
    E.OptionHistoireDesArts = AValeur;
    FTable->Modifier(ANumeroEleve, E);
  });
}

// Gives the number of the student's exam information at the level "P3", or 0. Callers must handle
// 0, which remains possible with ACreer when the base lacks that level.
Cardinal TServiceEleve::InfosBrevetP3(Cardinal ANumeroEleve, bool ACreer) {
  auto* Infos = TableDeBase<TXiInfosBrevetEleve>(BaseXi());
  Cardinal N = Infos->GetNumeroInfosBrevetPalierP3(ANumeroEleve);
  const Cardinal P3 = TableDeBase<TXiPalier>(BaseXi())->GetNumeroPalierP3();
  // An existing record is returned as it is, so asking for a creation twice does not make a second
  // one.
  if (N || !ACreer || !P3) return N;
  // The student's relation with the competence framework: the student-pillar relations are not
  // held yet, so there is none (0).
  const Cardinal RelationElevePilier = 0;
  // The service puts the new number in N, which becomes the value returned.
  ServiceRecense<IServiceInfosBrevetEleve>(ListeProxies())->Creer(ANumeroEleve, P3, RelationElevePilier, N);
  return N;
}

// The opinion goes straight into the exam information at the level "P3"; a student without it
// keeps nothing.
void TServiceEleve::ModifierAvisChefDEtablissement(Cardinal ANumeroEleve, Cardinal AValeur) {
  // Tested explicitly because the student's own record is not read below: without this an unknown
  // student would look like one who has no exam information.
  if (!FTable->ArticleExiste(ANumeroEleve)) throw EExceptionArticleInexistant(FTable, ANumeroEleve);
  const Cardinal N = InfosBrevetP3(ANumeroEleve, false);
  if (!N) return;
  auto* Infos = TableDeBase<TXiInfosBrevetEleve>(BaseXi());
  TypeInfosBrevetEleve I = Infos->Lire(N);
  I.NumeroAvisChefDEtablissement = AValeur;
  Infos->Modifier(N, I);
}

// Only for a student who takes the regional-language option: his exam information at the level
// "P3", created when he has none, takes the evaluation.
void TServiceEleve::ModifierEvaluationA2LangueRegionale(Cardinal ANumeroEleve, Cardinal AValeur) {
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  if (!E.OptionLangueRegionaleA2) return;
  // Creating the exam information and setting the evaluation stand or fall together: if the
  // evaluation is refused, the record just created for it goes too.
  DansTransaction(this, [&] {
    const Cardinal N = InfosBrevetP3(ANumeroEleve, true);
    // Without the level "P3" the evaluation has nowhere to go: refused, nothing changed.
    if (!N) throw EExceptionArticleInexistant(TableDeBase<TXiPalier>(BaseXi()), 0);
    ServiceRecense<IServiceInfosBrevetEleve>(ListeProxies())->ModifierEvaluationA2LangueRegionale(N, AValeur);
  });
}

void TServiceEleve::ModifierOptionLangueRegionaleA2(Cardinal ANumeroEleve, Boolean AValeur) {
  DansTransaction(this, [&] {
    // Written first, because the next call reads the record again and acts only on a student whose
    // option is on. When that call refuses for want of the level "P3", this change is undone with
    // it.
    ModifierEleve(ANumeroEleve, [&](TypeEleve& E) { E.OptionLangueRegionaleA2 = AValeur; });
    ModifierEvaluationA2LangueRegionale(ANumeroEleve, AValeur ? 1 : 0);
  });
}

// ARepas holds the meals the student still takes on grid day AJour; planned absences from the
// other meals on that day no longer make sense and are removed. Number 0 is ignored. It opens no
// transaction, so the regime setters call it within theirs.
void TServiceEleve::SupprimerPrevisionnelAbsenceRepas(Cardinal ANumeroEleve, Integer AJour, TypeRepasEleve ARepas) {
  if (!ANumeroEleve) return;
  auto& Base = dynamic_cast<TBaseXiVlt&>(*BaseXi());
  const auto* Annee = Base.Parametres<TParametresAnnee>();
  const auto* Grille = Base.Parametres<TParametresGrille>();
  auto* Absences = TableDeBase<TXiAbsenceRepas>(BaseXi());
  // From the first day of the clock's week of the year (the year's first week before it).
  Boolean DansAnnee = false;
  const Integer Semaine = Annee->NumeroSemaineDeDate(Now(), DansAnnee);
  // Weeks count from 1: in week 10 the start is 7 x 9 = 63 days after the first day of week 1. A
  // week number of 0 would give -1 and is held at 0, that is, the first week.
  const TDateTime Depuis = Annee->GetPremiereDateSemaine() + 7.0 * std::max<Integer>(Semaine - 1, 0);
  const TRef<IServiceAbsenceRepas> Service = ServiceRecense<IServiceAbsenceRepas>(ListeProxies());
  TCardinalDynArray ASupprimer;
  for (const TypeGenreRepasEleve Repas : {RepasMidi, RepasSoir}) {
    // An absence from a meal still taken remains valid.
    if (ARepas.Contient(Repas)) continue;
    const TypeGenreRepasEleve Autre = Repas == RepasMidi ? RepasSoir : RepasMidi;
    for (const Cardinal N : Absences->GetListeAbsencesRepasPrevuesDeGenreDepuis(ANumeroEleve, Repas, Depuis)) {
      const TypeAbsenceRepas A = Absences->Lire(N);
      // The dates cover every weekday; only those falling on the grid day being changed are
      // concerned.
      if (Grille->IndiceGrilleDeDate(A.DateRepas) != AJour) continue;
      // One record carries both meals, so it is deleted only when this planned absence is all it
      // holds. Noon {planned} and evening {} is deleted; noon {planned} and evening {planned} just
      // loses noon. If both meals are dropped, the evening pass reads the record again, finds noon
      // empty and marks it for deletion.
      if (A.GenreAbsenceRepas[Repas] == TypeSetEtatAbsenceRepas{EAR_Prevue} && A.GenreAbsenceRepas[Autre].EstVide())
        ASupprimer.push_back(N);
      else
        Service->ModifierGenresRepas(N, Repas, TypeSetEtatAbsenceRepas(A.GenreAbsenceRepas[Repas]).Exclure(EAR_Prevue));
    }
  }
  // Deleted together once both meals have been walked; no call is made for an empty list.
  if (!ASupprimer.empty()) Service->SupprimerTableau(ASupprimer, OOT_AnnulerSiErreur);
}

// Gives the same daily meals to the whole week, replacing what each day held. The planned absences
// are cleaned up only on request, after the record is written.
void TServiceEleve::ModifierRegimeHebdomadaire(Cardinal ANumeroEleve, TypeRepasEleve ARegimeQuotidien,
                                               Boolean ASupprimerPrevisionnelAbsenceRepas) {
  const auto& Ouvres = dynamic_cast<TBaseXiVlt&>(*BaseXi()).Parametres<TParametresGrille>()->GetJoursOuvres();
  DansTransaction(this, [&] {
    TypeEleve E;
    FTable->LireArticleExistant(ANumeroEleve, E);
    // Days that are not worked get an empty set whatever the daily regime: with five days worked
    // and a noon regime, five days hold noon and two hold nothing.
    for (Integer J = 0; J < 7; ++J)
      E.RegimeHebdomadaire[TypeJourGrille(J)] = Ouvres[size_t(J)] ? ARegimeQuotidien : TypeRepasEleve{};
    FTable->Modifier(ANumeroEleve, E);
    if (!ASupprimerPrevisionnelAbsenceRepas) return;
    for (Integer J = 0; J < 7; ++J) {
      const TypeRepasEleve Repas = E.RegimeHebdomadaire[TypeJourGrille(J)];
      // A day with both meals has no dropped meal, so there is nothing to look for. A closed day
      // has an empty set and is cleaned for both.
      if (Repas != TypeRepasEleve{RepasMidi, RepasSoir}) SupprimerPrevisionnelAbsenceRepas(ANumeroEleve, J, Repas);
    }
  });
}

void TServiceEleve::ModifierRegimeQuotidien(Cardinal ANumeroEleve, TypeRepasEleve ARegimeQuotidien, Cardinal ANumeroJour,
                                            Boolean ASupprimerPrevisionnelAbsenceRepas) {
  // The days run from 0 to 6. The type is unsigned, so the upper bound is enough to protect the
  // index.
  if (ANumeroJour > 6) throw ERangeError(u"ANumeroJour");
  DansTransaction(this, [&] {
    // The day receives the regime as given: worked days are not consulted here, unlike in the
    // weekly change.
    ModifierEleve(ANumeroEleve, [&](TypeEleve& E) { E.RegimeHebdomadaire[TypeJourGrille(ANumeroJour)] = ARegimeQuotidien; });
    if (ASupprimerPrevisionnelAbsenceRepas)
      SupprimerPrevisionnelAbsenceRepas(ANumeroEleve, Integer(ANumeroJour), ARegimeQuotidien);
  });
}

TRef<IResultat> TServiceEleve::ModifierRegimeQuotidienTableau(const TCardinalDynArray& ATableauEleves,
                                                             TypeRepasEleve ARegimeQuotidien, Cardinal ANumeroJour,
                                                             Boolean ASupprimerPrevisionnelAbsenceRepas,
                                                             TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauEleves, AOption, [&](Cardinal N) {
    ModifierRegimeQuotidien(N, ARegimeQuotidien, ANumeroJour, ASupprimerPrevisionnelAbsenceRepas);
  });
}

void TServiceEleve::ModifierRegimeEleve(Cardinal ANumeroEleve, Cardinal ANumeroRegimeEleve,
                                        Boolean ASupprimerPrevisionnelAbsenceRepas) {
  DansTransaction(this, [&] {
    // An unknown regime is refused before the student changes; 0 is accepted and means no regime.
    VerifierReference<TXiRegimeEleve>(BaseXi(), ANumeroRegimeEleve);
    ModifierEleve(ANumeroEleve, [&](TypeEleve& E) { E.ScolariteActive.NumeroRegimeEleve = ANumeroRegimeEleve; });
    TypeRegimeEleve R{};
    const bool Existe = ANumeroRegimeEleve && TableDeBase<TXiRegimeEleve>(BaseXi())->LireSiExiste(ANumeroRegimeEleve, R);
    // The week is rebuilt from the regime's own meals, so settings made day by day are lost. With
    // regime 0 the set is empty and each day ends up without meals.
    ModifierRegimeHebdomadaire(ANumeroEleve, Existe ? R.GenreRegime : TypeRepasEleve{},
                               ASupprimerPrevisionnelAbsenceRepas);
  });
}

TRef<IResultat> TServiceEleve::ModifierRegimeTableau(const TCardinalDynArray& ATableauEleves, Cardinal ANumeroRegimeEleve,
                                                    Boolean ASupprimerPrevisionnelAbsenceRepas,
                                                    TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauEleves, AOption, [&](Cardinal N) {
    ModifierRegimeEleve(N, ANumeroRegimeEleve, ASupprimerPrevisionnelAbsenceRepas);
  });
}

// Adds or removes one meal throughout the week and leaves the other as it is on each day, unlike
// ModifierRegimeHebdomadaire, which replaces both.
TRef<IResultat> TServiceEleve::ModifierRepasTableau(const TCardinalDynArray& ATableauEleves, TypeGenreRepasEleve AGenre,
                                                   Boolean AAjout, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauEleves, AOption, [&](Cardinal N) {
    TypeEleve E;
    FTable->LireArticleExistant(N, E);
    for (Cardinal J = 0; J < 7; ++J) {
      const TypeRepasEleve Avant = E.RegimeHebdomadaire[TypeJourGrille(J)];
      TypeRepasEleve Apres = Avant;
      if (AAjout)
        Apres.Inclure(AGenre);
      else
        Apres.Exclure(AGenre);
      // Only days that really change are written: adding the evening turns a noon day into noon
      // and evening, and a day that has it already is skipped. The last argument keeps planned
      // absences, even when the meal is removed.
      if (Apres != Avant) ModifierRegimeQuotidien(N, Apres, J, false);
    }
  });
}

TRef<IResultat> TServiceEleve::ModifierRepasMidiTableau(const TCardinalDynArray& ATableauEleves,
                                                       Boolean AAjoutDeRepasMidi, TypeOptionOperationTableau AOption) {
  return ModifierRepasTableau(ATableauEleves, RepasMidi, AAjoutDeRepasMidi, AOption);
}

TRef<IResultat> TServiceEleve::ModifierRepasSoirTableau(const TCardinalDynArray& ATableauEleves,
                                                       Boolean AAjoutDeRepasSoir, TypeOptionOperationTableau AOption) {
  return ModifierRepasTableau(ATableauEleves, RepasSoir, AAjoutDeRepasSoir, AOption);
}

// Shared path of the three fields that identify a student. After a change the new identity may be
// that of a former student, whose history is then taken over in the same transaction as the write.
void TServiceEleve::ModifierIdentite(Cardinal ANumeroEleve, const std::function<void(TypeEleve&)>& AChanger) {
  DansTransaction(this, [&] {
    TypeEleve E;
    FTable->LireArticleExistant(ANumeroEleve, E);
    AChanger(E);
    // Called with the changed values, not the stored ones. The setters trim names inside AChanger,
    // so the search already sees them as they will be stored.
    RestaurerEleveHistorique(ANumeroEleve, E.Nom, E.Prenom, E.InfoNaissance.Date);
    FTable->Modifier(ANumeroEleve, E);
  });
}

void TServiceEleve::ModifierNom(Cardinal ANumeroEleve, const String& ANom) {
  ModifierIdentite(ANumeroEleve, [&](TypeEleve& E) { E.Nom = String(Trim(ANom)); });
}

void TServiceEleve::ModifierPrenom(Cardinal ANumeroEleve, const String& APrenom) {
  ModifierIdentite(ANumeroEleve, [&](TypeEleve& E) { E.Prenom = String(Trim(APrenom)); });
}

void TServiceEleve::ModifierDateNaissance(Cardinal ANumeroEleve, TDateTime ADateNaissance) {
  ModifierIdentite(ANumeroEleve, [&](TypeEleve& E) { E.InfoNaissance.Date = ADateNaissance; });
}


void TServiceEleve::ModifierLoginENT(Cardinal ANumeroEleve, const String& ALoginENT) {
  TypeLoginCrypte Login;
  Login.DepuisHexa(ALoginENT);
  DansTransaction(this, [&] {
    TypeEleve E;
    FTable->LireArticleExistant(ANumeroEleve, E);
    const Cardinal ENT = AuthentifiantExistant(E, &TypeEleve::NumeroAuthentifiantENT);
    // The checks come before the CAS record is touched: a student without an ENT login, or a login
    // held by someone else, is refused with nothing deleted.
    VerifierLoginDisponible(Login, GAut_ENT, ENT);
    const TRef<IServiceAuthentifiant> Logins = ServiceRecense<IServiceAuthentifiant>(ListeProxies());
    // Giving an ENT login removes the student's CAS record. Its existence is tested because the
    // stored number may lead to a record already gone.
    if (E.NumeroAuthentifiantCAS && TableDeBase<TXiAuthentifiant>(BaseXi())->ArticleExiste(E.NumeroAuthentifiantCAS))
      Logins->Supprimer(E.NumeroAuthentifiantCAS);
    Logins->ModifierLoginEnHexa(ENT, ALoginENT);
  });
}

TRef<IResultat> TServiceEleve::ModifierLoginENTTableau(const TCardinalDynArray& ATableauEleves,
                                                      TypeOptionOperationTableau AOption) {
  auto* Logins = TableDeBase<TXiAuthentifiant>(BaseXi());
  return ModifierTableau(ATableauEleves, AOption, [&](Cardinal N) {
    // The login is drawn inside the lambda, one student at a time, so the whole batch does not
    // receive the same one.
    ModifierLoginENT(N, GenererLoginAleatoire(*Logins, GAut_ENT, GConnex_Eleves).EnHexa());
  });
}

// The option is not consulted: the batch is one transaction, so an exception undoes the deletions
// already made, and the result returned is empty.
TRef<IResultat> TServiceEleve::SupprimerLoginCASTableau(const TCardinalDynArray& ATableauEleves,
                                                       TypeOptionOperationTableau) {
  DansTransaction(this, [&] {
    const TRef<IServiceAuthentifiant> Logins = ServiceRecense<IServiceAuthentifiant>(ListeProxies());
    for (const Cardinal N : ATableauEleves) {
      TypeEleve E;
      // An unknown student is passed over, where LireArticleExistant would have stopped the whole
      // batch.
      if (!FTable->ArticleExiste(N)) continue;
      FTable->LireArticleExistant(N, E);
      if (E.NumeroAuthentifiantCAS) Logins->Supprimer(E.NumeroAuthentifiantCAS);
    }
  });
  return {};
}

void TServiceEleve::ModifierAdresseSurDemande(Cardinal ANumeroEleve,
                                              const std::function<void(IServiceCoordonnees&, Cardinal)>& ASiExiste,
                                              const std::function<void(TypeCoordonnees&)>& ANouvelle,
                                              const std::function<void(IServiceCoordonnees&, Cardinal)>& AApresCreation) {
  ModifierAdressePersonneSurDemande(this, FTable, ANumeroEleve, ASiExiste, ANouvelle, AApresCreation);
}

// The address fields on demand: a town or a country is checked first (0 allowed).
void TServiceEleve::ModifierCodePostal(Cardinal N, const String& V) {
  // The service method and the TypeCoordonnees field must denote the same datum, here and in the
  // setters below: one serves an address that exists, the other a new one. A mismatched pair would
  // compile when the types agree and store the value in the wrong place.
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierCodePostal, &TypeCoordonnees::CodePostal, V);
}
void TServiceEleve::ModifierAdresse1(Cardinal N, const String& V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierAdresse1, &TypeCoordonnees::Adresse1, V);
}
void TServiceEleve::ModifierAdresse2(Cardinal N, const String& V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierAdresse2, &TypeCoordonnees::Adresse2, V);
}
void TServiceEleve::ModifierAdresse3(Cardinal N, const String& V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierAdresse3, &TypeCoordonnees::Adresse3, V);
}
void TServiceEleve::ModifierAdresse4(Cardinal N, const String& V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierAdresse4, &TypeCoordonnees::Adresse4, V);
}
void TServiceEleve::ModifierVille(Cardinal N, Cardinal V) {
  // Checked before the address is handled, so an unknown town does not lead to the creation of an
  // address.
  VerifierReference<TXiVille>(BaseXi(), V);
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierNumeroVille, &TypeCoordonnees::NumeroVille, V);
}
void TServiceEleve::ModifierPays(Cardinal N, Cardinal V) {
  VerifierReference<TXiPays>(BaseXi(), V);
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierNumeroPays, &TypeCoordonnees::NumeroPays, V);
}
void TServiceEleve::ModifierEmailAutorise(Cardinal N, Boolean V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierEmailAutorise,
                               &TypeCoordonnees::EmailAutorise, V);
}
void TServiceEleve::ModifierSMSAutorise(Cardinal N, Boolean V) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierSMSAutorise, &TypeCoordonnees::SMSAutorise, V);
}

TRef<IResultat> TServiceEleve::ModifierPaysTableau(const TCardinalDynArray& ATableauEleves, Cardinal ANumeroPays,
                                                  TypeOptionOperationTableau AOption) {
  // The country is checked again for each student through ModifierPays, so an unknown one appears
  // as a failure of the batch's items rather than of the call itself.
  return ModifierTableau(ATableauEleves, AOption, [&](Cardinal N) { ModifierPays(N, ANumeroPays); });
}
TRef<IResultat> TServiceEleve::ModifierEmailAutoriseTableau(const TCardinalDynArray& ATableauEleves,
                                                           Boolean AEmailAutorise, TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauEleves, AOption, [&](Cardinal N) { ModifierEmailAutorise(N, AEmailAutorise); });
}
TRef<IResultat> TServiceEleve::ModifierSMSAutoriseTableau(const TCardinalDynArray& ATableauEleves, Boolean ASMSAutorise,
                                                         TypeOptionOperationTableau AOption) {
  return ModifierTableau(ATableauEleves, AOption, [&](Cardinal N) { ModifierSMSAutorise(N, ASMSAutorise); });
}

void TServiceEleve::ModifierTelephonePortable(Cardinal ANumeroEleve, const String& ATelephonePortable) {
  // The mobile number belongs to the person and not to the address; number and dialling code share
  // one helper, and the pointer to member says which of the two changes.
  ModifierPortablePersonne(this, FTable, ANumeroEleve, &TypeTelephonePortable::Numero, ATelephonePortable);
}

void TServiceEleve::ModifierIndicatifTelephonique(Cardinal ANumeroEleve, const String& AIndicatif) {
  ModifierPortablePersonne(this, FTable, ANumeroEleve, &TypeTelephonePortable::Indicatif, AIndicatif);
}

void TServiceEleve::ModifierEmail(Cardinal ANumeroEleve, const String& AEmail, Boolean ACorrDefautEmailAutorise) {
  // The same function serves an existing address and one just created, and the blank preparation
  // between them does nothing. The e-mail thus passes through the service both times, with
  // ACorrDefautEmailAutorise, instead of being written directly into the new address.
  const auto Modifier = [&](IServiceCoordonnees& S, Cardinal C) { S.ModifierEmail(C, AEmail, ACorrDefautEmailAutorise); };
  ModifierAdresseSurDemande(ANumeroEleve, Modifier, [](TypeCoordonnees&) {}, Modifier);
}

void TServiceEleve::ModifierAccepteCourrier(Cardinal ANumeroEleve, Boolean AAccepteCourrier) {
  ModifierChampAdressePersonne(this, FTable, ANumeroEleve, &IServiceCoordonnees::ModifierCourrierPapierAutorise,
                               &TypeCoordonnees::CourrierPapierAutorise, AAccepteCourrier);
}

TRef<IResultat> TServiceEleve::ModifierAccepteCourrierTableau(const TCardinalDynArray& ATableauEleves,
                                                             Boolean AAccepteCourrier, TypeOptionOperationTableau AOption) {
  // The false passed here is ACompterSucces: this batch does not ask for its successes to be
  // counted.
  return ModifierTableau(ATableauEleves, AOption, [&](Cardinal N) { ModifierAccepteCourrier(N, AAccepteCourrier); },
                         false);
}

// Stores the given address and puts its number in the model, whose own address number is ignored.
// It must run before ModifierSurModele, which takes the number from the model.
void TServiceEleve::RemplacerAdresse(const TypeEleve& AStocke, TypeEleve& AModele, const TypeCoordonnees& ACoordonnees) {
  const TRef<IServiceCoordonnees> Service = ServiceRecense<IServiceCoordonnees>(ListeProxies());
  // An address that exists is changed in place and keeps its number. Number 0, or one whose record
  // is gone, leads to a new address.
  if (AStocke.NumeroCoordonnees && TableDeBase<TXiCoordonnees>(BaseXi())->ArticleExiste(AStocke.NumeroCoordonnees)) {
    Service->ModifierSurModele(AStocke.NumeroCoordonnees, ACoordonnees);
    AModele.NumeroCoordonnees = AStocke.NumeroCoordonnees;
    return;
  }
  TypeCoordonnees C = ACoordonnees;
  Service->CreerSurModele(C, AModele.NumeroCoordonnees);
}

void TServiceEleve::ModifierSurModeleAvecCoordonnees(Cardinal ANumeroEleve, const TypeEleve& AEleve,
                                                     const TypeCoordonnees& ACoordonnees, Boolean ATenterDeRestaurer,
                                                     Boolean AGererSortieEtablissement) {
  DansTransaction(this, [&] {
    TypeEleve Stocke;
    FTable->LireArticleExistant(ANumeroEleve, Stocke);
    TypeEleve Modele = AEleve;
    // The stored record, not the caller's model, decides which address is reused; a model with a
    // wrong address number does no harm to another person's address.
    RemplacerAdresse(Stocke, Modele, ACoordonnees);
    ModifierSurModele(ANumeroEleve, Modele, ATenterDeRestaurer, AGererSortieEtablissement);
  });
}

void TServiceEleve::ModifierSurModeleAvecCoordonneesEtAuthentifiants(
    Cardinal ANumeroEleve, const TypeEleve& AEleve, const TypeCoordonnees& ACoordonnees,
    const TypeAuthentifiant& AAuthentifiant, const TypeAuthentifiant& AAuthentifiantCAS,
    const TypeAuthentifiant& AAuthentifiantENT, Boolean AActualiserDateAuthentifiant, Boolean ATenterDeRestaurer,
    Boolean AGererSortieEtablissement) {
  DansTransaction(this, [&] {
    TypeEleve Stocke;
    FTable->LireArticleExistant(ANumeroEleve, Stocke);
    TypeEleve Modele = AEleve;
    RemplacerAdresse(Stocke, Modele, ACoordonnees);
    const TRef<IServiceAuthentifiant> Logins = ServiceRecense<IServiceAuthentifiant>(ListeProxies());
    // Raises when the student has no Dorvan login, which also undoes the address change just made.
    const Cardinal Propre = AuthentifiantExistant(Stocke, &TypeEleve::NumeroAuthentifiant);
    Logins->Modifier(Propre, AAuthentifiant, AActualiserDateAuthentifiant);
    // The model receives the stored login numbers, here and below, since ModifierSurModele refuses
    // others. What changes is the content of the login records, not which record the student
    // holds.
    Modele.NumeroAuthentifiant = Propre;
    const Cardinal CAS = Stocke.NumeroAuthentifiantCAS;
    DansTransaction(this, [&] {
      // Looked up before the CAS record is deleted, so a missing ENT login is refused first.
      const Cardinal ENT = AuthentifiantExistant(Stocke, &TypeEleve::NumeroAuthentifiantENT);
      if (CAS && TableDeBase<TXiAuthentifiant>(BaseXi())->ArticleExiste(CAS)) Logins->Supprimer(CAS);
      Logins->Modifier(ENT, AAuthentifiantENT, AActualiserDateAuthentifiant);
      Modele.NumeroAuthentifiantENT = ENT;
    });
    // The workspace record's change has just deleted the CAS record: a student who held one
    // finds none to change, and the whole call is refused.
    if (CAS) {
      TypeEleve Relu;
      FTable->LireArticleExistant(ANumeroEleve, Relu);
      Logins->Modifier(AuthentifiantExistant(Relu, &TypeEleve::NumeroAuthentifiantCAS), AAuthentifiantCAS,
                       AActualiserDateAuthentifiant);
    }
    Modele.NumeroAuthentifiantCAS = CAS;
    // Comes last: by now the model has its final address number and the login numbers this method
    // has settled.
    ModifierSurModele(ANumeroEleve, Modele, ATenterDeRestaurer, AGererSortieEtablissement);
  });
}

// A student who holds a CAS record has its login changed, and his own record is not written.
// Otherwise a record is created and linked to him.
void TServiceEleve::ModifierLoginCAS(Cardinal ANumeroEleve, const String& ALoginCAS) {
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  DansTransaction(this, [&] {
    auto* Table = TableDeBase<TXiAuthentifiant>(BaseXi());
    const TRef<IServiceAuthentifiant> Logins = ServiceRecense<IServiceAuthentifiant>(ListeProxies());
    if (E.NumeroAuthentifiantCAS && Table->ArticleExiste(E.NumeroAuthentifiantCAS)) {
      Logins->ModifierLoginEnHexa(E.NumeroAuthentifiantCAS, ALoginCAS);
      return;
    }
    TypeAuthentifiant A;
    Table->InitialiserAuthentifiant(GAut_CAS, GConnex_Eleves, A);
    A.Login.DepuisHexa(ALoginCAS);
    // The number goes straight into the student's field in memory, which is why his record must be
    // written just after.
    Logins->Creer(A, E.NumeroAuthentifiantCAS);
    FTable->Modifier(ANumeroEleve, E);
  });
}

void TServiceEleve::ModifierMotDePasse(Cardinal ANumeroEleve, const String& AMotDePasse, Boolean AMasquerLeMot) {
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  // The password and its masking change together: a refusal of the second also undoes the first.
  // AMotDePasse is expected in hexadecimal.
  DansTransaction(this, [&] {
    const Cardinal Propre = AuthentifiantExistant(E, &TypeEleve::NumeroAuthentifiant);
    const TRef<IServiceAuthentifiant> Logins = ServiceRecense<IServiceAuthentifiant>(ListeProxies());
    Logins->ModifierMotDePasseEnHexa(Propre, AMotDePasse);
    Logins->ModifierMasquerMotDePasse(Propre, AMasquerLeMot);
  });
}

void TServiceEleve::AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroEleve, TypeGenreAuthentifiant AGenreAuthentifiant) {
  // The kind comes from the caller: one a student does not hold changes nothing.
  ChampAuthentifiant(AGenreAuthentifiant);
  TypeEleve E;
  FTable->LireArticleExistant(ANumeroEleve, E);
  DansTransaction(this, [&] {
    // For GAut_Dorvan and GAut_ENT this makes a new record with a generated login and the initial
    // password; for GAut_CAS it sets the number to 0. Either way only E has changed, hence the
    // write that follows.
    CreerAuthentifiantInitial(E, AGenreAuthentifiant);
    FTable->Modifier(ANumeroEleve, E);
  });
}

TServiceEleveHistorique::TServiceEleveHistorique(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiEleveHistorique>(ABase)) {
  // RestaurerEleveHistorique removes a restored former student through the list, so this service
  // must be registered there.
  Recenser<IServiceEleveHistorique>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceEleveHistorique, AListeProxies, ABase);
}

// Name, first name and birth date are what RestaurerEleveHistorique later searches by, and they
// are stored as received, without trimming.
void TServiceEleveHistorique::Creer(const String& ANom, const String& APrenom, TDateTime ADateDeNaissance,
                                    const String& ANumeroNational, Cardinal& ANumeroCree) {
  TypeEleveHistorique E;
  FTable->InitialiserContenu(E);
  E.Nom = ANom;
  E.Prenom = APrenom;
  E.DateDeNaissance = ADateDeNaissance;
  E.NumeroNational = ANumeroNational;
  ANumeroCree = FTable->Creer(E);
}

void TServiceEleveHistorique::Supprimer(Cardinal ANumeroEleveHistorique) {
  SupprimerArticleVerifie(FTable, ANumeroEleveHistorique);
}

TRef<IResultat> TServiceEleveHistorique::SupprimerTableau(const TCardinalDynArray& ATableauElevesHistoriques,
                                                          TypeOptionOperationTableau AOption) {
  // Each deletion goes through Supprimer, so a batch applies the same check as a single call, and
  // AOption governs what a failure does to the rest.
  return SupprimerTableauArticles(this, FTable, ATableauElevesHistoriques, AOption,
                                  [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceEleve)
QV_SERVICE_LOCAL(TServiceEleveHistorique)

}  // namespace qv
