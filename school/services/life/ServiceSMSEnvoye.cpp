// The sent text messages: stored as the sender gives them, their template and the gateway's
// report changed, deleted one by one, by array or all, a deleted person's number cleared.
#include "school/services/life/ServiceSMSEnvoye.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/tables/communication/DestinataireMessage.h"
#include "school/tables/life/TableDor_SMSEnvoye.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/parameters/ParametresDor_Propriete.h"
#include "school/tables/life/TableDor_SMSType.h"
#include "core/base/DateHeure.h"
#include "core/base/Format.h"
#include "services/ExpediteurMessages.h"
#include "services/ResultatsServices.h"
#include "services/SerialisateursArticles.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceSMSEnvoyeCP, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceSMSEnvoye, TServiceSMSEnvoyeCP)

TServiceSMSEnvoyeCP::TServiceSMSEnvoyeCP(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase,
                                         TXiSMSEnvoyeCP* ASMSEnvoyes, TXiSMSTypeCP* ASMSTypes)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FSMSEnvoyes(ASMSEnvoyes), FSMSTypes(ASMSTypes) {}

TRef<IResultat> TServiceSMSEnvoyeCP::ModifierSMSType(Cardinal ANumeroSMSEnvoye, Cardinal ANumeroSMSType) {
  ModifierArticleExistant(FSMSEnvoyes, ANumeroSMSEnvoye, [&](TypeSMSEnvoyeCP& S) { S.NumeroSMSType = ANumeroSMSType; });
  return nullptr;
}

TRef<IResultat> TServiceSMSEnvoyeCP::ModifierSMSTypeTableau(const TCardinalDynArray& ATableauSMSEnvoyes,
                                                            Cardinal ANumeroSMSType, TypeOptionOperationTableau AOption) {
  // ModifierSMSType returns null whenever it returns, so dropping its result loses nothing; a
  // failure reaches OperationTableau as an exception.
  return OperationTableau(this, FSMSEnvoyes, TGenreOperationTableau::Modification, ATableauSMSEnvoyes, AOption,
                          [&](Cardinal N) { ModifierSMSType(N, ANumeroSMSType); }, false);
}

TRef<IResultat> TServiceSMSEnvoyeCP::ModifierEtat(Cardinal ANumeroSMSEnvoye, Integer ACodeStatut, const String& AErreur,
                                                  Double ACout) {
  // The three fields are written together, so a report with an empty AErreur also erases the
  // reason left by an earlier one.
  ModifierArticleVerifie(FSMSEnvoyes, ANumeroSMSEnvoye, [&](TypeSMSEnvoyeCP& S) {
    S.CodeStatut = ACodeStatut;
    S.Erreur = AErreur;
    S.Cout = ACout;
  });
  return nullptr;
}

TRef<IResultat> TServiceSMSEnvoyeCP::Supprimer(Cardinal ANumeroSMSEnvoye) {
  // The step is virtual: a derived class can add its own clean-up, which then runs as part of this
  // deletion.
  SupprimerArticleAvecCascade(this, FSMSEnvoyes, ANumeroSMSEnvoye, true,
                              [&] { TraiterSuppressionSMS(ANumeroSMSEnvoye); });
  return nullptr;
}

TRef<IResultat> TServiceSMSEnvoyeCP::SupprimerTableau(const TCardinalDynArray& ATableauSMSEnvoyes,
                                                      TypeOptionOperationTableau AOption) {
  return OperationTableau(this, FSMSEnvoyes, TGenreOperationTableau::Suppression, ATableauSMSEnvoyes, AOption,
                          [&](Cardinal N) { Supprimer(N); }, false);
}

TRef<IResultat> TServiceSMSEnvoyeCP::SupprimerTous(TypeOptionOperationTableau AOption) {
  // The predicate accepts every message. The numbers are gathered before the first deletion, so
  // the table is not walked while it shrinks.
  return SupprimerTableau(NumerosArticlesTels(*FSMSEnvoyes, [](const TypeSMSEnvoyeCP&) { return true; }), AOption);
}

