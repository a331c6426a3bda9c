// The homework book's queries over its tables, as far as they are built: the title a lesson
// content's copy takes from the folders that hold it, the entries whose course does not take
// place on their weeks.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Domaine.h"
#include "tables/BaseXi.h"

namespace qv {

class IRequetesIndisponibiliteCours;
class TXiCahierDeTexte;
class TXiContenuDeCours;
class TXiDossierProgression;
class TXiRelationDossierProgression;
class TXiRelationDossierProgressionElement;

class TRequetesCahierDeTexte : public TRequetesXi {
 public:
  // The tables are kept, not owned; the base makes its own with its tables.
  TRequetesCahierDeTexte(const TXiContenuDeCours* AContenus, const TXiDossierProgression* ADossiers,
                         const TXiRelationDossierProgression* ARelationsDossiers,
                         const TXiRelationDossierProgressionElement* AElementsDossiers,
                         const TXiCahierDeTexte* AEntrees = nullptr,
                         const IRequetesIndisponibiliteCours* ASubstituts = nullptr);

  // The content's title (empty for an absent content). Mode 1: preceded by its first folder's
  // title and " : " when that title is not empty; mode 2: as mode 1, then preceded by that
  // folder's parent's title and " - " when the parent exists with a title.
  String GetTitreContenu(Cardinal ANumeroContenu, Integer AMode) const;
  // The entries whose weeks meet ASemaines and whose course, by the substitutions' answer for
  // cancellations and substitutions, does not take place on some of the entry's weeks; by
  // ascending entry. None without the entries or the substitutions.
  TCardinalDynArray GetEntreesIndisponibles(TypeDomaine ASemaines) const;

 private:
  const TXiContenuDeCours* FContenus;
  const TXiDossierProgression* FDossiers;
  const TXiRelationDossierProgression* FRelationsDossiers;
  const TXiRelationDossierProgressionElement* FElementsDossiers;
  const TXiCahierDeTexte* FEntrees;
  const IRequetesIndisponibiliteCours* FSubstituts;
};

}  // namespace qv
