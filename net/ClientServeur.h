// The client/server component: it puts network orders on the two transports and takes them off
// again. It holds a UDP transport and a TCP transport (set by the derived class, which wires
// them), sends orders synchronously or asynchronously (CM_ENVOYER_OrdreReseau), reads a received
// order with the serialisation context of the interlocutor of its kind, processes it, answers a
// synchronous one with the order in response form or with the exception it raised
// (CM_REPONDRE_OrdreReseau), and relays the users base's change notifications to its events.
//
// A request's bytes are the order as the binary formatter writes an object: its class name,
// then its request form. The request's header carries that class name again, for the server's
// authorisation; an order whose bytes name another class than its header is not read, and is
// answered as an unreadable order is.
//
// Both transports run on the main thread's event loop, ContexteReseau().
//
// CM_ENVOYER_MESSAGE (0x12), TypeMessageStr, 424 bytes:
//     0   1  Genre (TypeGenreMessageCS)      1   3  padding
//     4   4  Emetteur         8   4  Destinataire
//    12  68  UtilisateurEmet (TypeLoginCrypte)       80  68  UtilisateurDest
//   152   8  Heure (TDateTime)                       160 256  Msg (TypeChaineCourte255Ansi)
//   416   4  PrmCard1         420   4  padding
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/base/Asio.h"
#include "core/objets/ObjetInterfacable.h"
#include "core/serial/Resultat.h"
#include "core/ordres/TransportOrdresReseau.h"
#include "net/CommunicationTcp.h"
#include "net/CommunicationUdp.h"
#include "services/NotificationsUtilisateurs.h"

