/*
 * Gives an in-memory stream a binary serialised form, along with the interface lookup and class
 * factory needed to rebuild it. Writing and reading both go through IBinaryFormatter for the
 * bytes, then through the plain formatter for the position.
 */
#include "core/serial/FluxSerialisable.h"

#include "core/base/Exception.h"
#include "core/base/RessourcesFlux.h"

namespace qv {

const TClasse& TFluxSerialisable::Classe() {
  static const TClasse LClasse("TFluxSerialisable", &ClasseTObject(), FabriqueVirtuelle<TFluxSerialisable>(),
                               DeclarationExtensions<TFluxSerialisable>());
  return LClasse;
}

const TClasse& TFluxSerialisable::ClasseObjet() const { return Classe(); }

HRESULT TFluxSerialisable::QueryInterface(const TGUID& AIID, void** AObjet) {
  *AObjet = nullptr;
  if (AIID == IInterface::IID)
    *AObjet = static_cast<IInterface*>(this);
  else if (AIID == IFSComplet::IID)
    *AObjet = static_cast<IFSComplet*>(this);
  else if (AIID == IAvecMetaInfoClasse::IID)
    *AObjet = static_cast<IAvecMetaInfoClasse*>(this);
  return *AObjet ? S_OK : E_NOINTERFACE;
}

void TFluxSerialisable::Serialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  TRef<IBinaryFormatter> Binaire = Comme<IBinaryFormatter>(AFormatter);
  // Taken before the bytes are written, since that moves the position; it is then restored, so
  // writing leaves the stream where it was.
  const Int64 Position = GetPosition();
  Binaire->EcrireFluxAvecTaille(this);
  SetPosition(Position);
  AFormatter->EcrireInt64(Position);
}

void TFluxSerialisable::Deserialiser(IFormatter* AFormatter, const TCustomFormatSerialisation*) {
  TRef<IBinaryFormatter> Binaire = Comme<IBinaryFormatter>(AFormatter);
  Binaire->LireFluxAvecTaille(this);
  Int64 Position = 0;
  // A negative result ends the reading without an error, and the position stays where reading the
  // bytes left it.
  if (AFormatter->LireInt64(Position) < 0) return;
  // The end of the stream is a valid position: with 10 bytes, 0 to 10 pass while -1 and 11 raise.
  if (Position < 0 || Position > GetSize()) throw EReadError(Texte(SErreurLectureFlux));
  SetPosition(Position);
}

void TFluxSerialisable::DeclarerExtensions(IMetaInfoClasse* AMetaInfo) {
  AMetaInfo->AjouterExtension(IInstanciateur::IID, Construire<TInstanciateurFluxSerialisable>(AMetaInfo->GetClasse()));
}

TRef<IMetaInfoClasse> TFluxSerialisable::GetMetaInfoClasse() { return DeclarerMetaInfoClasse(ClasseObjet()); }

TObjetPossede TInstanciateurFluxSerialisable::Instancier() { return Posseder(FClasse->Instancier(false)); }

}  // namespace qv
