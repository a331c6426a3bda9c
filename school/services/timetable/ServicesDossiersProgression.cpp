// The services of the progressions' folders, their parent links and their elements: ranks kept
// without gaps as items come, move and go; the cascades through the lesson contents' and the
// homework's services.
#include <algorithm>

#include "school/services/core/IdentiteAppelant.h"
#include "school/services/core/RangeesServicesLocaux.h"
#include "school/services/core/ServiceTravailAFaire.interface.h"
#include "school/tables/teaching/Requetes_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/teaching/TableDor_ContenuDeCours.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_TravailAFaire.h"
#include "school/services/timetable/ArbreProgression.h"
#include "school/services/teaching/ServiceContenuDeCours.interface.h"
#include "school/services/teaching/ServiceRelationCahierDeTexteElement.interface.h"
#include "school/services/timetable/ProgrammesNationaux.h"
#include "school/services/timetable/ServicesContenuDeCours.h"
#include "school/services/timetable/ServiceDossierProgression.service.h"
#include "school/services/timetable/ServiceRelationDossierProgression.service.h"
#include "school/services/timetable/ServiceRelationDossierProgressionElement.service.h"
#include "school/tables/timetable/TableDor_DossierProgression.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/timetable/TableDor_Progression.h"
#include "school/tables/teaching/TableDor_RelationCahierDeTexteElement.h"
#include "school/tables/timetable/TableDor_RelationDossierProgression.h"
#include "school/tables/timetable/TableDor_RelationDossierProgressionElement.h"

namespace qv {

namespace {

TRef<IServiceRelationDossierProgression> ServiceLiens(const TListeProxiesServicesInvocables* AListe) {
  return GetServiceRelationDossierProgression(AListe);
}

// The rank of an item of ATable set without checks beyond the table's own.
template <class TTable>
void FixerOrdre(TTable* ATable, Cardinal ANumero, Integer AOrdre) {
  // Writes one rank and leaves its neighbours alone, so a caller that moves or removes an item
  // must restore the unbroken sequence itself, through ResserrerApres or ReordonnerAvecContinuite.
  ModifierArticleExistant(ATable, ANumero, [&](auto& R) { R.Ordre = AOrdre; });
}

// The items of ALignee ranked at AOrdre or after, each moved up one rank.
template <class TTable>
void ResserrerApres(TTable* ATable, const TCardinalDynArray& ALignee, Integer AOrdre) {
  // Call this once the item that held AOrdre has left ALignee: if it were still listed, its own
  // rank would be lowered too. With ranks 1, 2, 3, 4 and the item at 2 gone, the others hold 1, 3,
  // 4 and AOrdre is 2, so 3 becomes 2 and 4 becomes 3, while 1 stays.
  for (const Cardinal N : ALignee) {
    typename TTable::TEnregistrement R;
    ATable->LireArticleExistant(N, R);
    if (R.Ordre >= AOrdre) FixerOrdre(ATable, N, R.Ordre - 1);
  }
}

// Holds the reader of the homework setting. As a local static it is built on first use, so it can
// be set even during the start-up of another module; it stays empty until
// DefinirGestionTAFsDansLesProgressions fills it.
std::function<bool()>& LectureGestionTAFs() {
  static std::function<bool()> Lecture;
  return Lecture;
}

}  // namespace

// Replaces the reader set before; giving an empty function brings the setting back to false.
void DefinirGestionTAFsDansLesProgressions(std::function<bool()> ALecture) { LectureGestionTAFs() = std::move(ALecture); }

// The first test matters: calling an empty std::function throws, so with no reader set the answer
// is simply false. The reader runs at each call, so a changed setting is seen without registering
// again.
bool GestionTAFsDansLesProgressions() { return LectureGestionTAFs() && LectureGestionTAFs()(); }

// Folders.

void TServiceDossierProgression::CreerSurModele(TypeDossierProgression& ADossierProgression, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ADossierProgression);
}

// The rank is stored as the caller gives it. A root folder is ranked by its own Ordre, so callers
// adding one at the end pass OrdreMax + 1; a sub-folder is ranked by the link to its parent, so
// its own Ordre is 0.
void TServiceDossierProgression::Creer(Cardinal ANumeroProgression, const String& ATitre, Integer AOrdre,
                                       Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeDossierProgression& D) {
    D.NumeroProgression = ANumeroProgression;
    D.Titre = ATitre;
    D.Ordre = AOrdre;
  });
}

