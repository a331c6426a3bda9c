/*
 * Manages internship tutors together with the records that hang on them: one contact record and up
 * to three login records (own, workspace, CAS), which the tutor's record names by number. Both
 * creations go through Inserer, which makes the login records before the tutor so that their
 * numbers can be stored in him. Full rewrites settle the login and contact records first and write
 * the tutor last. Changes to a single field go to the tutors' table, the contact helpers or
 * FAuthentifiants, depending on which record holds the field. Deletion clears what refers to the
 * tutor before he is removed.
 */
#include "school/services/life/ServiceMaitreDeStage.h"

#include "school/services/life/ServiceSMSEnvoye.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/services/communication/ServiceInternetRelationActualitePublic.interface.h"
#include "school/services/communication/ServiceInternetRelationEvenementPublic.interface.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/ServiceStatsUtilisateurInternet.interface.h"
#include "school/services/life/ServiceRelationStageMaitreDeStage.interface.h"
#include "school/services/lists/ServiceCoordonnees.h"
#include "school/tables/communication/RelationsPublicsInternet.h"
#include "school/tables/people/TableDor_Entreprise.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/life/TableDor_RelationStageMaitreDeStage.h"
#include "school/tables/communication/Requetes_AuthentifiantMaitreDeStage.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/life/TableDor_StatsUtilisateurInternet.h"
#include "tables/BaseXi.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceMaitreDeStage, TServicesBaseTransactionnel)

TServiceMaitreDeStage::TServiceMaitreDeStage(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceMaitreDeStage)),
      FAuthentifiants(this, FTable, GConnex_MaitresStages) {
  // This flag and the two hooks below are set in the constructor because the first creation
  // already relies on FAuthentifiants to make login records. The hooks capture this, so they are
  // tied to this very service object.
  FAuthentifiants.FMotDePasseENTAleatoire = true;
  // His logins are made by the tutors' login queries of the base.
  FAuthentifiants.FRequetes = [this]() -> const TRequetesAuthentifiant& {
    // The queries are looked up at each call, not when the service is built. A base that is not a
    // TBaseXiDor gives a null pointer from the cast, and ends in the same exception as a base
    // without these queries.
    auto* Base = dynamic_cast<TBaseXiDor*>(BaseXi());
    const auto* Requetes = Base ? Base->Requetes<TRequetesAuthentifiantMaitreDeStage>() : nullptr;
    if (!Requetes) throw Exception(u"TRequetesAuthentifiantMaitreDeStage");
    return *Requetes;
  };
  // The array operations change his own record, which must exist.
  FAuthentifiants.FModifierAuthentifiant = [this](Cardinal N, TypeAuthentifiant& A, Boolean D) {
    FAuthentifiants.ModifierAuthentifiant(N, A, D);
  };
}

void TServiceMaitreDeStage::CreerAvecInfosCompletAuthDefaut(const String& ANom, const String& APrenoms, Cardinal ANumeroCivilite,
                                                            Cardinal ANumeroFonctionEntreprise, Cardinal ANumeroEntreprise,
                                                            Boolean ADestinataireBulletin, Boolean ADestinataireLettre,
                                                            const TypeCoordonnees& ACoordonnees, Cardinal& ANumeroCree) {
  // The lambda runs inside Inserer's transaction, so the contact record it creates is undone if
  // the login records or the tutor then fail.
  Inserer(ANumeroEntreprise, ANom, APrenoms, ANumeroCree, [&](TypeMaitreDeStage& M) {
    M.NumeroCivilite = ANumeroCivilite;
    M.NumeroFonctionEntreprise = ANumeroFonctionEntreprise;
    M.DestinataireBulletin = ADestinataireBulletin;
    M.DestinataireLettre = ADestinataireLettre;
    // A local copy is handed over, which leaves the caller's record untouched; the number of the
    // new contact record goes straight into the tutor being built.
    TypeCoordonnees C = ACoordonnees;
    ServiceRecense<IServiceCoordonnees>(ListeProxies())->CreerSurModele(C, M.NumeroCoordonnees);
  });
}

void TServiceMaitreDeStage::Creer(Cardinal ANumeroEntreprise, const String& ANom, const String& APrenoms,
                                  Cardinal& ANumeroCree) {
  Inserer(ANumeroEntreprise, ANom, APrenoms, ANumeroCree, [](TypeMaitreDeStage&) {});
}

