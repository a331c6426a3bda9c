/*
 * Writes and reads the fixed-offset payload headers, and carries orders between the application
 * and a transport that does the actual sending and planning. Outgoing, a header and its data
 * become one clear frame that is handed to EmettreTrame. Incoming, TraiterReception decodes frames
 * out of a buffer, checks each order's code and size against the table of registered orders, then
 * calls its handler. A large compressed frame is inflated in steps between turns of the event
 * loop: its entry in FDecompressions holds the buffer back until EtapeDecompression finishes and
 * reception resumes. Codes must be registered before their frames arrive, and orders are decoded
 * only while FActif is true.
 */
#include "net/CommunicationIp.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

#include "core/base/Format.h"
#include "core/base/OctetsLE.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// Payloads

void TypeEnteteRequeteOrdreReseau::EcrireOctets(Byte* D) const {
  // The offsets are the wire format, with no padding: the recipient takes bytes 2 to 6, the class
  // name 7 to 264, and the last field ends at byte 277. LireOctets must change with it.
  D[0] = Mode;
  D[1] = Reserve;
  Destinataire.EcrireOctets(D + 2);
  NomClasse.EcrireOctets(D + 7);
  EcrireCardinalLE(D + 265, AutorisationsSpeciales);
  EcrireIntegerLE(D + 269, GenreInterlocuteur);
  EcrireCardinalLE(D + 273, TailleOrdre);
}

void TypeEnteteRequeteOrdreReseau::LireOctets(const Byte* S) {
  Mode = S[0];
  Reserve = S[1];
  Destinataire.LireOctets(S + 2);
  NomClasse.LireOctets(S + 7);
  AutorisationsSpeciales = LireCardinalLE(S + 265);
  GenreInterlocuteur = LireIntegerLE(S + 269);
  TailleOrdre = LireCardinalLE(S + 273);
}

void TypeEnteteReponseOrdreReseau::EcrireOctets(Byte* D) const {
  NomClasse.EcrireOctets(D);
  EcrireCardinalLE(D + 258, TailleOrdre);
}

void TypeEnteteReponseOrdreReseau::LireOctets(const Byte* S) {
  NomClasse.LireOctets(S);
  TailleOrdre = LireCardinalLE(S + 258);
}

void TypeDeconnexionApplicatif::EcrireOctets(Byte* D) const {
  // Bytes 1 to 7 belong to no field. Clearing them first keeps leftover memory out of the frame,
  // since EnvoyerDeconnexion passes an uninitialised array.
  std::memset(D, 0, TailleOctets);
  D[0] = Mode;
  std::memcpy(D + 8, &DateLiberation, 8);
}

void TypeDeconnexionApplicatif::LireOctets(const Byte* S) {
  Mode = static_cast<TypeModeDeconnexionApplicatif>(S[0]);
  std::memcpy(&DateLiberation, S + 8, 8);
}

void TypeEnvoiHostClient::EcrireOctets(Byte* D) const {
  D[0] = Genre;
  Host.EcrireOctets(D + 1);
  Version.EcrireOctets(D + 33);
}

bool TypeEnvoiHostClient::LireOctets(const Byte* S, size_t ATaille) {
  // The order table only bounds this payload between 33 and 10240 bytes, so the exact length is
  // checked here. The length also selects the layout, and on a refusal no field has been touched.
  if (ATaille != TailleOctets && ATaille != TailleOctetsAncienne) return false;
  Genre = static_cast<TypeGenreProcess>(S[0]);
  Host.LireOctets(S + 1);
  if (ATaille == TailleOctets) {
    Version.LireOctets(S + 33);
  } else {
    // The shorter layout holds just four version numbers, from byte 37 to byte 52. Resetting
    // Version first keeps values of an earlier read out of its other fields.
    Version = TypeNetVersion{};
    Version.NoVersion = LireCardinalLE(S + 37);
    Version.NoSousVersion = LireCardinalLE(S + 41);
    Version.NoRelease = LireCardinalLE(S + 45);
    Version.NoSousRelease = LireCardinalLE(S + 49);
  }
  return true;
}