void TServiceDossierProgression::CreerDePere(Cardinal ANumeroProgression, const String& ATitre,
                                             Cardinal ANumeroDossierPere, Cardinal& ANumeroCree) {
  DansTransaction(this, [&] {
    // The parent is checked before anything is made, and the folder and its link share one
    // transaction, so a failure of the link does not leave a stray folder at rank 0 among the
    // roots.
    TXi_::VerifierArticle(FTable, ANumeroDossierPere, false);
    Creer(ANumeroProgression, ATitre, 0, ANumeroCree);
    Cardinal Lien = 0;
    // The link takes the last rank under the parent, which is the sub-folder's real position.
    ServiceLiens(ListeProxies())->Creer(ANumeroDossierPere, ANumeroCree, Lien);
  });
}

void TServiceDossierProgression::CreerParDefaut(Cardinal ANumeroProgression) {
  // Read once before the loop, so both folders are filled the same way even if the setting changes
  // meanwhile.
  const bool AvecTravaux = GestionTAFsDansLesProgressions();
  DansTransaction(this, [&] {
    // Gives "Dossier 1" holding "Contenu 1", then "Dossier 2" holding "Contenu 2"; with homework
    // managed, each also receives "Leçon" and "Devoir" with the same number.
    for (int K = 1; K <= 2; ++K) {
      Cardinal Dossier = 0;
      // The highest rank is read again at each turn, so the second folder follows the first: in a
      // progression whose last rank is 3, they take 4 and 5.
      Creer(ANumeroProgression, u"Dossier " + IntToStr(K), FTable->OrdreMax(ANumeroProgression) + 1, Dossier);
      if (Dossier == 0) continue;
      Cardinal Contenu = 0;
      GetServiceContenuDeCours(ListeProxies())->CreerDeDossierProgression(Dossier, u"Contenu " + IntToStr(K), Contenu);
      if (!AvecTravaux) continue;
      const TRef<IServiceTravailAFaire> Travaux = GetServiceTravailAFaire(ListeProxies());
      for (const auto& [Genre, Libelle] : {std::pair<TypeGenreTravailAFaire, String>{G1_AApprendre, u"Leçon "},
                                           std::pair<TypeGenreTravailAFaire, String>{G2_AFaire, u"Devoir "}}) {
        Cardinal Travail = 0;
        Travaux->CreerDeDossierProgression(Dossier, Genre, Libelle + IntToStr(K), Travail);
        Travaux->ModifierLibelle(Travail, Libelle + IntToStr(K));
      }
    }
  });
}

// Copies a folder with its whole subtree by calling itself. For a folder A holding B, copied with
// parent 0, A's copy is made as a root; the call for B then receives A's copy as parent and goes
// through CreerDePere. Sub-folders are copied before the folder's own elements.
void TServiceDossierProgression::CopierSurProgression(Cardinal ANumeroDossier, Cardinal ANumeroDossierPere,
                                                      Cardinal ANumeroProgression, Cardinal& ANumeroCree) {
  ANumeroCree = 0;
  DansTransaction(this, [&] {
    TypeDossierProgression Source;
    FTable->LireArticleExistant(ANumeroDossier, Source);
    // Read before the copy exists: a copy made under the source itself is not copied again.
    const TCardinalDynArray Fils = TableDeBase<TXiRelationDossierProgression>(BaseXi())->FilsDePere(ANumeroDossier);
    const TXiRelationDossierProgressionElement& Elements = *TableDeBase<TXiRelationDossierProgressionElement>(BaseXi());
    // Taken before the copy for the same reason as the sub-folders: the loops below must walk the
    // source as it was when the call began.
    const TCardinalDynArray Liens = Elements.NumerosRelationsDeDossier(ANumeroDossier);
    if (ANumeroDossierPere != 0)
      CreerDePere(ANumeroProgression, Source.Titre, ANumeroDossierPere, ANumeroCree);
    else
      Creer(ANumeroProgression, Source.Titre, Source.Ordre, ANumeroCree);
    // Without a new folder there is nothing to attach the sub-folders and elements to, and a 0
    // passed on as parent would turn the sub-folders into roots.
    if (ANumeroCree == 0) return;
    // Each copied sub-folder is linked at the last rank under the new parent, so the copies end up
    // in the order of Fils.
    for (const Cardinal F : Fils) {
      Cardinal Copie = 0;
      CopierSurProgression(F, ANumeroCree, ANumeroProgression, Copie);
    }
    for (const Cardinal L : Liens) {
      Cardinal Copie = 0;
      // A folder link points to either a lesson content or a homework, told apart by its genre.
      // The number it holds has a meaning only with that genre, hence the choice of service before
      // the number is used.
      if (Elements.EstContenuDeCours(L))
        GetServiceContenuDeCours(ListeProxies())->CopierSurDossierProgression(Elements.GetNumeroElement(L), ANumeroCree, Copie);
      else
        GetServiceTravailAFaire(ListeProxies())->CopierSurDossierProgression(Elements.GetNumeroElement(L), ANumeroCree, Copie);
    }
  });
}

