// A class's calendar change on a base with courses: the class takes the calendar and the course
// API is given the class's courses that are not children (a child follows its father); a class
// without course asks nothing of it.
#include "tests/support/school/services/teaching/AideServicesCours.h"

#include "school/services/teaching/ServiceClasse.h"
#include "school/tables/people/TableDor_ContraintesClasse.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/assessment/TableDor_MaquetteReleve.h"

namespace qv {
namespace test {
namespace {

// The course API noting the lists given to ModifierCalendrier, changing nothing.
class TAPICoursCalendrier : public TAPICoursNormal {
 public:
  TAPICoursCalendrier(TListeProxiesServicesInvocables* AListe, TNetBase* ANetBase, TBaseXiDor* ABase,
                      std::vector<std::pair<TCardinalDynArray, Cardinal>>* AAppels)
      : TAPICoursNormal(AListe, ANetBase, ABase), FAppels(AAppels) {}
  TypeRefusMultiple ModifierCalendrier(const TCardinalDynArray& AListeCours, Cardinal ACalendrier) override {
    FAppels->emplace_back(AListeCours, ACalendrier);
    return {};
  }

 private:
  std::vector<std::pair<TCardinalDynArray, Cardinal>>* FAppels;
};

class ClasseCalendrier : public ServicesCoursTest {
 protected:
  void CreerServices() override {
    ServicesCoursTest::CreerServices();
    Creer<TAPICoursCalendrier>(Liste(), nullptr, FBase.get(), &FAppels);
    Creer<TServiceClasse>(Liste(), nullptr, FBase.get());
  }
  // A class the table accepts as it stands: its constraints, template and establishment.
  Cardinal Classe(const String& ANom) {
    auto& Maquettes = *FBase->Table<TXiMaquetteReleve>();
    if (!Maquettes.GetNumeroMaquetteStandard()) {
      TypeMaquetteReleve M{};
      M.Ident = 900;
      Maquettes.SetNumeroMaquetteStandard(Maquettes.CreerArticleSansControle(M));
      TypeEtablissementBase E{};
      E.Ident = 901;
      FBase->Table<TXiEtablissementBase>()->CreerArticleSansControle(E);
    }
    auto& Contraintes = *FBase->Table<TXiContraintesClasse>();
    TypeContraintesClasse C;
    Contraintes.InitialiserContenu(C);
    TypeClasse K;
    FBase->Table<TXiClasse>()->InitialiserContenu(K);
    K.Nom = ANom;
    K.NumeroContraintes = Contraintes.Creer(C);
    return FBase->Table<TXiClasse>()->Creer(K);
  }
  std::vector<std::pair<TCardinalDynArray, Cardinal>> FAppels;
};

TEST_F(ClasseCalendrier, LesCoursNonFilsDeLaClassePrennentLeCalendrier) {
  const Cardinal K = Classe(u"5C"), SansCours = Classe(u"5D");
  const Cardinal Calendrier = CreerCalendrier(*FBase, u"Annuel", FBase->Table<TXiAlternance>()->GetNumeroParOrigine(OCA_Vide),
                                              {FSemestre1, FSemestre2});
  const Cardinal S = Simple();
  TCardinalDynArray Fils;
  const Cardinal P = PereAvecFils(Fils);
  for (Cardinal C : {S, P, Fils[0]}) Lier(C, qv::Classe, K);
  Lier(Simple(), qv::Classe, FClasses[0]);  // another class's course

  GetServiceClasse(Liste())->ModifierCalendrier(K, Calendrier);
  EXPECT_EQ(FBase->Table<TXiClasse>()->Lire(K).NumeroCalendrier, Calendrier);
  ASSERT_EQ(FAppels.size(), 1u);
  EXPECT_EQ(FAppels[0].first, (TCardinalDynArray{S, P}));
  EXPECT_EQ(FAppels[0].second, Calendrier);

  GetServiceClasse(Liste())->ModifierCalendrier(SansCours, Calendrier);
  EXPECT_EQ(FAppels.size(), 1u);
  // A calendar that does not exist is refused before anything changes.
  EXPECT_THROW(GetServiceClasse(Liste())->ModifierCalendrier(SansCours, 9999), EExceptionArticleInexistant);
  EXPECT_EQ(FBase->Table<TXiClasse>()->Lire(SansCours).NumeroCalendrier, Calendrier);
}

}  // namespace
}  // namespace test
}  // namespace qv
