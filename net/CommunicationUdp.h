// The UDP presence transport: client programs find the server on the local network by
// datagrams. The server listens on its UDP port, answers the presence requests of programs of
// its own application, keeps a short-lived record of every peer that sends it datagrams (a
// "present" peer), asks each new peer for its host record and gives its own to peers that ask.
//
// Presence request (CM_DEMANDER_PRESENCE, 0x1), exactly 12 bytes:
//     0   1  the sender's GenreApplication (TypeGenreProcess)
//     1   1  length L of the sender's application name, 0 to 10
//     2  10  the name's L ANSI characters; the bytes after them are not defined
// Presence answer (CM_SIGNALER_PRESENCE, 0x2): no data.
//
// Every UDP frame goes out clear. One datagram is read per read event (at most 20,482 bytes; a
// longer one is dropped whole); its bytes go through the peer's receive buffer and the common
// decoder, so a frame that spans datagrams is reassembled. A present peer is forgotten 20 s
// after its last datagram, on its CM_DECONNEXION, or at deactivation.
//
// Platform: an Asio datagram socket on the main thread's event loop
// (core/base/ApplicationPlateforme.h); the expiry timers are core/base/Timer.h timers.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/base/Asio.h"
#include "core/base/Timer.h"
#include "net/BlackListageClientServeur.h"
#include "net/CommunicationIp.h"
#include "services/DefinitionProtocole.h"

namespace qv {


// The largest datagram read.
constexpr size_t CTailleMaxDatagramme = 20482;
// How long a silent present peer is kept.
constexpr Cardinal CDelaiExpirationPresentMs = 20000;
// The block size of a present peer's buffers.
constexpr size_t CTailleBlocBufferPresent = 512;

// The presence request's 12 bytes.
struct TypeDemandePresence {
  static constexpr size_t TailleOctets = 12;
  TypeGenreProcess Genre = GP_Inconnu;
  TypeChaineCourte10Ansi NomApplication;
  void EcrireOctets(Byte* ADestination) const;
};

class TCommunicationUdp : public TCommunicationIp {
 public:
  TCommunicationUdp();
  ~TCommunicationUdp() override;

  String GetPortLocal() const override { return FPortLocal; }
  // The port the socket is bound to (0 while inactive): the real one when FPortLocal is "0".
  Word PortLie() const;
  Integer DerniereErreurSocket() const { return FDerniereErreurSocket; }

  // Broadcasts a presence request with this component's kind and name.
  void DemanderPresence();
  void SignalerPresence(Integer AIdentConnexion) { EnvoyerOrdre(AdresseConnexion(AIdentConnexion), CM_SIGNALER_PRESENCE); }

  void EmettreTrame(const TypeInfosEchange& AInfos, const TBytes& ATrame) override;
  bool ActiverCommunication() override;
  bool DesactiverCommunication(Integer AMode) override;
  void Planifier(std::function<void()> AAction) override;

  // -- Added steps
  // Whether an incoming datagram may be processed.
  virtual bool DemandeAutorisee() = 0;
  virtual TypeInfosEchange AdresseConnexion(Integer AIdentConnexion) const { return {AIdentConnexion, GE_Unique}; }
  // The present peer of an address, created when absent (and allowed); false: none. A known
  // peer's expiry is restarted on reception.
  virtual bool InfosPresent(const TypeAdresseSocket&, bool /*AReception*/, TypeClientIP& /*AClient*/) { return false; }
  virtual bool TraiterSignalerPresence(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal) {
    return true;
  }
  // The destinations of a frame, with the addressing resolved (none in the base).
  virtual std::vector<TypeAdresseSocket> Destinations(const TypeInfosEchange&) const { return {}; }

 protected:
  // A datagram read: the server's own broadcast dropped, then DatagrammeRecu.
  void Recevoir(size_t ATaille);
  virtual void DatagrammeRecu(const TypeAdresseSocket&, const Byte*, size_t) {}
  bool EstPropreAdresse(const TypeAdresseSocket& AAdresse) const;
  void EnvoyerVers(const TypeAdresseSocket& AAdresse, const TBytes& ATrame);
  // The broadcast port as a number (a number, or the "udp" service of that name; 0: none).
  Word PortDiffusion() const;

  Integer FNumeroPresentSuivant = 1;
  TypeInfosFluxDonnees FInfosFluxDonnees;  // both entries clear, never changed
  Integer FDerniereErreurSocket = 0;

