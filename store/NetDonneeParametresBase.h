// The stored datum "PARAMBASE" of a base: the stored parameter objects, on which the "MP"
// modification commands are replayed. The datum itself has nothing in the "DATA" sections of
// a base file: the parameter objects are kept in the file's parameter sections.
#pragma once

#include <memory>

#include "store/NetDonnee.h"
#include "store/NetParametresBase.h"

namespace qv {

inline constexpr const char16_t* cNomNetDonneeParametresBase = u"PARAMBASE";

class TNetDonneeParametresBase : public TCustomNetDonnee {
  QV_CLASSE(TNetDonneeParametresBase)
 public:
  // AProprietaire: the base store.
  explicit TNetDonneeParametresBase(IInterface* AProprietaire);

  // Takes it over (nothing for none).
  void AjouterParametres(std::unique_ptr<TNetParametresBase> ANetParametres);
  TDictionnaireNetParametresBase& GetDictionnaire() { return FDictionnaire; }

  // Replays an "MP" command: the parameter object stored under the command's name applies
  // the command's operation and parameters. An unknown name, a stored object without
  // parameter object, or another kind of command is ignored without error; what the
  // parameter object raises passes on.
  void AppliquerCommande(TCommandeModification* ACommande, TRef<IErreur>& AErreur) override;

  // Nothing read or written, no error.
  void DeserialiserEntete(IFormatter*, TRef<IErreur>& AErreur) override { AErreur.Vider(); }
  void DeserialiserContenu(IFormatter*, TRef<IErreur>& AErreur) override { AErreur.Vider(); }
  void SerialiserEntete(IFormatter*, TRef<IErreur>& AErreur) override { AErreur.Vider(); }
  void SerialiserContenu(IFormatter*, TRef<IErreur>& AErreur) override { AErreur.Vider(); }

 private:
  TDictionnaireNetParametresBase FDictionnaire;
};

}  // namespace qv
