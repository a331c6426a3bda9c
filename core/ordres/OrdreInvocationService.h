// The network order that carries one service call: the proxy list that holds the service (its
// network identifier, the all-zero GUID naming the interlocutor's own list), the service's
// interface GUID, the method's number, the serialised input parameters and the call's annex
// bytes; its response carries the serialised output parameters.
//
// Byte form (after the request's or the response's own part):
//   request   IdentifiantListe (GUID, 16), Service (GUID, 16), IndiceMethode (Integer, 4),
//             ParametresEntree and Annexes, each as a 4-byte count then exactly those bytes
//   response  ParametresSortie, as a 4-byte count then those bytes
#pragma once

#include "core/ordres/RequeteReseau.h"

namespace qv {

// The client-type mask of a service kept for the server's own code: its calls from clients
// are refused, except those of the proxy-management service, which clients call by its GUID.
inline constexpr Integer cMasqueServiceServeurSeul = static_cast<Integer>(0x80000000u);
inline constexpr TGUID cGuidServiceGestionProxies = GUID("{0EC02013-FAA4-4916-BCD2-556B43D6F34E}");
// The client-type mask of a service offered to every kind of client.
inline constexpr Integer cMasqueTousTypesClient = -1;

// The connection whose network order this thread is processing, as the transport that received
// the order keeps it: the client types the connection declared when it asked for its proxies
// (the union of the types it gave). The transport makes it current for the time of one order
// (TConnexionAppelanteEnCours); there is none while the server's own code calls its services.
// Who logged in on a connection: nobody (not logged in, or a kind of peer that names nobody), a
// teacher by his login, a user of the users base, or a staff member by his login.
enum class TGenreIdentiteConnexion : Byte { Aucune, Professeur, UtilisateurBase, Personnel };
struct TypeIdentiteConnexion {
  TGenreIdentiteConnexion Genre = TGenreIdentiteConnexion::Aucune;
  // The teacher's or the staff member's Ident, as Genre says (stable across the base's reloads).
  Cardinal IdentEtendu = 0;
  friend bool operator==(const TypeIdentiteConnexion&, const TypeIdentiteConnexion&) = default;
};

class IConnexionAppelante {
 public:
  virtual ~IConnexionAppelante() = default;
  virtual Cardinal GetTypesClientDeclares() = 0;
  // Adds ATypes to the types the connection declared (a connection that keeps nothing ignores it).
  virtual void AjouterTypesClientDeclares(Cardinal ATypes) = 0;
  // A value a service keeps for this connection under its GUID: 0 until the service sets one,
  // dropped with the connection (a connection that keeps nothing answers 0 and ignores it).
  virtual Cardinal GetValeurService(const TGUID&) { return 0; }
  virtual void SetValeurService(const TGUID&, Cardinal) {}
  // Who logged in on the connection, as its login set it; nobody for a connection that keeps none.
  virtual TypeIdentiteConnexion GetIdentiteConnectee() { return {}; }
};

// The current connection of this thread; nil outside an order received from a connection.
IConnexionAppelante* GetConnexionAppelante();

// Makes a connection current for its lifetime, then gives back the one it replaced (an order
// received while another is processed, the event loop being run from inside it, nests).
class TConnexionAppelanteEnCours {
 public:
  explicit TConnexionAppelanteEnCours(IConnexionAppelante* AConnexion);
  ~TConnexionAppelanteEnCours();
  TConnexionAppelanteEnCours(const TConnexionAppelanteEnCours&) = delete;
  TConnexionAppelanteEnCours& operator=(const TConnexionAppelanteEnCours&) = delete;

 private:
  IConnexionAppelante* FPrecedente;
};

#define QV_PROPRIETES_TOrdreInvocationService(P)

class TOrdreInvocationService : public TRequeteReseau {
  QV_SERIALIZABLE(TOrdreInvocationService, TRequeteReseau)
 public:
  TGUID IdentifiantListe;
  TGUID Service;
  Integer IndiceMethode = 0;
  TBytes ParametresEntree;
  TBytes Annexes;
  TBytes ParametresSortie;

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void SerialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserReponse(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

  // A byte array as its count then its bytes; reading refuses a count the stream cannot hold.
  static void EcrireOctets(IFormatter* AFormatter, const TBytes& AOctets);
  static void LireOctets(IFormatter* AFormatter, TBytes& AOctets);

 protected:
  // Runs the call through the interlocutor's list of IdentifiantListe, with the
  // interlocutor's serialisation context; the result is nil, the output bytes are kept.
  // Raises, the list untouched, for an unknown list, an unknown service, a server-only
  // service (mask cMasqueServiceServeurSeul) and an unknown method number (0 to 2 included).
  // A call from a connection (GetConnexionAppelante) is refused as well when the service's mask
  // shares no bit with the client types the connection declared, except for the
  // proxy-management service, through which it declares them, and for the services offered to
  // every kind of client, which it may call before declaring.
  void Traiter(TRef<IResultat>& AResultat) override;
};

}  // namespace qv
