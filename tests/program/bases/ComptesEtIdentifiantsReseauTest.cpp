// The DozeZod accounts, the people's accounts, the workspace's answer and the import reports on
// the served base, each reached by its wire index as a client program calls it, from an
// administrator's connection.
#include <gtest/gtest.h>

#include <string>

#include "common/ServiceDozeZod.interface.h"
#include "common/TableCP_DozeZod.h"
#include "core/base/OctetsLE.h"
#include "school/services/communication/ServiceDozeZodUtilisateur.interface.h"
#include "school/services/communication/I_ServiceGestionExportDonneesVersENT.h"
#include "school/services/communication/ServiceRapportDImport.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"

namespace qv {
namespace {

// One teacher with a login is prepared, four requests are built around him, and a single client
// sends them in turn before the tables are read. The first creates an account of its own, the
// second an account tied to the teacher, the third hands him a CAS login through an XML answer,
// and the fourth must be refused. The answers are kept and checked only after the session has
// ended.
class ComptesEtIdentifiantsReseau : public essai::EcoleServieParIndiceTest {};

TEST_F(ComptesEtIdentifiantsReseau, ChaqueServiceParSonIndice) {
  const Cardinal Prof = ProfesseurAvecLogin(u"Curie", u"CURIE", u"Secret9", ProfilProfesseur(u"Profil Curie", false));
  // The teacher is known in two ways: Prof, his ident, goes into the request, while NumeroProf,
  // his table number, serves the direct reads.
  const Cardinal NumeroProf = Xi().Table<TXiProfesseur>()->NumeroDeIdent(Prof);
  TypeAuthentifiant Ent;
  Xi().Requetes<TRequetesAuthentifiantProfesseur>()->LireAuthentifiantENT(NumeroProf, Ent);
  const std::string LoginEnt = StringVersUtf8(Ent.Login.GetValeur());
  // The XML answer designates the teacher by this login, so an empty one would leave it naming
  // nobody.
  ASSERT_FALSE(LoginEnt.empty());

  // Creer is IServiceDozeZod's first operation (wire index 3), CreerDozeZodProfesseur the people's
  // service's, GererReponseRequetesENT the answer's (its bytes counted), Supprimer the reports'
  // third (index 5).
  EXPECT_EQ(essai::IndiceOperation<IServiceDozeZod>(u"Creer"), 3);
  // The requests below write the indexes 3 and 5 as plain numbers; if an operation moved in its
  // interface, these checks would show it by name.
  EXPECT_EQ(essai::IndiceOperation<IServiceDozeZodUtilisateur>(u"CreerDozeZodProfesseur"), 3);
  EXPECT_EQ(essai::IndiceOperation<IServiceGestionExportDonneesVersENT>(u"GererReponseRequetesENT"), 3);
  EXPECT_EQ(essai::IndiceOperation<IServiceRapportDImport>(u"Supprimer"), 5);
  // The login is deliberately surrounded by spaces inside its attribute, and the teacher must
  // still be recognised for the CAS login to reach him.
  const std::string Xml = "<R xmlns:rie=\"http://www.quorvale.fr/echangesidentifiantscas\"><rie:Enseignants>"
                          "<rie:Enseignant IdVeltrac=\" " + LoginEnt + " \" IdCas=\"cas-curie\"/></rie:Enseignants></R>";
  // The count is in UTF-8 bytes, not characters, and comes before the raw text it measures.
  TBytes Reponse = essai::EntreeNombresEtTextes({Cardinal(Xml.size())});
  Reponse.insert(Reponse.end(), Xml.begin(), Xml.end());
  const TGUID L = Liste()->IdentifiantReseau();
  const TBytes Compte = essai::TEnvironnementServeurEssai::RequeteAppel(
      L, IServiceDozeZod::IID, 3, essai::EntreeNombresEtTextes({}, {"ecole@exemple.fr", "motdepasse"}));
  const TBytes CompteProf = essai::TEnvironnementServeurEssai::RequeteAppel(
      L, IServiceDozeZodUtilisateur::IID, 3, essai::EntreeNombresEtTextes({Prof}, {"curie@exemple.fr", "radium"}));
  const TBytes Identifiants =
      essai::TEnvironnementServeurEssai::RequeteAppel(L, IServiceGestionExportDonneesVersENT::IID, 3, Reponse);
  const TBytes Rapport = essai::TEnvironnementServeurEssai::RequeteAppel(L, IServiceRapportDImport::IID, 5,
                                                                        essai::EntreeNombresEtTextes({4242}));
  TBytes R1, R2, R3, R4;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    R1 = C.Appeler(Compte);
    R2 = C.Appeler(CompteProf);
    R3 = C.Appeler(Identifiants);
    R4 = C.Appeler(Rapport);
  });
  EXPECT_FALSE(essai::ReponseException(R1));
  EXPECT_FALSE(essai::ReponseException(R2));
  EXPECT_FALSE(essai::ReponseException(R3));
  // Report 4242 names none: refused by the service (not as a service the kind may not call).
  EXPECT_TRUE(essai::ReponseException(R4));
  // Without this, a refusal for lack of access to the service would satisfy the previous check
  // just as well.
  EXPECT_FALSE(essai::ReponseContient(R4, "pour ce type de service"));

  TXiDozeZod& Comptes = *Xi().Table<TXiDozeZod>();
  // The created account's ident is the first value in the answer's output; it must be turned into
  // a table number before the row can be read.
  const Cardinal Sortie = LireCardinalLE(essai::TEnvironnementServeurEssai::SortieAppel(R1).data());
  const Cardinal N = Comptes.NumeroDeIdent(Sortie);
  ASSERT_NE(N, 0u);
  EXPECT_EQ(Comptes.Lire(N).Email, u"ecole@exemple.fr");
  // The password was sent as "motdepasse" and reads back in capitals, while the e-mail keeps its
  // case.
  EXPECT_EQ(Comptes.Lire(N).MotDePasse.GetValeur(), u"MOTDEPASSE");
  const TypeProfesseur P = Xi().Table<TXiProfesseur>()->Lire(NumeroProf);
  // The teacher is read again after the calls, since the link to his account is written on his own
  // record.
  ASSERT_NE(P.NumeroDozeZod, 0u);
  EXPECT_EQ(Comptes.Lire(P.NumeroDozeZod).Email, u"curie@exemple.fr");
  TypeAuthentifiant Cas;
  Xi().Requetes<TRequetesAuthentifiantProfesseur>()->LireAuthentifiantCAS(NumeroProf, Cas);
  // Sent as "cas-curie", the login reads back in capitals, as the password does.
  EXPECT_EQ(Cas.Login.GetValeur(), u"CAS-CURIE");
}

}  // namespace
}  // namespace qv