void TypeEnvoiHostServeur::EcrireOctets(Byte* D) const {
  NomFichier.EcrireOctets(D);
  Host.EcrireOctets(D + 51);
  EcrireWordLE(D + 83, PortTCP);
  VersionBase.EcrireOctets(D + 85);
  EcrireCardinalLE(D + 357, IdentProfilServeur);
  IdentifiantBase.EcrireOctets(D + 361);
}

void TypeEnvoiHostServeur::EcrireOctetsAncien(Byte* D) const {
  // This layout leaves gaps, such as bytes 85 to 88 before the version numbers, so the block is
  // zeroed first. It has no place for IdentifiantBase, and IdentProfilServeur moves from byte 357
  // to 105.
  std::memset(D, 0, TailleOctetsAncienne);
  NomFichier.EcrireOctets(D);
  Host.EcrireOctets(D + 51);
  EcrireWordLE(D + 83, PortTCP);
  EcrireCardinalLE(D + 89, VersionBase.NoVersion);
  EcrireCardinalLE(D + 93, VersionBase.NoSousVersion);
  EcrireCardinalLE(D + 97, VersionBase.NoRelease);
  EcrireCardinalLE(D + 101, VersionBase.NoSousRelease);
  EcrireCardinalLE(D + 105, IdentProfilServeur);
}

void TypeEnvoiHostServeur::LireOctets(const Byte* S) {
  // Takes no size and reads the current layout only: the caller must already know that S holds
  // TailleOctets bytes.
  NomFichier.LireOctets(S);
  Host.LireOctets(S + 51);
  PortTCP = LireWordLE(S + 83);
  VersionBase.LireOctets(S + 85);
  IdentProfilServeur = LireCardinalLE(S + 357);
  IdentifiantBase.LireOctets(S + 361);
}

// ---------------------------------------------------------------------------------------------
// Component

TCommunicationIp::TCommunicationIp(Byte ATypeTransport)
    : FTypeTransport(ATypeTransport), FTableOrdres(std::make_unique<TXiOrdreReseau>()) {
  // The last two arguments are the largest and smallest payload accepted. 0 and 0 means the order
  // must come empty; 16 and 16 means exactly 16 bytes.
  EnregistrerOrdre(CM_DEMANDER_HOST, u"CM_DEMANDER_HOST", Traitement(&TCommunicationIp::TraiterDemanderHost), 0, 0);
  EnregistrerOrdre(CM_ENVOYER_HOST, u"CM_ENVOYER_HOST", Traitement(&TCommunicationIp::TraiterEnvoyerHost), 10240, 33);
  EnregistrerOrdre(CM_DECONNEXION, u"CM_DECONNEXION", Traitement(&TCommunicationIp::TraiterDeconnexion), 16, 16);
}

TCommunicationIp::~TCommunicationIp() = default;

// Kept apart from the constructor's registrations, so a component takes part in network orders
// only once this is called. The minimum is the header's size, which lets the handlers read a whole
// header.
void TCommunicationIp::EnregistrerOrdresReseau() {
  EnregistrerOrdre(CM_ENVOYER_OrdreReseau, u"CM_ENVOYER_OrdreReseau",
                   Traitement(&TCommunicationIp::TraiterRequeteOrdreReseau), CTailleIllimitee,
                   TypeEnteteRequeteOrdreReseau::TailleOctets);
  EnregistrerOrdre(CM_REPONDRE_OrdreReseau, u"CM_REPONDRE_OrdreReseau",
                   Traitement(&TCommunicationIp::TraiterReponseOrdreReseau), CTailleIllimitee,
                   TypeEnteteReponseOrdreReseau::TailleOctets);
}

const char16_t* TCommunicationIp::NomTransport() const {
  return FTypeTransport == CTransportUDP ? u"UDP" : FTypeTransport == CTransportTCP ? u"TCP" : u"???";
}

bool TCommunicationIp::Activer(bool AForcer) {
  // False here means that nothing changed, not that the transport is down: a second call neither
  // asks again nor fires SurActivation again.
  if (FActif) return false;
  if (!AForcer && SurRequeteActivation && !SurRequeteActivation()) return false;
  FActif = ActiverCommunication();
  if (FActif && SurActivation) SurActivation();
  return FActif;
}

