/*
 * Creates, copies, assigns and deletes lesson contents, documents, and the links that attach a
 * document to a content or a homework. A public method makes its checks, then works in a
 * transaction that writes to the base's tables and calls sibling services found through the list
 * of proxies. Copies of an element share its documents through further links, so a deletion counts
 * a document's links to decide whether the document itself goes. Deletions cascade across the
 * services in both directions, between elements, documents and entries; removing links before the
 * records they join is what stops a cascade from coming back to the same element.
 */
#include "school/services/timetable/ServicesContenuDeCours.h"

#include <memory>

#include "core/base/DateHeure.h"
#include "core/base/ResourceString.h"
#include "core/ordres/ProxyServiceInvocable.h"
#include "school/services/communication/I_ServiceFichierExterne.h"
#include "school/services/core/IdentiteAppelant.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/Types_ServicesPersonnesDor.h"  // CMasqueServicesBaseScolaire
#include "school/services/teaching/ServiceCahierDeTexte.interface.h"
#include "school/services/teaching/ServiceRelationCahierDeTexteElement.interface.h"
#include "school/services/core/ServiceTravailAFaire.interface.h"
#include "school/services/core/I_ServicesDossiersProgression.h"
#include "school/tables/teaching/Requetes_CahierDeTexte.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.h"
#include "school/tables/timetable/TableDor_RelationDossierProgression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "core/systeme/QVPath.h"
#include "services/ServiceDeListe.h"
#include "tables/BaseXi.h"
#include "school/services/core/RangeesServicesLocaux.h"