void TServiceMaitreDeStage::Inserer(Cardinal ANumeroEntreprise, const String& ANom, const String& APrenoms,
                                    Cardinal& ANumeroCree, const std::function<void(TypeMaitreDeStage&)>& ACompleter) {
  // Cleared first, so that a failure before the table's creation leaves 0 and not a number from an
  // earlier call.
  ANumeroCree = 0;
  DansTransaction(this, [&] {
    TypeMaitreDeStage M;
    // Must come before the assignments, which it would otherwise overwrite.
    FTable->InitialiserContenu(M);
    M.Nom = ANom;
    M.Prenoms = APrenoms;
    M.NumeroEntreprise = ANumeroEntreprise;
    ACompleter(M);
    // The order matters: the names must be set by now because the login is made from them, and the
    // login records must exist before the tutor is created because his record stores their
    // numbers.
    FAuthentifiants.Completer(M);
    ANumeroCree = FTable->Creer(M);
  });
}

void TServiceMaitreDeStage::ModifierSurModeleAvecCoordonneesEtAuthentifiant(Cardinal N, const TypeMaitreDeStage& AMaitreDeStage,
                                                                            const TypeCoordonnees& ACoordonnees,
                                                                            const TypeAuthentifiant& AAuthentifiant,
                                                                            Boolean AActualiserDateAuthentifiant) {
  // The outer transaction joins the login change to the rewrite that follows, so a refusal in the
  // second undoes the first.
  DansTransaction(this, [&] {
    TypeMaitreDeStage Stocke;
    FTable->LireArticleExistant(N, Stocke);
    // The record given stays a tutor's own login, whatever kinds it names.
    TypeAuthentifiant A = AAuthentifiant;
    A.GenreAuthentifiant = GAut_Dorvan;
    A.GenreConnexion = GConnex_MaitresStages;
    TypeMaitreDeStage M = AMaitreDeStage;
    // The stored record decides which login is rewritten, not the model. With 40 stored and 55 in
    // the model, login 40 is rewritten and M is set back to 40, so 55 is ignored. Only when the
    // stored number leads to no record is a new login made, and its number put in M.
    if (FAuthentifiants.Existe(Stocke.NumeroAuthentifiant)) {
      FAuthentifiants.Service()->Modifier(Stocke.NumeroAuthentifiant, A, AActualiserDateAuthentifiant);
      M.NumeroAuthentifiant = Stocke.NumeroAuthentifiant;
    } else {
      FAuthentifiants.Service()->Creer(A, M.NumeroAuthentifiant);
    }
    // M now names an existing own login, so the own-login step of this call is given either the
    // stored number twice or the new one in place of a missing record.
    ModifierSurModeleAvecCoordonnees(N, M, ACoordonnees);
  });
}

