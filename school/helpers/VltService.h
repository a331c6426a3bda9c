// The teaching services a student follows in the current school base: those of his classes and,
// within each class, those of his groups, each over the time he belongs to them.
#pragma once

#include <functional>

#include "core/base/Types.h"

namespace qv {

// The services of the student between ADebut and AFin in the current base
// (TRequetesServiceNotation::GetListeServicesDeLElevePourLaPeriode), ascending: for each of his class
// memberships overlapping that span (narrowed to the membership), the class's own services
// (those naming no group), and the services within that class of each group he belongs to over
// the narrowed span. Empty for a student 0 or without classes. With AFiltre, while the diploma's
// settings hide the art-history subject, the services of the art-history meta-subject are left
// out.
TCardinalDynArray ServicesDeLEleve(Cardinal ANumeroEleve, TDateTime ADebut, TDateTime AFin, bool AFiltre = false);
// The same services passed to ARappel one by one, ascending, until it answers true; its last
// answer (false when there is none).
bool ParcourirServicesDeLEleve(const std::function<bool(Cardinal ANumeroService)>& ARappel, Cardinal ANumeroEleve,
                               TDateTime ADebut, TDateTime AFin, bool AFiltre = false);

}  // namespace qv