namespace qv {

QV_RESOURCESTRING(SReentranceEnvoiSynchrone, u"EnvoyerOrdreReseauSynchrone : réentrance")
QV_RESOURCESTRING(SMessageDuServeur, u"Message du serveur")
QV_RESOURCESTRING(SClasseOrdreIncoherente, u"Classe de l'ordre \"%0:s\" différente de l'entête \"%1:s\"")

// The event loop of the transports: the application's.
asio::io_context& ContexteReseau();

QV_ENUMERATION(TypeGenreMessageCS, GM_Libre, GM_PerteCnxControleur, GM_RetablissementCnxControleur)
QV_ENUMERATION(TypeModeEnvoiOrdre, MEO_Synchrone, MEO_Asynchrone)

struct TypeMessageStr {
  static constexpr size_t TailleOctets = 424;
  TypeGenreMessageCS Genre = GM_Libre;
  Integer Emetteur = 0;
  Integer Destinataire = 0;
  TypeLoginCrypte UtilisateurEmet;
  TypeLoginCrypte UtilisateurDest;
  TDateTime Heure = 0;
  TypeChaineCourte255Ansi Msg;
  Cardinal PrmCard1 = 0;
  void EcrireOctets(Byte* ADestination) const;
  void LireOctets(const Byte* ASource);
};

// What the client/server component offers to the network interlocutors.
struct ICommuniquantReseau : virtual IInterface {
  static constexpr TGUID IID = GUID("{9ED433DF-DEEB-47A2-A762-50FB163D5590}");
  // AProtocole: 0 UDP, 1 TCP.
  virtual void EnvoyerOrdreReseauSynchrone(Byte AProtocole, const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre,
                                           Integer AAutorisationsSpeciales, TRef<IResultat>& AResultat) = 0;
  virtual void EnvoyerOrdreReseauAsynchrone(Byte AProtocole, const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre,
                                            Integer AAutorisationsSpeciales, TRef<IResultat>& AResultat) = 0;
  virtual bool EstActifUdp() = 0;
  virtual bool EstActifTcp() = 0;
  // The server-wide exclusive mode.
  virtual bool ModeExclusif() = 0;
};

struct TInfosOrdreEnAttente {
  TypeModeEnvoiOrdre FMode = MEO_Synchrone;
  TOrdreReseau* FOrdre = nullptr;
};

// Not self-destroying: its owner frees it; the interlocutors hold it through ICommuniquantReseau
// and are released before it.
class TQvClientServeur : public TTransportOrdresReseau,
                         public TObjetInterfacable,
                         public virtual ICommuniquantReseau {
  QV_INTERFACES(TObjetInterfacable, ICommuniquantReseau)
 public:
  TQvClientServeur();
  ~TQvClientServeur() override;

  // The transports, owned; setting one wires its events.
  void SetUdp(std::unique_ptr<TCommunicationUdpServeur> AUdp);
  void SetTcp(std::unique_ptr<TCommunicationTcpServeur> ATcp);
  TCommunicationUdpServeur* Udp() const { return FUdp.get(); }
  TCommunicationTcpServeur* Tcp() const { return FTcp.get(); }

  bool EstActifTcp() override { return FTcp && FTcp->Actif(); }
  bool EstActifUdp() override { return FUdp && FUdp->Actif(); }
  bool EstActif() { return EstActifTcp() || EstActifUdp(); }
  bool ModeExclusif() override { return FTcp && FTcp->GetModeExclusif(); }
  bool ModeExclusifVerrouille() const { return FTcp && FTcp->ModeExclusifVerrouille(); }
  // Starts the transports on the event loop (UDP first).
  bool Activer(bool AUdp = true, bool ATcp = true);
  // Unless forced, both deactivation requests must allow it; UDP goes first, then TCP when UDP
  // was not asked or is now inactive.
  void Desactiver(Integer AMode = 0, bool AUdp = true, bool ATcp = true, bool AForcer = false);

  TypeGenreProcess GenreApplication() const { return FGenreApplication; }
  void SetGenreApplication(TypeGenreProcess AGenre);
  String NomApplication() const { return FNomApplication.EnChaine(); }
  // Keeps the first 10 characters.
  void SetNomApplication(const String& ANom);
  Cardinal GetIdentProfilServeur() const { return FIdentProfilServeur; }
  void SetIdentProfilServeur(Cardinal AIdent) { FIdentProfilServeur = AIdent; }

  // Sends the order (protocol 0 UDP, 1 TCP) without waiting; AResultat is emptied.
  void EnvoyerOrdreReseauAsynchrone(Byte AProtocole, const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre,
                                    Integer AAutorisationsSpeciales, TRef<IResultat>& AResultat) override;
  // Sends the order and runs the event loop until its answer arrives (the derived class stores
  // it with StockerReponse) or the loop ends; raises the lost-connection error without answer.
  void EnvoyerOrdreReseauSynchrone(Byte AProtocole, const TypeInfosEchange& AInfos, TOrdreReseau* AOrdre,
                                   Integer AAutorisationsSpeciales, TRef<IResultat>& AResultat) override;
  // Writes the order in response form (or the exception that writing raised) and answers the
  // connection with it.
  void RepondreOrdre(Byte AProtocole, TOrdreReseau* AOrdre, Integer AIdentConnexion);
  // The clear frame RepondreOrdre sends for an answer's bytes (TTransportOrdresReseau::
  // RepondreOrdre) to the connection, built by any thread; EExceptionTrame when it cannot be.
  static TBytes TrameReponse(Integer AIdentConnexion, const TBytes& AReponse);
  // Sends a frame of TrameReponse, on the loop, as RepondreOrdre sends its own.
  void EnvoyerTrameReponse(Byte AProtocole, Integer AIdentConnexion, const TBytes& ATrameClaire);
  void EnvoyerMessage(const TypeInfosEchange& AInfos, const TypeMessageStr& AMessage);

  // A request received: read with the context of the interlocutor of its kind, processed, and
  // answered when the sender waits (or when it cannot be read).
  void ReceptionOrdreTcp(const TypeInfosEchange& AInfos, const TypeEnteteRequeteOrdreReseau& AEntete,
                         const Byte* AOrdre, size_t ATaille) {
    ReceptionOrdre(CTransportTCP, AInfos, AEntete, AOrdre, ATaille);
  }
  void ReceptionOrdreUdp(const TypeInfosEchange& AInfos, const TypeEnteteRequeteOrdreReseau& AEntete,
                         const Byte* AOrdre, size_t ATaille) {
    ReceptionOrdre(CTransportUDP, AInfos, AEntete, AOrdre, ATaille);
  }

  // -- Events
  std::function<bool()> SurRequeteActivationUdp, SurRequeteDesactivationUdp, SurRequeteActivationTcp,
      SurRequeteDesactivationTcp;
  std::function<void()> SurActivationUdp, SurDesactivationUdp, SurActivationTcp, SurDesactivationTcp;
  std::function<void(Integer AIdentConnexion)> SurConnexionServeur, SurDeconnexionServeur, SurCommunicationPrete;
  std::function<void(Integer AGenreChangement, Cardinal AIdent)> SurChangementUtilisateurs,
      SurChangementGroupesUtilisateurs, SurChangementProfilsServeurs, SurChangementAffectationsUtilisateurs;
  std::function<void(bool AModeExclusif, TypeGenreProcess, Integer AIdentConnexion, bool AValider, TypeActionExclusive,
                     Integer AIdentDemandeur)>
      SurChangementModeExclusif;
  std::function<void(bool AVerrou, TypeGenreProcess, Integer AIdentConnexion)> SurChangementVerrouModeExclusif;
  std::function<void(Integer AIdentConnexion, TypeModeDeconnexionApplicatif, TDateTime)> DeconnexionApplicatif;
  // A CM_ENVOYER_MESSAGE; true when handled (else the operator is shown the text).
  std::function<bool(const TypeMessageStr&)> SurReceptionMessage;

 protected:
  // The derived class's receptions (the server routes requests to ReceptionOrdreTcp/Udp).
  virtual void ReceptionRequeteTcp(const TypeInfosEchange&, const TypeEnteteRequeteOrdreReseau&, const Byte*, size_t) = 0;
  virtual void ReceptionReponseTcp(const TypeInfosEchange&, const TypeEnteteReponseOrdreReseau&, const Byte*, size_t) = 0;
  virtual void ReceptionRequeteUdp(const TypeInfosEchange&, const TypeEnteteRequeteOrdreReseau&, const Byte*, size_t) = 0;
  virtual void ReceptionReponseUdp(const TypeInfosEchange&, const TypeEnteteReponseOrdreReseau&, const Byte*, size_t) = 0;
  virtual bool GarderOrdresEnAttente() { return false; }
  virtual bool IntercepterOrdre(const TypeInfosEchange&, const TypeEnteteRequeteOrdreReseau&, const Byte*, size_t) {
    return false;
  }
  // A connection identifier was given (AReference: the relay's, 0 for a direct connection);
  // fires SurCommunicationPrete. The server sends the identifier to the connection first.
  virtual void IdentConnexionDonnee(Integer /*AReference*/, Integer AIdentConnexion) {
    if (SurCommunicationPrete) SurCommunicationPrete(AIdentConnexion);
  }
  virtual void AvantEnvoiSynchrone() {}
  virtual void ApresEnvoiSynchrone() {}
  // The answer of the synchronous send under way (ends the wait).
  void StockerReponse(const Byte* AOrdre, size_t ATaille);
  // An exception that offers IArretServeurNecessaire: raised again out of the reception, after
  // the answer.
  bool ArretServeurDemande(const std::exception& AException) const override;
  // Processes the order and, for a synchronous one, answers the connection recorded in it.
  void TraiterOrdre(TOrdreReseau* AOrdre, Byte AProtocole, bool& AFait);
  // A change of one table of the users base (kind of change, the record's Ident, the table):
  // fires the event of that table.
  virtual void ProfilServeurModifie(Integer AGenre, Cardinal AIdent, void* ATable);
  virtual void UtilisateurModifie(Integer AGenre, Cardinal AIdent, void* ATable);
  virtual void GroupeUtilisateursModifie(Integer AGenre, Cardinal AIdent, void* ATable);
  virtual void AffectationUtilisateurModifiee(Integer AGenre, Cardinal AIdent, void* ATable);
  // A CM_ENVOYER_MESSAGE received (424 bytes): SurReceptionMessage, else shown to the operator.
  virtual bool TraiterMessage(const TypeAdresseSocket&, const TypeInfosEchange&, Cardinal, const Byte*, Cardinal);

 private:
  void ReceptionOrdre(Byte AProtocole, const TypeInfosEchange& AInfos, const TypeEnteteRequeteOrdreReseau& AEntete,
                      const Byte* AOrdre, size_t ATaille);
  TCommunicationIp* Transport(Byte AProtocole) const;
  void FinAttente() { FReponseArrivee = true; }

  std::unique_ptr<TCommunicationUdpServeur> FUdp;
  std::unique_ptr<TCommunicationTcpServeur> FTcp;
  Cardinal FIdentProfilServeur = 0;
  bool FEnvoiEnCours = false;
  bool FReponseArrivee = false;
  TBytes FReponse;
  std::vector<TInfosOrdreEnAttente> FOrdresEnAttente;
  TypeGenreProcess FGenreApplication = GP_Client;
  TypeChaineCourte10Ansi FNomApplication;
};

}  // namespace qv