Cardinal TServiceSMSEnvoyeCP::CreerSMSEnvoye(const String& AVTSMID, TDateTime ADateEnvoi, Integer AGenreCible,
                                             const String& ANomCible, const String& ANomClasseCible,
                                             Cardinal ANumeroCible, Integer AGenreDestinataire,
                                             const String& ANomDestinataire, const String& ATelDestinataire,
                                             Cardinal ANumeroDestinataire, const String& ALibelleSMSType,
                                             Cardinal ANumeroSMSType, const String& ATexte,
                                             TypeProduitMessage AProduitEnvoyeur) {
  // Tested before the record is built, so a refused call leaves nothing to undo.
  if (ATelDestinataire.empty()) LeverContexteIncorrect();
  return CreerArticleVide(FSMSEnvoyes, [&](TypeSMSEnvoyeCP& S) {
    S.VTSMID = AVTSMID;
    S.DateEnvoi = ADateEnvoi;
    S._GenreCible = AGenreCible;
    S.NomCible = ANomCible;
    S.NomClasseCible = ANomClasseCible;
    S.NumeroCible = ANumeroCible;
    S._GenreDestinataire = AGenreDestinataire;
    S.NomDestinataire = ANomDestinataire;
    S.TelDestinataire = ATelDestinataire;
    S.NumeroDestinataire = ANumeroDestinataire;
    S.LibelleSMSType = ALibelleSMSType;
    S.NumeroSMSType = ANumeroSMSType;
    S.Texte = ATexte;
    S.ProduitEnvoyeur = AProduitEnvoyeur;
  });
}

// The base class and FTable get the same table; FTable keeps its school type, through which
// EffacerIndividu is called.
TServiceSMSEnvoye::TServiceSMSEnvoye(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceSMSEnvoyeCP(AListeProxies, ABase, TableDeBase<TXiSMSEnvoye>(ABase), TableDeBase<TXiSMSType>(ABase)),
      FTable(TableDeBase<TXiSMSEnvoye>(ABase)) {
  Recenser<IServiceSMSEnvoye>(MasqueServicesBaseScolaire());
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceSMSEnvoye, AListeProxies, ABase);
  // Looks up the interface registered just above, so the order matters. With a proxy of another
  // class, the declarations below are skipped.
  if (auto* Proxy = dynamic_cast<TProxyGeneriqueServiceInvocable*>(AListeProxies->GetProxy(IServiceSMSEnvoye::IID).get())) {
    const std::vector<TXiClientServeur_*>* ParGenre = ABase->AssocGenre().Tables(InfoType<TypeGenreIndividuMessage>());
    // A null answer becomes an empty list, and the parameters are still declared.
    const std::vector<TXiClientServeur_*> Tables = ParGenre ? *ParGenre : std::vector<TXiClientServeur_*>{};
    // Each number is paired with the parameter that gives its kind. The pairing goes by name, so
    // renaming a method or parameter of the interface means changing these texts too.
    DeclarerParametreNumeroEtGenreArticle(Proxy, u"Creer", u"ANumeroCible", Tables, u"AGenreCible");
    DeclarerParametreNumeroEtGenreArticle(Proxy, u"Creer", u"ANumeroDestinataire", Tables, u"AGenreDestinataire");
    DeclarerParametreNumeroEtGenreArticle(Proxy, u"GererSuppressionCibleOuDestinataire", u"ANumeroCibleOuDestinataire",
                                          Tables, u"AGenreCibleOuDestinataire");
  }
}

TRef<IResultat> TServiceSMSEnvoye::Creer(const String& AVTSMID, TDateTime ADateEnvoi, TypeGenreIndividuMessage AGenreCible,
                                         const String& ANomCible, const String& ANomClasseCible, Cardinal ANumeroCible,
                                         TypeGenreIndividuMessage AGenreDestinataire, const String& ANomDestinataire,
                                         const String& ATelDestinataire, Cardinal ANumeroDestinataire,
                                         const String& ALibelleSMSType, Cardinal ANumeroSMSType, const String& ATexte,
                                         TypeProduitMessage AProduitEnvoyeur, Cardinal& ANumeroCree) {
  // Both kinds are converted before anything is created, so one outside the enumeration leaves no
  // message behind.
  const Integer Cible = GenreIndividuMessageVersEntier(AGenreCible);
  const Integer Destinataire = GenreIndividuMessageVersEntier(AGenreDestinataire);
  // With no sender installed, the message is recorded with its empty identifier and not sent. With
  // an empty phone no identifier is drawn, as CreerSMSEnvoye is about to refuse the call.
  const bool AEnvoyer = AVTSMID.empty() && ExpediteurMessages() && !ATelDestinataire.empty();
  const String ID = AEnvoyer ? NouvelIdentifiant() : AVTSMID;
  ANumeroCree = CreerSMSEnvoye(ID, ADateEnvoi, Cible, ANomCible, ANomClasseCible, ANumeroCible, Destinataire,
                               ANomDestinataire, ATelDestinataire, ANumeroDestinataire, ALibelleSMSType, ANumeroSMSType,
                               ATexte, AProduitEnvoyeur);
  // Comes after the creation because the gateway's report is written back to the message by its
  // number.
  if (AEnvoyer)
    EnvoyerSMS(ANumeroCree, ID, ATelDestinataire, ATexte, AGenreDestinataire, ANumeroDestinataire, ALibelleSMSType);
  return nullptr;
}

