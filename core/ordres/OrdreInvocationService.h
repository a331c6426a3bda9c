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
  void Traiter(TRef<IResultat>& AResultat) override;
};

}  // namespace qv
