// The display texts of an imported group and of a class: a missing group raises, a missing class
// gives an empty text.
#include "AideRelationsCours.h"

#include "school/tables/timetable/TableDor_GroupeGEP.h"
#include "school/tables/timetable/RequetesVisu_GroupeGEP.h"
#include "school/tables/timetable/RequetesVisu_Places.h"
#include "school/tables/timetable/RequetesVisu_Ressource.h"

namespace qv {
namespace {

class AffichagesImports : public TAideRelationsCours {};

TEST_F(AffichagesImports, GroupeImporteEtClasse) {
  auto& Groupes = *FBase->Table<TXiGroupeGEP>();
  const Cardinal G = Article(Groupes, 4, [](TypeGroupeGEP& L) { L.Nom = u"LATIN"; });
  const Cardinal K = UneClasse(5, u"6A");
  const auto& VisuGroupes = *FBase->Requetes<TRequetesVisuGroupeGEP>();
  const auto& VisuRessources = *FBase->Requetes<TRequetesVisuRessource>();
  String T = u"avant";
  VisuGroupes.StrGroupeGEP(G, T);
  EXPECT_EQ(T, u"LATIN");
  VisuGroupes.StrGroupeGEP(0, T);
  EXPECT_EQ(T, u"");
  VisuRessources.StrClasse(K, T);
  EXPECT_EQ(T, u"6A");

  Groupes.Supprimer(G);
  FClasses.Supprimer(K);
  EXPECT_THROW(VisuGroupes.StrGroupeGEP(G, T), EExceptionArticleInexistant);
  T = u"avant";
  VisuRessources.StrClasse(K, T);
  EXPECT_EQ(T, u"");
  VisuRessources.StrClasse(0, T);
  EXPECT_EQ(T, u"");
  EXPECT_NE(FBase->Requetes<TRequetesVisuPlaces>()->VisuJour(), nullptr);
}

}  // namespace
}  // namespace qv
