#include "core/serial/SerialisateurParametreObject.h"

namespace qv {

QV_DEFINIR_CLASSE(TSerialisateurParametreObject, TSerialisateurParametre)

const TInfoType& TSerialisateurParametreObject::Info() {
  if (!FInfoType || !FInfoType->FObjetDe || !FInfoType->FAffecterObjet) LeverSansInfoType();
  return *FInfoType;
}

TConteneurParametre* TSerialisateurParametreObject::CreerConteneur(TGestionnaireConteneurs&, const String& ANom) {
  Info();
  return new TConteneurParametreObjet(ANom, this);
}

void TSerialisateurParametreObject::Copier(const void* ASource, void* ADestination, bool ALiberer) {
  const TInfoType& Type = Info();
  IInterface* Source = Type.FObjetDe(ASource);
  IInterface* Destination = Type.FObjetDe(ADestination);
  if (Source == Destination) return;
  Type.FAffecterObjet(ADestination, Source);
  if (ALiberer && Destination) TLibererObjet()(Destination);
}

void TSerialisateurParametreObject::Vider(void* AAdresse, bool ALiberer) {
  const TInfoType& Type = Info();
  IInterface* Objet = Type.FObjetDe(AAdresse);
  Type.FAffecterObjet(AAdresse, nullptr);
  if (ALiberer && Objet) TLibererObjet()(Objet);
}

void TSerialisateurParametreObject::EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                 bool AContenuSeul) {
  IInterface* Objet = Info().FObjetDe(AConteneur->FAdresseValeur);
  if (AContenuSeul)
    TCustomFormatSerialisation::SerialiserObjet(nullptr, Objet, AFormatter);
  else
    AFormatter->EcrireObjet(Objet, nullptr);
}

void TSerialisateurParametreObject::LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                               bool AContenuSeul) {
  const TInfoType& Type = Info();
  if (AContenuSeul) {
    TCustomFormatSerialisation::DeserialiserObjet(nullptr, Type.FObjetDe(AConteneur->FAdresseValeur), AFormatter);
    return;
  }
  TObjetPossede Lu = AFormatter->LireObjet(nullptr);
  // The value now owns the object; an object of another class stays with Lu, which frees it.
  if (Type.FAffecterObjet(AConteneur->FAdresseValeur, Lu.get())) Lu.release();
}

}  // namespace qv
