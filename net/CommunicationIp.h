// The base of both transports (TCP and UDP): the table of the orders the transport accepts,
// the building and sending of frames, the decoding loop over a connection's receive buffer,
// the check of each order against the table, and the call of its handler.
//
// Payloads of the orders handled here (little-endian, packed):
//
//   CM_ENVOYER_OrdreReseau (0x70003), request, 277 bytes then the order:
//        0    1  Mode                    1; a receiver ignores a request of another mode than 0, 1
//        1    1  Reserve                 0
//        2    5  Destinataire            TypeInfosEchange given when sent (not read)
//        7  258  NomClasse               TypeChaineCourte128: the class of the order
//      265    4  AutorisationsSpeciales  32-bit set given by the sender
//      269    4  GenreInterlocuteur      kind of the sender's interlocutor
//      273    4  TailleOrdre             byte count of the order
//      277    -  Ordre                   the order in request form (binary formatter, UTF-8)
//
//   CM_REPONDRE_OrdreReseau (0x70004), answer, 262 bytes then the order:
//        0  258  NomClasse               the class of the order written behind
//      258    4  TailleOrdre
//      262    -  Ordre                   the order in response form
//
//   CM_DECONNEXION (0xA0001), 16 bytes:
//        0    1  mode (TypeModeDeconnexionApplicatif)
//        1    7  padding (zero when written, not read)
//        8    8  TDateTime: when a black-listed address is released, else 0
//
//   CM_ENVOYER_HOST (0x6) from a peer, TypeEnvoiHostClient, 305 bytes:
//        0    1  Genre      TypeGenreProcess
//        1   32  Host       TypeChaineCourte31Ansi: the peer's machine name
//       33  272  Version    TypeNetVersion
//     Older peers send 53 bytes: Genre, Host, 4 ignored bytes, then the four version numbers
//     at 37, 41, 45 and 49 (no application name).
//
//   CM_ENVOYER_HOST (0x6) from the server, TypeEnvoiHostServeur, 402 bytes:
//        0   51  NomFichier           TypeChaineCourte50Ansi
//       51   32  Host                 TypeChaineCourte31Ansi: the server machine's name
//       83    2  PortTCP              Word
//       85  272  VersionBase          TypeNetVersion
//      357    4  IdentProfilServeur   Cardinal
//      361   41  IdentifiantBase      TypeChaineCourteAnsi<40>
//     The older 109-byte record, answered to an older peer's 53-byte one:
//        0  51  NomFichier     51 32 Host     83 2 PortTCP     85 4 zero
//       89  16  NoVersion, NoSousVersion, NoRelease, NoSousRelease (Cardinals)
//      105   4  IdentProfilServeur
#pragma once

#include <cstring>
#include <exception>
#include <functional>
#include <memory>

#include "services/BufferDynamique.h"
#include "services/DefinitionProtocole.h"
#include "net/Trame.h"

