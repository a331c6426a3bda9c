// What the client/server transport does with network orders, apart from moving the bytes:
// writing an order as a request, receiving a request (reading the order with the context of the
// interlocutor of the connection's client kind, processing it in place and writing the reply),
// and reading the reply into the order that was sent.
//
// The bytes of a request or a reply are the order's meta-information name then its request or
// response content (binary formatter, strings in UTF-8). A request that cannot be read, or
// whose processing raises, is answered with a TOrdreDeclencherException carrying the
// exception, when the sender waits for a reply; so is a reply that cannot be written.
#pragma once

#include <exception>

#include "core/ordres/OrdreReseau.h"

namespace qv {

class TTransportOrdresReseau {
 public:
  TTransportOrdresReseau() = default;
  virtual ~TTransportOrdresReseau() = default;
  TTransportOrdresReseau(const TTransportOrdresReseau&) = delete;
  TTransportOrdresReseau& operator=(const TTransportOrdresReseau&) = delete;

  // The request bytes of AOrdre, written with its interlocutor's serialisation context.
  static TBytes EcrireRequete(TOrdreReseau* AOrdre);

  // Receives a request from connection AExpediteur for client kind AGenreInterlocuteur.
  // False, with no reply, when no interlocutor is registered for the kind or the order does
  // not expect a reply, or when its processing cleared its synchronous flag (its reply is sent
  // later by the work it started); otherwise the reply's bytes are in AReponse.
  // An exception that asks the server to stop (ArretServeurDemande) is raised again once the
  // reply is ready: into AArret when given (the caller sends the reply, then raises it), else
  // at once.
  bool ReceptionOrdre(Integer AGenreInterlocuteur, const TBytes& ARequete, Cardinal AExpediteur, TBytes& AReponse,
                      std::exception_ptr* AArret = nullptr) {
    return ReceptionOrdre(AGenreInterlocuteur, ARequete.data(), ARequete.size(), AExpediteur, AReponse, AArret);
  }
  // The same over the request's bytes where they lie (a received frame), not copied first.
  bool ReceptionOrdre(Integer AGenreInterlocuteur, const Byte* ARequete, size_t ATaille, Cardinal AExpediteur,
                      TBytes& AReponse, std::exception_ptr* AArret = nullptr);

  // Reads the reply to AOrdre. A reply of the order's own class is read into it, and AResultat
  // is its ResultatTraiter. A reply of another order class is read as that order, processed in
  // place (an exception order raises what it carries) and freed; AResultat is then nil. No
  // reply raises the lost-connection error; a reply that cannot be read as an order raises the
  // unexpected-reply error naming the class read and the class expected.
  static void LireReponse(TOrdreReseau* AOrdre, const TBytes& AReponse, TRef<IResultat>& AResultat);

  // The reply bytes of AOrdre; when writing it raises, those of an exception order carrying
  // that exception.
  static TBytes RepondreOrdre(TOrdreReseau* AOrdre);
  // The reply bytes of an exception order carrying AException.
  static TBytes RepondreException(const std::exception& AException, const TRef<IInterlocuteur>& AInterlocuteur);

 protected:
  // Around the processing of each order received; the second also runs when it raises.
  virtual void AvantTraitementOrdre(TOrdreReseau* /*AOrdre*/) {}
  virtual void ApresTraitementOrdre(TOrdreReseau* /*AOrdre*/) {}
  // Whether an exception raised while reading or processing a request asks the server to stop
  // (the layer that defines such exceptions answers); none here.
  virtual bool ArretServeurDemande(const std::exception& /*AException*/) const { return false; }
};

}  // namespace qv
