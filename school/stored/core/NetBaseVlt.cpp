#include "school/stored/core/NetBaseVlt.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetBaseVlt, TNetBaseDor)

TNetBaseVlt::TNetBaseVlt(Integer ANumero, TClasseFichierParametres AClasseFichierParametres,
                         TMulticastEventsManager* AGestionnaireEvenements, IPersonnalisationNetBase* AInstanciateur,
                         Cardinal AEtats, TBaseXi* ABaseXi, bool AAuxiliaire)
    : TNetBaseDor(ANumero, AClasseFichierParametres, AGestionnaireEvenements, AInstanciateur,
                  TClasseFormatterBinaire::DeBinaryFormatter(), AEtats, ABaseXi, AAuxiliaire) {
  // The constructor of the stored base keeps the school base without the check of this class.
  if (ABaseXi && !dynamic_cast<TBaseXiVlt*>(ABaseXi)) throw EInvalidCast(u"TBaseXiVlt");
}

void TNetBaseVlt::SetBaseXi(TBaseXi* ABaseXi) {
  if (ABaseXi && !dynamic_cast<TBaseXiVlt*>(ABaseXi)) throw EInvalidCast(u"TBaseXiVlt");
  TNetBaseDor::SetBaseXi(ABaseXi);
}

}  // namespace qv