namespace qv {

// Order codes.
constexpr Cardinal CM_DEMANDER_PRESENCE = 0x1;
constexpr Cardinal CM_SIGNALER_PRESENCE = 0x2;
constexpr Cardinal CM_DEMANDER_HOST = 0x3;
constexpr Cardinal CM_ENVOYER_HOST = 0x6;
constexpr Cardinal CM_ENVOYER_MESSAGE = 0x12;
constexpr Cardinal CM_DEMANDER_LOGIN = 0x40001;
constexpr Cardinal CM_ANNULER_LOGIN = 0x40002;
constexpr Cardinal CM_REPONSE_LOGIN = 0x40003;
constexpr Cardinal CM_DEMANDER_IDENTIFICATION = 0x40101;
constexpr Cardinal CM_REPONSE_IDENTIFICATION = 0x40102;
constexpr Cardinal CM_DEMANDER_AUTHENTIFICATION = 0x40103;
constexpr Cardinal CM_REPONSE_AUTHENTIFICATION = 0x40104;
constexpr Cardinal CM_DEMANDER_MODE_EXCLUSIF = 0x60001;
constexpr Cardinal CM_QUITTER_MODE_EXCLUSIF = 0x60003;
constexpr Cardinal CM_ENVOYER_OrdreReseau = 0x70003;
constexpr Cardinal CM_REPONDRE_OrdreReseau = 0x70004;
constexpr Cardinal CM_DECONNEXION = 0xA0001;
constexpr Cardinal CM_ENVOYER_TRAITEMENT_LONG = 0xC0001;
constexpr Cardinal CM_DEMANDER_IDENT_CONNEXION = 0x110001;
// A largest size given as the largest Cardinal: capped at CTailleMaxOrdre when registered.
constexpr Cardinal CTailleIllimitee = 0xFFFFFFFF;

QV_RESOURCESTRING(SOrdreReseauNonTrouve, u"Ordre réseau (%d) non trouvé")
QV_RESOURCESTRING(SOrdreReseauNonTrouveCode, u"Ordre réseau (0x%x) non trouvé")
QV_RESOURCESTRING(STailleOrdreErronee, u"Taille erronée (%d hors de [%d,%d])pour ordre %s (0x%x)")
QV_RESOURCESTRING(SEvenementEchangeDonnees, u"EchangeDonnées")

struct TypeEnteteRequeteOrdreReseau {
  static constexpr size_t TailleOctets = 277;
  Byte Mode = 1;
  Byte Reserve = 0;
  TypeInfosEchange Destinataire;
  TypeChaineCourte128 NomClasse;
  Cardinal AutorisationsSpeciales = 0;
  Integer GenreInterlocuteur = 0;
  Cardinal TailleOrdre = 0;
  void EcrireOctets(Byte* ADestination) const;
  void LireOctets(const Byte* ASource);
};

struct TypeEnteteReponseOrdreReseau {
  static constexpr size_t TailleOctets = 262;
  TypeChaineCourte128 NomClasse;
  Cardinal TailleOrdre = 0;
  void EcrireOctets(Byte* ADestination) const;
  void LireOctets(const Byte* ASource);
};

// The data of a CM_ENVOYER_OrdreReseau or CM_REPONDRE_OrdreReseau: the header, with TailleOrdre
// set to ATaille, then the order's bytes.
template <class TEntete>
TBytes DonneesOrdreReseau(TEntete AEntete, const void* AOrdre, size_t ATaille) {
  AEntete.TailleOrdre = static_cast<Cardinal>(ATaille);
  TBytes Donnees(TEntete::TailleOctets + ATaille);
  AEntete.EcrireOctets(Donnees.data());
  if (ATaille > 0) std::memcpy(Donnees.data() + TEntete::TailleOctets, AOrdre, ATaille);
  return Donnees;
}

struct TypeDeconnexionApplicatif {
  static constexpr size_t TailleOctets = 16;
  TypeModeDeconnexionApplicatif Mode = MDA_Aucun;
  TDateTime DateLiberation = 0;
  void EcrireOctets(Byte* ADestination) const;
  void LireOctets(const Byte* ASource);
};

struct TypeEnvoiHostClient {
  static constexpr size_t TailleOctets = 305;
  static constexpr size_t TailleOctetsAncienne = 53;
  TypeGenreProcess Genre = GP_Inconnu;
  TypeChaineCourte31Ansi Host;
  TypeNetVersion Version;
  void EcrireOctets(Byte* ADestination) const;
  // The current record or the older 53-byte one; false for another size.
  bool LireOctets(const Byte* ASource, size_t ATaille);
};

struct TypeEnvoiHostServeur {
  static constexpr size_t TailleOctets = 402;
  TypeChaineCourte50Ansi NomFichier;
  TypeChaineCourte31Ansi Host;
  Word PortTCP = 0;
  TypeNetVersion VersionBase;
  Cardinal IdentProfilServeur = 0;
  TypeChaineCourteAnsi<40> IdentifiantBase;
  void EcrireOctets(Byte* ADestination) const;
  void LireOctets(const Byte* ASource);
  // The older record of TailleOctetsAncienne bytes (no application name, no base identifier).
  static constexpr size_t TailleOctetsAncienne = 109;
  void EcrireOctetsAncien(Byte* ADestination) const;
};

// The clear frame of a CM_REPONDRE_OrdreReseau of the order's bytes under its class name, the one
// RepondreOrdreReseau builds, made by any thread (the thread's own deflate streams): a large
// answer deflated off the loop. EExceptionTrame when the answer passes one order or the
// compressor fails.
TBytes TrameReponseOrdreReseau(const TypeInfosEchange& AInfos, const String& ANomClasse, const TBytes& AReponse);

// The bytes of an order record inflated in one step on the event loop by the transports. A
// frame waiting behind another one's inflation holds at most about twice that much.
constexpr size_t CTailleEtapeDecompression = 256 << 10;

// The transport kinds.
constexpr Byte CTransportUDP = 0;
constexpr Byte CTransportTCP = 1;

class TCommunicationIp {
 public:
  // Creates the order table and registers CM_DEMANDER_HOST, CM_ENVOYER_HOST and
  // CM_DECONNEXION.
  explicit TCommunicationIp(Byte ATypeTransport);
  virtual ~TCommunicationIp();
  TCommunicationIp(const TCommunicationIp&) = delete;
  TCommunicationIp& operator=(const TCommunicationIp&) = delete;

