#include "store/ContexteSerialisation.h"

#include "store/NetBase.h"

namespace qv {

TContexteSerialisationNetBase::TContexteSerialisationNetBase(TNetBase* ABase) : TContexteSerialisation(true), FBase(ABase) {
  if (!ABase) return;
  SetObjet(u"NetBase", static_cast<IInfosNetBase*>(ABase));
}

TRef<IInterface> TContexteSerialisationNetBase::GetObjet(const String& ANom) {
  if (FBase)
    if (TCustomNetDonnee* Donnee = FBase->TrouverNetDonnee(ANom)) return TRef<IInterface>(static_cast<INetEnvoiPartiel*>(Donnee));
  if (FBase && ANom == u"BaseXi") return TRef<IInterface>(static_cast<IInterface*>(FBase->GetBaseXi()));
  return TContexteSerialisation::GetObjet(ANom);
}

}  // namespace qv
