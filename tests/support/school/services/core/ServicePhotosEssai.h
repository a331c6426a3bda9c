// A photos' service of the tests' own over a school base: the photos kept in memory by kind and
// number, the stream of a class given by the test.
#pragma once

#include <map>
#include <string>

#include "core/serial/FluxSerialisable.h"
#include "school/services/core/I_ServicePhotos.h"
#include "services/ServicesBase.h"

namespace qv {
namespace test {

// Photos kept in memory by kind and number; the stream of a class is given by the test.
class TServicePhotosEssai : public TServicesBaseTransactionnel,
                            public virtual IServicePhotos,
                            public virtual IServicePhotosServeur {
  QV_INTERFACES(TServicesBaseTransactionnel, IServicePhotos, IServicePhotosServeur)
 public:
  TServicePhotosEssai(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TServicesBaseTransactionnel(AListe, ABase) {
    Recenser<IServicePhotos>(cMasqueServiceServeurSeul);
    Recenser<IServicePhotosServeur>(cMasqueServiceServeurSeul);
  }
  void EcrirePhoto(TypeGenreRessourcePhoto AGenre, Cardinal ANumero, TFluxSerialisable* AStream) override {
    FPhotos[{AGenre, ANumero}] = AStream->Octets();
  }
  void SupprimerPhoto(TypeGenreRessourcePhoto AGenre, Cardinal ANumero) override { FPhotos.erase({AGenre, ANumero}); }
  void SupprimerPhotosTableauRessourcePhoto(TypeGenreRessourcePhoto AGenre, const TCardinalDynArray& ANumeros) override {
    for (const Cardinal N : ANumeros) SupprimerPhoto(AGenre, N);
  }
  void LirePhoto(TypeGenreRessourcePhoto AGenre, Cardinal ANumero, TFluxSerialisable* AStream) override {
    if (const auto I = FPhotos.find({AGenre, ANumero}); I != FPhotos.end())
      AStream->WriteBuffer(I->second.data(), static_cast<Int64>(I->second.size()));
  }
  void LireToutesPhotosEleveDeGroupe(Cardinal, TFluxSerialisable* AStream) override { LireToutesPhotosEleveDeClasse(0, AStream); }
  void LireToutesPhotosEleveDeClasse(Cardinal, TFluxSerialisable* AStream) override {
    AStream->WriteBuffer(FFluxClasse.data(), static_cast<Int64>(FFluxClasse.size()));
  }
  TTableauAvecPhoto FiltrerTableauRessourceAvecPhoto(TypeGenreRessourcePhoto AGenre, const TCardinalDynArray& ANumeros) override {
    TTableauAvecPhoto R;
    for (const Cardinal N : ANumeros) R.push_back(FPhotos.count({AGenre, N}) ? 1 : 0);
    return R;
  }

  std::map<std::pair<TypeGenreRessourcePhoto, Cardinal>, TBytes> FPhotos;
  std::string FFluxClasse;
};

}  // namespace test
}  // namespace qv