  bool Actif() const { return FActif; }
  // False when already active; else asks SurRequeteActivation unless forced, activates, fires
  // SurActivation on success, and gives whether it is active.
  bool Activer(bool AForcer = false);
  // False when inactive; else asks SurRequeteDesactivation unless forced, deactivates with the
  // mode, fires SurDesactivation when it became inactive, and gives whether it did.
  bool Desactiver(Integer AMode = 0, bool AForcer = false);

  bool EnregistrerOrdre(Cardinal ACode, const String& ANom, TypeTraitementOrdre ATraitement, Cardinal ATailleMax,
                        Cardinal ATailleMin);
  bool ChercherOrdre(Cardinal ACode, TypeOrdreReseau& AOrdre) const;
  // The entry's name, or the code in upper-case hexadecimal without prefix.
  String NomOrdre(Cardinal ACode) const;
  TXiOrdreReseau& TableOrdres() { return *FTableOrdres; }

  void EnvoyerOrdre(const TypeInfosEchange& AInfos, Cardinal ACode) { EnvoyerOrdre(AInfos, ACode, nullptr, 0); }
  // Builds the order record, compresses it into a clear frame and hands it to EmettreTrame;
  // false, nothing sent, when the compressor fails. Nothing is built when the addressing
  // reaches no destination (AUnDestinataire).
  bool EnvoyerOrdre(const TypeInfosEchange& AInfos, Cardinal ACode, const void* ADonnees, size_t ATaille);
  bool EnvoyerOrdreReseau(const TypeInfosEchange& AInfos, const String& ANomClasse, Cardinal AAutorisationsSpeciales,
                          Integer AGenreInterlocuteur, const void* ADonnees, size_t ATaille);
  bool RepondreOrdreReseau(const TypeInfosEchange& AInfos, const String& ANomClasse, const void* ADonnees,
                           size_t ATaille);
  // A clear frame built beforehand (TrameReponseOrdreReseau, on any thread) handed to
  // EmettreTrame as RepondreOrdreReseau hands its own; nothing when the addressing reaches no
  // destination.
  void EmettreTrameClaire(const TypeInfosEchange& AInfos, const TBytes& ATrameClaire);
  // CM_DECONNEXION, then a pause (FDelaiApresDeconnexionMs) so that the frame leaves before the
  // socket is closed.
  void EnvoyerDeconnexion(const TypeInfosEchange& AInfos, TypeModeDeconnexionApplicatif AMode,
                          TDateTime ADateLiberation);
  void DemanderHost(const TypeInfosEchange& AInfos) { EnvoyerOrdre(AInfos, CM_DEMANDER_HOST); }
  // The server's host record (HostLocal) sent to AInfos.
  void EnvoyerHost(const TypeInfosEchange& AInfos);

  // Decodes and processes the orders of one connection's receive buffer while the component
  // is active; false when the decoding stopped on an error or a handler asked to wait.
  // A frame whose record inflates past TailleEtapeDecompression bytes is inflated in steps run
  // by Planifier, one inflation at a time for the whole component; the bytes of the buffer that
  // follow it wait, and its order is processed first when the reception resumes
  // (ReprendreReception), so that a connection's orders keep their order.
  bool TraiterReception(TBufferDynamique& ABuffer, const TypeAdresseSocket& AAdresse, const TypeInfosFluxDonnees& AFlux,
                        const String& AHost);
  // Around an order received and processed, its answer included. A transport that holds the
  // frames of a pass (core/base/PasseTraitement.h) marks what the order produced: when a
  // durability step of the pass fails, none of it leaves and ARepondreEnErreur sends the sender
  // the answer that carries the failure instead (nil: the order expects no answer).
  virtual void DebutOrdreRecu() {}
  virtual void FinOrdreRecu(std::function<void(const std::exception&)> /*ARepondreEnErreur*/) {}
  // Forgets the inflation under way for a buffer (its connection goes).
  void AbandonnerDecompression(const TBufferDynamique& ABuffer);
  size_t NombreDecompressionsEnCours() const { return FDecompressions.size(); }
  // One decoded order: checked against the table, then handled.
  bool TraiterOrdreReseau(const TypeAdresseSocket& AAdresse, const TypeOrdreDecode& AOrdre, const String& AHost);