void TServiceDossierProgression::ModifierOrdre(Cardinal ANumeroDossierProgression, Integer AOrdre,
                                               Boolean AGestionContinuiteOrdre) {
  DansTransaction(this, [&] {
    VerifierArticleModifiable(FTable, ANumeroDossierProgression);
    TypeDossierProgression D;
    FTable->LireArticleExistant(ANumeroDossierProgression, D);
    // Asking for the rank already held writes nothing and disturbs no neighbour.
    if (AOrdre == D.Ordre) return;
    // Without continuity the rank is written as given, even if another folder holds it. This is
    // the mode for callers that rearrange the other ranks themselves.
    if (!AGestionContinuiteOrdre) return FixerOrdre(FTable, ANumeroDossierProgression, AOrdre);
    // The neighbours are the root folders of the same progression. Each new rank comes back
    // through this method with continuity off, so the folders are checked as modifiable one by one
    // and the reordering does not start over.
    ReordonnerAvecContinuite(DossiersRacines(BaseXi(), D.NumeroProgression), ANumeroDossierProgression, AOrdre,
                             [&](Cardinal N, Integer O) { ModifierOrdre(N, O, false); });
  });
}

void TServiceDossierProgression::ConvertirDeSousDossierEnDossier(Cardinal ANumeroDossierProgression) {
  DansTransaction(this, [&] {
    VerifierArticleModifiable(FTable, ANumeroDossierProgression);
    const Cardinal Lien = TableDeBase<TXiRelationDossierProgression>(BaseXi())->RelationDeFils(ANumeroDossierProgression);
    // No parent link means the folder is already a root: it keeps its place.
    if (Lien == 0) return;
    // Deleting the link also closes the gap left among the former siblings, since the link
    // service's Supprimer does so.
    ServiceLiens(ListeProxies())->Supprimer(Lien);
    const Cardinal Progression = FTable->Lire(ANumeroDossierProgression).NumeroProgression;
    // Until here the folder's own rank had no role; now that it is a root it needs a real one, and
    // it goes last. If the highest rank is 3, it takes 4.
    ModifierOrdre(ANumeroDossierProgression, FTable->OrdreMax(Progression) + 1, false);
  });
}

void TServiceDossierProgression::ConvertirDeDossierEnSousDossier(Cardinal ANumeroDossierProgression,
                                                                 Cardinal ANumeroDossierPere) {
  DansTransaction(this, [&] {
    VerifierArticleModifiable(FTable, ANumeroDossierProgression);
    TXi_::VerifierArticle(FTable, ANumeroDossierPere, false);
    const TXiRelationDossierProgression& Relations = *TableDeBase<TXiRelationDossierProgression>(BaseXi());
    // A folder that already has a parent is left as it is; ChangerNumeroPere on its link is the
    // way to move it to another one.
    if (!Relations.EstRacine(ANumeroDossierProgression)) return;
    // Never below itself or its own subtree.
    if (ANumeroDossierPere == ANumeroDossierProgression ||
        Relations.EstDescendantDe(ANumeroDossierPere, ANumeroDossierProgression))
      return;
    // Copied before the rank is reset, because the loop below needs the old rank to find the
    // folders that followed.
    const TypeDossierProgression D = FTable->Lire(ANumeroDossierProgression);
    Cardinal Lien = 0;
    ServiceLiens(ListeProxies())->Creer(ANumeroDossierPere, ANumeroDossierProgression, Lien);
    // The link just made now carries the position, so the folder's own rank goes back to 0, as for
    // a folder created under a parent.
    ModifierOrdre(ANumeroDossierProgression, 0, false);
    // Closes the gap among the remaining roots. With roots at 1, 2, 3, 4 and the one at 2
    // converted, 3 becomes 2 and 4 becomes 3; the converted folder, now at 0, is below the old
    // rank 2 and so is not touched.
    for (const Cardinal R : DossiersRacines(BaseXi(), D.NumeroProgression)) {
      const Integer Ordre = FTable->GetOrdre(R);
      if (Ordre >= D.Ordre) ModifierOrdre(R, Ordre - 1, false);
    }
  });
}

