// Stand-ins of the conversion services that the stored layouts of the families and places call,
// published for the life of a test: addresses, login records (refused while FRefuserLogins),
// departements (refused while FRefuserDepartements), zones and regimes made by the tables' checked
// creations, the creations counted; the guardians' general-information flags recorded. The
// services these layouts never call raise.
#pragma once

#include <utility>
#include <vector>

#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "tests/support/school/stored/core/ServicesConversionRefuses.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_Coordonnees.h"

namespace qv {
namespace test {

class TServicesConversionFamilles : public TServicesConversionRefuses {
 public:
  Cardinal CreerCoordonnees(TBaseXi* ABase, const TypeCoordonnees& C) override {
    return ABase->ChercherTable<TXiCoordonnees>()->Creer(C);
  }
  Cardinal CreerAuthentifiant(TBaseXi* ABase, const TypeAuthentifiant& A) override {
    if (FRefuserLogins) throw Exception(u"refusé");
    FAuthentifiants.push_back(A);
    return ABase->ChercherTable<TXiAuthentifiant>()->Creer(A);
  }
  void ModifierDestinataireInfosGenerales(TBaseXi*, Cardinal AResponsable, bool ADestinataire) override {
    FInfosGenerales.push_back({AResponsable, ADestinataire});
  }
  Cardinal CreerDepartement(TBaseXi* ABase, const String& ACode, const String& ALibelle) override {
    if (FRefuserDepartements) throw Exception(u"Département refusé");
    ++FCreations;
    return IServicesConversionNet::CreerDepartement(ABase, ACode, ALibelle);
  }
  Cardinal CreerZone(TBaseXi* ABase, const String& ALibelle) override {
    ++FCreations;
    return IServicesConversionNet::CreerZone(ABase, ALibelle);
  }
  Cardinal CreerRegimeEleve(TBaseXi* ABase, const String& ALibelle, TypeRepasEleve ARepas, bool AInternat) override {
    ++FCreations;
    return IServicesConversionNet::CreerRegimeEleve(ABase, ALibelle, ARepas, AInternat);
  }

  bool FRefuserLogins = false;
  bool FRefuserDepartements = false;
  Integer FCreations = 0;
  std::vector<TypeAuthentifiant> FAuthentifiants;
  std::vector<std::pair<Cardinal, bool>> FInfosGenerales;
};

// Published from construction to destruction.
class TServicesFamillesPublies {
 public:
  TServicesFamillesPublies() {
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  ~TServicesFamillesPublies() { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }
  TServicesFamillesPublies(const TServicesFamillesPublies&) = delete;
  TServicesFamillesPublies& operator=(const TServicesFamillesPublies&) = delete;
  TServicesConversionFamilles* operator->() const { return FServices.get(); }

 private:
  TRef<TServicesConversionFamilles> FServices{Construire<TServicesConversionFamilles>()};
};

}  // namespace test
}  // namespace qv