namespace qv {

QV_DEFINIR_CLASSE(TServiceContenuDeCours, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceRelationDocumentJointTAF, TServicesBaseTransactionnel)
QV_DEFINIR_CLASSE(TServiceDocumentJoint, TServicesBaseTransactionnel)

namespace {

// The genre of the documents' files among the external files.
constexpr Cardinal CGenreFichierDocument = 1;

// A folder-element link made on the folders' table, last in the folder.
Cardinal LierAuDossier(TBaseXi* ABase, Cardinal ANumeroDossier, TypeGenreElementCDT AGenre, Cardinal AElement) {
  auto* Liens = TableDeBase<TXiRelationDossierProgressionElement>(ABase);
  const bool Vide = Liens->NumerosRelationsDeDossier(ANumeroDossier).empty();
  // The first element of a folder takes order 0 without asking OrdreMax. Later ones take the
  // highest order plus one, so a folder whose highest order is 4 gives 5, even if deletions have
  // left gaps below.
  const Integer Ordre = Vide ? 0 : Liens->OrdreMax(ANumeroDossier) + 1;
  return CreerArticleVide(Liens, [&](TypeRelationDossierProgressionElement& L) {
    L.NumeroDossierProgression = ANumeroDossier;
    L.GenreElementCDT = AGenre;
    L.NumeroElementCDT = AElement;
    L.Ordre = Ordre;
  });
}

// The result may be null: the document's Supprimer tests it and then leaves the stored file alone.
// The methods that create or change a file fetch the service with ServiceRecense instead.
TRef<IServiceFichierExterne> ServiceFichiers(const TListeProxiesServicesInvocables* AListe) {
  return ServiceDeListe<IServiceFichierExterne>(AListe);
}

}  // namespace

// Clears everything that names an element, before the caller deletes the element's own record:
// document links, entry links, then folder links. It opens no transaction itself, so the caller
// must already be in one for a failure halfway to undo the whole.
void SupprimerLiensDeElement(TServicesBaseTransactionnel* AService, TypeGenreElementCDT AGenre, Cardinal AElement,
                             Boolean ASuppressionFichierExterne) {
  TBaseXi* Base = AService->BaseXi();
  const TListeProxiesServicesInvocables* Liste = AService->ListeProxies();
  const auto* LiensDocuments = TableDeBase<TXiRelationDocumentJointTAF>(Base);
  for (const Cardinal L : LiensDocuments->RelationsDeElement(AGenre, AElement)) {
    TypeRelationDocumentJointTAF Lien;
    // A link that can no longer be read, or that names no document, is passed over.
    if (!LiensDocuments->LireArticle(L, Lien) || Lien.NumeroDocumentJoint == 0) continue;
    // With two links or more the document is still used elsewhere and only this link goes. With a
    // single link the document goes too, and takes that link with it. Both calls pass false for
    // the element flag, because the element is already being deleted by the caller and must not be
    // deleted again from here.
    if (LiensDocuments->RelationsDeDocument(Lien.NumeroDocumentJoint).size() > 1)
      GetServiceRelationDocumentJointTAF(Liste)->Supprimer(L, false);
    else
      GetServiceDocumentJoint(Liste)->Supprimer(Lien.NumeroDocumentJoint, ASuppressionFichierExterne, false);
  }
  const auto* Liens = TableDeBase<TXiRelationCahierDeTexteElement>(Base);
  const TCardinalDynArray LiensCahiers = Liens->NumerosRelationsDeElement(AElement, AGenre);
  TCardinalDynArray Vides;
  for (const Cardinal L : LiensCahiers) {
    const Cardinal Cahier = Liens->Lire(L).NumeroCahierDeTexte;
    // Entries holding nothing but this element are noted while the links still exist, since their
    // count changes once the links go. An entry with 1 element is noted; one with 2 stays, with
    // the other element.
    if (Liens->NombreElements(Cahier) == 1) Vides.push_back(Cahier);
  }
  // An element no entry names fetches no service and opens no level for its links.
  if (!LiensCahiers.empty())
    GetServiceRelationCahierDeTexteElement(Liste)->SupprimerTableau(LiensCahiers, OOT_AnnulerSiErreur);
  // Emptied entries go only after their links. Deleting an entry also deletes the contents and
  // homework it is linked to, so an entry still linked here would send the cascade back to the
  // element being deleted.
  if (!Vides.empty()) GetServiceCahierDeTexte(Liste)->SupprimerTableau(Vides, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
  // The folder links through their service, which first clears the entries' links naming them
  // as their origin.
  const TCardinalDynArray LiensDossiers =
      TableDeBase<TXiRelationDossierProgressionElement>(Base)->NumerosRelationsDeElement(AElement, AGenre);
  if (!LiensDossiers.empty())
    GetServiceRelationDossierProgressionElement(Liste)->SupprimerTableau(LiensDossiers, OOT_AnnulerSiErreur);
}

// Gives the copy the same documents as the source by adding links, without duplicating documents
// or files. Each document then counts one more link, which is why deleting either element later
// leaves the document to the other.
void PartagerDocumentsDeElement(TServicesBaseTransactionnel* AService, TypeGenreElementCDT AGenre, Cardinal ASource,
                                Cardinal ACopie) {
  const auto* Liens = TableDeBase<TXiRelationDocumentJointTAF>(AService->BaseXi());
  const TRef<IServiceRelationDocumentJointTAF> Service = GetServiceRelationDocumentJointTAF(AService->ListeProxies());
  for (const Cardinal L : Liens->RelationsDeElement(AGenre, ASource)) {
    TypeRelationDocumentJointTAF Lien;
    if (!Liens->LireArticle(L, Lien)) continue;
    // A document already linked to the copy is skipped, so a repeated call adds no second link.
    // The link service's Creer does not look for an existing link itself.
    if (Liens->ChercherRelation(Lien.NumeroDocumentJoint, AGenre, ACopie) != 0) continue;
    Cardinal Cree = 0;
    Service->Creer(Lien.NumeroDocumentJoint, AGenre, ACopie, Cree);
  }
}

// Deletes the element that an earlier assignment placed on the entry from the same folder link.
// Deleting the element also deletes the entry when it held nothing else, so a caller must look the
// entry up again afterwards rather than keep its number.
void SupprimerCopieDeOrigine(TServicesBaseTransactionnel* AService, Cardinal ACahier, Cardinal AOrigine) {
  // Without an entry there is nothing to replace. Without an origin an earlier copy can't be
  // recognised, so it stays and a new assignment adds another beside it.
  if (ACahier == 0 || AOrigine == 0) return;
  const auto* Liens = TableDeBase<TXiRelationCahierDeTexteElement>(AService->BaseXi());
  const Cardinal Ancien = Liens->ChercherRelationDeRelationDossier(ACahier, AOrigine);
  if (Ancien == 0) return;
  const TypeRelationCahierDeTexteElement L = Liens->Lire(Ancien);
  // The true asks for the files to go as well, but a document still linked to the source element
  // loses only its link to the old copy, and so keeps its file.
  if (L.GenreElementCDT == tGECDT_ContenuDeCours)
    GetServiceContenuDeCours(AService->ListeProxies())->Supprimer(L.NumeroElementCDT, true);
  else
    GetServiceTravailAFaire(AService->ListeProxies())->Supprimer(L.NumeroElementCDT, true);
}

// Finds the entry of the course on these weeks, or makes it. The result is 0 only if the creation
// gave no number, and AffecterAuCoursEtDomaine tests for that.
Cardinal CahierDeCoursEtDomaine(TServicesBaseTransactionnel* AService, Cardinal ACours, const TypeDomaine& ADomaine) {
  Cardinal Cahier = TableDeBase<TXiCahierDeTexte>(AService->BaseXi())->ChercherParCoursEtDomaine(ACours, ADomaine);
  if (Cahier == 0) GetServiceCahierDeTexte(AService->ListeProxies())->Creer(ACours, ADomaine, Cahier);
  return Cahier;
}

// Completes a copy that has already been linked to the entry: records on that link the folder link
// it came from, then shares the source's documents. The recorded origin is what
// SupprimerCopieDeOrigine searches for at the next assignment.
void LierCopieAuCahier(TServicesBaseTransactionnel* AService, Cardinal ACahier, TypeGenreElementCDT AGenre,
                       Cardinal AElement, Cardinal ACopie, Cardinal AOrigine) {
  const Cardinal Lien =
      TableDeBase<TXiRelationCahierDeTexteElement>(AService->BaseXi())->ChercherRelation(ACahier, AGenre, ACopie);
  // If the copy is not linked to the entry, neither the origin nor the documents are set.
  if (Lien == 0) return;
  GetServiceRelationCahierDeTexteElement(AService->ListeProxies())->ModifierRelationDossierProgressionElement(Lien, AOrigine);
  PartagerDocumentsDeElement(AService, AGenre, AElement, ACopie);
}

// ---------------------------------------------------------------------------------------------
// Lesson contents

TServiceContenuDeCours::TServiceContenuDeCours(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiContenuDeCours>(ABase)) {
  Recenser<IServiceContenuDeCours>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceContenuDeCours, AListeProxies, ABase);
}

void TServiceContenuDeCours::CreerSurModele(const TypeContenuDeCours& AContenuDeCours, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, AContenuDeCours);
}

// Makes a content attached to nothing. The callers that need it on an entry or in a folder add the
// link themselves, in the same transaction.
void TServiceContenuDeCours::Creer(Cardinal ANumeroCategorie, const String& ATitre, const String& ALibelle,
                                   Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeContenuDeCours& C) {
    C.NumeroCategorie = ANumeroCategorie;
    C.Titre = ATitre;
    C.Libelle = ALibelle;
  });
}

