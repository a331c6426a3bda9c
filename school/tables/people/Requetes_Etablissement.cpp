/*
 * Answers questions about schools by joining their records to the contact records that hold their
 * addresses. A school stores only the number of its contact, so the address methods first resolve
 * that number, then read the contact or ask FRequetesCoordonnees for the address. The searches by
 * town and by name build on those methods. Only numbers and copies are returned, and no table is
 * written.
 */
#include "school/tables/people/Requetes_Etablissement.h"

#include <algorithm>

#include "core/base/Collation.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"

namespace qv {

// Copies a general contact into the school layout, where the telephones change role: the fixed
// line becomes the secretariat's, the mobile number the TelScolarite one, and the other telephone
// the fax.
TypeCoordonneesEtablissement TRequetesEtablissement::CoordonneesEtablissementDeContact(const TypeCoordonnees& AContact) {
  TypeCoordonneesEtablissement R;
  R.Adresse1 = AContact.Adresse1;
  R.Adresse2 = AContact.Adresse2;
  R.Adresse3 = AContact.Adresse3;
  R.Adresse4 = AContact.Adresse4;
  R.CodePostal = AContact.CodePostal;
  R.NumeroVille = AContact.NumeroVille;
  R.NumeroDepartement = AContact.NumeroDepartement;
  R.NumeroPays = AContact.NumeroPays;
  R.TelSecretariat = AContact.TelephoneFixe;
  R.TelScolarite = AContact.TelephonePortable.Numero;
  R.Fax = AContact.AutreTelephone;
  R.SiteInternet = AContact.SiteInternet;
  R.EMail = AContact.Email;
  return R;
}

TypeCoordonneesEtablissement TRequetesEtablissement::CoordonneesEtablissementParDefaut() const {
  TypeCoordonnees C{};
  // Number 0 refers to no contact, the same value GetCoordonneesEtablissement passes for a school
  // it cannot find.
  LireCoordonneesOuDefaut(FCoordonnees, 0, C);
  return CoordonneesEtablissementDeContact(C);
}

TypeCoordonneesEtablissement TRequetesEtablissement::GetCoordonneesEtablissement(Cardinal ANumeroEtablissement) const {
  TypeEtablissement E{};
  // School number 0, a school that does not exist and a school without a contact all end as
  // contact 0, so the caller gets an answer in each case and cannot tell them apart.
  const Cardinal Contact = ANumeroEtablissement && FEtablissements->LireSiExiste(ANumeroEtablissement, E) ? E.NumeroCoordonnees : 0;
  TypeCoordonnees C{};
  LireCoordonneesOuDefaut(FCoordonnees, Contact, C);
  return CoordonneesEtablissementDeContact(C);
}

TypeInfosAdresse TRequetesEtablissement::GetInfosAdresseEtablissement(Cardinal ANumeroEtablissement) const {
  TypeEtablissement E{};
  const Cardinal Contact = ANumeroEtablissement && FEtablissements->LireSiExiste(ANumeroEtablissement, E) ? E.NumeroCoordonnees : 0;
  return FRequetesCoordonnees->GetInfosAdresse(Contact);
}

TCardinalDynArray TRequetesEtablissement::GetListeEtablissementsDeVille(Cardinal ANumeroVille) const {
  TCardinalDynArray R;
  TypeParcoursXi P;
  FEtablissements->InitialiserParcours(P);
  // Goes through the whole table with one address lookup per school, so the cost grows with the
  // number of schools and not with the size of the town.
  while (FEtablissements->Suivant(P))
    if (FRequetesCoordonnees->GetInfosAdresse(TXiEtablissement::ArticleParcours(P)->FContenu.NumeroCoordonnees).NumeroVille ==
        ANumeroVille)
      R.push_back(P.FNumero);
  return R;
}

Cardinal TRequetesEtablissement::GetNombreEtablissementsDeVille(Cardinal ANumeroVille) const {
  TCardinalDynArray L = GetListeEtablissementsDeVille(ANumeroVille);
  // std::unique drops only neighbouring duplicates, so the list must be sorted first: 7, 3, 7
  // becomes 3, 7, 7 and counts as 2.
  std::sort(L.begin(), L.end());
  return static_cast<Cardinal>(std::unique(L.begin(), L.end()) - L.begin());
}

Cardinal TRequetesEtablissement::ChercherEtablissement(const String& ARNE, const String& ANom,
                                                       const String& ANomVille) const {
  // A given ARNE decides alone: when it is not found, the name and town are not tried.
  if (!ARNE.empty()) return FEtablissements->ChercherParRNE(ARNE);
  if (ANom.empty() || ANomVille.empty()) return 0;
  TCardinalDynArray Candidats;
  FEtablissements->NumerosEtablissementsDeNom(ANom, Candidats);
  // Several schools can share a name, so the town decides between them, compared without regard to
  // case; the first match in the list's order wins.
  for (const Cardinal N : Candidats)
    if (TextesEgaux(GetInfosAdresseEtablissement(N).Ville, ANomVille, STX_SansCasse)) return N;
  return 0;
}

Cardinal TRequetesEtablissement::ChercherEtablissementParNumeroVille(const String& ARNE, const String& ANom,
                                                                     Cardinal ANumeroVille) const {
  TypeVille V{};
  // An unknown town becomes an empty text, which makes the search by name answer 0, while a search
  // by ARNE still works.
  const String Ville = ANumeroVille && FVilles->LireSiExiste(ANumeroVille, V) ? V.Libelle : String();
  return ChercherEtablissement(ARNE, ANom, Ville);
}

template <>
TRequetesEtablissement* TBaseXiDor::CreerRequetesReellesVlt<TRequetesEtablissement>() {
  return EnregistrerRequetes(std::make_unique<TRequetesEtablissement>(
      Table<TXiEtablissement>(), Table<TXiCoordonnees>(), Table<TXiVille>(), Table<TXiPays>(), Table<TXiDepartement>(),
      Requetes<TRequetesCoordonnees>()));
}

}  // namespace qv