bool TCommunicationIp::Desactiver(Integer AMode, bool AForcer) {
  if (!FActif) return false;
  if (!AForcer && SurRequeteDesactivation && !SurRequeteDesactivation()) return false;
  DesactiverCommunication(AMode);
  // Success is judged by FActif and not by the value DesactiverCommunication returns. If the
  // transport is still active afterwards, SurDesactivation does not fire.
  const bool Desactive = !FActif;
  if (Desactive && SurDesactivation) SurDesactivation();
  return Desactive;
}

bool TCommunicationIp::ActiverCommunication() {
  FActif = true;
  return true;
}

bool TCommunicationIp::DesactiverCommunication(Integer AMode) {
  // The notice goes to everyone while the component is still active; mode 0 stops without telling
  // the peers.
  if (AMode != 0) EnvoyerDeconnexion(AdresseTous(), static_cast<TypeModeDeconnexionApplicatif>(AMode), 0);
  // Releases the buffers held by unfinished inflations. A step already planned will find the list
  // empty and do nothing.
  FDecompressions.clear();
  FActif = false;
  return true;
}

bool TCommunicationIp::EnregistrerOrdre(Cardinal ACode, const String& ANom, TypeTraitementOrdre ATraitement,
                                        Cardinal ATailleMax, Cardinal ATailleMin) {
  return FTableOrdres->AjouterOrdre(ACode, ANom, std::move(ATraitement), ATailleMax, ATailleMin);
}

bool TCommunicationIp::ChercherOrdre(Cardinal ACode, TypeOrdreReseau& AOrdre) const {
  return FTableOrdres->ChercherOrdre(ACode, AOrdre);
}

String TCommunicationIp::NomOrdre(Cardinal ACode) const {
  TypeOrdreReseau Ordre;
  // A code that is not in the table is shown in hexadecimal, so messages can name it all the same.
  return ChercherOrdre(ACode, Ordre) ? Ordre.Nom : Format(u"%x", {ACode});
}

bool TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& AInfos, Cardinal ACode, const void* ADonnees, size_t ATaille) {
  return EnvoyerOrdre(AInfos, ACode, nullptr, 0, ADonnees, ATaille);
}

bool TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& AInfos, Cardinal ACode, const void* AEntete,
                                    size_t ATailleEntete, const void* ADonnees, size_t ATaille) {
  // Having nobody to send to counts as success and saves building the frame. True therefore means
  // that nothing failed, not that a peer received the order.
  if (!AUnDestinataire(AInfos)) return true;
  TBytes Trame;
  try {
    Trame = ConstruireTrameClaire(AInfos, ACode, AEntete, ATailleEntete, ADonnees, ATaille);
  } catch (const EExceptionTrame&) {
    return false;  // a compressor failure sends nothing
  }
  ++FNombreTramesConstruites;
  EmettreTrame(AInfos, Trame);
  return true;
}

bool TCommunicationIp::EnvoyerOrdreReseau(const TypeInfosEchange& AInfos, const String& ANomClasse,
                                          Cardinal AAutorisationsSpeciales, Integer AGenreInterlocuteur,
                                          const void* ADonnees, size_t ATaille) {
  // Written as a subtraction because adding the header's size to a huge ATaille could wrap around
  // and pass the test. It comes before the recipient test, so an oversized order fails even when
  // nobody would receive it.
  if (ATaille > CTailleMaxOrdre - TypeEnteteRequeteOrdreReseau::TailleOctets) return false;
  if (!AUnDestinataire(AInfos)) return true;
  TypeEnteteRequeteOrdreReseau Entete;
  Entete.Destinataire = AInfos;
  Entete.NomClasse = ANomClasse;
  Entete.AutorisationsSpeciales = AAutorisationsSpeciales;
  Entete.GenreInterlocuteur = AGenreInterlocuteur;
  Entete.TailleOrdre = static_cast<Cardinal>(ATaille);
  Byte Octets[TypeEnteteRequeteOrdreReseau::TailleOctets];
  Entete.EcrireOctets(Octets);
  return EnvoyerOrdre(AInfos, CM_ENVOYER_OrdreReseau, Octets, sizeof Octets, ADonnees, ATaille);
}

