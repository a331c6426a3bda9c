/*
 * Ties the stored print headers to their table and looks after the built-in main header.
 * Instancier declares the stored layout to the base file and, when a base is attached, leaves a
 * manager with that base. When the manager's InitialiserArticlesSysteme is called, it finds or
 * creates the main header and passes its number to the table, so a table lookup precedes both
 * steps.
 */
#include "school/stored/communication/NetTableDor_Entete.h"

#include "core/config/JournalEvenements.h"
#include "school/stored/people/NetParametresBaseDor.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/communication/TableCP_Entete.h"
#include "school/tables/communication/TableDor_Entete.h"
#include "school/tables/parameters/Type_Support.h"

namespace qv {

QV_DEFINIR_CLASSE(TNetEntete, TNetEnteteCP)

namespace {

// Stands for the print-header service's creation from a full record until the school base
// publishes it: the table's own creation, through its stored table, so that the new header is
// recorded as any change of the base.
Cardinal CreerEnteteSurModele(TXiEntete& ATable, const TypeEnteteCP& AEntete) { return ATable.Creer(AEntete); }

}  // namespace

Cardinal TGestionnaireArticlesInitiauxEntete::ChercherOuCreerEntetePrincipal(bool ABaseRecue) {
  TXiEntete* Table = BaseXiDor().Table<TXiEntete>();
  if (!Table) return 0;
  // The search goes by origin and not by label, so a main header whose label was changed is still
  // found and no second one is made.
  const Cardinal Existant = Table->NumeroDeChamp(Table->FIndexOrigine, &TypeEnteteCP::OrigineCreation,
                                                 TypeOrigineCreationEntete{OCE_Pre_Principal});
  if (Existant != 0 || ABaseRecue) return Existant;
  try {
    TypeEnteteCP Entete;
    // The defaults go in first; filled in after the origin and the label, they could overwrite
    // both.
    Table->InitialiserContenu(Entete);
    Entete.OrigineCreation = OCE_Pre_Principal;
    Entete.Libelle = Texte(SEntetePrincipal);
    return CreerEnteteSurModele(*Table, Entete);
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"TGestionnaireArticlesInitiauxEntete.ChercherOuCreerEntetePrincipal");
    return 0;
  }
}

void TGestionnaireArticlesInitiauxEntete::InitialiserArticlesSysteme(bool ABaseRecue) {
  const Cardinal Principal = ChercherOuCreerEntetePrincipal(ABaseRecue);
  // The number is passed on even when it is 0, so the table then holds no main header.
  if (TXiEntete* Table = BaseXiDor().Table<TXiEntete>()) Table->SetNumeroEntetePrincipal(Principal);
}

TNetXi* TInstanciateurEntete::Instancier(TNetBaseDor* ANetBase) {
  TBaseXi* Base = ANetBase->GetBaseXi();
  // Without a base the layout is still declared, with a null table, and no manager is set up.
  TNetXi* Table = ANetBase->InstancierTable<TNetEntete>(Base ? Base->ChercherTable(TXiEntete::Classe()) : nullptr,
                                                        {20, 0, 0, 0}, u"ENTETE");
  if (Base)
    Base->DeclarerGestionnaireArticlesInitiaux(
        TXiEntete::Classe(),
        TRef<IGestionnaireArticlesInitiaux>(Creer<TGestionnaireArticlesInitiauxEntete>(Base).get()));
  return Table;
}

QV_INSTANCIATEUR_NET_DOR(ENTETE, &TInstanciateurEntete::Instancier)

}  // namespace qv
