// The teacher-edition merge's driver: a teacher-edition base received as a stream is read beside
// the served one under the first free base number, then merged into the served base (the current
// one when the driver is made) table by table: first the articles the teacher deleted are
// deleted, then every article of every table with an importer is merged (ImportDastrelTable.h),
// the changes of the served tables counted per table class while the merge runs.
//
// The result is a tree: the outermost node has the kind of the first problem reported, every
// later one is added under it. Whether the merge is kept is its caller's choice (the service
// keeps it only when no node of the tree is an error: EstResultatSansErreur).
//
// Whatever happens, the identity logged in on the program and the current base number are those
// of before once Importer returns, and the teacher-edition base is unloaded and its number freed.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/base/Flux.h"
#include "core/serial/Resultat.h"
#include "imports/bases/dastrel/ImportDastrelTable.h"
#include "imports/bases/dastrel/InfosFusionClient.h"
#include "imports/otherbase/TranslateurCle.h"
#include "tables/PublishSubscribe.h"

namespace qv {

class TNetBase;
class TBaseXiVlt;

QV_RESOURCESTRING(SEchecLectureBaseDastrel, u"Echec de lecture de la base Dastrel %s")
QV_RESOURCESTRING(SErreurImportDastrelImporter, u"Erreur dans TImportDastrel.Importer")
QV_RESOURCESTRING(SErreurSupprimerArticlesSupprimes, u"Erreur dans TImportDastrel.SupprimerArticlesSupprimesDastrel")
QV_RESOURCESTRING(SErreurImporterBase, u"Erreur dans TImportDastrel.ImporterBase")
QV_RESOURCESTRING(SErreurSuppressionTable, u"Erreur dans SupprimerArticlesSupprimesDastrel, Table %s")
QV_RESOURCESTRING(SErreurSurTable, u"Erreur sur la table %s")
QV_RESOURCESTRING(SErreurSurArticle, u"Erreur sur l'article %d")
QV_RESOURCESTRING(SExceptionTraitementImportation, u"Exception dans TImportDastrel.TraitementImportation")
QV_RESOURCESTRING(SExceptionSupprimerArticlesSupprimes, u"Exception dans TImportDastrel.SupprimerArticlesSupprimesDastrel")
QV_RESOURCESTRING(SExceptionImporterBaseTable, u"Exception dans TImportDastrel.ImporterBase table %s")
QV_RESOURCESTRING(SExceptionImporterDonneesTable, u"Exception dans TImportDastrel.ImporterDonneesTable %s")
QV_RESOURCESTRING(SErreurPostTraitement, u"Erreur Post traitement Import base Dastrel")

// No node of the tree (nil included) is an error.
bool EstResultatSansErreur(IResultat* AResultat);

// Adds AResultat (nothing when nil) to AGlobal under a wrapper of AMessage, of AResultat's kind
// (an error, else a warning); the wrapper becomes AGlobal when AGlobal is nil.
void AjouterResultatImport(const TRef<IResultat>& AResultat, TRef<IResultat>& AGlobal, const String& AMessage);

class TImportDastrel {
 public:
  // Reads the stream (positioned at its start) into the stored base ABase, under its number
  // (current meanwhile); raises on a failure. By default: the stream's bytes as the base's one
  // file, through the checked formatters of a teacher-edition base.
  using TLecteurBaseDastrel = std::function<void(TNetBase& ABase, TStream& AFlux)>;
  // Given the owner's served number (0 when the served base has none) once the teacher-edition
  // base is read, before anything changes: a result that is an error stops the merge.
  using TControleProprietaire = std::function<TRef<IResultat>(Cardinal ANumeroProprietaire)>;

  // Over the current base, the served one.
  TImportDastrel();
  ~TImportDastrel();
  TImportDastrel(const TImportDastrel&) = delete;
  TImportDastrel& operator=(const TImportDastrel&) = delete;

  void SetLecteur(TLecteurBaseDastrel ALecteur) { FLecteur = std::move(ALecteur); }
  void SetControleProprietaire(TControleProprietaire AControle) { FControleProprietaire = std::move(AControle); }

  // Reads the teacher-edition base from the stream into the first free base number, merges it,
  // unloads it. The result and the merge information are then read from the driver.
  void Importer(TStream& AStreamBaseDastrel);
  // Merges the teacher-edition school base ABaseXiDastrel (loaded, not the served one) into the
  // served base; its tables are merged in ATables' order when given, else in the base's.
  void Fusionner(TBaseXiVlt& ABaseXiDastrel, const std::vector<TXiClientServeur_*>& ATables = {});

  const TRef<IResultat>& Resultat() const noexcept { return FResultat; }
  const TVltInfosFusionClient& InfosFusion() const noexcept { return *FInfosFusionClient; }
  TRegistreImportDastrel& Registre() noexcept { return FRegistre; }

  // The owner of the teacher-edition base, his served number (by his names, else by his ident;
  // 0 when the served base has none): nil, or the error "Professeur propriétaire non trouvé dans
  // la base Dastrel" when the teacher-edition base does not hold him.
  static TRef<IResultat> ChercherProprietaire(TBaseXiVlt& ABaseXiDastrel, Cardinal& ANumeroServi,
                                              Cardinal& AIdentDastrel);

 private:
  TRef<IResultat> TraitementImportation();
  TRef<IResultat> SupprimerArticlesSupprimesDastrel();
  TRef<IResultat> ImporterBase();
  TRef<IResultat> ImporterDonneesTable(TXiClientServeur_* ASource, TXiClientServeur_* ADest);
  void InitialiserInfosFusion();
  void CreerImportsTables();
  void CompterModification(TPublisher* APublisher, const TStringDynArray& AEvenement, void* AArgument);
  void SurSuppressionArticle(TPublisher* APublisher, const TStringDynArray& AEvenement, void* AArgument);

  TBaseXiVlt* FBaseXiDastrel = nullptr;
  TBaseXiVlt* FBaseXiDest;
  TNetBase* FNetBaseDest;
  std::vector<TXiClientServeur_*> FTablesSource;
  TTranslateurCle FTranslateur;
  TRegistreImportDastrel FRegistre;
  std::unique_ptr<TComparateurBasesImportDastrel> FComparateurs;
  TContexteImportDastrel FContexte;
  TRef<IResultat> FResultat;
  TRef<TVltInfosFusionClient> FInfosFusionClient;
  TLecteurBaseDastrel FLecteur;
  TControleProprietaire FControleProprietaire;
  bool FCompter = false;
};

}  // namespace qv
