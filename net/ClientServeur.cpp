/*
 * Joins the UDP and TCP transports to the application's orders: TQvClientServeur owns both, relays
 * their events to optional callbacks and moves orders through them. An outgoing order is written
 * to bytes and given to the chosen transport; a synchronous one then runs the message loop until
 * its answer is stored or the wait is cut short. An incoming order is checked against its header,
 * run for the interlocutor the header names, and answered on the connection it came from. There is
 * one answer buffer, hence one synchronous send at a time. Transports are installed with SetUdp
 * and SetTcp before Activer can start them.
 */
#include "net/ClientServeur.h"

#include <cstring>

#include "core/base/ApplicationPlateforme.h"
#include "core/base/AuFinal.h"
#include "core/base/Chaines.h"
#include "core/base/Collation.h"
#include "core/serial/Erreur.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/base/OctetsLE.h"
#include "core/ordres/OrdreDeclencherException.h"
#include "core/ordres/OrdreInvocationService.h"
#include "store/ExceptionsNet.h"

namespace qv {

asio::io_context& ContexteReseau() { return Application().Contexte(); }

// ---------------------------------------------------------------------------------------------
// Message

void TypeMessageStr::EcrireOctets(Byte* D) const {
  // Gives a definite value to the bytes no field fills, among them 1 to 3 and 148 to 151, so that
  // no leftover memory is sent.
  std::memset(D, 0, TailleOctets);
  D[0] = Genre;
  EcrireIntegerLE(D + 4, Emetteur);
  EcrireIntegerLE(D + 8, Destinataire);
  // The user names travel in the ciphered form they are held in, 68 bytes each; nothing is
  // deciphered here.
  std::memcpy(D + 12, UtilisateurEmet.FValeurCryptee.data(), 68);
  std::memcpy(D + 80, UtilisateurDest.FValeurCryptee.data(), 68);
  std::memcpy(D + 152, &Heure, 8);
  Msg.EcrireOctets(D + 160);
  EcrireCardinalLE(D + 416, PrmCard1);
}

void TypeMessageStr::LireOctets(const Byte* S) {
  // The offsets mirror those of EcrireOctets: a field moved in one must move in the other. The
  // buffer must hold at least 420 bytes, the last field being 4 bytes at 416.
  Genre = static_cast<TypeGenreMessageCS>(S[0]);
  Emetteur = LireIntegerLE(S + 4);
  Destinataire = LireIntegerLE(S + 8);
  std::memcpy(UtilisateurEmet.FValeurCryptee.data(), S + 12, 68);
  std::memcpy(UtilisateurDest.FValeurCryptee.data(), S + 80, 68);
  std::memcpy(&Heure, S + 152, 8);
  Msg.LireOctets(S + 160);
  PrmCard1 = LireCardinalLE(S + 416);
}

// ---------------------------------------------------------------------------------------------
// Component

namespace {

// The class name at the head of an order's bytes, "" when unreadable.
String NomClasseOrdre(const Byte* AOrdre, size_t ATaille) {
  String Nom;
  bool Synchrone = false;
  LireEnteteRequete(AOrdre, ATaille, Nom, Synchrone);
  return Nom;
}

// The connection an order came from, for the dispatch of its service calls: a TCP connection
// keeps the client types it declares in its record; a UDP peer keeps none and so reaches only
// the services offered to every kind of client.
class TConnexionAppelanteIp final : public IConnexionAppelante {
 public:
  // A nil ATcp stands for a UDP peer. The connection is held by its number, which is passed to the
  // transport at each call, so no pointer to its record is kept between calls.
  TConnexionAppelanteIp(TCommunicationTcpServeur* ATcp, Integer AIdentConnexion)
      : FTcp(ATcp), FIdentConnexion(AIdentConnexion) {}
  Cardinal GetTypesClientDeclares() override { return FTcp ? FTcp->TypesClientDeclares(FIdentConnexion) : 0; }
  void AjouterTypesClientDeclares(Cardinal ATypes) override {
    if (FTcp) FTcp->AjouterTypesClientDeclares(FIdentConnexion, ATypes);
  }
  Cardinal GetValeurService(const TGUID& AService) override {
    return FTcp ? FTcp->ValeurService(FIdentConnexion, AService) : 0;
  }
  void SetValeurService(const TGUID& AService, Cardinal AValeur) override {
    if (FTcp) FTcp->ModifierValeurService(FIdentConnexion, AService, AValeur);
  }
  TypeIdentiteConnexion GetIdentiteConnectee() override {
    // A connection without a record gets the same empty identity as a UDP peer.
    const TypeClientIP* Client = FTcp ? FTcp->ClientConnecte(FIdentConnexion) : nullptr;
    return Client ? Client->IdentiteConnectee : TypeIdentiteConnexion{};
  }
  // The TCP connection's record where the table keeps it; nil for a UDP peer.
  const TypeClientIP* ClientTcp() const { return FTcp ? FTcp->ClientConnecte(FIdentConnexion) : nullptr; }

