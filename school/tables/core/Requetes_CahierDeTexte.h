// The homework book's queries over its tables, as far as they are built: the title a lesson
// content's copy takes from the folders that hold it.
#pragma once

#include "core/base/Types.h"
#include "tables/BaseXi.h"

namespace qv {

class TXiContenuDeCours;
class TXiDossierProgression;
class TXiRelationDossierProgression;
class TXiRelationDossierProgressionElement;

class TRequetesCahierDeTexte : public TRequetesXi {
 public:
  // The tables are kept, not owned; the base makes its own with its tables.
  TRequetesCahierDeTexte(const TXiContenuDeCours* AContenus, const TXiDossierProgression* ADossiers,
                         const TXiRelationDossierProgression* ARelationsDossiers,
                         const TXiRelationDossierProgressionElement* AElementsDossiers);

  // The content's title (empty for an absent content). Mode 1: preceded by its first folder's
  // title and " : " when that title is not empty; mode 2: as mode 1, then preceded by that
  // folder's parent's title and " - " when the parent exists with a title.
  String GetTitreContenu(Cardinal ANumeroContenu, Integer AMode) const;

 private:
  const TXiContenuDeCours* FContenus;
  const TXiDossierProgression* FDossiers;
  const TXiRelationDossierProgression* FRelationsDossiers;
  const TXiRelationDossierProgressionElement* FElementsDossiers;
};

}  // namespace qv