 private:
  void ArmerReception();
  std::unique_ptr<asio::ip::udp::socket> FSocket;
  asio::ip::udp::endpoint FSource;
  // One byte more than the largest datagram, to see one that is too long.
  std::array<Byte, CTailleMaxDatagramme + 1> FTamponReception{};
  std::vector<Cardinal> FAdressesLocales;  // host order, listed at activation
  std::shared_ptr<bool> FVivant = std::make_shared<bool>(true);
};

class TCommunicationUdpServeur : public TCommunicationUdp {
 public:
  TCommunicationUdpServeur();
  ~TCommunicationUdpServeur() override;

  bool ActiverCommunication() override;
  bool DesactiverCommunication(Integer AMode) override;
  // The presence limiter allows the datagram.
  bool DemandeAutorisee() override { return FLimitation.AutoriserSignalerPresence(); }
  bool InfosPresent(const TypeAdresseSocket& AAdresse, bool AReception, TypeClientIP& AClient) override;
  // The sender of an order is the present peer whose address the datagram came from, whatever
  // identifier the frame names.
  bool AttribuerExpediteur(TypeInfosEchange& AInfos) override;
  std::vector<TypeAdresseSocket> Destinations(const TypeInfosEchange& AInfos) const override;
  // The peer still present with that buffer: its datagrams are decoded again.
  void ReprendreReception(TBufferDynamique& ABuffer, const TypeAdresseSocket& AAdresse, const TypeInfosFluxDonnees&,
                          const String&) override;

  bool TraiterDemanderPresence(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal);
  bool TraiterSignalerPresence(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal) override;
  bool TraiterEnvoyerHost(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal) override;
  bool TraiterDemanderHost(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal) override;
  bool TraiterDeconnexion(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal) override;
  void ReceptionRequeteOrdreReseau(const TypeAdresseSocket&, const TypeInfosEchange& AInfos,
                                   const TypeEnteteRequeteOrdreReseau& AEntete, const Byte* AOrdre,
                                   size_t ATaille) override {
    if (SurReceptionRequete) SurReceptionRequete(AInfos, AEntete, AOrdre, ATaille);
  }
  void ReceptionReponseOrdreReseau(const TypeAdresseSocket&, const TypeInfosEchange& AInfos,
                                   const TypeEnteteReponseOrdreReseau& AEntete, const Byte* AOrdre,
                                   size_t ATaille) override {
    if (SurReceptionReponse) SurReceptionReponse(AInfos, AEntete, AOrdre, ATaille);
  }

  // Removes the present peer of the key (its ident); ANotifier fires SurSuppressionInfosDistant
  // and SurChangementClientsPresents.
  void OublierPresent(Integer AIdentConnexion, bool ANotifier);

  // Nil while inactive.
  const TXiClientPresent* ClientsPresents() const { return FClientsPresents.get(); }
  TClassLimitationDemandeDePresence& Limitation() { return FLimitation; }

  std::function<void()> SurChangementClientsPresents;
  std::function<void(const TypeAdresseSocket&, const TypeClientIP&)> SurDetectionServeurPresent;
  // The request and answer orders handed to the client/server component.
  std::function<void(const TypeInfosEchange& AInfos, const TypeEnteteRequeteOrdreReseau&, const Byte*, size_t)>
      SurReceptionRequete;
  std::function<void(const TypeInfosEchange& AInfos, const TypeEnteteReponseOrdreReseau&, const Byte*, size_t)>
      SurReceptionReponse;

 protected:
  void DatagrammeRecu(const TypeAdresseSocket& AAdresse, const Byte* ADonnees, size_t ATaille) override;

 private:
  // The present peer whose datagram is being processed (0 outside).
  Integer FIdentReception = 0;
  // Decodes what the peer's receive buffer holds.
  void DecoderReception(TBufferDynamique& ABuffer, const TypeAdresseSocket& AAdresse, Integer AIdentConnexion);
  void OublierTous();
  // The known peer of an address; false when none.
  bool PresentDeAdresse(const TypeAdresseSocket& AAdresse, TypeClientIP& AClient) const;
  void Changement() {
    if (SurChangementClientsPresents) SurChangementClientsPresents();
  }
  std::unique_ptr<TXiClientPresent> FClientsPresents;
  std::map<Integer, std::unique_ptr<TTimer>> FTimers;  // the present peers' expiry timers by ident
  TClassLimitationDemandeDePresence FLimitation;
};

// Records the transport's failed events in the black-lister (EnregistrerEchecBlackListage).
void BrancherBlackListage(TCommunicationIp& ATransport, TClassBlackListageClientServeur& ABlackListage);

}  // namespace qv
