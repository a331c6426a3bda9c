// The statistics logs: a log whose file of yesterday is copied once a day into the statistics
// folder (the console's request log, the server's connection log), and the list of them that the
// program publishes in the extension dictionary.
#pragma once

#include <vector>

#include "core/base/Interface.h"
#include "core/base/Types.h"
#include "core/objets/ObjetInterfacable.h"

namespace qv {

struct IFournisseurLogStatistiques : virtual IInterface {
  static constexpr TGUID IID = GUID("{76411F22-03DC-4CE1-8D39-2141019E10C4}");
  // The full name of yesterday's file.
  virtual String GetFichierLogVeille() = 0;
  // The name of the log: the sub-folder its copies go to.
  virtual String GetNomLog() = 0;
};

struct IListeFournisseurLogStatistiques : virtual IInterface {
  static constexpr TGUID IID = GUID("{A2D4CB89-ACFD-4F6E-A89B-395F5DD6DA79}");
  virtual void Ajouter(const TRef<IInterface>& AFournisseur) = 0;
  virtual void Retirer(const TRef<IInterface>& AFournisseur) = 0;
  virtual Integer GetNombre() = 0;
  virtual TRef<IFournisseurLogStatistiques> GetFournisseur(Integer APosition) = 0;
  // Copies each provider's file of yesterday, when it exists, into ARepertoire, the list's
  // sub-folder, then the log's name (created when missing), replacing a file of that name. A
  // failure is recorded in the event journal and the next provider still runs.
  virtual void TransfererLogHier(const String& ARepertoire) = 0;
};

class TListeFournisseurLogStatistiques : public TObjetInterfacable, public virtual IListeFournisseurLogStatistiques {
  QV_INTERFACES(TObjetInterfacable, IListeFournisseurLogStatistiques)
 public:
  // Freed on its last release.
  explicit TListeFournisseurLogStatistiques(String ASousRepertoire)
      : TObjetInterfacable(true), FSousRepertoire(std::move(ASousRepertoire)) {}

  void Ajouter(const TRef<IInterface>& AFournisseur) override;
  void Retirer(const TRef<IInterface>& AFournisseur) override;
  Integer GetNombre() override { return static_cast<Integer>(FFournisseurs.size()); }
  TRef<IFournisseurLogStatistiques> GetFournisseur(Integer APosition) override;
  void TransfererLogHier(const String& ARepertoire) override;

 private:
  std::vector<TRef<IInterface>> FFournisseurs;
  String FSousRepertoire;
};

}  // namespace qv
