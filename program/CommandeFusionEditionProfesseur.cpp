/*
 * Merges a teacher-edition file into a base file and reports what changed. The file is first
 * loaded whole into a memory stream, then ModifierBaseHorsLigne runs the merge in its callback,
 * between two snapshots of the tables' idents. Comparing the snapshots completes the merge's own
 * counters. The counters and the result tree are printed after the call, followed by the reason
 * nothing was written or the names of the base and its kept copy.
 */
#include "program/CommandeFusionEditionProfesseur.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

#include "core/base/Flux.h"
#include "core/base/Unicode.h"
#include "core/serial/Resultat.h"
#include "core/systeme/QVFile.h"
#include "core/systeme/QVPath.h"
#include "imports/bases/dastrel/ServiceImportDastrel.h"
#include "imports/bases/dastrel/VltImportDastrel.h"
#include "program/BaseHorsLigne.h"
#include "school/tables/core/BaseXiVlt.h"
#include "store/NetBase.h"

namespace qv {

namespace {

// The result tree, one line per node, indented by its depth.
void DireArbre(IResultat* AResultat, Integer AProfondeur, const std::function<void(const String&)>& ADire) {
  if (!AResultat) return;
  // Two spaces per level, so a node at depth 2 starts after four; a node that is not an error is
  // labelled a warning.
  ADire(String(static_cast<size_t>(2 * AProfondeur), u' ') + (AResultat->EstErreur() ? u"[erreur] " : u"[avertissement] ") +
        AResultat->GetMessage());
  for (const TRef<IResultat>& E : AResultat->GetResultats()) DireArbre(E.get(), AProfondeur + 1, ADire);
}

// The idents of every table of the base, by class name.
using TIdentsTables = std::map<String, std::set<Cardinal>>;
// Null table slots are skipped, and tables with the same class name share one set. An empty table
// still gets an entry, because indexing the map creates it.
TIdentsTables IdentsTables(TBaseXiVlt& ABase) {
  TIdentsTables R;
  for (Integer I = 0; I < ABase.NombreTables(); ++I)
    if (TXiClientServeur_* T = ABase.GetTableParIndice(I)) {
      std::set<Cardinal>& Idents = R[T->ClasseObjet().NomClasse()];
      for (Cardinal N : T->ListeNumeros()) Idents.insert(T->IdentDeNumero(N));
    }
  return R;
}

// The file as the stream a teacher sends: its one file's bytes after their size.
bool LireFluxEditionProfesseur(const String& AFichier, TMemoryStream& AFlux, const std::function<void(const String&)>& ADire) {
  // Opened at its end, so that tellg gives the size directly.
  std::ifstream Entree(StringVersUtf8(AFichier), std::ios::binary | std::ios::ate);
  if (!Entree) {
    ADire(Texte(SBaseHorsLigneAbsente, {AFichier}));
    return false;
  }
  const std::streamoff Taille = Entree.tellg();
  // A failed tellg gives -1 and is refused here too. The upper limit, 1073741824 bytes, also keeps
  // the size within the four-byte length written below.
  if (Taille < 0 || Taille > CTailleMaxFichierEditionProfesseur) {
    ADire(Texte(SFusionFichierTropGrand, {AFichier}));
    return false;
  }
  std::string Octets(static_cast<size_t>(Taille), '\0');
  Entree.seekg(0);
  Entree.read(Octets.data(), Taille);
  const LongInt Longueur = static_cast<LongInt>(Taille);
  // The length comes first: a file of 10 bytes makes a stream of 14.
  AFlux.WriteBuffer(&Longueur, 4);
  if (Taille > 0) AFlux.WriteBuffer(Octets.data(), static_cast<Int64>(Taille));
  // Writing leaves the position at the end; the reader has to start at the length.
  AFlux.SetPosition(0);
  return true;
}

}  // namespace

int FusionnerEditionProfesseurHorsLigne(const std::vector<String>& AArguments,
                                        const std::function<void(const String&)>& ADire) {
  // Only the start of each argument is tested, so a file whose name begins with two dashes can be
  // given as "./--nom".
  for (const String& A : AArguments)
    if (A.rfind(u"--", 0) == 0) return 2;
  if (AArguments.size() != 2) return 2;
  const String Base = ExpandFileName(AArguments[0]), Fichier = ExpandFileName(AArguments[1]);
  TMemoryStream Flux;
  if (!TFile::Exists(Fichier)) {
    ADire(Texte(SBaseHorsLigneAbsente, {Fichier}));
    return 1;
  }
  if (!LireFluxEditionProfesseur(Fichier, Flux, ADire)) return 1;
  Boolean Reussi = false;
  TRef<IResultat> Resultat;
  std::unique_ptr<TVltInfosFusionClient> Infos;
  String Conservee;
  const TypeIssueBaseHorsLigne Issue = ModifierBaseHorsLigne(
      Base, u"fusion",
      [&](TNetBase& ANetBase) {
        const TIdentiteSuperviseur Superviseur;
        auto* Xi = dynamic_cast<TBaseXiVlt*>(ANetBase.GetBaseXi());
        if (!Xi) return false;
        // Receives a raw pointer from the merge; Infos takes ownership of it straight after the
        // call.
        TVltInfosFusionClient* Lues = nullptr;
        const TIdentsTables Avant = IdentsTables(*Xi);
        Resultat = FusionnerDansTransaction(*Xi, 0, [&](TImportDastrel& D) { D.Importer(Flux); }, Reussi, Lues);
        Infos.reset(Lues);
        // A base opened by the command raises no table events: what the merge created and
        // deleted is read from the tables' idents before and after it.
        if (Infos && Reussi) {
          const TIdentsTables Apres = IdentsTables(*Xi);
          for (const auto& [Table, IdentsApres] : Apres) {
            const auto I = Avant.find(Table);
            const std::set<Cardinal> Vide;
            const std::set<Cardinal>& IdentsAvant = I == Avant.end() ? Vide : I->second;
            Integer Crees = 0, Supprimes = 0;
            // With idents 1, 2, 3 before and 2, 3, 4, 5 after, Crees is 2 and Supprimes is 1.
            for (Cardinal Id : IdentsApres) Crees += IdentsAvant.contains(Id) ? 0 : 1;
            for (Cardinal Id : IdentsAvant) Supprimes += IdentsApres.contains(Id) ? 0 : 1;
            TypeInfosFusionClient F = Infos->LireInfos(Table);
            if (Crees == 0 && Supprimes == 0 && F == TypeInfosFusionClient{}) continue;
            // The larger count wins: 5 reported and 2 found gives 5. An article created and
            // deleted within the merge appears in neither snapshot, so the comparison alone could
            // count too few.
            F.NombreArticlesCrees = std::max(F.NombreArticlesCrees, Crees);
            F.NombreArticlesSupprimes = std::max(F.NombreArticlesSupprimes, Supprimes);
            Infos->EcrireInfos(Table, F);
          }
        }
        if (Reussi) PointArretHorsLigne("fusion");
        return Reussi && !InterruptionHorsLigne();
      },
      Conservee);
  if (Infos)
    for (const auto& [Table, I] : Infos->Infos())
      ADire(Texte(SFusionTableCompteurs, {Table, I.NombreDansBaseDastrel, I.NombreArticlesCrees, I.NombreArticlesModifies,
                                          I.NombreArticlesSupprimes}));
  if (Resultat)
    DireArbre(Resultat.get(), 0, ADire);
  else if (Reussi)
    ADire(Texte(SFusionAucunResultat));
  // Tested before the outcome, since a failed merge is not written either; the interruption
  // message below is thus kept for a merge that succeeded.
  if (!Reussi) {
    ADire(Texte(SFusionAnnulee));
    return 1;
  }
  if (Issue != TypeIssueBaseHorsLigne::Ecrite) {
    ADire(Texte(SFusionInterrompue));
    return 1;
  }
  ADire(Texte(SFusionBaseEcrite, {Base, Conservee}));
  return 0;
}

}  // namespace qv
