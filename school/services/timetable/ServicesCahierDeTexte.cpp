/*
 * Keeps the entries of the homework book, their categories, and the links that attach contents and
 * homework to an entry. An entry does not hold its elements: a link row names the entry, the kind
 * of element and its number, so creation makes the entry, then the element, then the link.
 * Deletion gathers the links and elements first, then removes links, elements, visas and finally
 * the entry. The services reach one another through the proxy list and work on the same base, and
 * operations touching several tables run in a transaction so that they succeed or are undone
 * together.
 */
#include "school/services/timetable/ServicesCahierDeTexte.h"

#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/core/ServiceVisaCahierDeTexte.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"  // CMasqueServicesBaseScolaire
#include "school/services/teaching/ServiceContenuDeCours.interface.h"
#include "school/services/core/ServiceTravailAFaire.interface.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/lists/TableDor_CategorieCahierDeTexte.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"
#include "services/ServiceDeListe.h"
#include "tables/BaseXi.h"
#include "tables/ResultatBase.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceCahierDeTexte, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceCategorieCahierDeTexte, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationCahierDeTexteElement, TServicesBaseTransactionnel)

// ---------------------------------------------------------------------------------------------
// Entries

TServiceCahierDeTexte::TServiceCahierDeTexte(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiCahierDeTexte>(ABase)) {
  // Offered under the mask of the school base's services; the conversions are declared after the
  // registration, for the service just added to the list.
  Recenser<IServiceCahierDeTexte>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceCahierDeTexte, AListeProxies, ABase);
}

void TServiceCahierDeTexte::VerifierUniqueParCoursEtDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine) const {
  // The table's index of course and weeks is not unique: the service keeps one entry for each.
  if (FTable->ChercherParCoursEtDomaine(ANumeroCours, ADomaine) != 0) LeverCreationImpossible(FTable);
}

void TServiceCahierDeTexte::CreerSurModele(const TypeCahierDeTexte& ACahierDeTexte, Cardinal& ANumeroCree) {
  // The course and weeks come from the model here, but the rule of one entry for each pair is the
  // same as in Creer.
  VerifierUniqueParCoursEtDomaine(ACahierDeTexte.NumeroCours, ACahierDeTexte.Domaine);
  ANumeroCree = CreerArticleSurModele(FTable, ACahierDeTexte);
}

void TServiceCahierDeTexte::Creer(Cardinal ANumeroCours, const TypeDomaine& ADomaine, Cardinal& ANumeroCree) {
  // Course 0 is refused, like a number with no row, before any search for an existing entry.
  VerifierReference<TXiCours>(BaseXi(), ANumeroCours, false);
  VerifierUniqueParCoursEtDomaine(ANumeroCours, ADomaine);
  // The function fills the blank row before it is created, so the entry never exists without its
  // course and weeks.
  ANumeroCree = CreerArticleVide(FTable, [&](TypeCahierDeTexte& C) {
    C.NumeroCours = ANumeroCours;
    C.Domaine = ADomaine;
  });
}

void TServiceCahierDeTexte::CreerAvecContenu(Cardinal ANumeroCours, const TypeDomaine& ADomaine,
                                             Cardinal ANumeroCategorie, const String& ATitre, const String& ALibelle,
                                             Cardinal& ANumeroContenuCree, Cardinal& ANumeroCree) {
  // One transaction covers the three creations: when the content or the link is refused, the entry
  // created first is undone as well.
  DansTransaction(this, [&] {
    Creer(ANumeroCours, ADomaine, ANumeroCree);
    GetServiceContenuDeCours(ListeProxies())->Creer(ANumeroCategorie, ATitre, ALibelle, ANumeroContenuCree);
    // The call needs somewhere to put the link's number; callers receive only the numbers of the
    // content and the entry.
    Cardinal Lien = 0;
    GetServiceRelationCahierDeTexteElement(ListeProxies())
        ->Creer(ANumeroCree, tGECDT_ContenuDeCours, ANumeroContenuCree, Lien);
  });
}

