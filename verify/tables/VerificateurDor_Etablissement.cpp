/*
 * Empties the contact, kind or zone reference when its target is gone and keeps the establishment
 * itself; the span returned points into a static array.
 */
#include "verify/tables/VerificateurDor_Etablissement.h"

#include "school/tables/people/TableDor_Etablissement.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurEtablissement_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroCoordonnees"),
      Efface(u"NumeroGenreEtablissement"),
      Efface(u"NumeroZone"),
  };
  return cCorrecteurs;
}

QV_VERIFICATEUR_TABLE(TVerificateurEtablissement, TXiEtablissement)

}  // namespace qv