void TServiceContenuDeCours::CreerDeCahierDeTexte(Cardinal ANumeroCahierDeTexte, Cardinal ANumeroCategorie,
                                                  const String& ATitre, const String& ALibelle, Cardinal& ANumeroCree) {
  // Checked before the transaction opens, so a wrong entry number leaves no content behind.
  VerifierReference<TXiCahierDeTexte>(BaseXi(), ANumeroCahierDeTexte, false);
  DansTransaction(this, [&] {
    Creer(ANumeroCategorie, ATitre, ALibelle, ANumeroCree);
    Cardinal Lien = 0;
    GetServiceRelationCahierDeTexteElement(ListeProxies())
        ->Creer(ANumeroCahierDeTexte, tGECDT_ContenuDeCours, ANumeroCree, Lien);
  });
}

// Only the title is taken; the category is 0 and the text empty. CopierSurDossierProgression fills
// in both afterwards.
void TServiceContenuDeCours::CreerDeDossierProgression(Cardinal ANumeroDossierProgression, const String& ATitre,
                                                       Cardinal& ANumeroCree) {
  VerifierReference<TXiDossierProgression>(BaseXi(), ANumeroDossierProgression, false);
  DansTransaction(this, [&] {
    Creer(0, ATitre, String(), ANumeroCree);
    LierAuDossier(BaseXi(), ANumeroDossierProgression, tGECDT_ContenuDeCours, ANumeroCree);
  });
}

// The copy takes the category, title and text, and shares the source's documents. No origin is
// recorded on the new link, so a later assignment from a folder will not take this copy for one of
// its own and replace it.
void TServiceContenuDeCours::CopierSurCahierDeTexte(Cardinal ANumeroContenu, Cardinal ANumeroCahier,
                                                    Cardinal& ANumeroCree) {
  VerifierReference<TXiContenuDeCours>(BaseXi(), ANumeroContenu, false);
  VerifierReference<TXiCahierDeTexte>(BaseXi(), ANumeroCahier, false);
  DansTransaction(this, [&] {
    const TypeContenuDeCours Source = FTable->Lire(ANumeroContenu);
    CreerDeCahierDeTexte(ANumeroCahier, Source.NumeroCategorie, Source.Titre, Source.Libelle, ANumeroCree);
    if (ANumeroCree != 0) PartagerDocumentsDeElement(this, tGECDT_ContenuDeCours, ANumeroContenu, ANumeroCree);
  });
}

// The copy is made in two steps, because CreerDeDossierProgression takes nothing but a title: the
// content is created and linked last in the folder, then its category and text are set from the
// source.
void TServiceContenuDeCours::CopierSurDossierProgression(Cardinal ANumeroContenu, Cardinal ANumeroDossierProgression,
                                                         Cardinal& ANumeroCree) {
  VerifierReference<TXiContenuDeCours>(BaseXi(), ANumeroContenu, false);
  VerifierReference<TXiDossierProgression>(BaseXi(), ANumeroDossierProgression, false);
  DansTransaction(this, [&] {
    const TypeContenuDeCours Source = FTable->Lire(ANumeroContenu);
    CreerDeDossierProgression(ANumeroDossierProgression, Source.Titre, ANumeroCree);
    // Leaves the lambda only; the method then ends normally with 0 as the number created.
    if (ANumeroCree == 0) return;
    ModifierCategorie(ANumeroCree, Source.NumeroCategorie);
    ModifierLibelle(ANumeroCree, Source.Libelle);
    PartagerDocumentsDeElement(this, tGECDT_ContenuDeCours, ANumeroContenu, ANumeroCree);
  });
}

// Places a copy of the content on one entry per course and week, replacing the copy that an
// earlier assignment from the same folder link left there. Everything runs in one transaction, so
// a failure on the last week also undoes the first ones.
void TServiceContenuDeCours::AffecterAuCoursEtDomaine(Cardinal ANumeroProfesseur, Cardinal ANumeroElement,
                                                      TypeOptionTitreContenu AOptionTitre,
                                                      const TTableauCoursDomaine& ATableauCoursDomaine) {
  VerifierAgitPourProfesseur(BaseXi(), ANumeroProfesseur);
  const TypeContenuDeCours Source = FTable->Lire(ANumeroElement);
  // The element's link in its folder, read once before the loop. It serves both to find the
  // earlier copies and to mark the new ones.
  const Cardinal Origine = TableDeBase<TXiRelationDossierProgressionElement>(BaseXi())
                               ->NumeroRelationDeElement(ANumeroElement, tGECDT_ContenuDeCours);
  const TRequetesCahierDeTexte Requetes(FTable, TableDeBase<TXiDossierProgression>(BaseXi()),
                                        TableDeBase<TXiRelationDossierProgression>(BaseXi()),
                                        TableDeBase<TXiRelationDossierProgressionElement>(BaseXi()));
  // The title is worked out once from the option and used for every copy; the source keeps its
  // own.
  const String Titre = Requetes.GetTitreContenu(ANumeroElement, static_cast<Integer>(AOptionTitre));
  const auto* Cahiers = TableDeBase<TXiCahierDeTexte>(BaseXi());
  DansTransaction(this, [&] {
    for (const TypeCoursDomaine& Paire : ATableauCoursDomaine) {
      // Courses and sets of weeks go together by position, Cours[I] with Domaines[I]. If the two
      // lists differ in length the surplus is ignored: 3 courses with 2 sets of weeks handle the
      // first 2 courses.
      const size_t Nombre = std::min(Paire.Cours.size(), Paire.Domaines.size());
      for (size_t I = 0; I < Nombre; ++I) {
        const Cardinal Cours = Paire.Cours[I];
        for (Integer Semaine = 1; Semaine <= 52; ++Semaine) {
          if (!Paire.Domaines[I].Contient(Semaine)) continue;
          // Each week gets a set of its own, hence an entry of its own. A course given weeks 3 and
          // 5 ends with two entries and two separate copies, which can then be changed
          // independently.
          TypeDomaine Une;
          Une.Inclure(Semaine);
          // An earlier copy of the same folder element on this entry is replaced.
          SupprimerCopieDeOrigine(this, Cahiers->ChercherParCoursEtDomaine(Cours, Une), Origine);
          // Looked up again, since the replacement just above may have deleted the entry along
          // with its only element. Reusing the number found earlier could link the copy to an
          // entry that is gone.
          const Cardinal Cahier = CahierDeCoursEtDomaine(this, Cours, Une);
          if (Cahier == 0) continue;
          Cardinal Copie = 0;
          // This also links the copy to the entry, and LierCopieAuCahier then finds that link to
          // complete it.
          CreerDeCahierDeTexte(Cahier, Source.NumeroCategorie, Titre, Source.Libelle, Copie);
          LierCopieAuCahier(this, Cahier, tGECDT_ContenuDeCours, ANumeroElement, Copie, Origine);
        }
      }
    }
  });
}

