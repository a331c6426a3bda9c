// Addresses as texts: an address record with its town, country and departement named
// (TRequetesCoordonnees), and the display texts of countries, towns and of an address's
// country, town and departement code.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiCoordonnees;
class TXiDepartement;
class TXiPays;
class TXiVille;

struct TypeInfosAdresse {
  String Adresse1, Adresse2, Adresse3, Adresse4, CodePostal, Ville, Pays, CodeDepartement;
  Cardinal NumeroVille = 0;
  Cardinal NumeroDepartement = 0;
  Cardinal NumeroPays = 0;
  Boolean AdressePrivee = false;
  Boolean CourrierPapierAutorise = false;
};

class TRequetesCoordonnees : public TRequetesXi {
 public:
  // None is owned.
  TRequetesCoordonnees(TXiCoordonnees* ACoordonnees, TXiVille* AVilles, TXiPays* APays, TXiDepartement* ADepartements)
      : FCoordonnees(ACoordonnees), FVilles(AVilles), FPays(APays), FDepartements(ADepartements) {}

  // The address's lines and numbers, its town's label, its country's name and the code of its
  // departement (its own, else its town's); all empty and 0 for an address that does not exist.
  TypeInfosAdresse GetInfosAdresse(Cardinal ANumero) const;

 private:
  TXiCoordonnees* FCoordonnees;
  TXiVille* FVilles;
  TXiPays* FPays;
  TXiDepartement* FDepartements;
};

class TRequetesVisuPays : public TRequetesVisu {
 public:
  explicit TRequetesVisuPays(TXiPays* APays) : FPays(APays) {}
  // Empty for a country that does not exist.
  String GetNomPays(Cardinal ANumero) const;

 private:
  TXiPays* FPays;
};

class TRequetesVisuVille : public TRequetesVisu {
 public:
  TRequetesVisuVille(TXiVille* AVilles, TXiDepartement*) : FVilles(AVilles) {}
  // Empty for a town that does not exist.
  String GetLibelleVille(Cardinal ANumero) const;

 private:
  TXiVille* FVilles;
};

class TRequetesVisuCoordonnees : public TRequetesVisu {
 public:
  TRequetesVisuCoordonnees(TRequetesCoordonnees* ACoordonnees, TRequetesVisuPays* APays, TRequetesVisuVille* AVilles)
      : FCoordonnees(ACoordonnees), FPays(APays), FVilles(AVilles) {}

  TypeInfosAdresse GetInfosAdresse(Cardinal ANumero) const { return FCoordonnees->GetInfosAdresse(ANumero); }
  String GetPaysDeCoordonnees(Cardinal ANumero) const;
  String GetVilleDeCoordonnees(Cardinal ANumero) const;
  String GetCodeDepartementDeCoordonnees(Cardinal ANumero) const;

 private:
  TRequetesCoordonnees* FCoordonnees;
  TRequetesVisuPays* FPays;
  TRequetesVisuVille* FVilles;
};

}  // namespace qv