// Works from the leaves up: the elements, the sub-folders by recursion, the links, then the folder
// itself, so that nothing still refers to a folder when it goes. One transaction covers the whole
// subtree, and array deletions are asked to cancel on error.
void TServiceDossierProgression::Supprimer(Cardinal ANumeroDossierProgression, Boolean ASuppressionFichierExterne) {
  DansTransaction(this, [&] {
    VerifierArticleSupprimable(FTable, ANumeroDossierProgression);
    const TypeDossierProgression D = FTable->Lire(ANumeroDossierProgression);
    const TXiRelationDossierProgression& Relations = *TableDeBase<TXiRelationDossierProgression>(BaseXi());
    // Must be known before any link is deleted: once its parent link is gone, a sub-folder would
    // look like a root, and the last step would shift root folders that did not move.
    const bool Racine = Relations.EstRacine(ANumeroDossierProgression);
    const TXiRelationDossierProgressionElement& Elements = *TableDeBase<TXiRelationDossierProgressionElement>(BaseXi());
    // The elements themselves are deleted, not just their links to the folder.
    // ASuppressionFichierExterne is handed down unchanged, here and in the recursion, so the
    // choice about the documents' files holds for the whole subtree.
    const TCardinalDynArray Contenus = Elements.NumerosContenusDeDossier(ANumeroDossierProgression);
    if (!Contenus.empty())
      GetServiceContenuDeCours(ListeProxies())->SupprimerTableau(Contenus, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    const TCardinalDynArray Travaux = Elements.NumerosTravauxDeDossier(ANumeroDossierProgression);
    if (!Travaux.empty())
      GetServiceTravailAFaire(ListeProxies())->SupprimerTableau(Travaux, ASuppressionFichierExterne, OOT_AnnulerSiErreur);
    // Each recursive call also deletes the link that ties the sub-folder to this folder, through
    // its own RelationDeFils step.
    for (const Cardinal F : Relations.FilsDePere(ANumeroDossierProgression)) Supprimer(F, ASuppressionFichierExterne);
    // Read after the recursion, so links already deleted with the sub-folders are not submitted
    // twice. What remains is joined below by the link to the folder's own parent, if it has one.
    TCardinalDynArray Liens = Relations.RelationsDePere(ANumeroDossierProgression);
    if (const Cardinal L = Relations.RelationDeFils(ANumeroDossierProgression)) Liens.push_back(L);
    if (!Liens.empty()) ServiceLiens(ListeProxies())->SupprimerTableau(Liens, OOT_AnnulerSiErreur);
    SupprimerArticleVerifie(FTable, ANumeroDossierProgression);
    // A sub-folder's position was on its link, so the root ranks change only when a root goes:
    // deleting rank 2 out of 1, 2, 3 brings 3 down to 2.
    if (Racine) ResserrerApres(FTable, DossiersRacines(BaseXi(), D.NumeroProgression), D.Ordre);
  });
}

TStringMatiereProgrammeDynArray TServiceDossierProgression::ListeMatieres(Cardinal ANumeroNiveau) {
  TStringMatiereProgrammeDynArray R;
  const std::optional<TDocumentXml> Document = ChargerProgrammesNationaux();
  if (!Document) return R;
  // The programmes are found by the level's label, not by its number, so a level renamed in the
  // table no longer matches the document's entry.
  const String Niveau = TableDeBase<TXiNiveau>(BaseXi())->Lire(ANumeroNiveau).Libelle;
  for (const TNoeudXml& M : MatieresProgrammes(*Document, Niveau))
    R.push_back({M.Attribut(u"Libelle"), M.Attribut(u"TitreProgramme")});
  return R;
}

TStringDynArray TServiceDossierProgression::ListeNiveaux() {
  TStringDynArray R;
  const std::optional<TDocumentXml> Document = ChargerProgrammesNationaux();
  if (!Document) return R;
  const TXiNiveau& Niveaux = *TableDeBase<TXiNiveau>(BaseXi());
  // Keeps the levels of the document whose label equals one in the school's own table, in the
  // document's order. Without the document, the list is empty.
  for (const TNoeudXml& N : NiveauxProgrammes(*Document)) {
    if (!N.AttributPresent(u"Libelle")) continue;
    const String Libelle = N.Attribut(u"Libelle");
    const bool Connu = !NumerosArticlesTels(Niveaux, [&](const TypeNiveau& AN) { return AN.Libelle == Libelle; }).empty();
    if (Connu) R.push_back(Libelle);
  }
  return R;
}

void TServiceDossierProgression::AjouterProgramme(Cardinal ANumeroProgression, Cardinal ANiveau,
                                                  const String& AStrMatiereXML) {
  // An unknown progression, a document that does not load or a subject that is not found ends the
  // call silently, before a transaction is opened.
  if (!TableDeBase<TXiProgression>(BaseXi())->ArticleExiste(ANumeroProgression)) return;
  const std::optional<TDocumentXml> Document = ChargerProgrammesNationaux();
  if (!Document) return;
  const String Niveau = TableDeBase<TXiNiveau>(BaseXi())->Lire(ANiveau).Libelle;
  TNoeudXml Matiere;
  for (const TNoeudXml& M : MatieresProgrammes(*Document, Niveau))
    if (M.AttributPresent(u"Libelle") && M.Attribut(u"Libelle") == AStrMatiereXML) {
      // The first subject with that label wins; Matiere stays null when none matches, which is the
      // test made after the loop.
      Matiere = M;
      break;
    }
  if (Matiere.EstNul()) return;
  // The whole programme is built in one transaction, so a failure halfway does not leave a partial
  // tree in the progression.
  DansTransaction(this, [&] {
    const TRef<IServiceContenuDeCours> Contenus = GetServiceContenuDeCours(ListeProxies());
    const TRef<IServiceRelationDossierProgression> Liens = ServiceLiens(ListeProxies());
    // Same two steps as CreerDePere, without checking the parent, which has just been made in this
    // transaction. Links take successive ranks, so sub-folders keep the order of the document.
    const auto SousDossier = [&](Cardinal APere, const String& ATitre) {
      Cardinal Dossier = 0, Lien = 0;
      Creer(ANumeroProgression, ATitre, 0, Dossier);
      Liens->Creer(APere, Dossier, Lien);
      return Dossier;
    };
    // The title comes from the node's label; the text is filled only when a description is
    // present, otherwise the content stays as it was created.
    const auto Contenu = [&](Cardinal ADossier, const TNoeudXml& ANoeud) {
      Cardinal C = 0;
      Contenus->CreerDeDossierProgression(ADossier, LibelleObligatoire(ANoeud), C);
      if (ANoeud.AttributPresent(u"Descriptif")) Contenus->ModifierLibelle(C, TexteDescriptif(ANoeud.Attribut(u"Descriptif")));
    };
    Cardinal Racine = 0;
    // The one root folder of the programme, placed after the existing ones; everything else hangs
    // below it.
    Creer(ANumeroProgression, Matiere.Attribut(u"TitreProgramme"), FTable->OrdreMax(ANumeroProgression) + 1, Racine);
    for (const TNoeudXml& Chapitre : ElementsEnfants(Matiere)) {
      const Cardinal DossierChapitre = SousDossier(Racine, LibelleObligatoire(Chapitre));
      for (const TNoeudXml& Section : ElementsEnfants(Chapitre)) {
        const String Titre = LibelleObligatoire(Section);
        // A section without a title makes no folder of its own: its contents go straight into the
        // chapter's folder, so the depth of the tree depends on the document.
        const Cardinal Receveur = Titre.empty() ? DossierChapitre : SousDossier(DossierChapitre, Titre);
        for (const TNoeudXml& Groupe : ElementsEnfants(Section)) {
          const std::vector<TNoeudXml> Feuilles = ElementsEnfants(Groupe);
          // A group without children is itself a content. A group with children makes one content
          // for each child: a group of three gives three contents in Receveur and no folder for
          // the group.
          if (Feuilles.empty()) {
            Contenu(Receveur, Groupe);
          } else {
            // The returned label is not used: a group with children appears neither as a folder
            // nor as a content.
            LibelleObligatoire(Groupe);
            for (const TNoeudXml& F : Feuilles) Contenu(Receveur, F);
          }
        }
      }
    }
  });
}

// Folder links.

void TServiceRelationDossierProgression::Creer(Cardinal ANumeroPere, Cardinal ANumeroFils, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationDossierProgression& L) {
    L.NumeroPere = ANumeroPere;
    L.NumeroFils = ANumeroFils;
    // New links go last under their parent: with links ranked 1 to 3 there, the new one takes 4.
    L.Ordre = FTable->DernierOrdre(ANumeroPere) + 1;
  });
}

