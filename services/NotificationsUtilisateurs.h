// The notifiers of the users base's changes: the users' services and orders notify through
// them, and the client/server component relays them to the clients, so that the users base
// needs nothing of the transport.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "core/base/Types.h"

namespace qv {

// A process-wide list of (handler, component) pairs for the changes of one table of the users
// base: register appends, unregister removes the component's entry, notify calls every handler
// in registration order with the kind of change, the record's Ident and the table.
class TNotifierChangement {
 public:
  using THandler = std::function<void(Integer AGenreChangement, Cardinal AIdent, void* ATable)>;
  void Enregistrer(const void* AComposant, THandler AHandler) { FEntrees.push_back({AComposant, std::move(AHandler)}); }
  void Desenregistrer(const void* AComposant);
  void Notifier(Integer AGenreChangement, Cardinal AIdent, void* ATable) const;
  size_t Nombre() const { return FEntrees.size(); }

 private:
  std::vector<std::pair<const void*, THandler>> FEntrees;
};
TNotifierChangement& NotifierChangementUtilisateurs();
TNotifierChangement& NotifierChangementGroupesUtilisateurs();
TNotifierChangement& NotifierChangementProfilsServeurs();
TNotifierChangement& NotifierChangementAffectationsUtilisateurs();

}  // namespace qv
