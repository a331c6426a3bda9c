/*
 * Turns address, town and country numbers into texts. The address query reads the record, then
 * follows its numbers into the other tables, and a missing link leaves its text empty. The display
 * queries for addresses go through that query and through those of countries and towns. The school
 * base creates each of them at the end, over its own tables.
 */
#include "school/tables/lists/Requetes_Coordonnees.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"

namespace qv {

namespace {
// The record of that number, when there is one.
template <class TTable, class TEnregistrement>
bool Lire(TTable* ATable, Cardinal ANumero, TEnregistrement& AEnregistrement) {
  // The tests run from left to right, so an absent table or the number 0 is settled before any
  // read.
  return ATable && ANumero != 0 && ATable->LireSiExiste(ANumero, AEnregistrement);
}
}  // namespace

TypeInfosAdresse TRequetesCoordonnees::GetInfosAdresse(Cardinal ANumero) const {
  TypeInfosAdresse R;
  TypeCoordonnees C{};
  // The result still holds its initial values here: empty texts, zeros and false.
  if (!Lire(FCoordonnees, ANumero, C)) return R;
  R.Adresse1 = C.Adresse1;
  R.Adresse2 = C.Adresse2;
  R.Adresse3 = C.Adresse3;
  R.Adresse4 = C.Adresse4;
  R.CodePostal = C.CodePostal;
  // V lives only within this statement. When the town is not found its label stays empty, though
  // its number is still copied further down.
  if (TypeVille V{}; Lire(FVilles, C.NumeroVille, V)) R.Ville = V.Libelle;
  if (TypePays P{}; Lire(FPays, C.NumeroPays, P)) R.Pays = P.Nom;
  // Must come before the next read, which uses this number to find the code. The addresses table
  // is known to be present, since the record was read from it.
  R.NumeroDepartement = FCoordonnees->DepartementDeCoordonnees(ANumero);
  if (TypeDepartement D{}; Lire(FDepartements, R.NumeroDepartement, D)) R.CodeDepartement = D.Code;
  R.NumeroVille = C.NumeroVille;
  R.NumeroPays = C.NumeroPays;
  R.AdressePrivee = C.AdressePrivee;
  R.CourrierPapierAutorise = C.CourrierPapierAutorise;
  return R;
}

String TRequetesVisuPays::GetNomPays(Cardinal ANumero) const {
  TypePays P{};
  return Lire(FPays, ANumero, P) ? P.Nom : String();
}

String TRequetesVisuVille::GetLibelleVille(Cardinal ANumero) const {
  TypeVille V{};
  return Lire(FVilles, ANumero, V) ? V.Libelle : String();
}

String TRequetesVisuCoordonnees::GetPaysDeCoordonnees(Cardinal ANumero) const {
  // An unknown address gives country number 0, which the country query answers with an empty text.
  return FPays->GetNomPays(GetInfosAdresse(ANumero).NumeroPays);
}

String TRequetesVisuCoordonnees::GetVilleDeCoordonnees(Cardinal ANumero) const {
  return FVilles->GetLibelleVille(GetInfosAdresse(ANumero).NumeroVille);
}

String TRequetesVisuCoordonnees::GetCodeDepartementDeCoordonnees(Cardinal ANumero) const {
  return GetInfosAdresse(ANumero).CodeDepartement;
}

// The school base's address texts.
template <>
TRequetesCoordonnees* TBaseXiDor::CreerRequetesReellesVlt<TRequetesCoordonnees>() {
  // The arguments follow the constructor's order: addresses, towns, countries, departements.
  return EnregistrerRequetes(std::make_unique<TRequetesCoordonnees>(Table<TXiCoordonnees>(), Table<TXiVille>(),
                                                                     Table<TXiPays>(), Table<TXiDepartement>()));
}
template <>
TRequetesVisuPays* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuPays>() {
  return EnregistrerRequetes(std::make_unique<TRequetesVisuPays>(Table<TXiPays>()));
}
template <>
TRequetesVisuVille* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuVille>() {
  // The constructor takes the departements table but does not keep it.
  return EnregistrerRequetes(std::make_unique<TRequetesVisuVille>(Table<TXiVille>(), Table<TXiDepartement>()));
}
template <>
TRequetesVisuCoordonnees* TBaseXiDor::CreerRequetesReellesVlt<TRequetesVisuCoordonnees>() {
  // Built on the base's other query objects, not on tables; it keeps plain pointers to them, so
  // they must outlive it.
  return EnregistrerRequetes(std::make_unique<TRequetesVisuCoordonnees>(
      Requetes<TRequetesCoordonnees>(), Requetes<TRequetesVisuPays>(), Requetes<TRequetesVisuVille>()));
}

}  // namespace qv