void TServiceMaitreDeStage::ModifierSurModeleAvecCoordonnees(Cardinal N, const TypeMaitreDeStage& AMaitreDeStage,
                                                             const TypeCoordonnees& ACoordonnees) {
  DansTransaction(this, [&] {
    TypeMaitreDeStage Stocke;
    FTable->LireArticleExistant(N, Stocke);
    TypeMaitreDeStage M = AMaitreDeStage;
    const TRef<IServiceCoordonnees> Adresses = ServiceRecense<IServiceCoordonnees>(ListeProxies());
    // Both tests are needed: a number of 0 means no contact record, and a number other than 0 may
    // name a record that is no longer in the table. In either case a new one is made below.
    if (Stocke.NumeroCoordonnees && TableDeBase<TXiCoordonnees>(BaseXi())->ArticleExiste(Stocke.NumeroCoordonnees)) {
      Adresses->ModifierSurModele(Stocke.NumeroCoordonnees, ACoordonnees);
      // The contact number of the model is replaced, so a caller cannot move the tutor to another
      // contact record this way.
      M.NumeroCoordonnees = Stocke.NumeroCoordonnees;
    } else {
      TypeCoordonnees C = ACoordonnees;
      Adresses->CreerSurModele(C, M.NumeroCoordonnees);
    }
    DansTransaction(this, [&] {
      // The tutor is read again after the contact service has run, so the old and new numbers
      // compared below start from his record as it now stands.
      FTable->LireArticleExistant(N, Stocke);
      Adresses->FaireSurChangement(Stocke.NumeroCoordonnees, M.NumeroCoordonnees, true);
      const TRef<IServiceAuthentifiant> Logins = FAuthentifiants.Service();
      // The own and the workspace records: one given in place of his must be free.
      if (FAuthentifiants.Existe(M.NumeroAuthentifiant))
        Logins->FaireSurChangement(Stocke.NumeroAuthentifiant, M.NumeroAuthentifiant);
      // A model without an existing workspace record keeps the stored one: with 12 stored and 0
      // given, 12 is written back. Without this, a caller who left the field empty would cut the
      // tutor off from his workspace login.
      if (FAuthentifiants.Existe(M.NumeroAuthentifiantENT))
        Logins->FaireSurChangement(Stocke.NumeroAuthentifiantENT, M.NumeroAuthentifiantENT);
      else
        M.NumeroAuthentifiantENT = Stocke.NumeroAuthentifiantENT;
      // The stored CAS number is kept in one case only, when his record exists and the given one
      // does not. With 7 stored and a given number that leads to no record, 7 stays; an existing
      // record 9 given instead goes through the change check.
      if (FAuthentifiants.Existe(M.NumeroAuthentifiantCAS) || !FAuthentifiants.Existe(Stocke.NumeroAuthentifiantCAS))
        Logins->FaireSurChangement(Stocke.NumeroAuthentifiantCAS, M.NumeroAuthentifiantCAS);
      else
        M.NumeroAuthentifiantCAS = Stocke.NumeroAuthentifiantCAS;
      // The ident always comes from the stored record, so one carried by the model has no effect.
      M.Ident = Stocke.Ident;
      FTable->Modifier(N, M);
    });
  });
}

void TServiceMaitreDeStage::ModifierCivilite(Cardinal N, Cardinal ANumeroCivilite) {
  ModifierArticleExistant(FTable, N, [&](TypeMaitreDeStage& M) { M.NumeroCivilite = ANumeroCivilite; });
}
TRef<IResultat> TServiceMaitreDeStage::ModifierCiviliteTableau(const TCardinalDynArray& ATableau, Cardinal ANumeroCivilite,
                                                               TypeOptionOperationTableau AOption) {
  // Each number goes through the single change, with AOption handed on to the shared array
  // operation.
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) { ModifierCivilite(N, ANumeroCivilite); });
}
void TServiceMaitreDeStage::ModifierNom(Cardinal N, const String& ANom) {
  ModifierArticleExistant(FTable, N, [&](TypeMaitreDeStage& M) { M.Nom = ANom; });
}
void TServiceMaitreDeStage::ModifierPrenoms(Cardinal N, const String& APrenom) {
  ModifierArticleExistant(FTable, N, [&](TypeMaitreDeStage& M) { M.Prenoms = APrenom; });
}

void TServiceMaitreDeStage::ModifierEmail(Cardinal N, const String& AEmail) {
  // A new record is made empty, then given the address by the contact service's own rule.
  ModifierAdressePersonneSurDemande(
      this, FTable, N, [&](IServiceCoordonnees& S, Cardinal C) { S.ModifierEmail(C, AEmail, true); }, [](TypeCoordonnees&) {},
      [&](IServiceCoordonnees& S, Cardinal C) { S.ModifierEmail(C, AEmail, true); });
}
void TServiceMaitreDeStage::ModifierTelFixe(Cardinal N, const String& ATelFixe) {
  // The setter and the field describe the same part of the contact record and must be changed as a
  // pair, here and in the similar methods below.
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierTelephoneFixe, &TypeCoordonnees::TelephoneFixe,
                               ATelFixe);
}
void TServiceMaitreDeStage::ModifierTelPort(Cardinal N, const String& ATelPort) {
  // The mobile number and its dialling prefix are two members of one TypeTelephonePortable; this
  // method and ModifierIndicatif each name the member they change.
  ModifierPortablePersonne(this, FTable, N, &TypeTelephonePortable::Numero, ATelPort);
}
void TServiceMaitreDeStage::ModifierIndicatif(Cardinal N, const String& AIndicatif) {
  ModifierPortablePersonne(this, FTable, N, &TypeTelephonePortable::Indicatif, AIndicatif);
}
void TServiceMaitreDeStage::ModifierNumeroFax(Cardinal N, const String& ANumeroFax) {
  // The fax number is held in the contact record's AutreTelephone, so writing it replaces whatever
  // other number stood there.
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierAutreTelephone, &TypeCoordonnees::AutreTelephone,
                               ANumeroFax);
}
void TServiceMaitreDeStage::ModifierSMSAutorise(Cardinal N, Boolean ASMSAutorise) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierSMSAutorise, &TypeCoordonnees::SMSAutorise,
                               ASMSAutorise);
}
void TServiceMaitreDeStage::ModifierDestMail(Cardinal N, Boolean AEmailAutorise) {
  ModifierChampAdressePersonne(this, FTable, N, &IServiceCoordonnees::ModifierEmailAutorise, &TypeCoordonnees::EmailAutorise,
                               AEmailAutorise);
}