  // Ciphered frames dropped while decoding (no key, or a block failing its checks).
  Cardinal NombreTramesRejetees() const { return FNombreTramesRejetees; }
  // Clear frames built by EnvoyerOrdre since the creation.
  Cardinal NombreTramesConstruites() const { return FNombreTramesConstruites; }

  // Whether a frame addressed to AInfos would reach at least one destination now: false lets a
  // sender skip writing and compressing it. Here true: a transport that does not list its
  // destinations is handed every frame.
  virtual bool AUnDestinataire(const TypeInfosEchange& /*AInfos*/) const { return true; }

  // -- Overridable steps
  virtual String GetPortLocal() const = 0;
  // The cipher context of the connection whose buffer is being decoded, read again after an
  // order was handled (its handler may have changed it: an authentication, a cancelled login),
  // so that the next frame of the same bytes is read under the context it was written for.
  // Here the context stays the one given.
  virtual void RelireFluxReception(TypeInfosFluxDonnees& /*AFlux*/) {}
  // The cipher kept for the reception of the connection whose buffer is being decoded; nil
  // here: the thread's.
  virtual TChiffreurFlux* ChiffreurReception() { return nullptr; }
  // Records a failed "EchangeDonnées" event for the peer in the black-listing, then fires
  // SurErreurEchange.
  virtual void SignalerErreurEchange(const TypeAdresseSocket& AAdresse, const String& AIdentifiantMachine,
                                     const String& ARaison);
  virtual void AvantTraitementOrdre(const TypeAdresseSocket&, const TypeInfosEchange&, Cardinal) {}
  // Sends a clear frame to the destinations of the addressing (each transport resolves them
  // and ciphers per destination with TramePourFlux).
  virtual void EmettreTrame(const TypeInfosEchange&, const TBytes&) {}
  virtual bool TraiterEnvoyerHost(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal) { return true; }
  virtual bool TraiterDeconnexion(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal) { return false; }
  virtual bool TraiterDemanderHost(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*, Cardinal) { return true; }
  virtual bool ActiverCommunication();
  // With a mode other than 0, sends CM_DECONNEXION with it to every connection first.
  virtual bool DesactiverCommunication(Integer AMode);
  virtual TypeInfosEchange AdresseTous() const { return {0, GE_TousConnectes}; }
  // The network-order payloads read (Mode, sizes): a request of a mode other than 0 or 1 is
  // ignored; then the order's bytes go to the reception hooks below. True.
  virtual bool TraiterRequeteOrdreReseau(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos,
                                         const Byte* ADonnees, Cardinal ATaille);
  virtual bool TraiterReponseOrdreReseau(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos,
                                         const Byte* ADonnees, Cardinal ATaille);
  // A request received, to be authorised (TCP) and handed to the client/server component.
  virtual void ReceptionRequeteOrdreReseau(const TypeAdresseSocket&, const TypeInfosEchange&,
                                           const TypeEnteteRequeteOrdreReseau&, const Byte*, size_t) {}
  virtual void ReceptionReponseOrdreReseau(const TypeAdresseSocket&, const TypeInfosEchange&,
                                           const TypeEnteteReponseOrdreReseau&, const Byte*, size_t) {}
  // The sender of each decoded order: a transport that knows the connection the bytes came on
  // puts it in AInfos, or gives false to drop the order. Here the frame's own identifier stays.
  virtual bool AttribuerExpediteur(TypeInfosEchange& /*AInfos*/) { return true; }
  // A frame broke the decoding (its bytes were dropped and the error reported).
  virtual void ErreurDecodage(const TypeAdresseSocket& /*AAdresse*/) {}
  // Runs an action later, between the other events of the event loop; here at once.
  virtual void Planifier(std::function<void()> AAction) { AAction(); }
  // The inflation of a frame received in ABuffer is over: the decoding of the buffer resumes
  // with the context of its connection (here the one it was received with).
  virtual void ReprendreReception(TBufferDynamique& ABuffer, const TypeAdresseSocket& AAdresse,
                                  const TypeInfosFluxDonnees& AFlux, const String& AHost) {
    TraiterReception(ABuffer, AAdresse, AFlux, AHost);
  }

  // -- Settings
  String FAdresseLocale = u"0.0.0.0";
  String FPortLocal = u"0";
  String FPortDistant = u"0";
  TypeGenreProcess FGenreApplication = GP_Client;
  TypeChaineCourte10Ansi FNomApplication;
  Byte FTypeTransport;
  Cardinal FDelaiApresDeconnexionMs = 100;
  // The bytes inflated in one step (0: a record is inflated whole at once).
  size_t TailleEtapeDecompression = 0;

