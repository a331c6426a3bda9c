// What a complete archive of the base holds beside the base, as a hosting tool asks it
// (IServiceFichiersHebergementServeur.TelechargerArchiveBase).
#pragma once

#include "core/objets/Enregistrement.h"

namespace qv {

#define QV_CHAMPS_TypeChoixRecuperation(C) \
  C(Boolean, AvecPhotos)                   \
  C(Boolean, AvecLettresType)              \
  C(Boolean, AvecCourriersArchives)        \
  C(Boolean, AvecDocumentsJoints)          \
  C(Boolean, AvecInternetCategorie)        \
  C(Boolean, AvecJournalEvt)
QV_ENREGISTREMENT(TypeChoixRecuperation)

}  // namespace qv