void TServiceRelationDossierProgression::ModifierOrdre(Cardinal ANumeroRelationDossierProgression, Integer AOrdre,
                                                       Boolean AGestionContinuiteOrdre) {
  DansTransaction(this, [&] {
    VerifierArticleModifiable(FTable, ANumeroRelationDossierProgression);
    const TypeRelationDossierProgression L = FTable->Lire(ANumeroRelationDossierProgression);
    if (AOrdre == L.Ordre) return;
    if (!AGestionContinuiteOrdre) return FixerOrdre(FTable, ANumeroRelationDossierProgression, AOrdre);
    // Siblings here are the links of the same parent, not the folders. As for the folders, the
    // callback writes with continuity off, so it does not reorder again.
    ReordonnerAvecContinuite(FTable->RelationsDePere(L.NumeroPere), ANumeroRelationDossierProgression, AOrdre,
                             [&](Cardinal N, Integer O) { ModifierOrdre(N, O, false); });
  });
}

void TServiceRelationDossierProgression::ChangerNumeroPere(Cardinal ANumeroRelationDossierProgression,
                                                           Cardinal ANouveauNumeroPere) {
  DansTransaction(this, [&] {
    VerifierArticleModifiable(FTable, ANumeroRelationDossierProgression);
    TypeRelationDossierProgression L = FTable->Lire(ANumeroRelationDossierProgression);
    // Moving a folder under itself or under one of its descendants would make a loop, cut off from
    // the roots, in which the recursive copy and deletion would not end. These cases, like a move
    // to the current parent, change nothing and raise no error.
    if (ANouveauNumeroPere == L.NumeroFils || ANouveauNumeroPere == L.NumeroPere ||
        FTable->EstDescendantDe(ANouveauNumeroPere, L.NumeroFils))
      return;
    // The old parent and rank are kept aside because L is overwritten just below and both are
    // needed to close the gap.
    const Cardinal AncienPere = L.NumeroPere;
    const Integer AncienOrdre = L.Ordre;
    L.NumeroPere = ANouveauNumeroPere;
    L.Ordre = FTable->DernierOrdre(ANouveauNumeroPere) + 1;
    FTable->Modifier(ANumeroRelationDossierProgression, L);
    // Done after the change is stored, so the moved link is no longer among the old parent's.
    // Moving rank 2 out of 1, 2, 3 leaves 1 and 3, and 3 becomes 2.
    ResserrerApres(FTable, FTable->RelationsDePere(AncienPere), AncienOrdre);
  });
}

