#include "store/ContexteSerialisation.h"

#include "store/ContexteNetDonnees.h"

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

TCustomNetDonnee* TContexteSerialisationNetFichier::TrouverNetDonnee(const String& ANom) {
  if (FGarderDerniere && FDerniere && ANom == FNomDerniere) return FDerniere;
  TCustomNetDonnee* Donnee = GetNetBase() ? GetNetBase()->TrouverNetDonnee(ANom) : nullptr;
  if (FGarderDerniere && Donnee) {
    FNomDerniere = ANom;
    FDerniere = Donnee;
  }
  return Donnee;
}

void TContexteSerialisationNetFichier::SetGarderDerniere(bool AGarder) {
  FGarderDerniere = AGarder;
  FDerniere = nullptr;
  FNomDerniere.clear();
}

}  // namespace qv