String TServiceSMSEnvoye::NouvelIdentifiant() const {
  // One counter for all instances in the process. It restarts at 0 with the process, and the time
  // in the prefix then keeps new identifiers apart from older ones.
  static Cardinal GSuivant = 0;
  Word A, M, J, H, N, S, Ms;
  DecodeDateTime(Now(), A, M, J, H, N, S, Ms);
  const String Prefixe =
      Format(u"QV%0:.4d%1:.2d%2:.2d%3:.2d%4:.2d%5:.2d-", {static_cast<int>(A), static_cast<int>(M), static_cast<int>(J),
                                                          static_cast<int>(H), static_cast<int>(N), static_cast<int>(S)});
  for (;;) {
    // Incremented before use, so the first number is 1. The seventh one, drawn at 09:07:02, gives
    // an identifier ending in 090702-7; if a message already holds it, the next turn tries 8.
    const String ID = Prefixe + IntToStr(Integer(++GSuivant));
    if (NumerosArticlesTels(*FTable, [&](const TypeSMSEnvoyeCP& S) { return S.VTSMID == ID; }).empty()) return ID;
  }
}

void TServiceSMSEnvoye::EnvoyerSMS(Cardinal ANumero, const String& AID, const String& ATelephone, const String& ATexte,
                                   TypeGenreIndividuMessage AGenreDestinataire, Cardinal ANumeroDestinataire,
                                   const String& ALibelleSMSType) {
  TDemandeSMS Demande;
  Demande.ID = AID;
  Demande.Telephone = ATelephone;
  Demande.Texte = ATexte;
  Demande.GenreDestinataire = GenreIndividuMessageVersEntier(AGenreDestinataire);
  Demande.LibelleSMSType = ALibelleSMSType;
  TBaseXi* B = BaseXi();
  // On a base of another class, or without these parameters, the request keeps its default client
  // number.
  if (const auto* Dor = dynamic_cast<TBaseXiDor*>(B))
    if (const TParametresPropriete* Propriete = Dor->Parametres<TParametresPropriete>())
      Demande.NoClient = Propriete->GetInfosOrigineClientServeur().FNumeroClient;
  // Without the table, or when the main establishment's number is 0, the request keeps its default
  // here too.
  if (const auto* Etablissements = B->ChercherTable<TXiEtablissementBase>())
    if (const Cardinal N = Etablissements->GetNumeroEtablissementPrincipal())
      Demande.NoEtablissement = Etablissements->Lire(N).NumeroRNESconet;
  const TDestinataireMessage Destinataire = LireDestinataireMessage(*B, AGenreDestinataire, ANumeroDestinataire);
  // Only a known recipient can refuse; an unknown one is sent the message. The refusal travels in
  // the request instead of being raised, so the message stays recorded and its issue comes back by
  // the usual path.
  if (Destinataire.Connu && !Destinataire.SMSAutorise) Demande.Refus = Texte(SDestinataireRefuseSMS);
  // Waiting for the commit means an undone creation sends nothing. The weak pointer goes along
  // because the service may be destroyed before the issue arrives.
  ApresValidation(BaseXi(), [this, Vivant = std::weak_ptr<bool>(FVivant), ANumero, Demande = std::move(Demande)]() mutable {
    // Asked for again, since the sender seen by Creer may have been removed by now; the message
    // then keeps its initial state.
    TExpediteurMessages* Expediteur = ExpediteurMessages();
    if (!Expediteur) return;
    // The request is moved out, so this action can serve only once.
    Expediteur->EnvoyerSMS(std::move(Demande), [this, Vivant, ANumero](const TIssueEnvoi& AIssue) {
      const auto V = Vivant.lock();
      // The life test must stay first: FTable is a member, and reading it through a destroyed
      // service would be invalid. The message itself may also have been deleted in the meantime.
      if (!V || !*V || !FTable->ArticleExiste(ANumero)) return;
      // The creating call is already committed, so the report needs a transaction of its own. A
      // successful sending stores an empty error, a failed one its message; the cost is 0 in both
      // cases.
      DansTransaction(this, [&] { ModifierEtat(ANumero, AIssue.CodeStatut, AIssue.Envoye ? String() : AIssue.Message, 0); });
    });
  });
}

void TServiceSMSEnvoye::GererSuppressionCibleOuDestinataire(TypeGenreIndividuMessage AGenreCibleOuDestinataire,
                                                            Cardinal ANumeroCibleOuDestinataire) {
  // The kind goes with the number because persons of different kinds are kept in different tables,
  // where the same number can occur.
  DansTransaction(this, [&] { FTable->EffacerIndividu(AGenreCibleOuDestinataire, ANumeroCibleOuDestinataire); });
}

QV_SERVICE_LOCAL(TServiceSMSEnvoye)

}  // namespace qv