void TServiceRelationDossierProgression::EchangerOrdre(Cardinal ANumeroRelationSource, Cardinal ANumeroRelationTarget) {
  DansTransaction(this, [&] {
    VerifierArticleModifiable(FTable, ANumeroRelationSource);
    VerifierArticleModifiable(FTable, ANumeroRelationTarget);
    // Both links are read before either is written; reading the target after the first write would
    // be wrong if the two numbers were the same link or the records were shared.
    const TypeRelationDossierProgression S = FTable->Lire(ANumeroRelationSource), T = FTable->Lire(ANumeroRelationTarget);
    // A swap makes sense within a single sequence. Across two parents it could create a duplicate
    // or a gap in each, so nothing is done.
    if (S.NumeroPere != T.NumeroPere) return;
    FixerOrdre(FTable, ANumeroRelationSource, T.Ordre);
    FixerOrdre(FTable, ANumeroRelationTarget, S.Ordre);
  });
}

void TServiceRelationDossierProgression::Supprimer(Cardinal ANumeroRelationDossierProgression) {
  DansTransaction(this, [&] {
    VerifierArticleSupprimable(FTable, ANumeroRelationDossierProgression);
    // Parent and rank are read first, as they can no longer be read from the link once it is
    // deleted. The child folder itself is not touched: a caller that keeps it must give it a root
    // rank, as ConvertirDeSousDossierEnDossier does.
    const TypeRelationDossierProgression L = FTable->Lire(ANumeroRelationDossierProgression);
    SupprimerArticleVerifie(FTable, ANumeroRelationDossierProgression);
    ResserrerApres(FTable, FTable->RelationsDePere(L.NumeroPere), L.Ordre);
  });
}

// Folder elements.

void TServiceRelationDossierProgressionElement::CreerSurModele(
    TypeRelationDossierProgressionElement& ARelationDossierProgressionElement, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleSurModele(FTable, ARelationDossierProgressionElement);
}

void TServiceRelationDossierProgressionElement::Creer(Cardinal ANumeroDossierProgression,
                                                      TypeGenreElementCDT AGenreElementCDT, Cardinal ANumeroElementCDT,
                                                      Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticleVide(FTable, [&](TypeRelationDossierProgressionElement& L) {
    L.NumeroDossierProgression = ANumeroDossierProgression;
    L.GenreElementCDT = AGenreElementCDT;
    L.NumeroElementCDT = ANumeroElementCDT;
    // Contents and homework share a single sequence within a folder: after a content at 1 and a
    // homework at 2, the next element takes 3 whatever its genre.
    L.Ordre = FTable->OrdreMax(ANumeroDossierProgression) + 1;
  });
}