bool TCommunicationIp::RepondreOrdreReseau(const TypeInfosEchange& AInfos, const String& ANomClasse, const void* ADonnees,
                                           size_t ATaille) {
  if (ATaille > CTailleMaxOrdre - TypeEnteteReponseOrdreReseau::TailleOctets) return false;
  TypeEnteteReponseOrdreReseau Entete;
  Entete.NomClasse = ANomClasse;
  Entete.TailleOrdre = static_cast<Cardinal>(ATaille);
  Byte Octets[TypeEnteteReponseOrdreReseau::TailleOctets];
  Entete.EcrireOctets(Octets);
  return EnvoyerOrdre(AInfos, CM_REPONDRE_OrdreReseau, Octets, sizeof Octets, ADonnees, ATaille);
}

TBytes TrameReponseOrdreReseau(const TypeInfosEchange& AInfos, const String& ANomClasse, const TBytes& AReponse) {
  // Raises where RepondreOrdreReseau returns false, since the result is the frame itself. No
  // component is involved, so the frame is counted only when EmettreTrameClaire sends it.
  if (AReponse.size() > CTailleMaxOrdre - TypeEnteteReponseOrdreReseau::TailleOctets)
    throw EExceptionTrame(Texte(STailleErronee));
  TypeEnteteReponseOrdreReseau Entete;
  Entete.NomClasse = ANomClasse;
  Entete.TailleOrdre = static_cast<Cardinal>(AReponse.size());
  Byte Octets[TypeEnteteReponseOrdreReseau::TailleOctets];
  Entete.EcrireOctets(Octets);
  return ConstruireTrameClaire(AInfos, CM_REPONDRE_OrdreReseau, Octets, sizeof Octets, AReponse.data(), AReponse.size());
}

void TCommunicationIp::EmettreTrameClaire(const TypeInfosEchange& AInfos, const TBytes& ATrameClaire) {
  if (!AUnDestinataire(AInfos)) return;
  ++FNombreTramesConstruites;
  EmettreTrame(AInfos, ATrameClaire);
}

void TCommunicationIp::EnvoyerDeconnexion(const TypeInfosEchange& AInfos, TypeModeDeconnexionApplicatif AMode,
                                          TDateTime ADateLiberation) {
  Byte Donnees[TypeDeconnexionApplicatif::TailleOctets];
  TypeDeconnexionApplicatif{AMode, ADateLiberation}.EcrireOctets(Donnees);
  EnvoyerOrdre(AInfos, CM_DECONNEXION, Donnees, sizeof Donnees);
  // Blocks the calling thread after the send; when that thread runs the event loop, nothing else
  // is served during the delay.
  if (FDelaiApresDeconnexionMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(FDelaiApresDeconnexionMs));
}

TypeEnvoiHostServeur TCommunicationIp::HostLocal(Integer AIdentConnexion) {
  TypeEnvoiHostServeur Host;
  // Runs before the machine name is set, so a Host.Host filled in by the callback is overwritten
  // below. The connection identifier lets the callback answer differently for each connection.
  if (RemplirHost) RemplirHost(this, AIdentConnexion, Host);
  try {
    Host.Host = NomMachineLocale();
  } catch (const Exception&) {
    // A machine name that cannot be obtained leaves the field empty, and the rest of the
    // description is still sent.
    Host.Host = u"";
  }
  return Host;
}

void TCommunicationIp::EnvoyerHost(const TypeInfosEchange& AInfos) {
  Byte Donnees[TypeEnvoiHostServeur::TailleOctets];
  HostLocal(AInfos.IdentConnexion).EcrireOctets(Donnees);
  EnvoyerOrdre(AInfos, CM_ENVOYER_HOST, Donnees, sizeof Donnees);
}

// ---------------------------------------------------------------------------------------------
// Reception

