#include "school/stored/assessment/NetTableDor_AvisOrientation.h"

#include "core/base/ResourceString.h"
#include "school/tables/assessment/TableDor_AvisOrientation.h"

namespace qv {

QV_RESOURCESTRING(SAvisInitialTresFavorable, u"Très favorable")
QV_RESOURCESTRING(SAvisInitialFavorable, u"Favorable")
QV_RESOURCESTRING(SAvisInitialDoitFaireSesPreuves, u"Doit faire ses preuves")
QV_RESOURCESTRING(SAvisInitialReserve, u"Réservé")
QV_RESOURCESTRING(SAvisInitialTresReserve, u"Très réservé")
QV_RESOURCESTRING(SAvisInitialDefavorable, u"Défavorable")

void TGestionnaireArticlesInitiauxAvisOrientation::CompleterArticlesInitiaux(Integer) {
  TXiAvisOrientation* Table = BaseXiDor().Table<TXiAvisOrientation>();
  if (!Table) return;
  static constexpr const TResourceString* Libelles[] = {
      &SAvisInitialTresFavorable, &SAvisInitialFavorable,   &SAvisInitialDoitFaireSesPreuves,
      &SAvisInitialReserve,       &SAvisInitialTresReserve, &SAvisInitialDefavorable};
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
