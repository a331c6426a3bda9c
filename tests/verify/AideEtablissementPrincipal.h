// The main establishment base of a test school base made whole, as a read base has it: its
// establishment and its default header, the main header, which is created when the base has
// none.
#pragma once

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/communication/TableCP_Entete.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"

namespace qv {
namespace test {

inline void CompleterEtablissementPrincipal(TBaseXiVlt& ABase) {
  TXiEnteteCP& Entetes = *ABase.ChercherTable<TXiEnteteCP>();
  if (!Entetes.ArticleExiste(Entetes.NumeroEntetePrincipal())) {
    TypeEnteteCP E;
    Entetes.InitialiserContenu(E);
    E.Ident = 990;
    E.OrigineCreation = OCE_Pre_Principal;
    E.Libelle = u"Principal";
    Entetes.SetNumeroEntetePrincipal(Entetes.CreerArticleSansControle(E));
  }
  TXiEtablissementBase& Bases = *ABase.Table<TXiEtablissementBase>();
  const Cardinal Principal = Bases.GetNumeroEtablissementPrincipal();
  if (Principal == 0) return;
  TypeEtablissement Et{};
  Et.Ident = 991;
  TypeEtablissementBase B = Bases.Lire(Principal);
  B.NumeroEtablissement = ABase.Table<TXiEtablissement>()->CreerArticleSansControle(Et);
  B.NumeroEnteteParDefaut = Entetes.NumeroEntetePrincipal();
  Bases.ModifierArticleSansControle(Principal, B);
}

}  // namespace test
}  // namespace qv