bool TCommunicationIp::TraiterReception(TBufferDynamique& ABuffer, const TypeAdresseSocket& AAdresse,
                                        const TypeInfosFluxDonnees& AFlux, const String& AHost) {
  // A frame of this buffer being inflated: the bytes behind it wait; once it is over its order
  // comes first.
  if (const auto It = DecompressionDe(ABuffer); It != FDecompressions.end()) {
    // New bytes arriving during the inflation stay in ABuffer. Decoding them now would process
    // later orders ahead of the one being inflated.
    if ((*It)->Resultat == TypeResultatDecodage::rdDecompressionEnCours) return true;
    // The entry leaves the list before its order is processed: a handler that re-enters reception,
    // or deactivates the component and clears the list, can then neither find it again nor free
    // it. Fin keeps the order's data alive until the handler returns.
    const std::unique_ptr<TDecompressionEnCours> Fin = std::move(*It);
    FDecompressions.erase(It);
    if (Fin->Resultat != TypeResultatDecodage::rdOrdre) {
      // The bytes that waited behind the failed frame are discarded with it.
      ABuffer.Clear();
      return EchecDecodage(AAdresse, AHost, Fin->Message);
    }
    if (FActif && AttribuerExpediteur(Fin->Ordre.Infos) && !TraiterOrdreReseau(AAdresse, Fin->Ordre, AHost))
      return false;
  }
  TypeInfosFluxDonnees Flux = AFlux;
  bool OrdreTraite = false;
  // Tested at each turn because a handler may deactivate the component; the frames behind its
  // order are then left undecoded.
  while (FActif) {
    // Processing an order may change how the following bytes are to be read, so the flow
    // information is refreshed before the next frame. An order dropped by AttribuerExpediteur ran
    // no handler and needs no refresh.
    if (OrdreTraite) RelireFluxReception(Flux);
    OrdreTraite = false;
    TypeOrdreDecode Ordre;
    String Message;
    bool Rejetee = false;
    std::unique_ptr<TDecompressionOrdre> EnCours;
    // With TailleEtapeDecompression at 0 a null pointer is passed, so the decoder has nowhere to
    // leave an unfinished inflation.
    const TypeResultatDecodage Resultat = DecoderTrame(ABuffer, Flux, Ordre, Message, Rejetee,
                                                       TailleEtapeDecompression > 0 ? &EnCours : nullptr,
                                                       TailleEtapeDecompression, ChiffreurReception());
    if (Rejetee) ++FNombreTramesRejetees;
    // Not a failure: the rest of the frame has yet to arrive.
    if (Resultat == TypeResultatDecodage::rdIncomplet) return true;
    if (Resultat == TypeResultatDecodage::rdDecompressionEnCours) {
      auto D = std::make_unique<TDecompressionEnCours>();
      // Holding a reference keeps the buffer alive until the inflation ends. It also keeps its
      // address from being reused, which DecompressionDe relies on to recognise it.
      D->Buffer = TRefBufferDynamique::Retenir(ABuffer);
      D->Adresse = AAdresse;
      D->Flux = Flux;
      D->Host = AHost;
      D->Decompression = std::move(EnCours);
      D->Numero = ++FNumeroDecompression;
      FDecompressions.push_back(std::move(D));
      PlanifierEtape();
      return true;
    }
    if (Resultat != TypeResultatDecodage::rdOrdre) return EchecDecodage(AAdresse, AHost, Message);
    // The order is dropped without a report and decoding goes on with the next frame.
    if (!AttribuerExpediteur(Ordre.Infos)) continue;
    OrdreTraite = true;
    if (!TraiterOrdreReseau(AAdresse, Ordre, AHost)) return false;
  }
  return true;
}

bool TCommunicationIp::EchecDecodage(const TypeAdresseSocket& AAdresse, const String& AHost, const String& AMessage) {
  SignalerErreurEchange(AAdresse, AHost, AMessage);
  ErreurDecodage(AAdresse);
  // The constant false lets TraiterReception return this call directly as its own failure.
  return false;
}

