// The guardians' service over the real tables: a guardian created with his address and login
// records, given a new login record or detached from his address when those are deleted, and
// deleted with his links to students, his login records and his address.
#include "tests/support/school/services/people/AideServicesEleves.h"

#include "school/services/people/I_ServiceRelationEleveResponsable.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"

namespace qv {
namespace test {
namespace {

// Guardians are created through the service, so each test starts from the address and login
// records that the creation itself makes. A test reads the guardian before deleting anything,
// because the numbers in that first reading are the only way back to the records that should
// disappear. It then deletes through a service and checks the tables directly.
class ServicesResponsables : public ServicesEleves {
 protected:
  TXiResponsable& Responsables() { return *FBase->Table<TXiResponsable>(); }
  Cardinal Responsable(const String& ANom, const String& AAdresse1) {
    Cardinal N = 0;
    GetServiceResponsable(Liste())->Creer(ANom, u"Jean", AAdresse1, 0, N);
    return N;
  }
};

TEST_F(ServicesResponsables, LoginEtAdresseSupprimesSontRemplacesOuDetaches) {
  const Cardinal R = Responsable(u"Dupont", u"1 rue Haute");
  // A copy taken before the deletions: its old numbers are compared later with what the tables
  // still hold.
  const TypeResponsable Avant = Responsables().Lire(R);
  ASSERT_NE(Avant.NumeroCoordonnees, 0u);
  EXPECT_EQ(Adresses().Lire(Avant.NumeroCoordonnees).Adresse1, u"1 rue Haute");
  ASSERT_NE(Avant.NumeroAuthentifiant, 0u);
  ASSERT_NE(Avant.NumeroAuthentifiantENT, 0u);

  // The guardian is not left without a login: the old record is gone, he bears the number of
  // another one of kind GConnex_Resp, and his ENT login keeps its number.
  GetServiceAuthentifiant(Liste())->Supprimer(Avant.NumeroAuthentifiant);
  const TypeResponsable Apres = Responsables().Lire(R);
  EXPECT_FALSE(Logins().ArticleExiste(Avant.NumeroAuthentifiant));
  EXPECT_TRUE(Logins().ArticleExiste(Apres.NumeroAuthentifiant));
  EXPECT_EQ(Logins().Lire(Apres.NumeroAuthentifiant).GenreConnexion, GConnex_Resp);
  EXPECT_EQ(Apres.NumeroAuthentifiantENT, Avant.NumeroAuthentifiantENT);

  // Unlike the login, a deleted address is not replaced: the guardian's number falls to 0.
  ServiceDesAdresses()->Supprimer(Avant.NumeroCoordonnees);
  EXPECT_EQ(Responsables().Lire(R).NumeroCoordonnees, 0u);
  EXPECT_FALSE(Adresses().ArticleExiste(Avant.NumeroCoordonnees));
}

TEST_F(ServicesResponsables, SuppressionAvecSesLiensSesLoginsEtSonAdresse) {
  const Cardinal R = Responsable(u"Martin", u"2 rue Basse");
  // Read now because R can no longer be read once deleted, while its two login numbers and its
  // address number are still needed.
  const TypeResponsable L = Responsables().Lire(R);
  const Cardinal E = Eleve(u"Martin");
  Cardinal Lien = 0;
  // The link joins a student who must outlive it: deleting R removes the link but leaves E.
  GetServiceRelationEleveResponsable(Liste())->Creer(E, R, 1, Lien);
  GetServiceResponsable(Liste())->Supprimer(R);
  EXPECT_FALSE(Responsables().ArticleExiste(R));
  EXPECT_FALSE(Table<TXiRelationEleveResponsable>().ArticleExiste(Lien));
  EXPECT_TRUE(Eleves().ArticleExiste(E));
  for (Cardinal A : {L.NumeroAuthentifiant, L.NumeroAuthentifiantENT}) EXPECT_FALSE(Logins().ArticleExiste(A));
  EXPECT_FALSE(Adresses().ArticleExiste(L.NumeroCoordonnees));
}

}  // namespace
}  // namespace test
}  // namespace qv
