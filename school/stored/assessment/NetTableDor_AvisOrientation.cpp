#include "school/stored/assessment/NetTableDor_AvisOrientation.h"

#include "core/base/ResourceString.h"
#include "school/tables/contacts/TableDor_AvisOrientation.h"

namespace qv {

QV_RESOURCESTRING(SAvisOrientationTresFavorable, u"Très favorable")
QV_RESOURCESTRING(SAvisOrientationFavorable, u"Favorable")
QV_RESOURCESTRING(SAvisOrientationDoitFaireSesPreuves, u"Doit faire ses preuves")
QV_RESOURCESTRING(SAvisOrientationReserve, u"Réservé")
QV_RESOURCESTRING(SAvisOrientationTresReserve, u"Très réservé")
QV_RESOURCESTRING(SAvisOrientationDefavorable, u"Défavorable")

void TGestionnaireArticlesInitiauxAvisOrientation::CompleterArticlesInitiaux(Integer) {
  TXiAvisOrientation* Table = BaseXiDor().Table<TXiAvisOrientation>();
  if (!Table) return;
  static constexpr const TResourceString* Libelles[] = {
      &SAvisOrientationTresFavorable, &SAvisOrientationFavorable,   &SAvisOrientationDoitFaireSesPreuves,
      &SAvisOrientationReserve,       &SAvisOrientationTresReserve, &SAvisOrientationDefavorable};
  for (const TResourceString* Libelle : Libelles) {
    TypeAvisOrientation Cle{};
    Cle.Libelle = Libelle->FTexte;
    if (Table->NumeroDeCle(Table->FIndexLibelle, Cle) != 0) continue;
    CreerParServices(u"TGestionnaireArticlesInitiauxAvisOrientation",
                     [&](IServicesConversionNet& S, TBaseXi* B) { return S.CreerAvisOrientation(B, Cle.Libelle); });
  }
}

QV_INSTANCIATEUR_NET_DOR(AVISORIENTATION, &TInstanciateurAvisOrientation::Instancier)

}  // namespace qv
