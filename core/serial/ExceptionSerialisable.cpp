/*
 * Lets an exception be queried for its interfaces, written as its message and rebuilt from its
 * class. The factory attached by DeclarerExtensions makes an instance with an empty message, which
 * Deserialiser then replaces.
 */
#include "core/serial/ExceptionSerialisable.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionSerialisable)

QV_DEFINIR_CLASSE(EExceptionSerialisable, Exception)

HRESULT EExceptionSerialisable::QueryInterface(const TGUID& AIID, void** AObjet) {
  return ObtenirInterface(AIID, AObjet) ? S_OK : E_NOINTERFACE;
}

bool EExceptionSerialisable::ObtenirInterface(const TGUID& AIID, void** AObjet) {
  *AObjet = nullptr;
  // IInterface is answered here because the list searched below names only the two derived
  // interfaces.
  if (AIID == IInterface::IID) {
    *AObjet = static_cast<IInterface*>(this);
    return true;
  }
  return detail::ObtenirParmi<EExceptionSerialisable, IFSComplet, IAvecMetaInfoClasse>(this, AIID, AObjet);
}

void EExceptionSerialisable::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  AFormatter->EcrireChaine(Message());
}

void EExceptionSerialisable::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  // The text is read into a local first, so a read that throws leaves the current message in
  // place.
  String Texte;
  AFormatter->LireChaine(Texte);
  SetMessage(std::move(Texte));
}

void EExceptionSerialisable::DeclarerExtensions(IMetaInfoClasse* AMetaInfo) {
  AMetaInfo->AjouterExtension(IInstanciateur::IID, Construire<TInstanciateurExceptionSerialisable>(AMetaInfo->GetClasse()));
}

TRef<IMetaInfoClasse> EExceptionSerialisable::GetMetaInfoClasse() { return DeclarerMetaInfoClasse(ClasseObjet()); }

TObjetPossede TInstanciateurExceptionSerialisable::Instancier() { return Posseder(FClasse->Instancier(false)); }

}  // namespace qv