// The whole record comes from the model, so a caller must fill in the category, title and text
// even to change one of them. The three methods that follow each set a single field.
void TServiceContenuDeCours::ModifierSurModele(Cardinal ANumeroContenuDeCours, const TypeContenuDeCours& AContenuDeCours) {
  VerifierArticleModifiable(FTable, ANumeroContenuDeCours);
  TypeContenuDeCours C = AContenuDeCours;
  FTable->Modifier(ANumeroContenuDeCours, C);
}

void TServiceContenuDeCours::ModifierTitre(Cardinal ANumeroContenuDeCours, const String& ATitre) {
  ModifierArticleVerifie(FTable, ANumeroContenuDeCours, [&](TypeContenuDeCours& C) { C.Titre = ATitre; });
}

void TServiceContenuDeCours::ModifierLibelle(Cardinal ANumeroContenuDeCours, const String& ALibelle) {
  ModifierArticleVerifie(FTable, ANumeroContenuDeCours, [&](TypeContenuDeCours& C) { C.Libelle = ALibelle; });
}

void TServiceContenuDeCours::ModifierCategorie(Cardinal ANumeroContenuDeCours, Cardinal ANumeroCategorie) {
  ModifierArticleVerifie(FTable, ANumeroContenuDeCours,
                         [&](TypeContenuDeCours& C) { C.NumeroCategorie = ANumeroCategorie; });
}

void TServiceContenuDeCours::Supprimer(Cardinal ANumeroContenuDeCours, Boolean ASuppressionFichierExterne) {
  SupprimerContenu(ANumeroContenuDeCours, ASuppressionFichierExterne, true);
}

// The work shared by Supprimer and SupprimerTableau. ANiveauPropre tells whether to open a nested
// level: true for a single deletion, false from the table operation.
void TServiceContenuDeCours::SupprimerContenu(Cardinal ANumeroContenuDeCours, Boolean ASuppressionFichierExterne,
                                              bool ANiveauPropre) {
  VerifierArticleSupprimable(FTable, ANumeroContenuDeCours);
  DansTransaction(this, ANiveauPropre, [&] {
    // The links go first, while the content still exists. Once they are gone, deleting an entry
    // left empty no longer finds this content among its elements.
    SupprimerLiensDeElement(this, tGECDT_ContenuDeCours, ANumeroContenuDeCours, ASuppressionFichierExterne);
    FTable->Supprimer(ANumeroContenuDeCours);
  });
}

TRef<IResultat> TServiceContenuDeCours::SupprimerTableau(const TCardinalDynArray& ATableauContenusDeCours,
                                                         Boolean ASuppressionFichierExterne,
                                                         TypeOptionOperationTableau AOption) {
  // Each element already runs in a level of its own, undone alone when it fails.
  return SupprimerTableauArticles(this, FTable, ATableauContenusDeCours, AOption,
                                  [&](Cardinal N) { SupprimerContenu(N, ASuppressionFichierExterne, false); });
}

// ---------------------------------------------------------------------------------------------
// Links of a document to an element

TServiceRelationDocumentJointTAF::TServiceRelationDocumentJointTAF(TListeProxiesServicesInvocables* AListeProxies,
                                                                   TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiRelationDocumentJointTAF>(ABase)) {
  Recenser<IServiceRelationDocumentJointTAF>(CMasqueServicesBaseScolaire);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceRelationDocumentJointTAF, AListeProxies, ABase);
}

void TServiceRelationDocumentJointTAF::Creer(Cardinal ANumeroDocumentJoint, TypeGenreElementCDT AGenreElementCDT,
                                             Cardinal ANumeroElementCDT, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationDocumentJointTAF& L) {
    L.NumeroDocumentJoint = ANumeroDocumentJoint;
    L.GenreElementCDT = AGenreElementCDT;
    L.NumeroElementCDT = ANumeroElementCDT;
  });
}

void TServiceRelationDocumentJointTAF::Modifier(Cardinal ANumeroRelationDocumentJointTAF,
                                                const TypeRelationDocumentJointTAF& ARelationDocumentJointTAF) {
  ModifierSurModeleGardantIdent(FTable, ANumeroRelationDocumentJointTAF, ARelationDocumentJointTAF);
}