void TServiceCahierDeTexte::CreerAvecTravailAFaire(Cardinal ANumeroCours, const TypeDomaine& ADomaine,
                                                   TDateTime ADate, const String& ALibelle,
                                                   TypeGenreTravailAFaire AGenreTAF, Cardinal& ANumeroTAFCree,
                                                   Cardinal& ANumeroCree) {
  // Same sequence as for a content: the link comes last because it needs both the entry's number
  // and the homework's.
  DansTransaction(this, [&] {
    Creer(ANumeroCours, ADomaine, ANumeroCree);
    GetServiceTravailAFaire(ListeProxies())->Creer(ALibelle, ADate, AGenreTAF, ANumeroTAFCree);
    Cardinal Lien = 0;
    GetServiceRelationCahierDeTexteElement(ListeProxies())
        ->Creer(ANumeroCree, tGECDT_TravailAFaire, ANumeroTAFCree, Lien);
  });
}

void TServiceCahierDeTexte::CopierSurCoursEtDomaine(Cardinal ANumeroCahier, Cardinal ANumeroCours,
                                                    const TypeDomaine& ADomaine, Boolean AAvecVisa,
                                                    Boolean AActualiserDateTAF, Boolean ACopierRelationTAFEleve,
                                                    Cardinal& ANumeroCree) {
  // The source and the target course are checked before the transaction opens, so a wrong number
  // costs no undoing.
  VerifierReference<TXiCahierDeTexte>(BaseXi(), ANumeroCahier, false);
  VerifierReference<TXiCours>(BaseXi(), ANumeroCours, false);
  TypeCahierDeTexte Source;
  FTable->LireArticleExistant(ANumeroCahier, Source);
  const auto* Liens = TableDeBase<TXiRelationCahierDeTexteElement>(BaseXi());
  DansTransaction(this, [&] {
    // The new number stays in a local until the end, so the caller's variable is not set to an
    // entry that a later failure undoes.
    Cardinal Nouveau = 0;
    Creer(ANumeroCours, ADomaine, Nouveau);
    if (Nouveau != 0) {
      // Only a published state and a comment with text are carried over; otherwise the new entry
      // keeps what its creation gave it. The weeks and the course come from the parameters, not
      // from the source.
      if (Source.Publie) ModifierPublication(Nouveau, true);
      if (!Source.CommentairePrive.empty()) ModifierCommentairePrive(Nouveau, Source.CommentairePrive);
      // Receives the number of each copy in turn; none of them is used afterwards.
      Cardinal Copie = 0;
      // Elements are copied rather than shared: the content service is given the new entry's
      // number along with the content to copy, and no link is made here.
      for (const Cardinal C : Liens->ElementsDeCahierDeTexte(ANumeroCahier, tGECDT_ContenuDeCours))
        GetServiceContenuDeCours(ListeProxies())->CopierSurCahierDeTexte(C, Nouveau, Copie);
      // The two homework options are passed on unchanged and have no effect on contents or visas.
      for (const Cardinal T : Liens->ElementsDeCahierDeTexte(ANumeroCahier, tGECDT_TravailAFaire))
        GetServiceTravailAFaire(ListeProxies())
            ->CopierSurCahierDeTexte(T, Nouveau, AActualiserDateTAF, ACopierRelationTAFEleve, Copie);
      if (AAvecVisa) {
        const auto* Visas = TableDeBase<TXiVisaCahierDeTexte>(BaseXi());
        for (const Cardinal V : Visas->NumerosVisasDeCahierDeTexte(ANumeroCahier)) {
          TypeVisaCahierDeTexte Visa;
          // A visa that can't be read is passed over without failing the whole copy.
          if (!Visas->LireArticle(V, Visa)) continue;
          // The visa read from the source serves as the model: only its entry changes, and its
          // other fields go to the creation as they were.
          Visa.NumeroCahierDeTexte = Nouveau;
          GetServiceVisaCahierDeTexte(ListeProxies())->CreerSurModele(Visa, Copie);
        }
      }
    }
    // Reached only when every copy has gone through. It hands back 0 if the creation gave no
    // number, in which case nothing was copied.
    ANumeroCree = Nouveau;
  });
}

void TServiceCahierDeTexte::Modifier(Cardinal ANumeroCahierDeTexte, const TypeCahierDeTexte& ACahierDeTexte) {
  ModifierSurModeleGardantIdent(FTable, ANumeroCahierDeTexte, ACahierDeTexte);
}