void TServiceRelationDossierProgressionElement::ModifierOrdre(Cardinal ANumeroRelationDossierProgressionElement,
                                                              Integer AOrdre, Boolean AGestionContinuiteOrdre) {
  DansTransaction(this, [&] {
    VerifierArticleModifiable(FTable, ANumeroRelationDossierProgressionElement);
    const TypeRelationDossierProgressionElement L = FTable->Lire(ANumeroRelationDossierProgressionElement);
    if (AOrdre == L.Ordre) return;
    if (!AGestionContinuiteOrdre) return FixerOrdre(FTable, ANumeroRelationDossierProgressionElement, AOrdre);
    ReordonnerAvecContinuite(FTable->NumerosRelationsDeDossier(L.NumeroDossierProgression),
                             ANumeroRelationDossierProgressionElement, AOrdre,
                             [&](Cardinal N, Integer O) { ModifierOrdre(N, O, false); });
  });
}

void TServiceRelationDossierProgressionElement::ChangerNumeroDossierProgression(
    Cardinal ANumeroRelationDossierProgressionElement, Cardinal ANouveauNumeroDossierProgression) {
  DansTransaction(this, [&] {
    VerifierArticleModifiable(FTable, ANumeroRelationDossierProgressionElement);
    TypeRelationDossierProgressionElement L = FTable->Lire(ANumeroRelationDossierProgressionElement);
    // Without this test, a move to the same folder would send the element to the end of it.
    if (ANouveauNumeroDossierProgression == L.NumeroDossierProgression) return;
    const Cardinal AncienDossier = L.NumeroDossierProgression;
    const Integer AncienOrdre = L.Ordre;
    L.NumeroDossierProgression = ANouveauNumeroDossierProgression;
    // Computed while the link still belongs to the old folder, so its own rank does not count in
    // the new one: arriving where the last rank is 5, it takes 6.
    L.Ordre = FTable->OrdreMax(ANouveauNumeroDossierProgression) + 1;
    FTable->Modifier(ANumeroRelationDossierProgressionElement, L);
    ResserrerApres(FTable, FTable->NumerosRelationsDeDossier(AncienDossier), AncienOrdre);
  });
}

void TServiceRelationDossierProgressionElement::EchangerOrdre(Cardinal ANumeroRelationSource,
                                                              Cardinal ANumeroRelationTarget) {
  DansTransaction(this, [&] {
    VerifierArticleModifiable(FTable, ANumeroRelationSource);
    VerifierArticleModifiable(FTable, ANumeroRelationTarget);
    const TypeRelationDossierProgressionElement S = FTable->Lire(ANumeroRelationSource),
                                                T = FTable->Lire(ANumeroRelationTarget);
    // Elements of two different folders are not swapped, since each rank has a meaning only within
    // its folder.
    if (S.NumeroDossierProgression != T.NumeroDossierProgression) return;
    FixerOrdre(FTable, ANumeroRelationSource, T.Ordre);
    FixerOrdre(FTable, ANumeroRelationTarget, S.Ordre);
  });
}

