/*
 * Runs one import of the staged school data into the school base, from the caller's options to a
 * short result. The run reads the files, lets the inherited frame walk the staging tables, and
 * shares state between those tables: the students to delete, to skip, matched, or already linked
 * to a school number. Two indexes built on demand answer the lookups by field text and by
 * reference, and they are emptied before each reading because they point at staging articles.
 * Changes to the school base asked for here go through the services object, which is held by
 * reference and must outlive the base.
 */
#include "imports/national/sconet/BaseDbXMLSconetVLT.h"

#include <algorithm>

#include "imports/national/sconet/ArticlesDbSconetVLT.h"
#include "imports/national/sconet/ImportSconetVLT.h"
#include "imports/national/sconet/TableDbXMLSconetVLT.h"

namespace qv {

TBaseDbXMLSconetVLT::TBaseDbXMLSconetVLT(IServicesSconetVLT& AServices)
    : TBaseDbXMLProduit(u"TBaseDbXMLSconetVLT"), FServices(AServices) {}

TBaseDbXMLSconetVLT::~TBaseDbXMLSconetVLT() {
  FElevesASupprimer.clear();
  FElevesIgnores.clear();
  FElevesLies.clear();
  FElevesCorrespondants.clear();
  // Both indexes hold plain pointers to articles of the staging tables, so emptying them frees no
  // article.
  FParChamp.clear();
  FParReference.clear();
}

Boolean TBaseDbXMLSconetVLT::EleveIgnore(TArticle* AArticle) const {
  if (!AArticle) return false;
  const TypeReferenceArticle R = AArticle->GetReference();
  // Table and index are compared together, since the same index can occur in two tables: index 12
  // of one table does not match index 12 of another.
  return std::any_of(FElevesIgnores.begin(), FElevesIgnores.end(), [&](const TypeReferenceArticle& X) {
    return X.TableArticle == R.TableArticle && X.IndiceArticle == R.IndiceArticle;
  });
}

void TBaseDbXMLSconetVLT::IgnorerEleve(TArticle* AArticle) {
  // The test before the insertion keeps one entry per article, however often it is marked.
  if (AArticle && !EleveIgnore(AArticle)) FElevesIgnores.push_back(AArticle->GetReference());
}

Boolean TBaseDbXMLSconetVLT::EleveCorrespondant(TArticle* AArticle) const {
  if (!AArticle) return false;
  const TypeReferenceArticle R = AArticle->GetReference();
  return std::any_of(FElevesCorrespondants.begin(), FElevesCorrespondants.end(), [&](const TypeReferenceArticle& X) {
    return X.TableArticle == R.TableArticle && X.IndiceArticle == R.IndiceArticle;
  });
}

// Example: number 7 is linked to staging article 3, then article 5 arrives for 7. Article 3 joins
// the skipped ones and 7 now points to 5. A second call with 5 skips nothing, because the article
// found is the same one. A null article or a zero number changes nothing.
void TBaseDbXMLSconetVLT::IgnorerAnciensTransferts(TArticle* AArticle, Cardinal ANumero) {
  if (!AArticle || !ANumero) return;
  const TypeReferenceArticle Moi = AArticle->GetReference();
  const auto Ancien = FElevesLies.find(ANumero);
  if (Ancien != FElevesLies.end() &&
      !(Ancien->second.TableArticle == Moi.TableArticle && Ancien->second.IndiceArticle == Moi.IndiceArticle) &&
      !std::any_of(FElevesIgnores.begin(), FElevesIgnores.end(), [&](const TypeReferenceArticle& X) {
        return X.TableArticle == Ancien->second.TableArticle && X.IndiceArticle == Ancien->second.IndiceArticle;
      }))
    FElevesIgnores.push_back(Ancien->second);
  FElevesLies[ANumero] = Moi;
}

TArticleDbXML* TBaseDbXMLSconetVLT::ArticleDeChamp(TypeClasseArticle AClasse, Integer AChamp, const String& AValeur) {
  TTableDbXML* Table = TableDeClasse(AClasse);
  if (!Table) return nullptr;
  // The index of a table and field pair is filled on the first request only, even when it ends up
  // empty. Articles added or altered after that are not seen until the next reading empties it.
  auto [Entree, Nouvelle] = FParChamp.try_emplace({Table, AChamp});
  if (Nouvelle) {
    TListeArticles Liste;
    Table->ListeArticles(0, Liste);
    for (const TypeReferenceArticle& R : Liste)
      if (auto* A = dynamic_cast<TArticleDbXML*>(Table->GetArticleObjet(R.IndiceArticle)))
        Entree->second.try_emplace(A->GetChaine(AChamp), A);
  }
  const auto Trouve = Entree->second.find(AValeur);
  return Trouve == Entree->second.end() ? nullptr : Trouve->second;
}

// The result refers either to a shared empty list or to a list inside the index. It stays valid
// while other entries are added, as map nodes do not move, but not once a new reading clears the
// index.
const std::vector<TArticleDbXML*>& TBaseDbXMLSconetVLT::ArticlesReferencant(TypeClasseArticle AClasse, Integer AChamp,
                                                                             TArticle* AReference) {
  static const std::vector<TArticleDbXML*> Aucun;
  TTableDbXML* Table = TableDeClasse(AClasse);
  if (!Table || !AReference) return Aucun;
  auto [Entree, Nouvelle] = FParReference.try_emplace({Table, AChamp});
  if (Nouvelle) {
    TListeArticles Liste;
    Table->ListeArticles(0, Liste);
    for (const TypeReferenceArticle& R : Liste)
      if (auto* A = dynamic_cast<TArticleDbXML*>(Table->GetArticleObjet(R.IndiceArticle)))
        if (const TRef<TArticle> Cible = A->GetArticleReference(AChamp)) Entree->second[Cible.get()].push_back(A);
  }
  const auto Trouve = Entree->second.find(AReference);
  return Trouve == Entree->second.end() ? Aucun : Trouve->second;
}

void TBaseDbXMLSconetVLT::AdapterDefinitionTable(TDefinitionTable& ADefinition, TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  const TypeClasseArticleDbXML Produit = ClasseArticleSconetVLT(ADefinition.FClasseArticle);
  if (!Produit) return;
  // The staging class is read before the definition is overwritten, as the choices below compare
  // against it. A class with no product counterpart has already left with its definition
  // unchanged.
  const TypeClasseArticle Sconet = ADefinition.FClasseArticle->Article;
  ADefinition.FClasseArticle = Produit;
  if (Sconet == ClasseArticleDe<TArticleDbSconetBEEStructDivision>())
    ADefinition.FClasseTable = ClasseTableDbXMLDe<TTableDbXMLSconetStructureDivisionVLT>();
  else if (Sconet == ClasseArticleDe<TArticleDbSconetBEEStructGroupe>())
    ADefinition.FClasseTable = ClasseTableDbXMLDe<TTableDbXMLSconetStructureGroupeVLT>();
  else if (Sconet == ClasseArticleDe<TArticleDbSconetBEEEleveEleve>())
    ADefinition.FClasseTable = ClasseTableDbXMLDe<TTableDbXMLSconetEleveVLT>();
  else if (Sconet == ClasseArticleDe<TArticleDbSconetBEEEleveStructures>())
    ADefinition.FClasseTable = ClasseTableDbXMLDe<TTableDbXMLSconetEleveStructureVLT>();
  else if (Sconet == ClasseArticleDe<TArticleDbSconetBEERespResponsableEleve>())
    ADefinition.FClasseTable = ClasseTableDbXMLDe<TTableDbSconetBEERespResponsableEleveVLT>();
}

void TBaseDbXMLSconetVLT::AvantTransfertTables(TRef<IErreurStatut>& AErreur) {
  TBaseDbXMLSconet::AvantTransfertTables(AErreur);
  // The code is passed on only after the inherited check raised no status and found a common code.
  if (AErreur || FUAJCommun.empty()) return;
  FServices.DonnerRNEPrincipal(FUAJCommun);
}

void TBaseDbXMLSconetVLT::LireFichiers(Boolean& AAnnule, TRef<IErreurStatut>& AErreur) {
  // The indexes must be emptied before the inherited reading, or lookups could return pointers to
  // articles of an earlier one.
  FParChamp.clear();
  FParReference.clear();
  OublierRun();
  TBaseDbXMLSconet::LireFichiers(AAnnule, AErreur);
}

Integer TBaseDbXMLSconetVLT::NombreArticlesATransferer() {
  return NombreArticlesDe<TArticleDbSconetBEENomencMatiere, TArticleDbSconetBEENomencProfession,
                          TArticleDbSconetBEEStructDivision, TArticleDbSconetBEEStructGroupe,
                          TArticleDbSconetBEEEleveEleve, TArticleDbSconetBEEEleveScolariteAnDernier,
                          TArticleDbSconetBEEEleveOptionEleve, TArticleDbSconetBEEEleveStructures,
                          TArticleDbSconetBEERespResponsableEleve>();
}

void TBaseDbXMLSconetVLT::ApresTransfertTables(TRef<IErreurStatut>& AErreur) {
  AErreur = nullptr;
  if (FElevesASupprimer.empty()) return;
  // The set removes duplicates and yields the numbers in ascending order.
  FServices.SupprimerEleves(TCardinalDynArray(FElevesASupprimer.begin(), FElevesASupprimer.end()));
}

Integer TBaseDbXMLSconetVLT::AfficherCorrespondance(Integer AListe) {
  return FServices.AfficherCorrespondance(AListe, [this](const String& ALigne) { TracerLigne(KGenreTraceNormal, ALigne, true); });
}

TBilanImportSconet ExecuterImportSconet(IServicesSconetVLT& AServices, const TOptionsImportSconet& AOptions) {
  TBilanImportSconet Bilan;
  TBaseDbXMLSconetVLT Base(AServices);
  Base.FCheminsDonnes = AOptions.Fichiers;
  Base.FAvecTraces = AOptions.AvecTraces;
  Base.FImporterNouvellesDonnees = AOptions.ImporterNouvellesDonnees;
  Base.FMiseAJour = AOptions.MiseAJour;
  Base.SetDateReferenceEleve(AOptions.DateReferenceEleve);
  // Folders, options and archives are all handed over before the run starts, since the reading
  // already uses them.
  for (const String& D : AOptions.DossiersTemporaires) Base.AjouterDossierTemporaire(D);
  Base.FArchives = AOptions.Archives;
  Base.ExecuterAvecInterruption(AOptions.Interrompre, Bilan.Annule);
  Bilan.Reussi = Base.Reussi();
  // The report is copied into the result before the local base is destroyed on return.
  Bilan.Rapport = Base.LignesRapport();
  return Bilan;
}

}  // namespace qv
