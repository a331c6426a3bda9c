#include "core/serial/MethodesObject.h"

#include "core/objets/Instanciateur.h"

namespace qv {

QV_RESOURCESTRING(SObjetNonTracable, u"Objet non traçable")

TRef<IMetaInfo> TMethodesObject::DeclarerMetaInfo() {
  return TRef<IMetaInfo>(TSingletonMetaInfo::GetMetaInfoClasse(&ClasseTObject()));
}

void TMethodesObject::Vider(IInterface*& AValeur, Boolean ALiberer) {
  IInterface* Objet = std::exchange(AValeur, nullptr);
  if (ALiberer && Objet) TLibererObjet()(Objet);
}

TypeResultatComparaison TMethodesObject::Comparer(IInterface* const& AValeur1, IInterface* const& AValeur2, Integer AMode,
                                                  IInterface* /*AParam*/) {
  return TCustomComparable::ComparerObjets(AValeur1, AValeur2, AMode);
}

String TMethodesObject::Tracer(IInterface* const& AValeur, Boolean AComplet, TCustomTraceur* ATraceur) {
  return TracerReference(u"TOBJECT", AValeur, AComplet, ATraceur, SObjetNonTracable);
}

void TMethodesObject::Serialiser(IInterface* const& AValeur, IFormatter* AFormateur,
                                 const TCustomFormatSerialisation* AFormat) {
  AFormateur->EcrireObjet(AValeur, AFormat);
}

IInterface* TMethodesObject::Deserialiser(IFormatter* AFormateur, const TCustomFormatSerialisation* AFormat) {
  return AFormateur->LireObjet(AFormat).release();
}

}  // namespace qv
