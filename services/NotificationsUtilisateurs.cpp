#include "services/NotificationsUtilisateurs.h"

namespace qv {

void TNotifierChangement::Desenregistrer(const void* AComposant) {
  for (auto It = FEntrees.begin(); It != FEntrees.end(); ++It)
    if (It->first == AComposant) {
      FEntrees.erase(It);
      return;
    }
}

void TNotifierChangement::Notifier(Integer AGenreChangement, Cardinal AIdent, void* ATable) const {
  // A handler may unregister itself: the list is walked on a copy.
  const auto Entrees = FEntrees;
  for (const auto& [Composant, Handler] : Entrees)
    if (Handler) Handler(AGenreChangement, AIdent, ATable);
}

TNotifierChangement& NotifierChangementUtilisateurs() {
  static TNotifierChangement Liste;
  return Liste;
}
TNotifierChangement& NotifierChangementGroupesUtilisateurs() {
  static TNotifierChangement Liste;
  return Liste;
}
TNotifierChangement& NotifierChangementProfilsServeurs() {
  static TNotifierChangement Liste;
  return Liste;
}
TNotifierChangement& NotifierChangementAffectationsUtilisateurs() {
  static TNotifierChangement Liste;
  return Liste;
}


}  // namespace qv
