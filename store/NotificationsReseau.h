// Composite commands: several orders carried by one network order, processed in place one
// after the other on the receiving side. The notifications of committed changes leave for the
// client programs this way (TNotificationsReseau).
//
// Byte form (after the order's meta-information name):
//   request   the order's request (synchronous flag, Boolean), then the number of orders
//             (4 bytes, signed), then each order as an object: its meta-information name, then
//             its content in the format asked for (the request form)
//   response  nothing
#pragma once

#include <memory>
#include <vector>

#include "core/ordres/CommandeReseau.h"
#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SNombreOrdresComposeIncorrect, u"Nombre d'ordres incorrect dans une commande composée : %d")

// Frees an order (Liberer).
struct TLibererOrdre {
  void operator()(TOrdreReseau* AOrdre) const;
};
using TOrdreReseauPossede = std::unique_ptr<TOrdreReseau, TLibererOrdre>;

#define QV_PROPRIETES_TCommandeReseauComposee(P)

class TCommandeReseauComposee : public TCommandeReseau {
  QV_SERIALIZABLE(TCommandeReseauComposee, TCommandeReseau)
 public:
  // The virtual constructor: an empty list, the synchronous-request flag cleared.
  explicit TCommandeReseauComposee(bool ALiberationAutomatique);
  TCommandeReseauComposee(bool ASynchrone, const TRef<IInterlocuteur>& AInterlocuteur);
  explicit TCommandeReseauComposee(const TRef<IInterlocuteur>& AInterlocuteur)
      : TCommandeReseauComposee(false, AInterlocuteur) {}

  // Appends AOrdre to the owned list.
  void Ajouter(TOrdreReseauPossede AOrdre);
  Integer NombreOrdres() const { return static_cast<Integer>(FOrdres.size()); }
  TOrdreReseau* GetOrdre(Integer AIndice) const { return FOrdres.at(static_cast<size_t>(AIndice)).get(); }

  void SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  // A count that is negative or that the rest of the stream cannot hold is refused; so is an
  // object that is not an order.
  void DeserialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) override;
  void SerialiserReponse(IFormatter*, const TCustomFormatSerialisation*) override {}
  void DeserialiserReponse(IFormatter*, const TCustomFormatSerialisation*) override {}

 protected:
  // Each order in turn, in place; every result given is added under one error result, created
  // empty on the first one. No result when none gives one.
  void Traiter(TRef<IResultat>& AResultat) override;

 private:
  std::vector<TOrdreReseauPossede> FOrdres;
};

// The batch of modification commands sent to the client programs in one order.
#define QV_PROPRIETES_TNotificationsReseau(P)

class TNotificationsReseau : public TCommandeReseauComposee {
  QV_SERIALIZABLE(TNotificationsReseau, TCommandeReseauComposee)
};

}  // namespace qv