// A folder's elements given to a course's entry of exactly those weeks: each element's earlier
// copy on that entry goes, then a new copy (a content titled by the option, or a homework dated
// by the next course) is linked to the entry with its origin and shares the element's documents.
void TServiceRelationDossierProgressionElement::AffecterAuCoursEtDomaine(
    Cardinal ANumeroProfesseur, Cardinal ANumeroCours, const TypeDomaine& ADomaine, TDateTime ADateProchainCours,
    TypeOptionTitreContenu AOptionTitre, const TCardinalDynArray& ATableauRelationsDossierProgressionElement) {
  VerifierReference<TXiProfesseur>(BaseXi(), ANumeroProfesseur, false);
  VerifierReference<TXiCours>(BaseXi(), ANumeroCours, false);
  // The checks come before the test for an empty list, so a caller who may not act for this
  // teacher is refused even when there is nothing to assign.
  VerifierAgitPourProfesseur(BaseXi(), ANumeroProfesseur);
  if (ATableauRelationsDossierProgressionElement.empty()) return;
  const auto* Cahiers = TableDeBase<TXiCahierDeTexte>(BaseXi());
  const auto* Contenus = TableDeBase<TXiContenuDeCours>(BaseXi());
  const auto* Travaux = TableDeBase<TXiTravailAFaire>(BaseXi());
  const TRequetesCahierDeTexte Requetes(Contenus,
                                        TableDeBase<TXiDossierProgression>(BaseXi()),
                                        TableDeBase<TXiRelationDossierProgression>(BaseXi()), FTable);
  const TRef<IServiceContenuDeCours> SContenus = GetServiceContenuDeCours(ListeProxies());
  const TRef<IServiceTravailAFaire> STravaux = GetServiceTravailAFaire(ListeProxies());
  DansTransaction(this, [&] {
    // Earlier copies are removed in a first pass, before the entry is fixed. Deleting a copy that
    // was the entry's sole element deletes the entry too, so the number found here may no longer
    // exist afterwards and must not be reused for the new copies.
    if (const Cardinal Cahier = Cahiers->ChercherParCoursEtDomaine(ANumeroCours, ADomaine); Cahier != 0)
      for (const Cardinal L : ATableauRelationsDossierProgressionElement)
        if (FTable->ArticleExiste(L)) SupprimerCopieDeOrigine(this, Cahier, L);
    // Looked up again for that reason: it finds the entry if it survived the first pass, or makes
    // one.
    const Cardinal Cahier = CahierDeCoursEtDomaine(this, ANumeroCours, ADomaine);
    if (Cahier == 0) return;
    for (const Cardinal L : ATableauRelationsDossierProgressionElement) {
      TypeRelationDossierProgressionElement Lien;
      // A link that no longer exists is skipped, and so is one whose element cannot be read below;
      // the rest of the list is still assigned.
      if (!FTable->LireArticle(L, Lien)) continue;
      Cardinal Copie = 0;
      if (Lien.GenreElementCDT == tGECDT_ContenuDeCours) {
        TypeContenuDeCours Source;
        if (!Contenus->LireArticle(Lien.NumeroElementCDT, Source)) continue;
        // The copy keeps the source's category and text; its title alone depends on AOptionTitre.
        SContenus->CreerDeCahierDeTexte(Cahier, Source.NumeroCategorie,
                                        Requetes.GetTitreContenu(Lien.NumeroElementCDT, static_cast<Integer>(AOptionTitre)),
                                        Source.Libelle, Copie);
      } else {
        TypeTravailAFaire Source;
        if (!Travaux->LireArticle(Lien.NumeroElementCDT, Source)) continue;
        // The copy keeps the genre and text of the homework, but takes its date from the caller,
        // as a folder's homework is not tied to a course's calendar.
        STravaux->CreerDeCahierDeTexte(Cahier, Source.GenreTAF, Source.Libelle, ADateProchainCours, Copie);
      }
      // Recording L as the origin is what lets a later assignment of the same folder element find
      // this copy and replace it.
      LierCopieAuCahier(this, Cahier, Lien.GenreElementCDT, Lien.NumeroElementCDT, Copie, L);
    }
  });
}

void TServiceRelationDossierProgressionElement::Supprimer(Cardinal ANumeroRelationDossierProgressionElement) {
  DansTransaction(this, [&] {
    VerifierArticleSupprimable(FTable, ANumeroRelationDossierProgressionElement);
    const TypeRelationDossierProgressionElement L = FTable->Lire(ANumeroRelationDossierProgressionElement);
    // The copies made on course entries from this folder link remember it as their origin. Their
    // origin is set to 0 before the link goes, so the copies stay on their entries without naming
    // a deleted link, and a later assignment no longer replaces them.
    const TCardinalDynArray Origines = TableDeBase<TXiRelationCahierDeTexteElement>(BaseXi())
                                           ->NumerosRelationsDeRelationDossier(ANumeroRelationDossierProgressionElement);
    if (!Origines.empty()) {
      const TRef<IServiceRelationCahierDeTexteElement> Cahier = GetServiceRelationCahierDeTexteElement(ListeProxies());
      for (const Cardinal O : Origines) Cahier->ModifierRelationDossierProgressionElement(O, 0);
    }
    // The link goes, not the content or homework it pointed to. L was read beforehand to close the
    // gap in the folder.
    SupprimerArticleVerifie(FTable, ANumeroRelationDossierProgressionElement);
    ResserrerApres(FTable, FTable->NumerosRelationsDeDossier(L.NumeroDossierProgression), L.Ordre);
  });
}

QV_SERVICE_LOCAL(TServiceDossierProgression)
QV_SERVICE_LOCAL(TServiceRelationDossierProgression)
QV_SERVICE_LOCAL(TServiceRelationDossierProgressionElement)

}  // namespace qv
