// The server's own deletion of every communication of the current base, over the list's real
// services: true when each went with its dossier elements; false when one is refused (the others
// gone); false and nothing deleted when something that is no exception of the program is raised
// midway, the call's level rolled back.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "school/services/communication/AppelsGardesCommunications.h"
#include "school/services/core/ServiceCommunication.interface.h"
#include "school/services/life/ServiceElementDossier.h"
#include "school/tables/life/TableDor_Dossier.h"
#include "school/tables/life/TableDor_ElementDossier.h"
#include "school/tables/communication/TableDor_Communication.h"

namespace qv {
namespace test {
namespace {

// The dossier elements' service refusing the deletion of the element FRefuse: with an exception
// of the program, or with something else when FAutre.
class TElementsRefusant : public TServiceElementDossier {
 public:
  using TServiceElementDossier::TServiceElementDossier;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption) override {
    if (std::ranges::find(ATableau, FRefuse) != ATableau.end()) {
      if (FAutre) throw 7;
      throw Exception(u"refus");
    }
    return TServiceElementDossier::SupprimerTableau(ATableau, AOption);
  }
  Cardinal FRefuse = 0;
  bool FAutre = false;
};

class AppelsGardesCommunications : public BaseCourante {
 protected:
  void SetUp() override {
    BaseCourante::SetUp();
    FElements = Creer<TElementsRefusant>(Liste(), FBase);
    FEleve = Eleve(u"Dupont");
  }
  TXiCommunication& Communications() { return *FBase->Table<TXiCommunication>(); }
  TXiElementDossier& Elements() { return *FBase->Table<TXiElementDossier>(); }
  // A communication and the element of a dossier citing it; the element's number.
  Cardinal CommunicationCitee(const String& AInterlocuteur) {
    TypeCommunication C{};
    C.NumeroEleve = FEleve;
    C.Interlocuteur = AInterlocuteur;
    Cardinal N = 0;
    GetServiceCommunication(Liste())->Creer(C, N);
    const Cardinal Dossier = ArticleEssai<TXiDossier>(*FBase, FIdent, [](auto&) {});
    return ArticleEssai<TXiElementDossier>(*FBase, FIdent, [&](auto& E) {
      E.NumeroDossier = Dossier;
      E.GenreElement = GE_Communication;
      E.NumeroElement = N;
    });
  }

  TRef<TElementsRefusant> FElements;
  Cardinal FEleve = 0;
  Cardinal FIdent = 5000;
};

TEST_F(AppelsGardesCommunications, ToutesSupprimeesOuLeNiveauAnnule) {
  const Cardinal E1 = CommunicationCitee(u"A"), E2 = CommunicationCitee(u"B");

  FElements->FRefuse = E2;
  FElements->FAutre = true;
  EXPECT_FALSE(SupprimerToutesCommunications());
  EXPECT_EQ(Communications().NombreArticles(), 2);
  EXPECT_TRUE(Elements().ArticleExiste(E1));

  FElements->FAutre = false;
  EXPECT_FALSE(SupprimerToutesCommunications());
  ASSERT_EQ(Communications().NombreArticles(), 1);
  EXPECT_EQ(Communications().Lire(Communications().ListeNumeros()[0]).Interlocuteur, u"B");
  EXPECT_FALSE(Elements().ArticleExiste(E1));
  EXPECT_TRUE(Elements().ArticleExiste(E2));

  FElements->FRefuse = 0;
  EXPECT_TRUE(SupprimerToutesCommunications());
  EXPECT_EQ(Communications().NombreArticles(), 0);
  EXPECT_EQ(Elements().NombreArticles(), 0);
  EXPECT_TRUE(SupprimerToutesCommunications());
}

}  // namespace
}  // namespace test
}  // namespace qv
