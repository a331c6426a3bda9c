// Stand-ins of the services that the older layouts call, published for the life of a test: they
// act on the real tables of the base (addresses, login records: a taken login refused with
// EExceptionCreationImpossible) and record each history student asked for, handing out numbers
// from the history students' table.
#pragma once

#include <vector>

#include "core/objets/DictionnaireExtensions.h"
#include "school/store/ServicesConversionNet.h"
#include "school/tables/ClassesBaseXiVlt.h"

namespace qv {
namespace test {

class TServicesConversionEssai : public TObjetInterfacable, public virtual IServicesConversionNet {
  QV_INTERFACES(TObjetInterfacable, IServicesConversionNet)
 public:
  TServicesConversionEssai() : TObjetInterfacable(true) {}

  Cardinal CreerCoordonnees(TBaseXi* ABase, const TypeCoordonnees& ACoordonnees) override {
    FCoordonnees.push_back(ACoordonnees);
    return ABase->ChercherTable<TXiCoordonnees>()->Creer(ACoordonnees);
  }
  Cardinal CreerEleveHistorique(TBaseXi* ABase, const String& ANom, const String& APrenom, TDateTime ADate,
                                const String& ANumeroNational) override {
    FHistoriques.push_back({ANom, APrenom, ADate, ANumeroNational});
    TXiEleveHistorique::TEnregistrement Historique{};
    return ABase->ChercherTable<TXiEleveHistorique>()->Creer(Historique);
  }
  Cardinal CreerAuthentifiant(TBaseXi* ABase, const TypeAuthentifiant& AAuthentifiant) override {
    auto* Table = ABase->ChercherTable<TXiAuthentifiant>();
    if (Table->ChercherParLogin(AAuthentifiant.Login, AAuthentifiant.GenreAuthentifiant, AAuthentifiant.GenreConnexion))
      throw EExceptionCreationImpossible(Table);
    FAuthentifiants.push_back(AAuthentifiant);
    return Table->Creer(AAuthentifiant);
  }

  struct THistorique {
    String Nom, Prenom;
    TDateTime Date;
    String NumeroNational;
  };
  std::vector<TypeCoordonnees> FCoordonnees;
  std::vector<THistorique> FHistoriques;
  std::vector<TypeAuthentifiant> FAuthentifiants;
};

class TServicesConversionPublies {
 public:
  TServicesConversionPublies() {
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  ~TServicesConversionPublies() { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }
  TServicesConversionPublies(const TServicesConversionPublies&) = delete;
  TServicesConversionPublies& operator=(const TServicesConversionPublies&) = delete;
  TServicesConversionEssai* operator->() const { return FServices.get(); }

 private:
  TRef<TServicesConversionEssai> FServices{Construire<TServicesConversionEssai>()};
};

}  // namespace test
}  // namespace qv