void TServiceMaitreDeStage::ModifierNumeroEntreprise(Cardinal N, Cardinal ANumeroEntreprise) {
  ModifierArticleExistant(FTable, N, [&](TypeMaitreDeStage& M) { M.NumeroEntreprise = ANumeroEntreprise; });
}
void TServiceMaitreDeStage::ModifierDestinataireBulletin(Cardinal N, Boolean ADestinataireBulletin) {
  ModifierArticleExistant(FTable, N, [&](TypeMaitreDeStage& M) { M.DestinataireBulletin = ADestinataireBulletin; });
}
void TServiceMaitreDeStage::ModifierDestinataireCourrier(Cardinal N, Boolean ADestinataireLettre) {
  ModifierArticleExistant(FTable, N, [&](TypeMaitreDeStage& M) { M.DestinataireLettre = ADestinataireLettre; });
}
void TServiceMaitreDeStage::ModifierFonctionEntreprise(Cardinal N, Cardinal ANumeroFonctionEntreprise) {
  ModifierArticleVerifie(FTable, N, [&](TypeMaitreDeStage& M) { M.NumeroFonctionEntreprise = ANumeroFonctionEntreprise; });
}

void TServiceMaitreDeStage::AffecterAuthentifiantInitialDeGenre(Cardinal N, TypeGenreAuthentifiant AGenreAuthentifiant) {
  // Tested before anything is read or created, so a refused kind leaves the tutor's records as
  // they were.
  if (AGenreAuthentifiant == GAut_Dastrel) LeverModificationImpossible(FTable);
  FAuthentifiants.AffecterInitialDeGenre(N, AGenreAuthentifiant);
}

void TServiceMaitreDeStage::ModifierLogin(Cardinal N, const String& ALogin) {
  TypeLoginCrypte L;
  // ALogin is the hexadecimal form of an encrypted login, not clear text. It is decoded and
  // encoded again, so the login service receives the form that EnHexa writes.
  L.DepuisHexa(ALogin);
  // The change is addressed to the login record, whose number is found here from the tutor's; N
  // itself would mean nothing to that service.
  const Cardinal Propre = FAuthentifiants.Propre(N);
  FAuthentifiants.Service()->ModifierLoginEnHexa(Propre, L.EnHexa());
}
TRef<IResultat> TServiceMaitreDeStage::ModifierLoginSelonModeTableau(const TCardinalDynArray& ATableau, TypeModeCalculLogin AMode,
                                                                     TypeOptionOperationTableau AOption) {
  // The mode is passed on as its byte value, the type the shared login helper is given.
  return FAuthentifiants.ModifierLoginSelonModeTableau(ATableau, static_cast<Byte>(AMode), AOption);
}
void TServiceMaitreDeStage::ModifierLoginCAS(Cardinal N, const String& ALoginCAS) { FAuthentifiants.ModifierLoginCAS(N, ALoginCAS); }
void TServiceMaitreDeStage::ModifierLoginENT(Cardinal N, const String& ALoginENT) { FAuthentifiants.ModifierLoginENT(N, ALoginENT); }
TRef<IResultat> TServiceMaitreDeStage::ModifierLoginENTTableau(const TCardinalDynArray& ATableau,
                                                               TypeOptionOperationTableau AOption) {
  return FAuthentifiants.ModifierLoginENTTableau(ATableau, AOption);
}