// Removes a link and, if asked, the element it leaves without documents. The flag is false when
// the call comes from the deletion of the element itself.
void TServiceRelationDocumentJointTAF::Supprimer(Cardinal ANumeroRelationDocumentJointTAF,
                                                 Boolean ASuppressionElementCDT) {
  if (ANumeroRelationDocumentJointTAF == 0) return;
  // Read before the deletion, because the genre and number of the element are needed once the link
  // is gone.
  const TypeRelationDocumentJointTAF Lien = FTable->Lire(ANumeroRelationDocumentJointTAF);
  FTable->Supprimer(ANumeroRelationDocumentJointTAF);
  // Tested after the deletion, so only the other links count: an element that had 2 documents
  // still has 1 and stays.
  if (!ASuppressionElementCDT || !FTable->RelationsDeElement(Lien.GenreElementCDT, Lien.NumeroElementCDT).empty())
    return;
  // An element left without documents goes only when it holds no text.
  if (Lien.GenreElementCDT == tGECDT_TravailAFaire) {
    TypeTravailAFaire T{};
    if (TableDeBase<TXiTravailAFaire>(BaseXi())->LireArticle(Lien.NumeroElementCDT, T) && T.Libelle.empty() &&
        T.Titre.empty())
      GetServiceTravailAFaire(ListeProxies())->Supprimer(Lien.NumeroElementCDT, false);
  } else {
    TypeContenuDeCours C{};
    // A category is enough to keep a content, even with an empty title and text. The content's own
    // document links are already gone here, so its deletion finds none to follow.
    if (TableDeBase<TXiContenuDeCours>(BaseXi())->LireArticle(Lien.NumeroElementCDT, C) && C.NumeroCategorie == 0 &&
        C.Titre.empty() && C.Libelle.empty())
      GetServiceContenuDeCours(ListeProxies())->Supprimer(Lien.NumeroElementCDT, false);
  }
}

TRef<IResultat> TServiceRelationDocumentJointTAF::SupprimerTableau(const TCardinalDynArray& ATableauRelationsDocumentJointTAF,
                                                                   Boolean ASuppressionElementCDT,
                                                                   TypeOptionOperationTableau AOption) {
  return SupprimerTableauArticles(this, FTable, ATableauRelationsDocumentJointTAF, AOption,
                                  [&](Cardinal N) { Supprimer(N, ASuppressionElementCDT); });
}

// ---------------------------------------------------------------------------------------------
// Documents

TServiceDocumentJoint::TServiceDocumentJoint(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase)
    : TServicesBaseTransactionnel(AListeProxies, ABase), FTable(TableDeBase<TXiDocumentJoint>(ABase)) {
  // The general interface is registered only if the list does not have it yet, whereas the server
  // one below is registered at each construction.
  if (!AListeProxies->ProxyRecense(IServiceDocumentJoint::IID)) {
    Recenser<IServiceDocumentJoint>(CMasqueServicesBaseScolaire);
    QV_DECLARER_CONVERSIONS_SERVICE(IServiceDocumentJoint, AListeProxies, ABase);
  }
  // Mask 8: teachers' clients only. A document's file is fetched while another client holds the
  // server in exclusive mode (4) as by the one that holds it (8).
  const TRef<TProxyAutoServiceInvocable> Proxy = TProxyAutoServiceInvocable::Creer<IServiceDocumentJointServeur>();
  Proxy->DefinirAutorisationsSpeciales(u"RecupererSurLeClient", 12);
  RecenserProxy(IServiceDocumentJointServeur::IID, Proxy, 8);
  QV_DECLARER_CONVERSIONS_SERVICE(IServiceDocumentJointServeur, AListeProxies, ABase);
}

// The checks common to Creer and CreerPieceJointe. The homework is optional and may be 0, unlike
// the teacher and the entry, which are checked with the stricter form.
void TServiceDocumentJoint::VerifierCreation(Cardinal ANumeroProfesseur, Cardinal ANumeroTAF,
                                             Cardinal ANumeroCahier) const {
  VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfesseur, false);
  VerifierAgitPourProfesseur(BaseXi(), ANumeroProfesseur);
  VerifierReference<TXiTravailAFaire>(BaseXi(), ANumeroTAF);
  VerifierReference<TXiCahierDeTexte>(BaseXi(), ANumeroCahier, false);
}

// Builds the stored file's path, relative to the root of the documents' genre, from the teacher's
// subdirectory and the published label. It is used both when storing a file and when renaming one;
// ACreation only chooses which error a refused label raises.
String TServiceDocumentJoint::NomFichierDocument(Cardinal ANumeroProfesseur, const String& ALibellePublie,
                                                 bool ACreation) const {
  // The label becomes a file name, so it must not be empty or able to change directory. Two dots
  // in a row are refused anywhere: "a..b.pdf" fails, "plan.v2.pdf" passes. So do control
  // characters, both slashes and the colon, which has a meaning of its own in Windows paths.
  bool Valide = !ALibellePublie.empty() && ALibellePublie != u"." && ALibellePublie.find(u"..") == String::npos;
  for (const char16_t C : ALibellePublie)
    if (C < 0x20 || C == 0x7F || C == u'/' || C == u'\\' || C == u':') Valide = false;
  const String Relatif = FTable->GetSousRepertoireProfesseur(ANumeroProfesseur) + ALibellePublie;
  if (Valide) {
    auto* Fichiers = TableDeBase<TXiFichierExterne>(BaseXi());
    const String Racine = Fichiers->GetRepertoireRacineDeGenre(CGenreFichierDocument);
    // The full path is checked as well as the label, since the subdirectory is part of it. An
    // empty root, or an empty result from the containment check, counts as a refusal.
    Valide = !Racine.empty() && !CheminContenuDansRacine(Racine, Relatif).empty();
  }
  if (!Valide) {
    if (ACreation) throw Exception(Texte(SCreationImpossible));
    LeverModificationImpossible(FTable);
  }
  return Relatif;
}

