// A stored side for a parameter object that keeps the names of every command recorded, so that
// a test can see what a setter records without a base file.
#pragma once

#include <algorithm>
#include <vector>

#include "core/base/Unicode.h"
#include "core/objets/ObjetInterfacable.h"
#include "tables/DictionnaireParametres.h"
#include "tables/I_PersistanceParametresBase.h"
#include "tables/ParametresBase.h"

namespace qv {
namespace test {

class TPersistanceEnregistree : public TObjetInterfacable, public virtual IPersistanceParametresBase {
  QV_INTERFACES(TObjetInterfacable, IPersistanceParametresBase)
 public:
  // An operation and its parameters' names, sorted.
  struct TCommande {
    Integer Operation;
    std::vector<String> Noms;
    bool operator==(const TCommande&) const = default;
  };

  TPersistanceEnregistree() : TObjetInterfacable(true) {}
  void AvantModification() override {}
  void EnregistrerModification(Integer AOperation, TTableauOuvert<TRef<ICustomParametre>> AParametres,
                               Integer AIndiceMax, bool) override {
    TCommande C{AOperation, {}};
    for (Integer I = 0; I <= AIndiceMax; ++I) C.Noms.push_back(AParametres[static_cast<size_t>(I)]->GetNom());
    std::sort(C.Noms.begin(), C.Noms.end());
    FCommandes.push_back(std::move(C));
  }
  bool ModificationHorsService() override { return false; }
  bool EstBaseAuxiliaire() override { return false; }
  String GetNomBase() override { return String(); }
  bool EstChargee() override { return true; }

  std::vector<TCommande> FCommandes;
};

inline std::ostream& operator<<(std::ostream& AFlux, const TPersistanceEnregistree::TCommande& A) {
  AFlux << "op " << A.Operation << " [";
  for (const String& N : A.Noms) AFlux << '"' << StringVersUtf8(N) << "\" ";
  return AFlux << ']';
}

// Gives AObjet a new recording side and returns it (the object keeps it alive).
inline TPersistanceEnregistree* Enregistrer(TParametresBase& AObjet) {
  auto* P = Construire<TPersistanceEnregistree>();
  AObjet.SetPersistance(P);
  return P;
}

}  // namespace test
}  // namespace qv
