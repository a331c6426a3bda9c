// The settings of the national staff data system (block "PGEP").
#pragma once

#include "core/base/Classe.h"
#include "core/objets/InfoType.h"
#include "tables/ParametresBase.h"

namespace qv {

QV_ENUMERATION(TypeVersionImportGEP, GEP5, GEP6, GEP7, GEP8, GEP8NGM, GEP9, PROSEC, GEP13)

class TParametresGEP : public TParametresBase {
  // InitialiserValeurs: everything off, service 0, the current version GEP13.
  QV_PARAMETRES(TParametresGEP)

  Boolean GetConformiteMEFSDepuisGEP() const { return FConformiteMEFSDepuisGEP; }
  Cardinal GetNumeroServiceGEPAGenerer() const { return FNumeroServiceGEPAGenerer; }
  Boolean GetBaseCreeeAPartirDePROECO() const { return FBaseCreeeAPartirDePROECO; }
  TypeVersionImportGEP GetVersionImportGEP() const { return FVersionImportGEP; }
  void SetConformiteMEFSDepuisGEP(Boolean AValeur);
  void SetNumeroServiceGEPAGenerer(Cardinal AValeur);
  void SetBaseCreeeAPartirDePROECO(Boolean AValeur);
  // ERangeError outside the versions.
  void SetVersionImportGEP(TypeVersionImportGEP AValeur);

 private:
  Boolean FConformiteMEFSDepuisGEP = false;
  Cardinal FNumeroServiceGEPAGenerer = 0;
  Boolean FBaseCreeeAPartirDePROECO = false;
  TypeVersionImportGEP FVersionImportGEP = GEP13;
};

}  // namespace qv
