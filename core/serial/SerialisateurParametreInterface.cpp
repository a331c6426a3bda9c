#include "core/serial/SerialisateurParametreInterface.h"

namespace qv {

QV_DEFINIR_CLASSE(TSerialisateurParametreInterface, TSerialisateurParametre)

TSerialisateurParametreInterface::TSerialisateurParametreInterface(bool ALiberationAutomatique, const TInfoType* AInfoType)
    : TSerialisateurParametre(ALiberationAutomatique, AInfoType), FGuid(AInfoType ? AInfoType->FGuid : TGUID{}) {}

const TInfoType& TSerialisateurParametreInterface::Info() {
  if (!FInfoType || !FInfoType->FObjetDe || !FInfoType->FAffecterObjet) LeverSansInfoType();
  return *FInfoType;
}

TConteneurParametre* TSerialisateurParametreInterface::CreerConteneur(TGestionnaireConteneurs&, const String& ANom) {
  return new TConteneurParametreInterface(ANom, this);
}

void TSerialisateurParametreInterface::Copier(const void* ASource, void* ADestination, bool) {
  if (ASource != ADestination) Info().FAffecterObjet(ADestination, Info().FObjetDe(ASource));
}

void TSerialisateurParametreInterface::Vider(void* AAdresse, bool) { Info().FAffecterObjet(AAdresse, nullptr); }

void TSerialisateurParametreInterface::EcrireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                    bool AContenuSeul) {
  IInterface* Objet = Info().FObjetDe(AConteneur->FAdresseValeur);
  if (AContenuSeul)
    TCustomFormatSerialisation::SerialiserObjet(nullptr, Objet, AFormatter);
  else
    AFormatter->EcrireInterface(Objet, nullptr);
}

void TSerialisateurParametreInterface::LireValeur(TConteneurParametre* AConteneur, IFormatter* AFormatter,
                                                  bool AContenuSeul) {
  const TInfoType& Type = Info();
  if (AContenuSeul) {
    TCustomFormatSerialisation::DeserialiserObjet(nullptr, Type.FObjetDe(AConteneur->FAdresseValeur), AFormatter);
    return;
  }
  TRef<IInterface> Lu = AFormatter->LireInterface(nullptr);
  // An object that is not one of ours is dropped with Lu; the value stays.
  Type.FAffecterObjet(AConteneur->FAdresseValeur, Lu.get());
}

Integer TSerialisateurParametreInterface::Taille() {
  return FInfoType ? FInfoType->FTaille : static_cast<Integer>(sizeof(TRef<IInterface>));
}

void TSerialisateurParametreInterface::ConstruireValeur(void* AAdresse) {
  Info();
  TSerialisateurParametre::ConstruireValeur(AAdresse);
}

void TSerialisateurParametreInterface::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametre::Serialiser(AFormatter, AFormat);
  AFormatter->EcrireGuid(FGuid);
}

void TSerialisateurParametreInterface::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TSerialisateurParametre::Deserialiser(AFormatter, AFormat);
  AFormatter->LireGuid(FGuid);
}

void TSerialisateurParametreInterface::ElementsTrace(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  EcrireElementTrace(AFormatter, u"Guid", [&] { AFormatter->EcrireGuid(FGuid); });
}

}  // namespace qv
