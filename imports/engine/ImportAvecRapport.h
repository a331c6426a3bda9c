// The import base that counts, per entity, what a product import created and modified, and
// turns the counts into the final report's few lines ("Rapport d'import").
#pragma once

#include <memory>
#include <vector>

#include "core/base/ResourceString.h"
#include "imports/engine/ImportExportGenerique.h"

namespace qv {

// The title under which the report is shown.
QV_RESOURCESTRING(SRapportDImport, u"Rapport d'import")

// The sentences of one entity: one creation, several (a format with one %d), and the same for
// modifications (which may be absent).
struct TypeMessageRapportImport {
  String Entite;
  const TResourceString* Cree = nullptr;
  const TResourceString* Crees = nullptr;
  const TResourceString* Modif = nullptr;
  const TResourceString* Modifs = nullptr;
};

struct TEntitePourRapport {
  Boolean FEstEntitePrincipale = false;
  Integer FNbCreation = 0;
  Integer FNbModification = 0;
};

class TImportAvecRapport : public TImport {
 public:
  void InitialiserTexteRapport(std::vector<TypeMessageRapportImport> AMessages) { FListeMessageRapportImport = std::move(AMessages); }
  // Product imports that redefine it call it first.
  void InitialiserImport(TCorrespondanceImport& ACorresp) override;

  void AjouterCreationEntite(StringView AEntite, Boolean AEstPrincipale, Integer AIncrement = 1);
  void AjouterModificationEntite(StringView AEntite, Boolean AEstPrincipale, Integer AIncrement = 1);
  void AjouterCreationAutresEntites(const TypeListeString& AEntites);
  String RecupererRapportFinal() const;

  Integer FNbLignesErreurs = 0;

 protected:
  String TexteCreations(StringView AEntite, Integer ANombre) const;
  String TexteModifications(StringView AEntite, Integer ANombre) const;

 private:
  // The entity of that name (without regard to case), added with the flag when new.
  TEntitePourRapport& EntiteDuRapport(StringView AEntite, Boolean AEstPrincipale);
  const TypeMessageRapportImport* Messages(StringView AEntite) const;

  std::vector<TypeMessageRapportImport> FListeMessageRapportImport;
  std::vector<std::pair<String, std::unique_ptr<TEntitePourRapport>>> FRapportFinal;
};

}  // namespace qv