void TServiceCahierDeTexte::ModifierCours(Cardinal ANumeroCahierDeTexte, Cardinal ANumeroCours) {
  // Checked before the entry is touched, so that it can't be attached to course 0 or to one that
  // doesn't exist.
  VerifierReference<TXiCours>(BaseXi(), ANumeroCours, false);
  ModifierArticleExistant(FTable, ANumeroCahierDeTexte, [&](TypeCahierDeTexte& C) { C.NumeroCours = ANumeroCours; });
}

void TServiceCahierDeTexte::ModifierPublication(Cardinal ANumeroCahierDeTexte, Boolean APublie) {
  ModifierArticleExistant(FTable, ANumeroCahierDeTexte, [&](TypeCahierDeTexte& C) { C.Publie = APublie; });
}

void TServiceCahierDeTexte::ModifierCommentairePrive(Cardinal ANumeroCahierDeTexte, const String& ACommentairePrive) {
  ModifierArticleVerifie(FTable, ANumeroCahierDeTexte,
                         [&](TypeCahierDeTexte& C) { C.CommentairePrive = ACommentairePrive; });
}

void TServiceCahierDeTexte::ModifierDomaineSurModificationPremierLundi(Cardinal ANumeroCahierDeTexte,
                                                                       Integer ADecalageDomaine,
                                                                       const TypeDomaine& ADomaineAnnee) {
  TypeCahierDeTexte C;
  // An entry numbered 0 or already gone is passed over in silence, where the other modifications
  // start from an existing entry.
  if (ANumeroCahierDeTexte == 0 || !FTable->LireArticle(ANumeroCahierDeTexte, C)) return;
  const Integer Derniere = ADomaineAnnee.DerniereSemaine();
  // The shift applies to the entry's first week alone, and the new domain holds just that week: an
  // entry on weeks 10 to 12 shifted by -1 ends up on week 9 only.
  const Integer Semaine = C.Domaine.PremiereSemaine() + ADecalageDomaine;
  TypeDomaine Nouveau;
  Nouveau.Inclure(Semaine);
  TypeCours Cours{};
  TableDeBase<TXiCours>(BaseXi())->LireArticle(C.NumeroCours, Cours);
  // The entry survives if its new week is at least 1, is not past the year's last week and is a
  // week of its course. With a last week of 44, an entry on week 43 shifted by 1 can stay on 44,
  // while a shift of 2 gives 45 and deletes it.
  if (Semaine > 0 && Derniere >= Semaine && EstDomaineCommun(Nouveau, Cours.DomaineCours)) {
    C.Domaine = Nouveau;
    Modifier(ANumeroCahierDeTexte, C);
  } else {
    // An entry with no valid week left is deleted with its elements, and the external files are
    // asked to go too.
    Supprimer(ANumeroCahierDeTexte, true);
  }
}

TRef<IResultat> TServiceCahierDeTexte::VerifierTableauSurModificationDerniereDate(
    const TCardinalDynArray& ATableauCahierDeTexte, const TypeDomaine& ADomaineAnnee, TypeOptionOperationTableau AOption) {
  // Only the entries deleted count: one still in the year, or gone already, is passed over. Each
  // runs in a level that is undone when it fails (the call's one level, or its own), so the
  // deletion opens none of its own.
  const auto LSupprimerHorsAnnee = [&](Cardinal N) {
    // One week in common with the year is enough to keep the entry. Returning false tells the
    // caller that nothing was deleted, so the entry is not counted.
    if (N == 0 || !FTable->ArticleExiste(N) || FTable->DomaineIntersecte(N, ADomaineAnnee)) return false;
    SupprimerEntree(N, true, false);
    return true;
  };
  // An entry's deletion reaches outside the base only through its elements' documents (their
  // files): with no document linked to any element, every deletion runs first in the call's one
  // level, and an entry refused makes the whole call run again, each entry in a level of its own.
  if (TableDeBase<TXiRelationDocumentJointTAF>(BaseXi())->NombreArticles() == 0)
    return OperationTableauEnUnNiveau(
        this, nullptr, ATableauCahierDeTexte, AOption, [] { return CreerResultatBaseModificationTableauPartielle(true); },
        LSupprimerHorsAnnee);
  // Created here because the function below adds the successes to it. The path above passes a
  // function that creates the result instead, as its call may run a second time and needs a fresh
  // count.
  const TRef<IEditionResultatOperationTableau> Partiel = CreerResultatBaseModificationTableauPartielle(true);
  return OperationTableau(
      this, Partiel, nullptr, ATableauCahierDeTexte, AOption,
      [&](Cardinal N) {
        // Given one entry in the year, one already gone and one outside the year, only the last
        // adds a success.
        if (LSupprimerHorsAnnee(N)) Partiel->AjouterSucces();
      },
      false);
}