std::vector<std::unique_ptr<TCommunicationIp::TDecompressionEnCours>>::iterator TCommunicationIp::DecompressionDe(
    const TBufferDynamique& ABuffer) {
  // Compares the identity of the buffer, not its content or the peer's address. A buffer has at
  // most one entry, because reception stops at a pending one before decoding further.
  return std::find_if(FDecompressions.begin(), FDecompressions.end(),
                      [&ABuffer](const auto& D) { return D->Buffer.get() == &ABuffer; });
}

void TCommunicationIp::AbandonnerDecompression(const TBufferDynamique& ABuffer) {
  // A step already planned stays planned: it takes the next entry, or returns when none is left.
  if (const auto It = DecompressionDe(ABuffer); It != FDecompressions.end()) FDecompressions.erase(It);
}

void TCommunicationIp::PlanifierEtape() {
  // One planned step serves the whole list, so several waiting frames do not multiply the
  // callbacks.
  if (FEtapePlanifiee || FDecompressions.empty()) return;
  FEtapePlanifiee = true;
  // The callback may run after the component is destroyed. The weak pointer has expired by then,
  // and it is tested before anything is reached through this.
  Planifier([this, Vivant = std::weak_ptr<char>(FVivant)] {
    if (!Vivant.expired()) EtapeDecompression();
  });
}

void TCommunicationIp::EtapeDecompression() {
  // Lowered first, otherwise PlanifierEtape would refuse to plan the next step from here or from
  // the reception resumed below.
  FEtapePlanifiee = false;
  if (FDecompressions.empty()) return;
  // The oldest frame is inflated to its end before the next one starts; between two steps the loop
  // can serve other events.
  TDecompressionEnCours* D = FDecompressions.front().get();
  // The outcome is stored in the entry, where TraiterReception reads it when reception resumes.
  D->Resultat = PoursuivreDecompression(*D->Decompression, D->Ordre, D->Message, TailleEtapeDecompression);
  if (D->Resultat == TypeResultatDecodage::rdDecompressionEnCours) {
    PlanifierEtape();
    return;
  }
  D->Decompression.reset();
  // Copies: the reception takes the entry.
  const TRefBufferDynamique Buffer = D->Buffer;
  const TypeAdresseSocket Adresse = D->Adresse;
  const TypeInfosFluxDonnees Flux = D->Flux;
  const String Host = D->Host;
  // When its connection is gone nobody takes the order: dropped here.
  const auto Oublier = [this, Numero = D->Numero] {
    // Searches by number because the entry may already be gone, which makes this a no-op, and a
    // pointer to it could no longer be trusted. Planning then lets the next waiting frame advance.
    std::erase_if(FDecompressions, [Numero](const auto& E) { return E->Numero == Numero; });
    PlanifierEtape();
  };
  try {
    ReprendreReception(*Buffer, Adresse, Flux, Host);
  } catch (...) {
    // A handler's exception may pass through here. Without this call the other waiting frames
    // would have no step planned and would stall until another frame started one.
    Oublier();
    throw;
  }
  Oublier();
}

bool TCommunicationIp::TraiterOrdreReseau(const TypeAdresseSocket& AAdresse, const TypeOrdreDecode& AOrdre,
                                          const String& AHost) {
  AvantTraitementOrdre(AAdresse, AOrdre.Infos, AOrdre.CodeOrdre);
  if (AOrdre.CodeOrdre == 0) {
    // Code 0 without data is accepted silently and runs no handler; with data it is reported as an
    // unknown order.
    if (!AOrdre.Donnees.empty()) SignalerErreurEchange(AAdresse, AHost, Texte(SOrdreReseauNonTrouve, {0}));
    return true;
  }
  TypeOrdreReseau Entree;
  if (!ChercherOrdre(AOrdre.CodeOrdre, Entree)) {
    SignalerErreurEchange(AAdresse, AHost, Texte(SOrdreReseauNonTrouveCode, {AOrdre.CodeOrdre}));
    // Unknown codes and wrong sizes are reported but return true, so the frames that follow are
    // still processed.
    return true;
  }
  const auto Taille = static_cast<Cardinal>(AOrdre.Donnees.size());
  // Both bounds are inclusive. CM_DECONNEXION, registered with 16 and 16, is refused at 15 or 17
  // bytes; CM_ENVOYER_HOST passes from 33 to 10240.
  if (Taille < Entree.TailleMin || Taille > Entree.TailleMax) {
    SignalerErreurEchange(AAdresse, AHost,
                          Texte(STailleOrdreErronee, {Taille, Entree.TailleMin, Entree.TailleMax, Entree.Nom,
                                                      AOrdre.CodeOrdre}));
    return true;
  }
  // The handler's result becomes that of TraiterReception: false stops the reading of this buffer.
  return TXiOrdreReseau::AppelerTraitement(Entree, AAdresse, AOrdre.Infos, AOrdre.Donnees.data(), Taille);
}