  // -- Events (each optional)
  std::function<void(const TypeAdresseSocket&, const String& AIdentifiantMachine, const String& ARaison)> SurErreurEchange;
  std::function<bool()> SurRequeteActivation;
  std::function<bool()> SurRequeteDesactivation;
  std::function<void()> SurActivation;
  std::function<void()> SurDesactivation;
  // False refuses a new connection or present peer.
  std::function<bool(const TypeAdresseSocket&)> SurDemandeCreationInfosDistant;
  std::function<void(Integer AIdentConnexion, Integer AIdentConnexionServeur)> SurSuppressionInfosDistant;
  std::function<void(TCommunicationIp*, Integer AIdentConnexion, TypeEnvoiHostServeur&)> RemplirHost;
  std::function<void(TCommunicationIp*, Integer AIdentConnexion, const TypeEnvoiHostClient&)> SurReceptionHost;
  // The black-listing's record of a failed event (event name, dotted address, reason, machine
  // identifier); none: nothing recorded.
  std::function<void(const String& AEvenement, const String& AAdresse, const String& ARaison,
                     const String& AIdentifiantMachine)>
      EnregistrerEchecBlackListage;

 protected:
  // The server's host record for a connection: zeroed, filled by RemplirHost, then Host set to
  // this machine's name (empty when it cannot be read).
  TypeEnvoiHostServeur HostLocal(Integer AIdentConnexion);
  // A handler that calls a member of this component (of its own class or of a derived one).
  template <class T>
  TypeTraitementOrdre Traitement(bool (T::*AMembre)(const TypeAdresseSocket&, const TypeInfosEchange&, const Byte*,
                                                   Cardinal)) {
    T* Soi = static_cast<T*>(this);
    return [Soi, AMembre](const TypeAdresseSocket& A, const TypeInfosEchange& I, Cardinal, const Byte* D, Cardinal N) {
      return (Soi->*AMembre)(A, I, D, N);
    };
  }
  // Registers CM_ENVOYER_OrdreReseau and CM_REPONDRE_OrdreReseau (rows of both transports).
  void EnregistrerOrdresReseau();
  // False, reported, when a payload's order size passes the bytes that follow its header.
  bool TailleOrdreContenue(const TypeAdresseSocket& AAdresse, Cardinal ATailleOrdre, Cardinal AReste, Cardinal ACode);
  // The name of the transport in traces: "UDP", "TCP", else "???".
  const char16_t* NomTransport() const;

 private:
  // The same as EnvoyerOrdre of the data made of AEntete's ATailleEntete bytes then ADonnees'.
  bool EnvoyerOrdre(const TypeInfosEchange& AInfos, Cardinal ACode, const void* AEntete, size_t ATailleEntete,
                    const void* ADonnees, size_t ATaille);
  // An inflation under way, with the reception it came from; Resultat tells when it is over.
  struct TDecompressionEnCours {
    TRefBufferDynamique Buffer;
    TypeAdresseSocket Adresse;
    TypeInfosFluxDonnees Flux;
    String Host;
    std::unique_ptr<TDecompressionOrdre> Decompression;
    TypeResultatDecodage Resultat = TypeResultatDecodage::rdDecompressionEnCours;
    TypeOrdreDecode Ordre;
    String Message;
    size_t Numero = 0;
  };
  std::vector<std::unique_ptr<TDecompressionEnCours>>::iterator DecompressionDe(const TBufferDynamique& ABuffer);
  void PlanifierEtape();
  // One step of the first inflation; once it is over, the reception of its buffer resumes.
  void EtapeDecompression();
  // A frame broke the decoding: reported, the connection told; false.
  bool EchecDecodage(const TypeAdresseSocket& AAdresse, const String& AHost, const String& AMessage);

  // In the order they began; the first one goes on.
  std::vector<std::unique_ptr<TDecompressionEnCours>> FDecompressions;
  bool FEtapePlanifiee = false;
  size_t FNumeroDecompression = 0;
  // Checked by the steps planned: the component may be gone when they run.
  std::shared_ptr<char> FVivant = std::make_shared<char>();
  bool FActif = false;
  std::unique_ptr<TXiOrdreReseau> FTableOrdres;
  Cardinal FNombreTramesRejetees = 0;
  Cardinal FNombreTramesConstruites = 0;
};

}  // namespace qv