void TServiceCahierDeTexte::Supprimer(Cardinal ANumeroCahierDeTexte, Boolean ASuppressionFichierExterne) {
  // Called alone, the deletion has no level around it for the element, so it asks for its own.
  SupprimerEntree(ANumeroCahierDeTexte, ASuppressionFichierExterne, true);
}

void TServiceCahierDeTexte::SupprimerEntree(Cardinal ANumeroCahierDeTexte, Boolean ASuppressionFichierExterne,
                                            bool ANiveauPropre) {
  // Deleting entry 0 or a missing one is an error here; VerifierTableauSurModificationDerniereDate
  // filters those out beforehand, and SupprimerTableau does not.
  VerifierReference<TXiCahierDeTexte>(BaseXi(), ANumeroCahierDeTexte, false);
  const auto* Liens = TableDeBase<TXiRelationCahierDeTexteElement>(BaseXi());
  DansTransaction(this, ANiveauPropre, [&] {
    // What the entry holds, gathered before anything goes: its links of each kind, looked up
    // once (none in a table without links), and the elements they name.
    constexpr TypeGenreElementCDT LGenres[] = {tGECDT_ContenuDeCours, tGECDT_TravailAFaire};
    // Both arrays follow the order of LGenres: index 0 is for contents and index 1 for homework.
    // The deletions below rely on it, so a change of order there has to be made here too.
    TCardinalDynArray LLiens[2];
    TCardinalDynArray LElements[2];
    if (Liens->NombreArticles() > 0)
      for (size_t K = 0; K < 2; ++K) {
        // The links' numbers and the elements' numbers are both needed: once the links are
        // deleted, nothing tells which elements belonged to the entry.
        LLiens[K] = Liens->NumerosRelationsDeCahierDeTexteEtGenre(ANumeroCahierDeTexte, LGenres[K]);
        // A link naming element 0 is still deleted with the others, but it gives no element to
        // delete.
        for (const Cardinal N : LLiens[K])
          if (const Cardinal E = Liens->GetNumeroElement(N); E != 0) LElements[K].push_back(E);
      }
    // An entry without links of a kind fetches no service and opens no level for them.
    for (const TCardinalDynArray& L : LLiens)
      if (!L.empty()) GetServiceRelationCahierDeTexteElement(ListeProxies())->SupprimerTableau(L, OOT_AnnulerSiErreur);
    // The elements go after their links, so no link is left naming a deleted content or homework.
    // The choice about external files is passed on with them.
    if (const TCardinalDynArray& Contenus = LElements[0]; !Contenus.empty())
      GetServiceContenuDeCours(ListeProxies())->SupprimerTableau(Contenus, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    if (const TCardinalDynArray& Travaux = LElements[1]; !Travaux.empty())
      GetServiceTravailAFaire(ListeProxies())->SupprimerTableau(Travaux, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    // An empty visa table spares the search, just as an empty link table does above.
    const auto* LTableVisas = TableDeBase<TXiVisaCahierDeTexte>(BaseXi());
    const TCardinalDynArray Visas = LTableVisas->NombreArticles() > 0
                                        ? LTableVisas->NumerosVisasDeCahierDeTexte(ANumeroCahierDeTexte)
                                        : TCardinalDynArray();
    if (!Visas.empty()) GetServiceVisaCahierDeTexte(ListeProxies())->SupprimerTableau(Visas, OOT_AnnulerSiErreur);
    // The entry goes last, once its links, elements and visas have been dealt with.
    FTable->Supprimer(ANumeroCahierDeTexte);
  });
}

TRef<IResultat> TServiceCahierDeTexte::SupprimerTableau(const TCardinalDynArray& ATableauCahierDeTexte,
                                                        Boolean ASuppressionFichierExterne,
                                                        TypeOptionOperationTableau AOption) {
  // Each element already runs in a level of its own, undone alone when it fails.
  return SupprimerTableauArticles(this, FTable, ATableauCahierDeTexte, AOption,
                                  [&](Cardinal N) { SupprimerEntree(N, ASuppressionFichierExterne, false); });
}

// ---------------------------------------------------------------------------------------------
// Categories

TServiceCategorieCahierDeTexte::TServiceCategorieCahierDeTexte(TListeProxiesServicesInvocables* AListeProxies,
                                                               TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiCategorieCahierDeTexte>(ABase)) {
  // Categories are offered under the same mask as the entries, with conversions of their own.
  Recenser<IServiceCategorieCahierDeTexte>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceCategorieCahierDeTexte, AListeProxies, ABase);
}

void TServiceCategorieCahierDeTexte::CreerSurModele(const TypeCategorieCahierDeTexte& ACategorieCahierDeTexte,
                                                    Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ACategorieCahierDeTexte);
}

