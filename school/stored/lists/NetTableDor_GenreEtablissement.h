// The establishment kinds' stored layouts (stored name "GENREETABLISSEMENT", table
// TXiGenreEtablissement, always in the single file), their instantiator and the manager of the
// built-in articles. The layouts and their choice are written by the build from
// school/tables/lists/TableDor_GenreEtablissement.schema (its generated
// NetTableDor_GenreEtablissement.schema.h lists the layouts with their sizes and offsets).
//
// TypeNetGenreEtablissementDorAvant2000: Libelle (TypeChaineCourte25).
// TypeNetGenreEtablissementKRTAvant1600: Libelle (TypeChaineCourte25). The origin from the label,
// compared ignoring case (accents count) with the built-in labels.
#pragma once

#include "school/stored/core/GestionnaireArticlesInitiauxDorvan.h"
#include "school/stored/core/NetBaseDor.h"
#include "school/tables/lists/TableDor_GenreEtablissement.enregistrement.h"
#include "school/stored/lists/NetTableDor_GenreEtablissement.schema.h"

namespace qv {

// The built-in kinds: the blank kind (the table's default one, in the preparation step), then
// COLLEGE and LYCEE: each is the article of its origin,
// else the one of its label, else (not on a read-only base) a new one created through the
// list's service; one found by its label or created takes the row's origin (not on a read-only
// base). A failure is journalled.
class TGestionnaireArticlesInitiauxGenreEtablissement : public TGestionnaireArticlesInitiauxDorvan {
 public:
  using TGestionnaireArticlesInitiauxDorvan::TGestionnaireArticlesInitiauxDorvan;
  void InitialiserArticlesSysteme(bool ALectureSeule) override;
  void InitialiserArticlesPredefinis(bool ALectureSeule) override;

 private:
  Cardinal TrouverOuCreerGenre(TypeOrigineCreationGenreEtablissement AOrigine, bool ALectureSeule);
};

}  // namespace qv
