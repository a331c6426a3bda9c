// The server's own call deleting every sent letter of the current base: true when all went,
// false when one could not go (the others gone), false with nothing changed when the service
// raised after a first deletion.
#include "tests/support/school/services/core/AideBaseCourante.h"

#include "core/base/Exception.h"
#include "school/services/communication/AppelsGardesLettres.h"
#include "school/services/communication/ServiceLettreEnvoyee.h"
#include "school/services/communication/ServiceLettreEnvoyeeCP.interface.h"
#include "school/services/communication/ServiceLettreEnvoyee.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeServeur.interface.h"
#include "school/services/communication/ServiceLettreEnvoyeeLocal.interface.h"
#include "school/tables/communication/TableDor_Communication.h"
#include "school/tables/communication/TableDor_LettreEnvoyee.h"
#include "tests/support/school/services/people/AideJournalPersonnesStandIns.h"

namespace qv {
namespace test {
namespace {

// In place of the base's service: the first letter deleted, then something raised.
class TLettresEnvoyeesEnPanne : public TServiceLettreEnvoyee {
 public:
  TLettresEnvoyeesEnPanne(TListeProxiesServicesInvocables* AListe, TBaseXi* ABase) : TServiceLettreEnvoyee(AListe, ABase) {
    Recenser<IServiceLettreEnvoyee>(MasqueServicesBaseScolaire());
  }
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau) override {
    Supprimer(TableDeBase<TXiLettreEnvoyee>(BaseXi())->ListeNumeros().front());
    throw Exception(u"panne");
  }
};

class AppelsGardesLettres : public BaseCourante {
 protected:
  TXiLettreEnvoyee& Lettres() { return *FBase->Table<TXiLettreEnvoyee>(); }
  Cardinal Lettre() {
    TypeLettreEnvoyeeCP L{};
    L.Ident = 900 + Lettres().NombreArticles();
    L.NomDestinataire = u"MARTIN Paul";
    return Lettres().CreerArticleSansControle(L);
  }
};

TEST_F(AppelsGardesLettres, ToutesLesLettresEnvoyees) {
  Lettre();
  Lettre();
  EXPECT_TRUE(SupprimerToutesLettresEnvoyees());
  EXPECT_EQ(Lettres().NombreArticles(), 0u);

  // A letter a communication still names cannot go when the communication stays.
  const Cardinal Nommee = Lettre();
  Lettre();
  TypeCommunication C{};
  C.Ident = 950;
  C.NumeroLettreEnvoyee = Nommee;
  FBase->Table<TXiCommunication>()->CreerArticleSansControle(C);
  Creer<TIServiceCommunicationProvisoire>(Liste(), FBase);  // records, deletes nothing
  EXPECT_FALSE(SupprimerToutesLettresEnvoyees());
  EXPECT_EQ(Lettres().ListeNumeros(), TCardinalDynArray{Nommee}) << "the other one gone";
}

TEST_F(AppelsGardesLettres, UnNiveauAnnuleAvantFaux) {
  Lettre();
  Lettre();
  Creer<TLettresEnvoyeesEnPanne>(Liste(), FBase);
  EXPECT_FALSE(SupprimerToutesLettresEnvoyees());
  EXPECT_EQ(Lettres().NombreArticles(), 2u) << "the first deletion undone with the level";
}

}  // namespace
}  // namespace test
}  // namespace qv