void TServiceCategorieCahierDeTexte::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  // Only the label is given; the other fields stay as the blank row has them.
  ANumeroCree = CreerArticleVide(FTable, [&](TypeCategorieCahierDeTexte& C) { C.Libelle = ALibelle; });
}

void TServiceCategorieCahierDeTexte::Modifier(Cardinal ANumeroCategorieCahierDeTexte,
                                              const TypeCategorieCahierDeTexte& ACategorieCahierDeTexte) {
  // Comes before the write, so a category that may not be changed is left as it was.
  VerifierArticleModifiable(FTable, ANumeroCategorieCahierDeTexte);
  ModifierSurModeleGardantIdent(FTable, ANumeroCategorieCahierDeTexte, ACategorieCahierDeTexte);
}

void TServiceCategorieCahierDeTexte::ModifierLibelle(Cardinal ANumeroCategorieCahierDeTexte, const String& ALibelle) {
  ModifierArticleVerifie(FTable, ANumeroCategorieCahierDeTexte,
                         [&](TypeCategorieCahierDeTexte& C) { C.Libelle = ALibelle; });
}

void TServiceCategorieCahierDeTexte::Supprimer(Cardinal ANumeroCategorieCahierDeTexte) {
  // Checked before the transaction, so a refused category leaves its contents' categories
  // untouched.
  VerifierArticleSupprimable(FTable, ANumeroCategorieCahierDeTexte);
  DansTransaction(this, [&] {
    const TRef<IServiceContenuDeCours> Contenus = GetServiceContenuDeCours(ListeProxies());
    // The contents outlive their category: each is set to category 0 before the row goes. Deleting
    // category 5 used by contents 8 and 9 leaves both in place without a category, rather than
    // naming a missing one.
    for (const Cardinal C :
         TableDeBase<TXiContenuDeCours>(BaseXi())->NumerosContenusDeCategorie(ANumeroCategorieCahierDeTexte))
      Contenus->ModifierCategorie(C, 0);
    FTable->Supprimer(ANumeroCategorieCahierDeTexte);
  });
}

TRef<IResultat> TServiceCategorieCahierDeTexte::SupprimerTableau(const TCardinalDynArray& ATableauCategoriesCahierDeTexte,
                                                                 TypeOptionOperationTableau AOption) {
  // Supprimer opens a transaction for each category, so the contents it detached are restored if
  // that category's deletion fails.
  return SupprimerTableauArticles(this, FTable, ATableauCategoriesCahierDeTexte, AOption,
                                  [&](Cardinal N) { Supprimer(N); });
}

// ---------------------------------------------------------------------------------------------
// Links of an entry to its elements

TServiceRelationCahierDeTexteElement::TServiceRelationCahierDeTexteElement(TListeProxiesServicesInvocables* AListeProxies,
                                                                           TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiRelationCahierDeTexteElement>(ABase)) {
  Recenser<IServiceRelationCahierDeTexteElement>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceRelationCahierDeTexteElement, AListeProxies, ABase);
}

