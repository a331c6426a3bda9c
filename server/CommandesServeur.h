// The two small orders that the server adds to the protocol.
//
// TCommandeTestConnexion: a client measures a connection with it; the server only answers it.
// Byte form of the request (after the order's meta-information name): the order's own part (the
// synchronous flag, Boolean), then Nombre (32-bit signed), then Nombre random 32-bit words; the
// response is the order's result alone. A count that is negative or larger than the bytes left
// can hold is refused before anything is read.
//
// TOrdreIdentifiantConnexion: a client asks the identifier of its own connection; its parameter
// 1 travels in the response only (after the result) and the server sets it to the connection
// the order came on.
#pragma once

#include "core/base/DateHeure.h"
#include "core/base/ResourceString.h"
#include "core/ordres/CommandeReseau.h"

namespace qv {

QV_RESOURCESTRING(SNombreMotsTestConnexionIncorrect, u"Nombre de mots du test de connexion incorrect : %d")

#define QV_PROPRIETES_TCommandeTestConnexion(P)

class TCommandeTestConnexion : public TCommandeReseau {
  QV_SERIALIZABLE(TCommandeTestConnexion, TCommandeReseau)
 public:
  // The virtual constructor (an order read from the network).
  explicit TCommandeTestConnexion(bool ALiberationAutomatique);
  // Synchronous; Date now, Nombre 0.
  explicit TCommandeTestConnexion(const TRef<IInterlocuteur>& AInterlocuteur);

  TDateTime GetDate() const { return FDate; }
  Integer GetNombre() const { return FNombre; }
  void SetNombre(Integer ANombre) { FNombre = ANombre; }

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;

 protected:
  // Nothing; the result is empty.
  void Traiter(TRef<IResultat>& AResultat) override;

 private:
  TDateTime FDate = 0;
  Integer FNombre = 0;
};

#define QV_PROPRIETES_TOrdreIdentifiantConnexion(P) P(1, Cardinal, IdentifiantConnexion)

class TOrdreIdentifiantConnexion : public TCommandeReseau {
  QV_SERIALIZABLE(TOrdreIdentifiantConnexion, TCommandeReseau)
 public:
  explicit TOrdreIdentifiantConnexion(bool ALiberationAutomatique) : TCommandeReseau(ALiberationAutomatique) {}
  explicit TOrdreIdentifiantConnexion(const TRef<IInterlocuteur>& AInterlocuteur) : TCommandeReseau(AInterlocuteur) {}

  bool ParametreEnRequete(Integer APosition, const TCustomFormatSerialisation*& AFormat) override;
  bool ParametreEnReponse(Integer APosition, const TCustomFormatSerialisation*& AFormat) override;

 protected:
  // Parameter 1 becomes the connection the order came on.
  void Traiter(TRef<IResultat>& AResultat) override;
};

// The client side: the order executed synchronously through AInterlocuteur; its parameter 1.
Cardinal DemanderIdentifiantConnexion(const TRef<IInterlocuteur>& AInterlocuteur);

// Declares the two orders' meta-information (the program's start-up).
void DeclarerOrdresModuleServeur();

}  // namespace qv