void TCommunicationIp::SignalerErreurEchange(const TypeAdresseSocket& AAdresse, const String& AIdentifiantMachine,
                                             const String& ARaison) {
  if (EnregistrerEchecBlackListage)
    EnregistrerEchecBlackListage(Texte(SEvenementEchangeDonnees), TexteAdresseSocket(AAdresse), ARaison,
                                 AIdentifiantMachine);
  if (SurErreurEchange) SurErreurEchange(AAdresse, AIdentifiantMachine, ARaison);
}

bool TCommunicationIp::TailleOrdreContenue(const TypeAdresseSocket& AAdresse, Cardinal ATailleOrdre, Cardinal AReste,
                                           Cardinal ACode) {
  // The announced size may be smaller than what remains, never larger. For a 300-byte request
  // whose header ends at byte 277, 23 bytes remain: an announced 23 passes, while 24 is reported
  // with the bounds 0 and 23.
  if (ATailleOrdre <= AReste) return true;
  SignalerErreurEchange(AAdresse, u"", Texte(STailleOrdreErronee, {ATailleOrdre, 0, AReste, NomOrdre(ACode), ACode}));
  return false;
}

bool TCommunicationIp::TraiterRequeteOrdreReseau(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos,
                                                 const Byte* ADonnees, Cardinal ATaille) {
  // Must precede the subtraction below, which is unsigned and would wrap to a huge remainder for a
  // payload shorter than the header.
  if (ATaille < TypeEnteteRequeteOrdreReseau::TailleOctets) return true;
  TypeEnteteRequeteOrdreReseau Entete;
  Entete.LireOctets(ADonnees);
  // Any mode other than 0 or 1 is ignored without a report.
  if (Entete.Mode > 1) return true;
  if (!TailleOrdreContenue(AAdresse, Entete.TailleOrdre, ATaille - TypeEnteteRequeteOrdreReseau::TailleOctets,
                           CM_ENVOYER_OrdreReseau))
    return true;
  // Passes on the announced size, so surplus bytes after the order are ignored. The pointer leads
  // into the decoded frame's data: a receiver that needs the bytes after this call must copy them.
  ReceptionRequeteOrdreReseau(AAdresse, AInfos, Entete, ADonnees + TypeEnteteRequeteOrdreReseau::TailleOctets,
                              Entete.TailleOrdre);
  return true;
}

bool TCommunicationIp::TraiterReponseOrdreReseau(const TypeAdresseSocket& AAdresse, const TypeInfosEchange& AInfos,
                                                 const Byte* ADonnees, Cardinal ATaille) {
  // Same guard as for a request, before the same kind of subtraction. A response header carries no
  // mode, so its size is the only thing left to check.
  if (ATaille < TypeEnteteReponseOrdreReseau::TailleOctets) return true;
  TypeEnteteReponseOrdreReseau Entete;
  Entete.LireOctets(ADonnees);
  if (!TailleOrdreContenue(AAdresse, Entete.TailleOrdre, ATaille - TypeEnteteReponseOrdreReseau::TailleOctets,
                           CM_REPONDRE_OrdreReseau))
    return true;
  ReceptionReponseOrdreReseau(AAdresse, AInfos, Entete, ADonnees + TypeEnteteReponseOrdreReseau::TailleOctets,
                              Entete.TailleOrdre);
  return true;
}

}  // namespace qv