// The name is checked before the stream and before the file service is called, so a refused label
// stores nothing. The number returned is the one to put in the document's record.
Cardinal TServiceDocumentJoint::StockerFichier(Cardinal ANumeroProfesseur, const String& ALibellePublie,
                                               TFluxSerialisable* AStream) const {
  const String Nom = NomFichierDocument(ANumeroProfesseur, ALibellePublie, true);
  if (!AStream) throw Exception(Texte(SCreationImpossible));
  Cardinal Fichier = 0;
  ServiceRecense<IServiceFichierExterne>(ListeProxies())->CreerFichier(Nom, CGenreFichierDocument, AStream, Fichier);
  return Fichier;
}

// Writes the document's record only. Storing the file, making the links and opening the
// transaction are left to the callers.
Cardinal TServiceDocumentJoint::CreerDocument(Cardinal ANumeroProfesseur, const String& AAdressePhysique,
                                              const String& ALibellePublie, TypeNatureLienExterne ANatureDocument,
                                              Cardinal ANumeroFichierExterne) {
  return CreerArticleVide(FTable, [&](TypeDocumentJoint& D) {
    D.NumeroProfesseur = ANumeroProfesseur;
    // A stored file given without an address takes its label as address: file 12 with the label
    // "Plan.pdf" gets the address "Plan.pdf". With file 0 the address is kept as given, even
    // empty.
    D.LienExterne.AdressePhysique =
        ANumeroFichierExterne != 0 && AAdressePhysique.empty() ? ALibellePublie : AAdressePhysique;
    D.LienExterne.LibellePublie = ALibellePublie;
    D.LienExterne.NatureDocument = ANatureDocument;
    D.LienExterne.NumeroFichierExterne = ANumeroFichierExterne;
  });
}

// Records a document whose file, if any, is already stored; file 0 means there is none, as for a
// plain link. The entry's number is checked but no link to it is made here: the document is linked
// to the homework only.
void TServiceDocumentJoint::Creer(Cardinal ANumeroProfesseur, const String& AAdressePhysique,
                                  const String& ALibellePublie, TypeNatureLienExterne ANatureDocument,
                                  Cardinal ANumeroFichierExterne, Cardinal ANumeroTAF, Cardinal ANumeroCahier,
                                  Cardinal& ANumeroCree) {
  VerifierCreation(ANumeroProfesseur, ANumeroTAF, ANumeroCahier);
  VerifierReference<TXiFichierExterne>(BaseXi(), ANumeroFichierExterne);
  DansTransaction(this, [&] {
    ANumeroCree = CreerDocument(ANumeroProfesseur, AAdressePhysique, ALibellePublie, ANatureDocument,
                                ANumeroFichierExterne);
    Cardinal Lien = 0;
    if (ANumeroTAF != 0)
      GetServiceRelationDocumentJointTAF(ListeProxies())->Creer(ANumeroCree, tGECDT_TravailAFaire, ANumeroTAF, Lien);
  });
}

// Stores the file when the document is one, then hands over to Creer, which repeats the checks and
// runs in a level nested in this one. For other natures the stream is not looked at.
void TServiceDocumentJoint::CreerPieceJointe(Cardinal ANumeroProfesseur, const String& AAdressePhysique,
                                             const String& ALibellePublie, TFluxSerialisable* AStream,
                                             TypeNatureLienExterne ANatureDocument, Cardinal ANumeroTAF,
                                             Cardinal ANumeroCahier, Cardinal& ANumeroCree) {
  VerifierCreation(ANumeroProfesseur, ANumeroTAF, ANumeroCahier);
  DansTransaction(this, [&] {
    // The file comes first because the document's record needs its number.
    const Cardinal Fichier =
        ANatureDocument == DJ_Fichier ? StockerFichier(ANumeroProfesseur, ALibellePublie, AStream) : 0;
    Creer(ANumeroProfesseur, AAdressePhysique, ALibellePublie, ANatureDocument, Fichier, ANumeroTAF, ANumeroCahier,
          ANumeroCree);
  });
}

// Finds the holder named by the request, an entry or a folder, or makes it. It returns true only
// when it made one, and sets only the number of the genre asked for, so callers start both at 0.
bool TServiceDocumentJoint::PreparerClasseur(const TypeClasseurEdition& AClasseur, Cardinal& ANumeroCahier,
                                             Cardinal& ANumeroDossier) {
  if (AClasseur.Genre == GCE_CahierDeTexte) {
    if (AClasseur.NumeroClasseur != 0 && TableDeBase<TXiCahierDeTexte>(BaseXi())->ArticleExiste(AClasseur.NumeroClasseur)) {
      ANumeroCahier = AClasseur.NumeroClasseur;
      return false;
    }
    // Reached for number 0 as well as for an entry that no longer exists. The creation refuses a
    // course that already has an entry on exactly these weeks, and that failure undoes the
    // caller's whole transaction.
    GetServiceCahierDeTexte(ListeProxies())->Creer(AClasseur.CoursCDT, AClasseur.DomaineCDT, ANumeroCahier);
    return true;
  }
  auto* Dossiers = TableDeBase<TXiDossierProgression>(BaseXi());
  if (AClasseur.NumeroClasseur != 0 && Dossiers->ArticleExiste(AClasseur.NumeroClasseur)) {
    ANumeroDossier = AClasseur.NumeroClasseur;
    return false;
  }
  // The folder made on the folders' table, untitled, first.
  ANumeroDossier = CreerArticleVide(Dossiers, [&](TypeDossierProgression& D) {
    D.NumeroProgression = AClasseur.ProgressionDOS;
  });
  return true;
}

