#include "core/serial/ParametreObject.h"

namespace qv {

QV_DEFINIR_CLASSE(TParametreObject, TCustomParametre)

TParametreObject::~TParametreObject() { Vider(); }

void TParametreObject::Vider() {
  TMethodesObject::Vider(FValeur, FLiberer || FObjetLu);
  FObjetLu = false;
}

void TParametreObject::SetValeur(IInterface* const& AValeur) {
  if (AValeur == FValeur) return;  // emptying first would free the object being stored
  IInterface* Nouveau = AValeur;
  Vider();
  FValeur = Nouveau;
}

void TParametreObject::DeserialiserValeur(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  IInterface* Lu = TMethodesObject::Deserialiser(AFormatter, AFormat);
  // An object read before is freed; a value set by the caller is overwritten, not emptied.
  if (FObjetLu) TMethodesObject::Vider(FValeur, true);
  FValeur = Lu;
  FObjetLu = Lu != nullptr;
}

void TParametreObject::Assigner(TCustomParametre* ASource) {
  IInterface* Ancien = FValeur;
  const Boolean AncienLu = FObjetLu;
  TParametreType::Assigner(ASource);  // shares the source's object, never cloned
  if (AncienLu && Ancien != FValeur) TMethodesObject::Vider(Ancien, true);
  if (Ancien != FValeur) FObjetLu = false;
}

}  // namespace qv
