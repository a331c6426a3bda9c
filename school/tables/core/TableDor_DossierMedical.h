// The students' medical files: the family doctor, whether hospitalisation is authorised, and
// comments.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Enregistrement.h"
#include "tables/Xi.h"

namespace qv {

#define QV_CHAMPS_TypeDossierMedical(C)      \
  C(Cardinal, Ident)                         \
  C(String, NomMedecin)                      \
  C(String, TelephoneMedecin)                \
  C(Boolean, HospitatlisationAutorise)       \
  C(String, Commentaire)                     \
  C(String, CommentaireParent)
QV_ENREGISTREMENT(TypeDossierMedical)

class TXiDossierMedical : public TXiClientServeur<TypeDossierMedical> {
  QV_CLASSE(TXiDossierMedical)
};

}  // namespace qv