 private:
  TCommunicationTcpServeur* FTcp;
  Integer FIdentConnexion;
};

}  // namespace

const TypeClientIP* ClientConnexionAppelante() {
  // The cast gives nil both when no connection is current and when the current one is of another
  // kind. ReceptionOrdre makes one current only while it dispatches an order, so callers must
  // accept nil.
  const auto* Connexion = dynamic_cast<const TConnexionAppelanteIp*>(GetConnexionAppelante());
  return Connexion ? Connexion->ClientTcp() : nullptr;
}

// The four subscriptions are registered under this object's address, which the destructor uses to
// remove them; one left behind would call into a destroyed object.
TQvClientServeur::TQvClientServeur() : TObjetInterfacable(false) {
  // The handlers are virtual: the server sends the change to its clients first.
  NotifierChangementProfilsServeurs().Enregistrer(
      this, [this](Integer AGenre, Cardinal AIdent, void* ATable) { ProfilServeurModifie(AGenre, AIdent, ATable); });
  NotifierChangementUtilisateurs().Enregistrer(
      this, [this](Integer AGenre, Cardinal AIdent, void* ATable) { UtilisateurModifie(AGenre, AIdent, ATable); });
  NotifierChangementGroupesUtilisateurs().Enregistrer(
      this, [this](Integer AGenre, Cardinal AIdent, void* ATable) { GroupeUtilisateursModifie(AGenre, AIdent, ATable); });
  NotifierChangementAffectationsUtilisateurs().Enregistrer(this, [this](Integer AGenre, Cardinal AIdent, void* ATable) {
    AffectationUtilisateurModifiee(AGenre, AIdent, ATable);
  });
}

void TQvClientServeur::ProfilServeurModifie(Integer AGenre, Cardinal AIdent, void*) {
  // The base handler passes on the kind and the identifier but not the table. An override that
  // still wants the application's callback must call this one.
  if (SurChangementProfilsServeurs) SurChangementProfilsServeurs(AGenre, AIdent);
}
void TQvClientServeur::UtilisateurModifie(Integer AGenre, Cardinal AIdent, void*) {
  if (SurChangementUtilisateurs) SurChangementUtilisateurs(AGenre, AIdent);
}
void TQvClientServeur::GroupeUtilisateursModifie(Integer AGenre, Cardinal AIdent, void*) {
  if (SurChangementGroupesUtilisateurs) SurChangementGroupesUtilisateurs(AGenre, AIdent);
}
void TQvClientServeur::AffectationUtilisateurModifiee(Integer AGenre, Cardinal AIdent, void*) {
  if (SurChangementAffectationsUtilisateurs) SurChangementAffectationsUtilisateurs(AGenre, AIdent);
}

TQvClientServeur::~TQvClientServeur() {
  // Stopping a transport can call back into this object through the functions set by SetUdp and
  // SetTcp, so both are stopped and destroyed while its members still exist.
  if (FUdp) FUdp->Desactiver(0, true);
  if (FTcp) FTcp->Desactiver(0, true);
  FTcp.reset();
  FUdp.reset();
  NotifierChangementProfilsServeurs().Desenregistrer(this);
  NotifierChangementUtilisateurs().Desenregistrer(this);
  NotifierChangementGroupesUtilisateurs().Desenregistrer(this);
  NotifierChangementAffectationsUtilisateurs().Desenregistrer(this);
  // The list holds plain pointers but owns the orders, so those still waiting are deleted by hand.
  for (auto& Attente : FOrdresEnAttente) delete Attente.FOrdre;
}

void TQvClientServeur::SetUdp(std::unique_ptr<TCommunicationUdpServeur> AUdp) {
  // The transport held before, if there is one, is destroyed here; passing nil just removes it.
  FUdp = std::move(AUdp);
  if (!FUdp) return;
  FUdp->FGenreApplication = FGenreApplication;
  FUdp->FNomApplication = FNomApplication;
  // Without a callback the request counts as accepted. The member is read when the event occurs,
  // so the application may assign its callbacks after the transport is installed.
  FUdp->SurRequeteActivation = [this] { return !SurRequeteActivationUdp || SurRequeteActivationUdp(); };
  FUdp->SurRequeteDesactivation = [this] { return !SurRequeteDesactivationUdp || SurRequeteDesactivationUdp(); };
  FUdp->SurActivation = [this] {
    if (SurActivationUdp) SurActivationUdp();
  };
  FUdp->SurDesactivation = [this] {
    if (SurDesactivationUdp) SurDesactivationUdp();
  };
  FUdp->SurReceptionRequete = [this](const TypeInfosEchange& AInfos, const TypeEnteteRequeteOrdreReseau& AEntete,
                                     const Byte* AOrdre, size_t ATaille) {
    ReceptionRequeteUdp(AInfos, AEntete, AOrdre, ATaille);
  };
  FUdp->SurReceptionReponse = [this](const TypeInfosEchange& AInfos, const TypeEnteteReponseOrdreReseau& AEntete,
                                     const Byte* AOrdre, size_t ATaille) {
    ReceptionReponseUdp(AInfos, AEntete, AOrdre, ATaille);
  };
}

void TQvClientServeur::SetTcp(std::unique_ptr<TCommunicationTcpServeur> ATcp) {
  FTcp = std::move(ATcp);
  if (!FTcp) return;
  TCommunicationTcpServeur& T = *FTcp;
  T.FGenreApplication = FGenreApplication;
  T.FNomApplication = FNomApplication;
  T.SurRequeteActivation = [this] { return !SurRequeteActivationTcp || SurRequeteActivationTcp(); };
  T.SurRequeteDesactivation = [this] { return !SurRequeteDesactivationTcp || SurRequeteDesactivationTcp(); };
  T.SurActivation = [this] {
    if (SurActivationTcp) SurActivationTcp();
  };
  T.SurDesactivation = [this] {
    FinAttente();
    if (SurDesactivationTcp) SurDesactivationTcp();
  };
  T.SurConnexionClient = [this](TCommunicationTcp*, Integer AIdent, Integer) {
    if (SurConnexionServeur) SurConnexionServeur(AIdent);
  };
  T.SurDeconnexionClient = [this](TCommunicationTcp*, Integer AIdent, Integer) {
    // The owned orders are deleted before the list is cleared, and both precede the callback: the
    // application finds an empty list, which no longer makes EnvoyerOrdreReseauSynchrone refuse to
    // send.
    for (auto& Attente : FOrdresEnAttente) delete Attente.FOrdre;
    FOrdresEnAttente.clear();
    if (SurDeconnexionServeur) SurDeconnexionServeur(AIdent);
  };
  T.SurIdentConnexion = [this](TCommunicationTcp*, Integer AReference, Integer AIdent) {
    IdentConnexionDonnee(AReference, AIdent);
  };
  T.SurChangementModeExclusif = [this](TCommunicationTcp*, bool AValeur, TypeGenreProcess AGenre, Integer AIdent,
                                       bool AValider, TypeActionExclusive AAction, Integer ADemandeur) {
    if (SurChangementModeExclusif) SurChangementModeExclusif(AValeur, AGenre, AIdent, AValider, AAction, ADemandeur);
  };
  T.SurChangementVerrouModeExclusif = [this](TCommunicationTcp*, bool AValeur, TypeGenreProcess AGenre, Integer AIdent) {
    if (SurChangementVerrouModeExclusif) SurChangementVerrouModeExclusif(AValeur, AGenre, AIdent);
  };
  T.OnDeconnexionApplicatif = [this](TCommunicationTcp*, Integer AIdent, TypeModeDeconnexionApplicatif AMode,
                                     TDateTime ADate) {
    if (DeconnexionApplicatif) DeconnexionApplicatif(AIdent, AMode, ADate);
  };
  T.SurReceptionRequete = [this](const TypeInfosEchange& AInfos, const TypeEnteteRequeteOrdreReseau& AEntete,
                                 const Byte* AOrdre, size_t ATaille) {
    ReceptionRequeteTcp(AInfos, AEntete, AOrdre, ATaille);
  };
  T.SurReceptionReponse = [this](const TypeInfosEchange& AInfos, const TypeEnteteReponseOrdreReseau& AEntete,
                                 const Byte* AOrdre, size_t ATaille) {
    ReceptionReponseTcp(AInfos, AEntete, AOrdre, ATaille);
  };
  // Both sizes given are TailleOctets, the fixed size that EnvoyerMessage sends and that
  // TraiterMessage decodes.
  T.EnregistrerOrdre(CM_ENVOYER_MESSAGE, u"CM_ENVOYER_MESSAGE",
                     [this](const TypeAdresseSocket& A, const TypeInfosEchange& I, Cardinal C, const Byte* D,
                            Cardinal N) { return TraiterMessage(A, I, C, D, N); },
                     TypeMessageStr::TailleOctets, TypeMessageStr::TailleOctets);
}

bool TQvClientServeur::Activer(bool AUdp, bool ATcp) {
  // An absent transport is skipped without error. The result is the state after the attempts, not
  // the success of each one.
  if (AUdp && FUdp) FUdp->Activer();
  if (ATcp && FTcp) FTcp->Activer();
  return EstActif();
}

void TQvClientServeur::Desactiver(Integer AMode, bool AUdp, bool ATcp, bool AForcer) {
  if (!AForcer) {
    // Both questions are put before either transport is stopped, so a refusal for TCP leaves UDP
    // running as well.
    if (AUdp && SurRequeteDesactivationUdp && !SurRequeteDesactivationUdp()) return;
    if (ATcp && SurRequeteDesactivationTcp && !SurRequeteDesactivationTcp()) return;
  }
  if (AUdp && FUdp) FUdp->Desactiver(AMode, true);
  // When both are to stop, TCP follows only once UDP is no longer active; a UDP transport that
  // stays up keeps TCP up too.
  if (ATcp && FTcp && (!AUdp || !EstActifUdp())) FTcp->Desactiver(AMode, true);
}

void TQvClientServeur::SetGenreApplication(TypeGenreProcess AGenre) {
  // The value is kept here as well as passed on: set before a transport exists, it is handed over
  // by SetUdp or SetTcp.
  FGenreApplication = AGenre;
  if (FUdp) FUdp->FGenreApplication = AGenre;
  if (FTcp) FTcp->FGenreApplication = AGenre;
}

void TQvClientServeur::SetNomApplication(const String& ANom) {
  // Cut once here, so that this object and both transports hold the same shortened name.
  FNomApplication = StringView(ANom).substr(0, TypeChaineCourte10Ansi::Capacite);
  if (FUdp) FUdp->FNomApplication = FNomApplication;
  if (FTcp) FTcp->FNomApplication = FNomApplication;
}

TCommunicationIp* TQvClientServeur::Transport(Byte AProtocole) const {
  // Every value other than CTransportUDP selects TCP. The result is nil when that transport is not
  // installed, which callers must test. The cast gives both branches the same base type.
  return AProtocole == CTransportUDP ? static_cast<TCommunicationIp*>(FUdp.get()) : FTcp.get();
}

void TQvClientServeur::EnvoyerOrdreReseauAsynchrone(Byte AProtocole, const TypeInfosEchange& AInfos,
                                                    TOrdreReseau* AOrdre, Integer AAutorisationsSpeciales,
                                                    TRef<IResultat>& AResultat) {
  // Emptied first, so that a reference the caller reuses does not keep the result of an earlier
  // order.
  AResultat.Vider();
  TCommunicationIp* T = Transport(AProtocole);
  // No connection would receive it (none open, or none of the kind addressed): the order is
  // neither written nor compressed.
  if (!T || !T->AUnDestinataire(AInfos)) return;
  const TBytes Octets = EcrireRequete(AOrdre);
  const TRef<IInterlocuteur>& Interlocuteur = AOrdre->GetInterlocuteur();
  // The class name is sent beside bytes that also begin with it; ReceptionOrdre on the other side
  // refuses an order whose two names differ. The kind of interlocutor is 0 when the order has
  // none.
  T->EnvoyerOrdreReseau(AInfos, AOrdre->GetMetaInfoClasse()->GetNom(), static_cast<Cardinal>(AAutorisationsSpeciales),
                        Interlocuteur ? Interlocuteur->GetTypeClient() : 0, Octets.data(), Octets.size());
}

void TQvClientServeur::EnvoyerOrdreReseauSynchrone(Byte AProtocole, const TypeInfosEchange& AInfos,
                                                   TOrdreReseau* AOrdre, Integer AAutorisationsSpeciales,
                                                   TRef<IResultat>& AResultat) {
  AResultat.Vider();
  // An order not marked synchronous is not sent at all, and its result stays empty.
  if (!AOrdre->GetSynchrone()) return;
  // The message loop below can run code that sends another order. With a single FReponse, a nested
  // send would mix up the two answers, so it gets an error as its result, without an exception.
  if (FEnvoiEnCours || !FOrdresEnAttente.empty()) {
    AResultat = TRef<IResultat>(Construire<TErreur>(true, Texte(SReentranceEnvoiSynchrone)));
    return;
  }
  // Must be set before the order leaves, since StockerReponse drops whatever arrives while it is
  // false.
  FEnvoiEnCours = true;
  FReponseArrivee = false;
  FReponse.clear();
  // Runs on every exit, exceptions included. Being declared before AvantEnvoiSynchrone is called,
  // it calls ApresEnvoiSynchrone even when the former raises. The answer is cleared only after
  // LireReponse has read it.
  struct TFin {
    TQvClientServeur& F;
    ~TFin() {
      F.FReponse.clear();
      F.FEnvoiEnCours = false;
      F.ApresEnvoiSynchrone();
    }
  } Fin{*this};
  AvantEnvoiSynchrone();
  TRef<IResultat> Ignore;
  EnvoyerOrdreReseauAsynchrone(AProtocole, AInfos, AOrdre, AAutorisationsSpeciales, Ignore);
  // The wait keeps handling messages so that reception can go on and StockerReponse can be
  // reached. It ends with the answer, or without one when the transport is nil or inactive or the
  // application terminates.
  TCommunicationIp* T = Transport(AProtocole);
  while (!FReponseArrivee && T && T->Actif() && !Application().Terminated()) Application().HandleMessage();
  // No answer: the lost-connection error.
  LireReponse(AOrdre, FReponse, AResultat);
}

void TQvClientServeur::StockerReponse(const Byte* AOrdre, size_t ATaille) {
  // An answer that comes when no send is waiting, for instance after the wait was cut short, is
  // ignored.
  if (!FEnvoiEnCours) return;
  // Copied, because LireReponse reads the bytes only after control has returned to the waiting
  // loop.
  FReponse.assign(AOrdre, AOrdre + ATaille);
  FReponseArrivee = true;
}

void TQvClientServeur::RepondreOrdre(Byte AProtocole, TOrdreReseau* AOrdre, Integer AIdentConnexion) {
  TCommunicationIp* T = Transport(AProtocole);
  if (!T) return;
  const TBytes Octets = TTransportOrdresReseau::RepondreOrdre(AOrdre);
  // The name is read back from the answer's own bytes, so the header agrees with what was written.
  // GE_Unique addresses that one connection.
  T->RepondreOrdreReseau({AIdentConnexion, GE_Unique}, NomClasseOrdre(Octets.data(), Octets.size()), Octets.data(),
                         Octets.size());
}

TBytes TQvClientServeur::TrameReponse(Integer AIdentConnexion, const TBytes& AReponse) {
  // Only builds the clear frame and needs no transport; EnvoyerTrameReponse emits such a frame
  // afterwards.
  return TrameReponseOrdreReseau({AIdentConnexion, GE_Unique}, NomClasseOrdre(AReponse.data(), AReponse.size()),
                                 AReponse);
}

void TQvClientServeur::EnvoyerTrameReponse(Byte AProtocole, Integer AIdentConnexion, const TBytes& ATrameClaire) {
  if (TCommunicationIp* T = Transport(AProtocole)) T->EmettreTrameClaire({AIdentConnexion, GE_Unique}, ATrameClaire);
}

void TQvClientServeur::TraiterOrdre(TOrdreReseau* AOrdre, Byte AProtocole, bool& AFait) {
  AvantTraitementOrdre(AOrdre);
  try {
    TRef<IResultat> Resultat;
    AOrdre->TraiterLocalement(Resultat);
  } catch (...) {
    // Keeps the calls before and after an order paired when it raises. The exception then goes on
    // to the caller, with no answer sent from here and AFait left as it was.
    ApresTraitementOrdre(AOrdre);
    throw;
  }
  ApresTraitementOrdre(AOrdre);
  // Answered after the local processing, on the connection whose number the order carries as its
  // sender.
  if (AOrdre->GetSynchrone()) RepondreOrdre(AProtocole, AOrdre, static_cast<Integer>(AOrdre->GetExpediteur()));
  AFait = true;
}

void TQvClientServeur::ReceptionOrdre(Byte AProtocole, const TypeInfosEchange& AInfos,
                                      const TypeEnteteRequeteOrdreReseau& AEntete, const Byte* AOrdre, size_t ATaille) {
  // True means the order has been taken over: nothing more is done with it here, not even an
  // answer.
  if (IntercepterOrdre(AInfos, AEntete, AOrdre, ATaille)) return;
  TCommunicationIp* T = Transport(AProtocole);
  if (!T) return;
  const TRef<IGestionnaireInterlocuteurs> Gestionnaire = GetGestionnaireInterlocuteurs();
  const TRef<IInterlocuteur> Interlocuteur =
      Gestionnaire ? Gestionnaire->GetInterlocuteur(AEntete.GenreInterlocuteur) : TRef<IInterlocuteur>();
  // Leaves without answering. DebutOrdreRecu has not been called yet, so there is nothing to
  // close.
  if (!Interlocuteur) return;  // a kind this party does not serve
  const TypeInfosEchange Expediteur{AInfos.IdentConnexion, GE_Unique};
  TBytes Reponse;
  bool Repondre = true;
  std::exception_ptr Arret;
  // What the order produces, its answer included, is the order's own for the transport.
  T->DebutOrdreRecu();
  // Runs on every way out, the final rethrow included, so that each DebutOrdreRecu has its
  // FinOrdreRecu, and the answer below falls between the two. EnErreur stays empty when no answer
  // is due. It holds copies and no reference to this call's variables, so it does not depend on
  // them after the return.
  const TAuFinal FinOrdre([&] {
    std::function<void(const std::exception&)> EnErreur;
    if (Repondre)
      EnErreur = [T, Expediteur, Interlocuteur](const std::exception& E) {
        const TBytes Octets = TTransportOrdresReseau::RepondreException(E, Interlocuteur);
        T->RepondreOrdreReseau(Expediteur, NomClasseOrdre(Octets.data(), Octets.size()), Octets.data(), Octets.size());
      };
    T->FinOrdreRecu(std::move(EnErreur));
  });
  const String NomEntete = AEntete.NomClasse.EnChaine();
  // Bytes that cannot be read give "", which differs from a class name in the header and so takes
  // the refusal branch too.
  const String NomLu = NomClasseOrdre(AOrdre, ATaille);
  if (!MemesMajusculesFr(NomLu, NomEntete)) {
    // The class authorised is not the class sent: not read, answered as unreadable.
    const TObjetPossede Objet(Construire<TOrdreDeclencherException>(
        Exception(Format(Texte(SClasseOrdreIncoherente), {NomLu, NomEntete})), Interlocuteur));
    Reponse = TTransportOrdresReseau::RepondreOrdre(dynamic_cast<TOrdreReseau*>(Objet.get()));
  } else {
    TConnexionAppelanteIp Connexion(AProtocole == CTransportTCP ? FTcp.get() : nullptr, AInfos.IdentConnexion);
    // Makes the connection current for the services the order calls. Declared after Connexion, it
    // is destroyed first, so the current connection never points to a destroyed object.
    const TConnexionAppelanteEnCours EnCours(&Connexion);
    // Gives false when no answer is to be sent. A request to stop the server is put in Arret
    // instead of being raised at once, which would skip the answer.
    Repondre = TTransportOrdresReseau::ReceptionOrdre(AEntete.GenreInterlocuteur, AOrdre, ATaille,
                                                      static_cast<Cardinal>(AInfos.IdentConnexion), Reponse, &Arret);
  }
  if (Repondre)
    T->RepondreOrdreReseau(Expediteur, NomClasseOrdre(Reponse.data(), Reponse.size()), Reponse.data(), Reponse.size());
  // The sender has its answer; the server is asked to stop.
  if (Arret) std::rethrow_exception(Arret);
}

bool TQvClientServeur::ArretServeurDemande(const std::exception& AException) const {
  return EstArretServeurNecessaire(AException);
}

bool TQvClientServeur::TraiterMessage(const TypeAdresseSocket&, const TypeInfosEchange&, Cardinal, const Byte* ADonnees,
                                      Cardinal) {
  TypeMessageStr Message;
  Message.LireOctets(ADonnees);
  // The message box is the fallback, shown when there is no callback or when the callback returns
  // false.
  if (!SurReceptionMessage || !SurReceptionMessage(Message))
    AfficherMessageTexte(Texte(SMessageDuServeur), Message.Msg.EnChaine(), TypeGenreMessage::Information);
  return true;
}

void TQvClientServeur::EnvoyerMessage(const TypeInfosEchange& AInfos, const TypeMessageStr& AMessage) {
  // Messages go by TCP only, the transport on which SetTcp registers CM_ENVOYER_MESSAGE; without
  // it the message is dropped silently.
  if (!FTcp) return;
  Byte Donnees[TypeMessageStr::TailleOctets];
  AMessage.EcrireOctets(Donnees);
  FTcp->EnvoyerOrdre(AInfos, CM_ENVOYER_MESSAGE, Donnees, sizeof Donnees);
}

}  // namespace qv