// Does for the element what PreparerClasseur does for its holder. Only the number matching the
// genre is looked at; if it is 0 or names nothing, it is replaced by that of a new, empty element.
// The other number is left as it came.
bool TServiceDocumentJoint::PreparerElement(TypeGenreElementCDT AGenre, Cardinal& ANumeroContenuCours,
                                            Cardinal& ANumeroTravailAFaire) {
  if (AGenre == tGECDT_TravailAFaire) {
    if (ANumeroTravailAFaire != 0 && TableDeBase<TXiTravailAFaire>(BaseXi())->ArticleExiste(ANumeroTravailAFaire))
      return false;
    // New homework starts with no text, the present moment as its date and G0_Tous as its genre,
    // for the teacher to fill in later.
    GetServiceTravailAFaire(ListeProxies())->Creer(String(), Now(), G0_Tous, ANumeroTravailAFaire);
    return true;
  }
  if (ANumeroContenuCours != 0 && TableDeBase<TXiContenuDeCours>(BaseXi())->ArticleExiste(ANumeroContenuCours))
    return false;
  GetServiceContenuDeCours(ListeProxies())->Creer(0, String(), String(), ANumeroContenuCours);
  return true;
}

// An entry is preferred to a folder, and with both numbers at 0 nothing is linked. The entry's
// link goes through its service, the folder's straight to the table; both place the element last.
void TServiceDocumentJoint::LierAuClasseur(TypeGenreElementCDT AGenre, Cardinal AElement, Cardinal ANumeroCahier,
                                           Cardinal ANumeroDossier) {
  if (ANumeroCahier != 0) {
    Cardinal Lien = 0;
    GetServiceRelationCahierDeTexteElement(ListeProxies())->Creer(ANumeroCahier, AGenre, AElement, Lien);
  } else if (ANumeroDossier != 0) {
    LierAuDossier(BaseXi(), ANumeroDossier, AGenre, AElement);
  }
}

// Makes a document together with whatever it needs around it: file, holder and element, created or
// found in that order, then the links between them. One transaction covers them all, so a failure
// at the last link leaves none of the records.
void TServiceDocumentJoint::CreerAvecElement(Cardinal ANumeroProfesseur, const String& AAdressePhysique,
                                             const String& ALibellePublie, TFluxSerialisable* AStream,
                                             TypeNatureLienExterne ANatureDocument,
                                             TypeGenreElementCDT AGenreElementCDT, Cardinal& ANumeroContenuCours,
                                             Cardinal& ANumeroTravailAFaire, const TypeClasseurEdition& AClasseur,
                                             Cardinal& ANumeroCahierDeTexteCree,
                                             Cardinal& ANumeroDossierProgressionCree, Cardinal& ANumeroCree) {
  VerifierAgitPourProfesseur(BaseXi(), ANumeroProfesseur);
  // Both must start at 0: PreparerClasseur sets only one of them, and LierAuClasseur picks the
  // holder by which is not 0.
  ANumeroCahierDeTexteCree = 0;
  ANumeroDossierProgressionCree = 0;
  DansTransaction(this, [&] {
    const Cardinal Fichier =
        ANatureDocument == DJ_Fichier ? StockerFichier(ANumeroProfesseur, ALibellePublie, AStream) : 0;
    ANumeroCree = CreerDocument(ANumeroProfesseur, AAdressePhysique, ALibellePublie, ANatureDocument, Fichier);
    bool Cree = PreparerClasseur(AClasseur, ANumeroCahierDeTexteCree, ANumeroDossierProgressionCree);
    // The call stands on the left of the || so that it always runs. Written the other way round, a
    // newly made holder would skip it and the document would be linked to element 0.
    Cree = PreparerElement(AGenreElementCDT, ANumeroContenuCours, ANumeroTravailAFaire) || Cree;
    const Cardinal Element = AGenreElementCDT == tGECDT_TravailAFaire ? ANumeroTravailAFaire : ANumeroContenuCours;
    Cardinal Lien = 0;
    GetServiceRelationDocumentJointTAF(ListeProxies())->Creer(ANumeroCree, AGenreElementCDT, Element, Lien);
    // With the holder and the element both found, no link is added between them. If either is new
    // there can't be one yet, so it is made here.
    if (Cree) LierAuClasseur(AGenreElementCDT, Element, ANumeroCahierDeTexteCree, ANumeroDossierProgressionCree);
  });
}

// Attaches an existing document to an element, found or created, and adds no file or document. The
// element numbers are read and written: on return they name the element actually used.
void TServiceDocumentJoint::AjouterAElement(Cardinal ANumeroDocumentJoint, TypeGenreElementCDT AGenreElementCDT,
                                            Cardinal& ANumeroContenuCours, Cardinal& ANumeroTravailAFaire,
                                            const TypeClasseurEdition& AClasseur, Cardinal& ANumeroCahierDeTexteCree,
                                            Cardinal& ANumeroDossierProgressionCree) {
  ANumeroCahierDeTexteCree = 0;
  ANumeroDossierProgressionCree = 0;
  DansTransaction(this, [&] {
    // Kept in local variables because the holder's number is needed below even when it is not
    // given back to the caller.
    Cardinal Cahier = 0, Dossier = 0;
    const bool Cree = PreparerClasseur(AClasseur, Cahier, Dossier);
    // An existing holder is not given back.
    if (Cree) {
      ANumeroCahierDeTexteCree = Cahier;
      ANumeroDossierProgressionCree = Dossier;
    }
    PreparerElement(AGenreElementCDT, ANumeroContenuCours, ANumeroTravailAFaire);
    const Cardinal Element = AGenreElementCDT == tGECDT_TravailAFaire ? ANumeroTravailAFaire : ANumeroContenuCours;
    if (Cree) LierAuClasseur(AGenreElementCDT, Element, Cahier, Dossier);
    Cardinal Lien = 0;
    GetServiceRelationDocumentJointTAF(ListeProxies())->Creer(ANumeroDocumentJoint, AGenreElementCDT, Element, Lien);
  });
}

