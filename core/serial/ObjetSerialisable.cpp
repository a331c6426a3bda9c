/*
 * Supplies the empty default content of serialisable objects and ties each class to factories that
 * can create it from its meta-information. Derived classes override the content methods.
 */
#include "core/serial/ObjetSerialisable.h"

namespace qv {

QV_DEFINIR_CLASSE(TObjetSerialisable, TObjetInterfacable)

void TObjetSerialisable::Serialiser(IFormatter*, const TCustomFormatSerialisation*) {}

void TObjetSerialisable::Deserialiser(IFormatter*, const TCustomFormatSerialisation*) {}

void TObjetSerialisable::DeclarerExtensions(IMetaInfoClasse* AMetaInfo) {
  // One declaration serves each derived class, because the class comes from the meta-information
  // received.
  const TClasse* Classe = AMetaInfo->GetClasse();
  AMetaInfo->AjouterExtension(IInstanciateur::IID, Construire<TInstanciateurObjetSerialisable>(Classe));
  AMetaInfo->AjouterExtension(IInstanciateurObjetSerialisable::IID, Construire<TInstanciateurObjetSerialisable>(Classe));
}

TRef<IMetaInfoClasse> TObjetSerialisable::GetMetaInfoClasse() { return DeclarerMetaInfoClasse(ClasseObjet()); }

void TObjetSerialisable::EcrireMarqueur(IFormatter* AFormatter) { AFormatter->EcrireBooleen(false); }

void TObjetSerialisable::LireMarqueur(IFormatter* AFormatter) {
  // The value is dropped, but the read must stay: it moves the formatter past the marker to the
  // content that follows.
  Boolean Marqueur = false;
  AFormatter->LireBooleen(Marqueur);
}

TObjetPossede TInstanciateurObjetSerialisable::Instancier() { return Posseder(FClasse->Instancier(false)); }

TObjetPossede TInstanciateurObjetSerialisable::Instancier(bool ALiberationAutomatique) {
  return Posseder(FClasse->Instancier(ALiberationAutomatique));
}

}  // namespace qv
