// The services of the homework book's lesson contents (TServiceContenuDeCours), attached documents
// (TServiceDocumentJoint, also IServiceDocumentJointServeur) and the links of a document to an
// element (TServiceRelationDocumentJointTAF), over the school base's tables. A document's file is
// stored through the external-file service, under genre 1's root, as the owner teacher's folder
// then the document's label: a label that would leave that folder is refused before anything is
// stored. An operation that names a teacher is refused to a connection that may not act for him.
#pragma once

#include "school/services/core/ServiceDocumentJointServeur.interface.h"
#include "school/services/communication/ServiceDocumentJoint.interface.h"
#include "school/services/teaching/ServiceContenuDeCours.interface.h"
#include "school/services/teaching/ServiceRelationDocumentJointTAF.interface.h"
#include "services/ServicesBase.h"

namespace qv {

class TXiContenuDeCours;
class TXiDocumentJoint;

// What goes with a lesson content or a homework that AService deletes, in its transaction: its
// documents (a shared one loses this link, one it alone used is deleted, its file with
// ASuppressionFichierExterne), its entry links (an entry it was the only element of deleted
// too), its folder links.
void SupprimerLiensDeElement(TServicesBaseTransactionnel* AService, TypeGenreElementCDT AGenre, Cardinal AElement,
                             Boolean ASuppressionFichierExterne);
// A copy of a lesson content or a homework (AGenre both) shares the documents of its source: each
// document the copy does not hold yet is linked to it once, not copied.
void PartagerDocumentsDeElement(TServicesBaseTransactionnel* AService, TypeGenreElementCDT AGenre, Cardinal ASource,
                                Cardinal ACopie);

// A folder element given to a course's entry (the contents' and the folder elements' assignments
// to courses), in three steps in AService's transaction. First, the earlier copy of the folder
// link AOrigine on the entry ACahier, when there is one, deleted through its genre's service.
void SupprimerCopieDeOrigine(TServicesBaseTransactionnel* AService, Cardinal ACahier, Cardinal AOrigine);
// Then the entry of the course for exactly those weeks, made when missing; 0 when none could be.
Cardinal CahierDeCoursEtDomaine(TServicesBaseTransactionnel* AService, Cardinal ACours, const TypeDomaine& ADomaine);
// Last, the copy ACopie of AElement made on ACahier: the entry's link to it takes the origin
// AOrigine and the copy shares the element's documents; nothing when the entry has no link to it.
void LierCopieAuCahier(TServicesBaseTransactionnel* AService, Cardinal ACahier, TypeGenreElementCDT AGenre,
                       Cardinal AElement, Cardinal ACopie, Cardinal AOrigine);
class TXiRelationDocumentJointTAF;

class TServiceContenuDeCours : public TServicesBaseTransactionnel, public virtual IServiceContenuDeCours {
  QV_CLASSE(TServiceContenuDeCours)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceContenuDeCours)
 public:
  TServiceContenuDeCours(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void CreerSurModele(const TypeContenuDeCours& AContenuDeCours, Cardinal& ANumeroCree) override;
  void Creer(Cardinal ANumeroCategorie, const String& ATitre, const String& ALibelle, Cardinal& ANumeroCree) override;
  // Linked last on the entry.
  void CreerDeCahierDeTexte(Cardinal ANumeroCahierDeTexte, Cardinal ANumeroCategorie, const String& ATitre,
                            const String& ALibelle, Cardinal& ANumeroCree) override;
  // Titled, linked last in the folder.
  void CreerDeDossierProgression(Cardinal ANumeroDossierProgression, const String& ATitre, Cardinal& ANumeroCree) override;
  // Copies sharing the source's documents.
  void CopierSurCahierDeTexte(Cardinal ANumeroContenu, Cardinal ANumeroCahier, Cardinal& ANumeroCree) override;
  void CopierSurDossierProgression(Cardinal ANumeroContenu, Cardinal ANumeroDossierProgression,
                                   Cardinal& ANumeroCree) override;
  // A copy on the entry of each course and week given (the entry made when missing), titled by
  // the option; an earlier copy of the same folder element on that entry is replaced.
  void AffecterAuCoursEtDomaine(Cardinal ANumeroProfesseur, Cardinal ANumeroElement, TypeOptionTitreContenu AOptionTitre,
                                const TTableauCoursDomaine& ATableauCoursDomaine) override;
  void ModifierSurModele(Cardinal ANumeroContenuDeCours, const TypeContenuDeCours& AContenuDeCours) override;
  void ModifierTitre(Cardinal ANumeroContenuDeCours, const String& ATitre) override;
  void ModifierLibelle(Cardinal ANumeroContenuDeCours, const String& ALibelle) override;
  void ModifierCategorie(Cardinal ANumeroContenuDeCours, Cardinal ANumeroCategorie) override;
  // Its documents (those it alone used deleted), its entry links (an entry left empty deleted),
  // its folder links, then the content.
  void Supprimer(Cardinal ANumeroContenuDeCours, Boolean ASuppressionFichierExterne) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauContenusDeCours, Boolean ASuppressionFichierExterne,
                                   TypeOptionOperationTableau AOption) override;

 private:
  // Supprimer's work, in a level of its own when ANiveauPropre (otherwise in the caller's: an
  // array's element, already in a level that is undone alone when it fails).
  void SupprimerContenu(Cardinal ANumeroContenuDeCours, Boolean ASuppressionFichierExterne, bool ANiveauPropre);

  TXiContenuDeCours* FTable;
};

