// The course tags, titles, tag links, substitution links and resources' timetable changes on the
// served base, reached by their wire indexes as a client program calls them: one call of each
// interface (each out number answered as the new article's ident, the other client hearing of the
// first change); then the teacher whose change record was made is deleted by the wire, his record
// with him.
#include <gtest/gtest.h>

#include "school/services/timetable/I_ServiceModificationRessource.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/timetable/I_ServiceEtiquetteCours.h"
#include "school/services/lists/I_ServiceLibelleCours.h"
#include "school/services/timetable/ServiceRelationCoursEtiquette.interface.h"
#include "school/services/timetable/ServiceRelationCoursSubstitut.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/lists/TableDor_LibelleCours.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_ModificationRessource.h"
#include "school/tables/timetable/TableDor_RelationCoursEtiquette.h"
#include "school/tables/timetable/TableDor_RelationCoursSubstitut.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "tests/support/server/EnvironnementServeurEssai.h"

namespace qv {
// Named: the served-base tests are compiled together, and their helpers of these names too.
namespace etiquettes_reseau {

using essai::ChaineFormatter;
using essai::Idents;
using essai::ReponseException;
using essai::TDeuxClients;
using essai::TEnvironnementServeurEssai;

using essai::Concatener;
// Requests are built here as raw bytes, each argument encoded by a small helper and joined in
// parameter order. Courses and the teacher are prepared before the two clients connect, then one
// client makes its calls in sequence, since the tag ident answered by the first goes into a later
// request. Once the clients are done, the idents found in the answers are turned back into article
// numbers and the tables are read directly.
TBytes Octet(Byte AValeur) { return TBytes{AValeur}; }
// Writes the set's 64-bit value as eight bytes, lowest first: a value of 0x0102 gives 02 01
// followed by six zero bytes.
TBytes Domaine(const TypeDomaine& ADomaine) {
  TBytes R(8);
  for (int I = 0; I < 8; ++I) R[I] = Byte(ADomaine.FValeur >> (8 * I));
  return R;
}
// Reads the last four bytes of the call's output as a little-endian number, so anything before
// them is ignored. 05 00 00 00 gives 5. An output shorter than four bytes gives 0, which the
// checks below treat as no article.
Cardinal Sortie(const TBytes& AReponse) {
  const TBytes S = TEnvironnementServeurEssai::SortieAppel(AReponse);
  return S.size() >= 4 ? LireCardinalLE(S.data() + S.size() - 4) : 0;
}

class EtiquettesSubstitutsReseau : public essai::EcoleServieParIndiceTest {
 protected:
  // Returns the new course's article number, not its ident, so callers convert it before putting
  // it in a request. The weeks 1 to 30 cover week 4, which the test's links use.
  Cardinal CoursDeStatut(TypeStatutCours AStatut) {
    return Preparer([&] {
      TypeCours C;
      Xi().Table<TXiCours>()->InitialiserContenu(C);
      C.DomaineCours.InclureIntervalle(1, 30);
      C.StatutCours = AStatut;
      return Xi().Table<TXiCours>()->Creer(C);
    });
  }
};

TEST_F(EtiquettesSubstitutsReseau, UnAppelParInterfaceParSonIndice) {
  test::PreparerProfesseurs(Xi());
  // The substitution link takes the normal course first and its replacement second.
  const Cardinal Normal = CoursDeStatut(EnseignementNormal), Remplacement = CoursDeStatut(EnseignementRemplacement);
  const Cardinal Professeur = Preparer([&] {
    Cardinal N = 0;
    GetServiceProfesseur(Liste())->Creer(u"Durand", u"Claire", N);
    return N;
  });
  TypeDomaine Semaine;
  Semaine.Inclure(4);
  std::vector<TBytes> Reponses;
  TypeOrdreDecode Notification;
  TBytes Suppression;
  AvecDeuxClients([&](TDeuxClients& C) {
    Reponses.push_back(C.Appeler(Requete<IServiceEtiquetteCours>(u"Creer", ChaineFormatter("Sortie"))));
    // Taken before any other call, so what the second client received comes from the tag's
    // creation.
    Notification = C.Notification();
    // This is the wire ident, local to the callback; the variable of the same name after it holds
    // the article number.
    const Cardinal Etiquette = Sortie(Reponses.back());
    Reponses.push_back(C.Appeler(Requete<IServiceLibelleCours>(u"Creer", ChaineFormatter("Atelier"))));
    Reponses.push_back(C.Appeler(Requete<IServiceRelationCoursSubstitut>(
        u"Creer", Concatener({Idents({Ident<TXiCours>(Normal), Ident<TXiCours>(Remplacement)}), Domaine(Semaine)}))));
    // The tag is sent as answered, already an ident, while the course number is converted. The 4
    // is the week, written like the idents as a plain number.
    Reponses.push_back(C.Appeler(Requete<IServiceRelationCoursEtiquette>(
        u"Creer", Idents({Ident<TXiCours>(Normal), Etiquette, 4}))));
    // The bytes must follow the parameters' order: two one-byte kinds, the teacher's ident, a
    // one-byte genre, then the eight-byte week set.
    Reponses.push_back(C.Appeler(Requete<IServiceModificationRessource>(
        u"Creer", Concatener({Octet(Byte(ProfesseurEx)), Octet(Byte(ProfesseurEx)),
                              Idents({Ident<TXiProfesseur>(Professeur)}), Octet(Byte(gmrKrt)), Domaine(Semaine)}))));
    // Sent last, when the change record exists, and kept apart from the five creations so that
    // their indexes stay 0 to 4.
    Suppression = C.Appeler(Requete<IServiceProfesseur>(u"Supprimer", Idents({Ident<TXiProfesseur>(Professeur)})));
  });
  ASSERT_EQ(Reponses.size(), 5u);
  for (size_t N = 0; N < Reponses.size(); ++N) EXPECT_FALSE(ReponseException(Reponses[N])) << "call " << N;
  EXPECT_FALSE(Notification.Donnees.empty());
  // An ident that the table does not know gives 0, hence the check before the article is read.
  const Cardinal Etiquette = Xi().Table<TXiEtiquetteCours>()->NumeroDeIdent(Sortie(Reponses[0]));
  ASSERT_NE(Etiquette, 0u);
  EXPECT_EQ(Xi().Table<TXiEtiquetteCours>()->Lire(Etiquette).Raison, u"Sortie");
  EXPECT_NE(Xi().Table<TXiLibelleCours>()->NumeroDeIdent(Sortie(Reponses[1])), 0u);
  const Cardinal Lien = Xi().Table<TXiRelationCoursSubstitut>()->NumeroDeIdent(Sortie(Reponses[2]));
  ASSERT_NE(Lien, 0u);
  EXPECT_EQ(Xi().Table<TXiRelationCoursSubstitut>()->Lire(Lien).Domaine, Semaine);
  EXPECT_EQ(Xi().Table<TXiRelationCoursEtiquette>()->EtiquetteDeCoursEnSemaine(Normal, 4), Etiquette);
  // Only the answered number can be checked, as the record itself was removed with the teacher by
  // the last call.
  EXPECT_NE(Sortie(Reponses[4]), 0u);
  // The teacher went with his change record.
  EXPECT_FALSE(ReponseException(Suppression));
  EXPECT_FALSE(Xi().Table<TXiProfesseur>()->ArticleExiste(Professeur));
  // The whole table is counted, so this holds only while the test's own record is the sole one
  // made.
  EXPECT_EQ(Xi().Table<TXiModificationRessource>()->NombreArticles(), 0u);
}

}  // namespace etiquettes_reseau
}  // namespace qv
