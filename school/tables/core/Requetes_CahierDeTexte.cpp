/*
 * Builds the title of a lesson content by reading the content, then the folder that holds it, then
 * that folder's parent, putting each title found in front of the text so far. The base creates the
 * object over four of its tables.
 */
#include "school/tables/core/Requetes_CahierDeTexte.h"

#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/core/TableDor_ContenuDeCours.h"
#include "school/tables/core/TableDor_DossierProgression.h"
#include "school/tables/core/TableDor_RelationDossierProgression.h"
#include "school/tables/core/TableDor_RelationDossierProgressionElement.h"

namespace qv {

TRequetesCahierDeTexte::TRequetesCahierDeTexte(const TXiContenuDeCours* AContenus,
                                               const TXiDossierProgression* ADossiers,
                                               const TXiRelationDossierProgression* ARelationsDossiers,
                                               const TXiRelationDossierProgressionElement* AElementsDossiers)
    : FContenus(AContenus), FDossiers(ADossiers), FRelationsDossiers(ARelationsDossiers),
      FElementsDossiers(AElementsDossiers) {}

String TRequetesCahierDeTexte::GetTitreContenu(Cardinal ANumeroContenu, Integer AMode) const {
  TypeContenuDeCours Contenu{};
  // Number 0 means no content and is refused before any read.
  if (ANumeroContenu == 0 || !FContenus->LireArticle(ANumeroContenu, Contenu)) return {};
  String Titre = Contenu.Titre;
  if (AMode < 1) return Titre;
  const Cardinal Dossier = FElementsDossiers->NumeroDossierDeElement(ANumeroContenu, tGECDT_ContenuDeCours);
  TypeDossierProgression D{};
  // Content "Fractions" in folder "Algebra" under "Maths" gives "Algebra : Fractions" in mode 1
  // and "Maths - Algebra : Fractions" in mode 2.
  if (Dossier != 0 && FDossiers->LireArticle(Dossier, D) && !D.Titre.empty()) Titre = D.Titre + u" : " + Titre;
  // Only a missing folder stops mode 2 here: a folder with an empty title still has its parent
  // looked up, giving "Maths - Fractions".
  if (AMode < 2 || Dossier == 0) return Titre;
  TypeDossierProgression Pere{};
  const Cardinal NumeroPere = FRelationsDossiers->PereDe(Dossier);
  if (NumeroPere != 0 && FDossiers->LireArticle(NumeroPere, Pere) && !Pere.Titre.empty())
    Titre = Pere.Titre + u" - " + Titre;
  return Titre;
}

template <>
TRequetesCahierDeTexte* TBaseXiDor::CreerRequetesReellesVlt<TRequetesCahierDeTexte>() {
  return EnregistrerRequetes(std::make_unique<TRequetesCahierDeTexte>(
      Table<TXiContenuDeCours>(), Table<TXiDossierProgression>(), Table<TXiRelationDossierProgression>(),
      Table<TXiRelationDossierProgressionElement>()));
}

}  // namespace qv
