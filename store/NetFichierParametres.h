// The main file of a base: the file that carries the base's parameters in its "PARAM" section.
// The parameter blocks of each product fill LireParametres and EcrireParametres.
#pragma once

#include "store/NetFichier.h"

namespace qv {

struct INetFichierParametres : virtual INetFichier {
  static constexpr TGUID IID = GUID("{1897C092-033C-4D61-ABE9-1490655F7CED}");
  // Every parameter block of the base, read from or written to the formatter.
  virtual void LireParametres(IBinaryFormatter* AFormatter) = 0;
  virtual void EcrireParametres(IBinaryFormatter* AFormatter) = 0;
};

class TNetFichierParametres : public TNetFichier, public virtual INetFichierParametres {
  QV_CLASSE(TNetFichierParametres)
  QV_INTERFACES(TNetFichier, INetFichierParametres)
 public:
  using TNetFichier::TNetFichier;

  // Nothing here.
  void LireParametres(IBinaryFormatter* AFormatter) override;
  void EcrireParametres(IBinaryFormatter* AFormatter) override;

  // The events manager the base gives its main file (may be nil).
  TMulticastEventsManager* GetGestionnaireEvenements() const { return FGestionnaireEvenements; }
  void SetGestionnaireEvenements(TMulticastEventsManager* AGestionnaire) { FGestionnaireEvenements = AGestionnaire; }

 private:
  TMulticastEventsManager* FGestionnaireEvenements = nullptr;
};

}  // namespace qv
