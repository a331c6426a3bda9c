/*
 * Writes dossier subjects through the shared table helpers and deletes them together with the
 * records that refer to them. Creation, replacement and recolouring touch the subject's table
 * alone, while a deletion goes through four other tables and hands their records to the services
 * that own them. Array deletion comes back to the single deletion for each number, so both follow
 * the same cascade and leave the same journal lines.
 */
#include "school/services/life/ServiceObjetDossier.h"

#include "core/base/Chaines.h"
#include "core/config/JournalEvenements.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/life/ServiceDossier.interface.h"
#include "school/services/core/ServicePunition.interface.h"
#include "school/services/life/ServiceSanction.interface.h"

#include "school/services/core/ServiceSuiviStage.interface.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ObjetDossier.h"
#include "school/tables/life/TableDor_Punition.h"
#include "school/tables/life/TableDor_Sanction.h"
#include "school/tables/life/TableDor_SuiviStage.h"
#include "services/ServiceDeListe.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceObjetDossier, TServicesBaseTransactionnel)

namespace {

// One journal line per record of ATable that the subject's deletion takes: the table, the
// record's ident, the subject's ident and label.
void JournaliserSuppressions(const TXiClientServeur_& ATable, const TCardinalDynArray& ANumeros,
                             const TypeObjetDossier& AObjet) {
  // An empty list writes nothing, so a subject with no record in a table leaves no line for it.
  for (const Cardinal N : ANumeros)
    AjouterEvenementSiPublie(u"Base", u"Information",
                             u"Suppression avec l'objet de dossier " + IntToStr(Integer(AObjet.Ident)) + u" (" +
                                 AObjet.Libelle + u")",
                             ATable.ToString() + u" " + IntToStr(Integer(ATable.IdentDeNumero(N))), 1);
}

}  // namespace

TServiceObjetDossier::TServiceObjetDossier(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServiceTableScolaire(AListeProxies, ABase, QV_CONVERSIONS_SERVICE(IServiceObjetDossier)) {}

void TServiceObjetDossier::Creer(const TypeObjetDossier& AObjetDossier, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AObjetDossier);
}

void TServiceObjetDossier::Modifier(Cardinal ANumeroObjetDossier, const TypeObjetDossier& AObjetDossier) {
  // Checked before the write, so a refused subject keeps its record as it was.
  TServicesBase::VerifierArticleModifiable(FTable, ANumeroObjetDossier);
  // The record keeps its own ident, whatever ident AObjetDossier carries.
  ModifierSurModeleGardantIdent(FTable, ANumeroObjetDossier, AObjetDossier);
}

// Changes Couleur alone in the stored record, without the explicit changeable check that Modifier
// makes first.
void TServiceObjetDossier::ModifierCouleur(Cardinal ANumeroObjetDossier, TColor AColor) {
  ModifierArticleExistant(FTable, ANumeroObjetDossier, [&](TypeObjetDossier& O) { O.Couleur = AColor; });
}

void TServiceObjetDossier::Supprimer(Cardinal ANumeroObjetDossier) {
  const Cardinal O = ANumeroObjetDossier;
  SupprimerArticleAvecCascade(this, FTable, O, true, [&] {
    const TListeProxiesServicesInvocables* S = ListeProxies();
    // Read before the cascade starts, as each journal line of every step needs the subject's ident
    // and label.
    const TypeObjetDossier Objet = FTable->Lire(O);
    // Journals first, then deletes: the journal looks up each ident from the record's number,
    // which needs the record still in its table. With two dossiers listed, two lines are written
    // before the dossiers' service is called once with both numbers.
    const auto Etape = [&](const TXiClientServeur_& ATable, const TCardinalDynArray& ANumeros, const auto& ASupprimer) {
      JournaliserSuppressions(ATable, ANumeros, Objet);
      ASupprimer(ANumeros);
    };
    const auto* Dossiers = TableDeBase<TXiDossier>(BaseXi());
    // Each list is read when its own step begins, after the earlier steps have finished, so a
    // record already gone with a dossier is neither journalled nor deleted a second time.
    Etape(*Dossiers, Dossiers->GetListeDossiersDObjet(O), [&](const TCardinalDynArray& L) {
      ServiceRecense<IServiceDossier>(S)->SupprimerTableau(L, OOT_AnnulerSiErreur);
    });
    const auto* Punitions = TableDeBase<TXiPunition>(BaseXi());
    Etape(*Punitions, Punitions->GetListePunitionsDObjetDossier(O), [&](const TCardinalDynArray& L) {
      // Going through the service rather than the table lets a punishment take its executions and
      // release the dossiers citing it.
      ServiceRecense<IServicePunition>(S)->SupprimerTableau(L, OOT_AnnulerSiErreur);
    });
    const auto* Sanctions = TableDeBase<TXiSanction>(BaseXi());
    Etape(*Sanctions, Sanctions->GetListeSanctionsDObjetDossier(O), [&](const TCardinalDynArray& L) {
      ServiceRecense<IServiceSanction>(S)->SupprimerTableau(L, OOT_AnnulerSiErreur);
    });
    const auto* Suivis = TableDeBase<TXiSuiviStage>(BaseXi());
    Etape(*Suivis, Suivis->GetListeNumerosParObjetDossier(O), [&](const TCardinalDynArray& L) {
      ServiceRecense<IServiceSuiviStage>(S)->SupprimerTableau(L, OOT_AnnulerSiErreur);
    });
  });
}

TRef<IResultat> TServiceObjetDossier::SupprimerTableau(const TCardinalDynArray& ATableauObjetsDossier,
                                                       TypeOptionOperationTableau AOption) {
  // AOption governs the array of subjects only; inside each cascade the linked records are still
  // deleted with OOT_AnnulerSiErreur.
  return SupprimerTableauArticles(this, FTable, ATableauObjetsDossier, AOption, [this](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceObjetDossier)

}  // namespace qv
