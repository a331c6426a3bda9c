// The serialisation context of one base file's formatters, which also finds the base's stored
// data by name for the commands read from the file.
#pragma once

#include "store/ContexteSerialisation.h"

namespace qv {

class TCustomNetDonnee;

struct IContexteNetDonnees : virtual IInterface {
  static constexpr TGUID IID = GUID("{C20B44FD-C8C0-495E-95CD-C9BEEA54BC75}");
  // The base's stored datum of that name, as the base finds it (translated names included); nil
  // when none.
  virtual TCustomNetDonnee* TrouverNetDonnee(const String& ANom) = 0;
  // While kept, the datum last found is given again for the same name without a search: set
  // while a file's commands are replayed, during which the base's data neither come nor go and
  // commands come in runs on one table.
  virtual void SetGarderDerniere(bool AGarder) = 0;
};

class TContexteSerialisationNetFichier : public TContexteSerialisationNetBase, public virtual IContexteNetDonnees {
  QV_INTERFACES(TContexteSerialisationNetBase, IContexteNetDonnees)
 public:
  using TContexteSerialisationNetBase::TContexteSerialisationNetBase;
  TCustomNetDonnee* TrouverNetDonnee(const String& ANom) override;
  void SetGarderDerniere(bool AGarder) override;

 private:
  bool FGarderDerniere = false;
  String FNomDerniere;
  TCustomNetDonnee* FDerniere = nullptr;
};

}  // namespace qv
