/*
 * Handles the links one at a time, choosing between link and meeting so that removing a link does
 * not leave its meeting without one.
 */
#include "school/services/life/RetraitResponsableRencontres.h"

#include <algorithm>

#include "services/ServiceDeListe.h"

namespace qv {

void RetirerResponsableDesRencontres(const TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ALiens,
                                     const std::function<Cardinal(Cardinal)>& ARencontreDeLien,
                                     const std::function<TCardinalDynArray(Cardinal)>& ALiensDeRencontre) {
  for (const Cardinal Lien : ALiens) {
    const Cardinal Rencontre = ARencontreDeLien(Lien);
    if (Rencontre == 0) continue;
    const TCardinalDynArray Liens = ALiensDeRencontre(Rencontre);
    // For link 4, a list {4, 9} deletes the link only; {4}, or an empty list, deletes the meeting.
    if (std::ranges::any_of(Liens, [&](Cardinal R) { return R != Lien; }))
      GetServiceRelationRencontreResponsable(AListe)->Supprimer(Lien);
    else
      GetServiceRencontre(AListe)->Supprimer(Rencontre);
  }
}

}  // namespace qv