class TServiceRelationDocumentJointTAF : public TServicesBaseTransactionnel,
                                         public virtual IServiceRelationDocumentJointTAF {
  QV_CLASSE(TServiceRelationDocumentJointTAF)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceRelationDocumentJointTAF)
 public:
  TServiceRelationDocumentJointTAF(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void Creer(Cardinal ANumeroDocumentJoint, TypeGenreElementCDT AGenreElementCDT, Cardinal ANumeroElementCDT,
             Cardinal& ANumeroCree) override;
  void Modifier(Cardinal ANumeroRelationDocumentJointTAF, const TypeRelationDocumentJointTAF& ARelationDocumentJointTAF) override;
  // 0: nothing. With ASuppressionElementCDT, an element left without documents and without any
  // text goes too.
  void Supprimer(Cardinal ANumeroRelationDocumentJointTAF, Boolean ASuppressionElementCDT) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauRelationsDocumentJointTAF,
                                   Boolean ASuppressionElementCDT, TypeOptionOperationTableau AOption) override;

 private:
  TXiRelationDocumentJointTAF* FTable;
};

class TServiceDocumentJoint : public TServicesBaseTransactionnel,
                              public virtual IServiceDocumentJoint,
                              public virtual IServiceDocumentJointServeur {
  QV_CLASSE(TServiceDocumentJoint)
  QV_INTERFACES(TServicesBaseTransactionnel, IServiceDocumentJoint, IServiceDocumentJointServeur)
 public:
  // IServiceDocumentJoint for the school base's clients unless the list has it already;
  // IServiceDocumentJointServeur for teachers' clients.
  TServiceDocumentJoint(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);

  void Creer(Cardinal ANumeroProfesseur, const String& AAdressePhysique, const String& ALibellePublie,
             TypeNatureLienExterne ANatureDocument, Cardinal ANumeroFichierExterne, Cardinal ANumeroTAF,
             Cardinal ANumeroCahier, Cardinal& ANumeroCree) override;
  void CreerPieceJointe(Cardinal ANumeroProfesseur, const String& AAdressePhysique, const String& ALibellePublie,
                        TFluxSerialisable* AStream, TypeNatureLienExterne ANatureDocument, Cardinal ANumeroTAF,
                        Cardinal ANumeroCahier, Cardinal& ANumeroCree) override;
  void CreerAvecElement(Cardinal ANumeroProfesseur, const String& AAdressePhysique, const String& ALibellePublie,
                        TFluxSerialisable* AStream, TypeNatureLienExterne ANatureDocument,
                        TypeGenreElementCDT AGenreElementCDT, Cardinal& ANumeroContenuCours,
                        Cardinal& ANumeroTravailAFaire, const TypeClasseurEdition& AClasseur,
                        Cardinal& ANumeroCahierDeTexteCree, Cardinal& ANumeroDossierProgressionCree,
                        Cardinal& ANumeroCree) override;
  void AjouterAElement(Cardinal ANumeroDocumentJoint, TypeGenreElementCDT AGenreElementCDT,
                       Cardinal& ANumeroContenuCours, Cardinal& ANumeroTravailAFaire,
                       const TypeClasseurEdition& AClasseur, Cardinal& ANumeroCahierDeTexteCree,
                       Cardinal& ANumeroDossierProgressionCree) override;
  // A document without a file: "Modification impossible".
  void Modifier(Cardinal ANumeroDocumentJoint, const String& AAdressePhysique, TFluxSerialisable* AStream) override;
  void ModifierLibellePublie(Cardinal ANumeroDocumentJoint, const String& ALibellePublie) override;
  void Supprimer(Cardinal ANumeroDocumentJoint, Boolean ASuppressionFichierExterne,
                 Boolean ASuppressionElementCDT) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauDocumentJoint, Boolean ASuppressionFichierExterne,
                                   Boolean ASuppressionElementCDT, TypeOptionOperationTableau AOption) override;
  TRef<IResultat> RecupererSurLeClient(Cardinal ANumeroDocumentJoint, TFluxSerialisable* AStream) override;

 private:
  // The checks of a creation: the teacher (0 refused, and the caller may act for him), the
  // homework when not 0, the entry (0 refused).
  void VerifierCreation(Cardinal ANumeroProfesseur, Cardinal ANumeroTAF, Cardinal ANumeroCahier) const;
  // The file's name below genre 1's root: the teacher's folder, then the label; refused
  // (ACreation: "Création impossible", else "Modification impossible") when the label is empty,
  // holds a separator, "..", a control character, or the name would leave the root.
  String NomFichierDocument(Cardinal ANumeroProfesseur, const String& ALibellePublie, bool ACreation) const;
  Cardinal StockerFichier(Cardinal ANumeroProfesseur, const String& ALibellePublie, TFluxSerialisable* AStream) const;
  Cardinal CreerDocument(Cardinal ANumeroProfesseur, const String& AAdressePhysique, const String& ALibellePublie,
                         TypeNatureLienExterne ANatureDocument, Cardinal ANumeroFichierExterne);
  // The holder and the element of CreerAvecElement and AjouterAElement; true when the holder or
  // (with AElementCompte) the element was made.
  bool PreparerClasseur(const TypeClasseurEdition& AClasseur, Cardinal& ANumeroCahier, Cardinal& ANumeroDossier);
  bool PreparerElement(TypeGenreElementCDT AGenre, Cardinal& ANumeroContenuCours, Cardinal& ANumeroTravailAFaire);
  void LierAuClasseur(TypeGenreElementCDT AGenre, Cardinal AElement, Cardinal ANumeroCahier, Cardinal ANumeroDossier);
  TXiDocumentJoint* FTable;
};

}  // namespace qv
