/*
 * Repairs two kinds of stored data after a base is loaded, each from its own correction step. Both
 * repairs read first and write second: the faulty relations are copied into a list, and the label
 * order is taken as a list, before anything is changed. Each returns 0 early when its table is
 * missing or nothing needs repair. The installer at the end ties them to their steps, so it has to
 * run before the corrections do.
 */
#include "school/helpers/VltMetaMatiere.h"

#include <algorithm>
#include <limits>

#include "school/helpers/AideServicesVlt.h"
#include "school/services/people/ServiceInternetRelationRepasAlimentProvisoire.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/contacts/TableDor_InternetRelationRepasAliment.h"
#include "school/tables/core/TableDor_MetaMatiere.h"

namespace qv {

bool SupprimerRelationRepasAliment(Cardinal ANumero) {
  return AppelServiceVlt<IServiceInternetRelationRepasAliment>(
      [&](IServiceInternetRelationRepasAliment& S) { S.Supprimer(ANumero); });
}

Integer NettoyerRelationsRepasAliment(const TypeVersion& AVersion, TNetBase* ANetBase) {
  auto* Relations = TableCourante<TXiInternetRelationRepasAliment>();
  if (!Relations || !VersionInferieure(AVersion, CreerVersion({10, 0, 0, 8}))) return 0;
  std::vector<TypeInternetRelationRepasAliment> Fautives;
  for (const Cardinal N : Relations->IndexIdent()->ListeNumeros()) {
    const TypeInternetRelationRepasAliment R = Relations->Lire(N);
    // The whole relation is kept, not just its number, so the journal can name its ident and
    // cause, and nothing is deleted while the numbers are being walked.
    if (R.NumeroInternetRepas == 0 || R.NumeroInternetAliment == 0) Fautives.push_back(R);
  }
  if (Fautives.empty() || !PreparerSuppressionsApresChargement(ANetBase, AVersion, u"INTERNETRELATIONREPASALIMENT"))
    return 0;
  Integer Supprimees = 0;
  for (const TypeInternetRelationRepasAliment& R : Fautives) {
    JournaliserSuppressionApresChargement(u"INTERNETRELATIONREPASALIMENT", R.Ident,
                                          R.NumeroInternetRepas == 0 ? u"NumeroInternetRepas incorrect"
                                                                     : u"NumeroInternetAliment incorrect");
    Supprimees += SupprimerRelationRepasAliment(Relations->NumeroDeIdent(R.Ident)) ? 1 : 0;
  }
  return Supprimees;
}

bool OrdresMetaMatieresARenumeroter() {
  TXiMetaMatiere* Table = TableCourante<TXiMetaMatiere>();
  if (!Table) return false;
  Cardinal Precedent = 0;
  for (const Cardinal N : Table->FIndexOrdreLibelle->ListeNumeros()) {
    const Cardinal Ordre = Table->Lire(N).Ordre;
    // The index gives ascending orders, so equal ones are neighbours and one pass is enough.
    // Orders 1, 3, 7 pass, gaps being accepted; 1, 2, 2 stops at the third; a first order of 0
    // equals the starting Precedent.
    if (Ordre == Precedent) return true;
    if (Precedent == std::numeric_limits<Cardinal>::max()) break;
    Precedent = Ordre;
  }
  return false;
}

Integer TraitementMetaMatieresApresChargement(bool ADepuisVersionAncienne) {
  TBaseXiDor* Base = BaseXiDorHelpers();
  TXiMetaMatiere* Table = TableCourante<TXiMetaMatiere>();
  if (!ADepuisVersionAncienne || !Base || !Table || !OrdresMetaMatieresARenumeroter()) return 0;
  const TCardinalDynArray ParLibelle = Table->FIndexLibelle->ListeNumeros();
  Integer Changees = 0;
  DansTransactionBase(Base, [&] {
    for (const Cardinal N : Table->ListeNumeros()) {
      TypeMetaMatiere M = Table->Lire(N);
      // Position in the label list plus one: with ParLibelle {7, 3, 5}, article 3 is found at
      // index 1 and gets order 2.
      const Cardinal Rang = Cardinal(std::find(ParLibelle.begin(), ParLibelle.end(), N) - ParLibelle.begin()) + 1;
      if (M.Ordre == Rang) continue;
      M.Ordre = Rang;
      if (Table->Modifier(N, M)) ++Changees;
    }
  });
  return Changees;
}

void InstallerTraitementsApresChargementMetaMatieres() {
  DefinirEtapeCorrection(ECC_ParcoursTableProduit, [](const TypeVersion& V, TNetBase& B, Cardinal) {
    NettoyerRelationsRepasAliment(V, &B);
  });
  // Its first part is the converting base's (a base from an older version).
  DefinirEtapeCorrection(ECC_MetaMatieres, [](const TypeVersion&, TNetBase&, Cardinal AParties) {
    TraitementMetaMatieresApresChargement((AParties & 1) != 0);
  });
}

}  // namespace qv
