// What the deletions of students and guardians share to take a guardian off his meetings, through
// the meetings' services.
#pragma once

#include <functional>

#include "core/base/Types.h"
#include "school/services/life/I_ServiceRelationRencontreResponsable.h"
#include "school/services/life/I_ServiceRencontre.h"

namespace qv {

class TListeProxiesServicesInvocables;

// A guardian taken off meetings through the services of AListe: for each of his links ALiens,
// the link alone when its meeting (ARencontreDeLien, 0 for none) keeps another guardian
// (ALiensDeRencontre), else the whole meeting.
void RetirerResponsableDesRencontres(const TListeProxiesServicesInvocables* AListe, const TCardinalDynArray& ALiens,
                                     const std::function<Cardinal(Cardinal)>& ARencontreDeLien,
                                     const std::function<TCardinalDynArray(Cardinal)>& ALiensDeRencontre);

}  // namespace qv