void TServiceRelationCahierDeTexteElement::CreerSurModele(
    const TypeRelationCahierDeTexteElement& ARelationCahierDeTexteElement, Cardinal& ANumeroCree) {
  // The order is taken from the model as given, with no search for the next free place as in
  // Creer.
  ANumeroCree = CreerArticleSurModele(FTable, ARelationCahierDeTexteElement);
}

void TServiceRelationCahierDeTexteElement::Creer(Cardinal ANumeroCahierDeTexte, TypeGenreElementCDT AGenreElementCDT,
                                                 Cardinal ANumeroElementCDT, Cardinal& ANumeroCree) {
  // Places the link after the others of the same entry and kind, so contents and homework are
  // numbered separately. With a highest order of 4 the new link gets 5, even when lower numbers
  // have become free.
  const Integer Ordre = FTable->OrdreMax(ANumeroCahierDeTexte, AGenreElementCDT) + 1;
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationCahierDeTexteElement& L) {
    L.NumeroCahierDeTexte = ANumeroCahierDeTexte;
    L.GenreElementCDT = AGenreElementCDT;
    L.NumeroElementCDT = ANumeroElementCDT;
    L.Ordre = Ordre;
  });
}

void TServiceRelationCahierDeTexteElement::CreerDeProgression(Cardinal ANumeroCahierDeTexte,
                                                              TypeGenreElementCDT AGenreElementCDT,
                                                              Cardinal ANumeroElementCDT,
                                                              Cardinal ANumeroRelationDossierProgressionElement,
                                                              Cardinal& ANumeroCree) {
  // Besides the entry and the element, the link remembers the progression link it comes from. The
  // order is not assigned here and keeps the blank row's value; ModifierOrdre can set it
  // afterwards.
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationCahierDeTexteElement& L) {
    L.NumeroCahierDeTexte = ANumeroCahierDeTexte;
    L.GenreElementCDT = AGenreElementCDT;
    L.NumeroElementCDT = ANumeroElementCDT;
    L.NumeroRelationDossierProgressionElement = ANumeroRelationDossierProgressionElement;
  });
}

void TServiceRelationCahierDeTexteElement::ModifierOrdre(Cardinal ANumeroRelationCahierDeTexteElement, Integer AOrdre) {
  // Changes this link alone: the entry's other links are not renumbered, so a caller reordering a
  // list has to set each one.
  ModifierArticleVerifie(FTable, ANumeroRelationCahierDeTexteElement,
                         [&](TypeRelationCahierDeTexteElement& L) { L.Ordre = AOrdre; });
}

void TServiceRelationCahierDeTexteElement::ModifierRelationDossierProgressionElement(
    Cardinal ANumeroRelationCahierDeTexteElement, Cardinal ANumeroRelationDossierProgressionElement) {
  // Only the progression link is replaced; the entry, the element and the order stay as they were.
  ModifierArticleVerifie(FTable, ANumeroRelationCahierDeTexteElement, [&](TypeRelationCahierDeTexteElement& L) {
    L.NumeroRelationDossierProgressionElement = ANumeroRelationDossierProgressionElement;
  });
}

void TServiceRelationCahierDeTexteElement::Supprimer(Cardinal ANumeroRelationCahierDeTexteElement) {
  // Removes the link and not the element it names, which is why deleting an entry also deletes the
  // elements itself.
  SupprimerArticleVerifie(FTable, ANumeroRelationCahierDeTexteElement);
}

TRef<IResultat> TServiceRelationCahierDeTexteElement::SupprimerTableau(
    const TCardinalDynArray& ATableauRelationsCahierDeTexteElement, TypeOptionOperationTableau AOption) {
  // Used by the entry's deletion, which passes the links of one kind at a time and asks for
  // cancellation on error.
  return SupprimerTableauArticles(this, FTable, ATableauRelationsCahierDeTexteElement, AOption,
                                  [&](Cardinal N) { Supprimer(N); });
}

QV_SERVICE_LOCAL(TServiceCahierDeTexte)
QV_SERVICE_LOCAL(TServiceCategorieCahierDeTexte)
QV_SERVICE_LOCAL(TServiceRelationCahierDeTexteElement)

}  // namespace qv
