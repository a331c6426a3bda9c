// A transport-free TLS client session: the owner moves the bytes between the network and the
// session, and the session's exchange state tells it what to do next.
//
// The engine is OpenSSL, over two memory buffers (what the network gave, what the network must
// be given), so that no socket is touched here. The server's chain is verified (the system's
// store, or the authorities' PEM file given) with the target name (a host name, or an IP
// address), TLS 1.2 at least; a client certificate is taken from a PEM file holding the
// certificate and its private key.
//
// States (Etat): estNonInitialisee until Initialiser; estInitEnCours during the handshake;
// estInitialisee once application data may flow; estFinalEnCours after Finaliser until the
// closing message is handed over; estFinalisee after that, or when the server closed TLS;
// estErreur after Abandonner during a handshake.
// Exchange states (EtatEchange): eetPreteAEnvoyer, send DonneesChiffreesAEnvoyer;
// eetAttenteDonnees, receive and hand over with TraiterDonneesChiffreesRecues; eetDonneesRecues,
// take DonneesRecuesDechiffrees; eetHorsEchange, stop.
#pragma once

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/base/Types.h"

struct ssl_ctx_st;
struct ssl_st;
struct bio_st;
struct x509_st;
struct evp_pkey_st;

namespace qv {

QV_RESOURCESTRING(SErreurTLS, u"Impossible de sécuriser l'échange avec TLS (0x%0:8x - %1:s)")
QV_RESOURCESTRING(SErreurCertificatClientTLS,
                  u"Impossible de trouver un certificat client pour poursuivre l'échange TLS - Autorité de "
                  u"certification : ")

QV_EXCEPTION(EErreurTLS, Exception)

enum class TypeEtatSessionTLS { estNonInitialisee, estInitEnCours, estInitialisee, estFinalEnCours, estFinalisee, estErreur };
enum class TypeEtatEchangeTLS { eetHorsEchange, eetPreteAEnvoyer, eetAttenteDonnees, eetDonneesRecues };

// Where the session finds the authorities and the client certificate.
struct TypeOptionsTLS {
  String FichierAutorites;         // empty: the system's store
  String FichierCertificatClient;  // empty: no client certificate
};

class TSessionTLSClient {
 public:
  explicit TSessionTLSClient(TypeOptionsTLS AOptions = {});
  ~TSessionTLSClient();
  TSessionTLSClient(const TSessionTLSClient&) = delete;
  TSessionTLSClient& operator=(const TSessionTLSClient&) = delete;

  // Starts the handshake with ANomDest as the name the server's certificate must carry; the
  // first message is then ready to send.
  void Initialiser(const String& ANomDest);
  // Starts the closing handshake: the close notification is ready to send, as the last bytes.
  void Finaliser();
  // The owner's exchange failed: a handshake in progress is in error; nothing more to do.
  void Abandonner();
  void UnMessageDoitArriver() { FEtatEchange = TypeEtatEchangeTLS::eetAttenteDonnees; }
  void DonneesChiffreesAEnvoyer(TBytes& ADonnees);
  void TraiterDonneesChiffreesRecues(const Byte* AOctets, size_t ANombre);
  void TraiterDonneesChiffreesRecues(const TBytes& AOctets) { TraiterDonneesChiffreesRecues(AOctets.data(), AOctets.size()); }
  void DonneesRecuesDechiffrees(TBytes& ADonnees);
  // Application data as TLS records (several when it exceeds a record's size); the states are
  // unchanged. Any handshake bytes the session still owed the server come first.
  void ChiffrerDonnees(const TBytes& ADonnees, TBytes& AChiffrees);

  TypeEtatSessionTLS Etat() const { return FEtat; }
  TypeEtatEchangeTLS EtatEchange() const { return FEtatEchange; }
  // The negotiated protocol and cipher with its strength: "TLSv1.3 / TLS_AES_256_GCM_SHA384 [256]".
  String InfoTLS() const;

 private:
  void EtapeNegociation();
  void EtapeDechiffrement();
  void FinEchange();
  void Liberer();
  void RecupererSortie();
  [[noreturn]] void LeverErreurTLS();
  friend int RappelCertificatClientTLS(ssl_st* ASession, x509_st** ACertificat, evp_pkey_st** ACle);

  TypeOptionsTLS FOptions;
  TypeEtatSessionTLS FEtat = TypeEtatSessionTLS::estNonInitialisee;
  TypeEtatEchangeTLS FEtatEchange = TypeEtatEchangeTLS::eetHorsEchange;
  Boolean FDernierEchange = false;
  ssl_ctx_st* FContexte = nullptr;
  ssl_st* FSession = nullptr;
  // The received bytes not yet consumed are held by the read buffer FEntree; FSortie holds what
  // the engine wrote for the network until it is taken into FDonneesAEnvoyer.
  bio_st* FEntree = nullptr;
  bio_st* FSortie = nullptr;
  TBytes FDonneesAEnvoyer;
  TBytes FReponse;
  // The server asked for a client certificate and none was given: the authorities it names.
  Boolean FCertificatDemande = false;
  String FAutoritesDemandees;
};

}  // namespace qv