void TServiceMaitreDeStage::ModifierMotDePasse(Cardinal N, const String& AMotDePasse, Boolean AMasquerMotDePasse) {
  TypeMotDePasseCrypte P;
  // As for the login, the text is the hexadecimal form of the encrypted password; a caller with a
  // clear password must encrypt it first.
  P.DepuisHexa(AMotDePasse);
  const Cardinal Propre = FAuthentifiants.Propre(N);
  // Password and masking are two calls to the login service, joined here so that one is never kept
  // without the other.
  DansTransaction(this, [&] {
    const TRef<IServiceAuthentifiant> Logins = FAuthentifiants.Service();
    Logins->ModifierMotDePasseEnHexa(Propre, P.EnHexa());
    Logins->ModifierMasquerMotDePasse(Propre, AMasquerMotDePasse);
  });
}
TRef<IResultat> TServiceMaitreDeStage::ModifierMotDePasseAleatoireTableau(const TCardinalDynArray& ATableau,
                                                                          TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FTable, TGenreOperationTableau::Modification, ATableau, AOption,
                          [&](Cardinal N) {
    // Declared inside the lambda, so each tutor gets a password of his own. It is passed on in
    // hexadecimal because that is what ModifierMotDePasse decodes.
    TypeMotDePasseCrypte MotDePasse;
    TRequetesAuthentifiant::GenererMotDePasseLong(MotDePasse);
    ModifierMotDePasse(N, MotDePasse.EnHexa(), false);
  });
}

void TServiceMaitreDeStage::Supprimer(Cardinal N) {
  // Checked before the transaction opens, so a refusal comes before any related record has been
  // touched.
  VerifierArticleSupprimable(FTable, N);
  DansTransaction(this, [&] {
    TypeMaitreDeStage M;
    // Read before the deletions, because the last step needs the contact and login numbers held in
    // his record.
    FTable->LireArticleExistant(N, M);
    const TListeProxiesServicesInvocables* Services = ListeProxies();
    const TRef<IServiceStatsUtilisateurInternet> Stats = ServiceRecense<IServiceStatsUtilisateurInternet>(Services);
    // Statistics are found by user space and number together, since the number alone does not tell
    // a tutor from another kind of user.
    for (const Cardinal S : TableDeBase<TXiStatsUtilisateurInternet>(BaseXi())->GetListeNumerosParUtilisateur(Espace_Entreprise, N))
      Stats->Supprimer(S);
    const TCardinalDynArray Liens = TableDeBase<TXiRelationStageMaitreDeStage>(BaseXi())->GetListeNumerosParMaitreDeStage(N);
    // The array deletion is called only when there is something to delete. A tutor with two
    // internship links and no news audience causes one call for the links and none for the news.
    if (!Liens.empty())
      ServiceRecense<IServiceRelationStageMaitreDeStage>(Services)->SupprimerTableau(Liens, OOT_AnnulerSiErreur);
    // Letters and text messages are handled by their own services, which are told the kind of
    // person as well as the number.
    ServiceRecense<IServiceLettreEnvoyee>(Services)->GererSuppressionCibleOuDestinataire(GIM_MaitreDeStage, N);
    ServiceRecense<IServiceSMSEnvoye>(Services)->GererSuppressionCibleOuDestinataire(GIM_MaitreDeStage, N);
    const TCardinalDynArray Publics =
        NumerosRelationsDePublic(*TableDeBase<TXiInternetRelationActualitePublic>(BaseXi()), InternetPublic_MaitreDeStage, N);
    if (!Publics.empty())
      ServiceRecense<IServiceInternetRelationActualitePublic>(Services)->SupprimerTableau(Publics, OOT_AnnulerSiErreur);
    // Comes last, once the records that refer to him have been dealt with; M supplies the numbers
    // of the records that leave with him.
    FAuthentifiants.SupprimerPersonne(N, M);
  });
}
TRef<IResultat> TServiceMaitreDeStage::SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) {
  // Each tutor goes through Supprimer, so the check and the whole cascade apply to him as in a
  // single deletion.
  return SupprimerTableauArticles(this, FTable, ATableau, AOption, [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceMaitreDeStage)

}  // namespace qv