// Replaces the content of a stored file and the document's address. The file keeps its number and
// the document its label, so the existing links stay valid.
void TServiceDocumentJoint::Modifier(Cardinal ANumeroDocumentJoint, const String& AAdressePhysique,
                                     TFluxSerialisable* AStream) {
  TypeDocumentJoint D = FTable->Lire(ANumeroDocumentJoint);
  // A link has no file to replace.
  if (!TXiDocumentJoint::EstFichier(D) || D.LienExterne.NumeroFichierExterne == 0 || !AStream)
    LeverModificationImpossible(FTable);
  DansTransaction(this, [&] {
    // The file and the record change in one transaction, so a failure of the file service leaves
    // the address as it was.
    ServiceRecense<IServiceFichierExterne>(ListeProxies())->ModifierFichier(D.LienExterne.NumeroFichierExterne, AStream, false);
    D.LienExterne.AdressePhysique = AAdressePhysique;
    FTable->Modifier(ANumeroDocumentJoint, D);
  });
}

// Renames the document and, if it has a stored file, the file as well. The new path is built for
// the teacher who owns the document, as read from its record. A plain link skips the file-name
// check.
void TServiceDocumentJoint::ModifierLibellePublie(Cardinal ANumeroDocumentJoint, const String& ALibellePublie) {
  TypeDocumentJoint D = FTable->Lire(ANumeroDocumentJoint);
  const bool AvecFichier = TXiDocumentJoint::EstFichier(D) && D.LienExterne.NumeroFichierExterne != 0;
  // The stored file's new name is checked before anything changes.
  const String Nom = AvecFichier ? NomFichierDocument(D.NumeroProfesseur, ALibellePublie, false) : String();
  DansTransaction(this, [&] {
    D.LienExterne.LibellePublie = ALibellePublie;
    FTable->Modifier(ANumeroDocumentJoint, D);
    if (AvecFichier)
      ServiceRecense<IServiceFichierExterne>(ListeProxies())->ModifierNomFichier(D.LienExterne.NumeroFichierExterne, Nom);
  });
}

// Removes the document's links, then its record, then deals with its file. The element flag is
// passed on to the links: when true, an element left without documents, text or title may go too.
void TServiceDocumentJoint::Supprimer(Cardinal ANumeroDocumentJoint, Boolean ASuppressionFichierExterne,
                                      Boolean ASuppressionElementCDT) {
  // Read first, as the file's number is still needed after the record has been deleted.
  const TypeDocumentJoint D = FTable->Lire(ANumeroDocumentJoint);
  DansTransaction(this, [&] {
    // The links go before the document, so none is left naming a missing one. With
    // OOT_AnnulerSiErreur a link that fails is meant to stop the whole deletion, not be skipped.
    GetServiceRelationDocumentJointTAF(ListeProxies())
        ->SupprimerTableau(TableDeBase<TXiRelationDocumentJointTAF>(BaseXi())->RelationsDeDocument(ANumeroDocumentJoint),
                           ASuppressionElementCDT, OOT_AnnulerSiErreur);
    FTable->Supprimer(ANumeroDocumentJoint);
    const Cardinal Fichier = D.LienExterne.NumeroFichierExterne;
    const TRef<IServiceFichierExterne> Fichiers = ServiceFichiers(ListeProxies());
    // Without the file service, or for a document with no stored file, the work ends here. The
    // return leaves only the lambda, and the deletions already made are kept.
    if (!Fichiers || !TXiDocumentJoint::EstFichier(D) || Fichier == 0) return;
    if (ASuppressionFichierExterne)
      Fichiers->SupprimerFichier(Fichier, true);
    else
      Fichiers->SupprimerArticle(Fichier);
  });
}

TRef<IResultat> TServiceDocumentJoint::SupprimerTableau(const TCardinalDynArray& ATableauDocumentJoint,
                                                        Boolean ASuppressionFichierExterne,
                                                        Boolean ASuppressionElementCDT,
                                                        TypeOptionOperationTableau AOption) {
  // Supprimer opens a level of its own inside the one given to each element, whereas the contents'
  // table deletion avoids that second level.
  return SupprimerTableauArticles(this, FTable, ATableauDocumentJoint, AOption, [&](Cardinal N) {
    Supprimer(N, ASuppressionFichierExterne, ASuppressionElementCDT);
  });
}

// Copies the document's stored file into the caller's stream. The check is made against the
// teacher recorded on the document, not one named by the caller, and before the file is loaded.
TRef<IResultat> TServiceDocumentJoint::RecupererSurLeClient(Cardinal ANumeroDocumentJoint, TFluxSerialisable* AStream) {
  const TypeDocumentJoint D = FTable->Lire(ANumeroDocumentJoint);
  VerifierAgitPourProfesseur(BaseXi(), D.NumeroProfesseur);
  if (!AStream) LeverModificationImpossible(FTable);
  std::unique_ptr<TFluxSerialisable> Flux;
  TableDeBase<TXiFichierExterne>(BaseXi())->ChargerFichier(D.LienExterne.NumeroFichierExterne, Flux);
  // Emptied first, so that no tail of earlier content remains: a stream that held 900 bytes and
  // receives a file of 200 ends with 200. The source is rewound for the copy, and the result is
  // rewound so the caller reads it from the start.
  AStream->SetSize(0);
  Flux->SetPosition(0);
  AStream->CopyFrom(*Flux, Flux->GetSize());
  AStream->SetPosition(0);
  return nullptr;
}

QV_SERVICE_LOCAL(TServiceContenuDeCours)
QV_SERVICE_LOCAL(TServiceRelationDocumentJointTAF)
QV_SERVICE_LOCAL(TServiceDocumentJoint)

}  // namespace qv
