// The homework book's services over the school base's tables: its entries (one per course and set
// of weeks, TServiceCahierDeTexte), the categories of lesson contents (TServiceCategorieCahierDeTexte)
// and the links of an entry to its elements, lesson contents and homework, in their order
// (TServiceRelationCahierDeTexteElement). Each registers itself for the school base's clients with
// its conversions. A creation, copy or deletion that reaches other services runs in one nested
// transaction of its own; the others run in their caller's.
#pragma once

#include "school/services/teaching/ServiceCahierDeTexte.interface.h"
#include "school/services/lists/ServiceCategorieCahierDeTexte.interface.h"
#include "school/services/teaching/ServiceRelationCahierDeTexteElement.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiCahierDeTexte;
class TXiCategorieCahierDeTexte;
class TXiRelationCahierDeTexteElement;

class TServiceCahierDeTexte : public TServicesBaseTransactionnel, public virtual IServiceCahierDeTexte {
  QV_CLASSE(TServiceCahierDeTexte)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceCahierDeTexte)
 public:
  TServiceCahierDeTexte(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  // Both creations refuse a second entry of one course on exactly the same weeks ("Cet article
  // existe déjà"); Creer also a course that is 0 or absent.
  void CreerSurModele(const TypeCahierDeTexte& ACahierDeTexte, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroCours, const TypeDomaine& ADomaine, Cardinal& ANumeroCree) override;
  void CreerAvecContenu(Cardinal ANumeroCours, const TypeDomaine& ADomaine, Cardinal ANumeroCategorie,
                        const String& ATitre, const String& ALibelle, Cardinal& ANumeroContenuCree,
                        Cardinal& ANumeroCree) override;
  void CreerAvecTravailAFaire(Cardinal ANumeroCours, const TypeDomaine& ADomaine, TDateTime ADate,
                              const String& ALibelle, TypeGenreTravailAFaire AGenreTAF, Cardinal& ANumeroTAFCree,
                              Cardinal& ANumeroCree) override;
  // A new entry on the course and weeks with the source's publication (when set), comment (when
  // not empty), copies of its contents then of its homework in their order, and with AAvecVisa
  // copies of its visas.
  void CopierSurCoursEtDomaine(Cardinal ANumeroCahier, Cardinal ANumeroCours, const TypeDomaine& ADomaine,
                               Boolean AAvecVisa, Boolean AActualiserDateTAF, Boolean ACopierRelationTAFEleve,
                               Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroCahierDeTexte, const TypeCahierDeTexte& ACahierDeTexte) override;
  void ModifierCours(Cardinal ANumeroCahierDeTexte, Cardinal ANumeroCours) override;
  void ModifierPublication(Cardinal ANumeroCahierDeTexte, Boolean APublie) override;
  void ModifierCommentairePrive(Cardinal ANumeroCahierDeTexte, const String& ACommentairePrive) override;
  // The entry moves to the one week of its first week shifted, or goes when that week is not
  // within the year or its course has no lesson then; nothing for an absent entry.
  void ModifierDomaineSurModificationPremierLundi(Cardinal ANumeroCahierDeTexte, Integer ADecalageDomaine,
                                                  const TypeDomaine& ADomaineAnnee) override;
  // Deletes the entries without a week in the year; only those count.
  TRef<IResultat> VerifierTableauSurModificationDerniereDate(const TCardinalDynArray& ATableauCahierDeTexte,
                                                             const TypeDomaine& ADomaineAnnee,
                                                             TypeOptionOperationTableau AOption) override;
  // Its links, its contents and homework (with their own cascades), its visas, then the entry.
  void Supprimer(Cardinal ANumeroCahierDeTexte, Boolean ASuppressionFichierExterne) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCahierDeTexte, Boolean ASuppressionFichierExterne,
                                   TypeOptionOperationTableau AOption) override;

 private:
  void VerifierUniqueParCoursEtDomaine(Cardinal ANumeroCours, const TypeDomaine& ADomaine) const;
  // Supprimer's work, in a nested level of its own (ANiveauPropre) or in the caller's, which
  // undoes it alone when it fails.
  void SupprimerEntree(Cardinal ANumeroCahierDeTexte, Boolean ASuppressionFichierExterne, bool ANiveauPropre);
  TXiCahierDeTexte* FTable;
};

class TServiceCategorieCahierDeTexte : public TServicesBaseTransactionnel,
                                       public virtual IServiceCategorieCahierDeTexte {
  QV_CLASSE(TServiceCategorieCahierDeTexte)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceCategorieCahierDeTexte)
 public:
  TServiceCategorieCahierDeTexte(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeCategorieCahierDeTexte& ACategorieCahierDeTexte, Cardinal& ANumeroCree) override;
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroCategorieCahierDeTexte, const TypeCategorieCahierDeTexte& ACategorieCahierDeTexte) override;
  void ModifierLibelle(Cardinal ANumeroCategorieCahierDeTexte, const String& ALibelle) override;
  // A built-in category is refused; the contents of the category are left without one.
  void Supprimer(Cardinal ANumeroCategorieCahierDeTexte) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauCategoriesCahierDeTexte,
                                   TypeOptionOperationTableau AOption) override;

 private:
  TXiCategorieCahierDeTexte* FTable;
};

class TServiceRelationCahierDeTexteElement : public TServicesBaseTransactionnel,
                                             public virtual IServiceRelationCahierDeTexteElement {
  QV_CLASSE(TServiceRelationCahierDeTexteElement)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceRelationCahierDeTexteElement)
 public:
  TServiceRelationCahierDeTexteElement(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeRelationCahierDeTexteElement& ARelationCahierDeTexteElement,
                      Cardinal& ANumeroCree) override;
  // Placed after the entry's last element of the genre (the table checks the entry and element).
  void Creer(Cardinal ANumeroCahierDeTexte, TypeGenreElementCDT AGenreElementCDT, Cardinal ANumeroElementCDT,
             Cardinal& ANumeroCree) override;
  // The link of an element given from a folder: its order stays 0.
  void CreerDeProgression(Cardinal ANumeroCahierDeTexte, TypeGenreElementCDT AGenreElementCDT,
                          Cardinal ANumeroElementCDT, Cardinal ANumeroRelationDossierProgressionElement,
                          Cardinal& ANumeroCree) override;
  void ModifierOrdre(Cardinal ANumeroRelationCahierDeTexteElement, Integer AOrdre) override;
  void ModifierRelationDossierProgressionElement(Cardinal ANumeroRelationCahierDeTexteElement,
                                                 Cardinal ANumeroRelationDossierProgressionElement) override;
  // The link only: the element stays.
  void Supprimer(Cardinal ANumeroRelationCahierDeTexteElement) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsCahierDeTexteElement,
                                   TypeOptionOperationTableau AOption) override;

 private:
  TXiRelationCahierDeTexteElement* FTable;
};

}  // namespace qv
