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
  void Traiter(TRef<IResultat>& AResultat) override;
};

}  // namespace qv
