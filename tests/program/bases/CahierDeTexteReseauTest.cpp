// The homework book's services on the served base, reached by their wire indexes as a client
// program calls them: a category, an entry, its lesson content, a document and its link made one
// after the other (each out number answered as the new article's ident, the other client hearing
// of the first change); the document's file is refused to a client not of kind 8. A teacher logged
// in with his own login attaches a document of his own and is refused one in another teacher's
// name ("Droits insuffisants").
#include <gtest/gtest.h>

#include "core/base/Chaines.h"
#include "school/services/teaching/ServiceCahierDeTexte.interface.h"
#include "school/services/core/ServiceDocumentJointServeur.interface.h"
#include "school/services/communication/ServiceDocumentJoint.interface.h"
#include "school/services/lists/ServiceCategorieCahierDeTexte.interface.h"
#include "school/services/teaching/ServiceContenuDeCours.interface.h"
#include "school/services/teaching/ServiceRelationDocumentJointTAF.interface.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/people/TableDor_AutorisationProfesseur.h"
#include "school/tables/teaching/TableDor_CahierDeTexte.h"
#include "school/tables/lists/TableDor_CategorieCahierDeTexte.h"
#include "school/tables/teaching/TableDor_Cours.h"
#include "school/tables/communication/TableDor_DocumentJoint.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationDocumentJointTAF.h"
#include "tests/support/core/serial/AideSerialisation.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/school/stored/people/AidePersonnesEssai.h"
#include "tests/support/server/EnvironnementServeurEssai.h"
#include "tests/support/server/EtapesCreationEleveReseau.h"

namespace qv {
namespace {

using essai::ChaineFormatter;
using essai::Idents;
using essai::ReponseContient;
using essai::ReponseException;
using essai::TClientEssaiServeur;
using essai::TDeuxClients;
using essai::TEnvironnementServeurEssai;

using essai::Concatener;
// One raw byte, the form in which the calls below send an enumerated value.
TBytes Octet(Byte AValeur) { return TBytes{AValeur}; }
// Lays the 64 bits of the domain out as eight bytes, lowest first, whatever the machine's own byte
// order: an FValeur of 0x0102 gives 02 01 and then six zero bytes.
TBytes Domaine(const TypeDomaine& ADomaine) {
  TBytes R(8);
  for (int I = 0; I < 8; ++I) R[I] = Byte(ADomaine.FValeur >> (8 * I));
  return R;
}
// Takes the last four bytes of a call's output as a little-endian number, so 2A 01 00 00 at the
// end gives 298. An output shorter than four bytes gives 0, which the tests treat as "nothing
// made".
Cardinal Sortie(const TBytes& AReponse) {
  const TBytes S = TEnvironnementServeurEssai::SortieAppel(AReponse);
  return S.size() >= 4 ? LireCardinalLE(S.data() + S.size() - 4) : 0;
}
// DocumentJoint.Creer's input: teacher, address, label, a link's nature, no file, no homework, the entry.
TBytes EntreeDocument(Cardinal AProfesseur, const std::string& ALibelle, Cardinal ACahier) {
  // The arguments carry no names on the wire: their order and widths alone tell them apart, so the
  // zeros must stay even though they designate nothing.
  return Concatener({Idents({AProfesseur}), ChaineFormatter("http://exemple.fr"), ChaineFormatter(ALibelle),
                     Octet(Byte(DJ_URL)), Idents({0, 0, ACahier})});
}

// Each test starts from a base that already holds one course, the one its homework entries are
// attached to.
class CahierDeTexteReseau : public essai::EcoleServieParIndiceTest {
 protected:
  void SetUp() override {
    // Comes first: Preparer and Xi() below work on the base that the parent's set-up serves.
    EcoleServieParIndiceTest::SetUp();
    Preparer([&] {
      TypeCours C;
      // Before the domain is set, so that the initial values cannot overwrite it.
      Xi().Table<TXiCours>()->InitialiserContenu(C);
      // Wide enough to hold the 4 and the 5 that the tests' entries use.
      C.DomaineCours.InclureIntervalle(1, 30);
      FCours = Xi().Table<TXiCours>()->Creer(C);
    });
  }
  // The course's number in its table, not its ident: it is converted before it goes on the wire,
  // but written as it is into an article.
  Cardinal FCours = 0;
};

TEST_F(CahierDeTexteReseau, UnAppelParInterfaceParSonIndice) {
  test::PreparerProfesseurs(Xi());
  const Cardinal IdentProfesseur = ProfesseurAvecLogin(u"Durand", u"DURAND", u"Secret7", ProfilProfesseur(u"Profs", true));
  TypeDomaine Semaine;
  Semaine.Inclure(4);
  // Filled during the clients' session and checked once it is over.
  std::vector<TBytes> Reponses;
  TypeOrdreDecode Notification;
  TBytes Fichier;
  AvecDeuxClients([&](TDeuxClients& C) {
    Reponses.push_back(C.Appeler(Requete<IServiceCategorieCahierDeTexte>(u"Creer", ChaineFormatter("Exercices"))));
    // Read before the next call, so that what is kept is the news of the category and not of a
    // later creation.
    Notification = C.Notification();
    Reponses.push_back(C.Appeler(Requete<IServiceCahierDeTexte>(
        u"Creer", Concatener({Idents({Ident<TXiCours>(FCours)}), Domaine(Semaine)}))));
    // Each ident is taken from the latest answer before another is pushed, since the following
    // calls need it: the entry serves both the lesson content and the document.
    const Cardinal Entree = Sortie(Reponses.back());
    Reponses.push_back(C.Appeler(Requete<IServiceContenuDeCours>(
        u"CreerDeCahierDeTexte", Concatener({Idents({Entree, 0}), ChaineFormatter("Titre"), ChaineFormatter("Texte")}))));
    const Cardinal Contenu = Sortie(Reponses.back());
    Reponses.push_back(C.Appeler(Requete<IServiceDocumentJoint>(
        u"Creer", EntreeDocument(IdentProfesseur, "site", Entree))));
    const Cardinal Document = Sortie(Reponses.back());
    // The link joins the document to the lesson content; the byte between the two idents tells
    // which kind of article the second one designates.
    Reponses.push_back(C.Appeler(Requete<IServiceRelationDocumentJointTAF>(
        u"Creer", Concatener({Idents({Document}), Octet(Byte(tGECDT_ContenuDeCours)), Idents({Contenu})}))));
    // Kept apart from the other answers because this call must fail while those five must succeed.
    Fichier = C.Appeler(TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), IServiceDocumentJointServeur::IID,
                                                                 3, Idents({Document})));
  });
  // Category, entry, content, document and link, at positions 0 to 4; the checks below index the
  // answers by that order.
  ASSERT_EQ(Reponses.size(), 5u);
  for (size_t N = 0; N < Reponses.size(); ++N) EXPECT_FALSE(ReponseException(Reponses[N])) << "call " << N;
  EXPECT_FALSE(Notification.Donnees.empty());
  EXPECT_TRUE(ReponseException(Fichier));
  // The answers hold idents while the tables are read by number, hence the conversion before each
  // reading.
  EXPECT_EQ(Xi().Table<TXiCategorieCahierDeTexte>()->Lire(
                Xi().Table<TXiCategorieCahierDeTexte>()->NumeroDeIdent(Sortie(Reponses[0]))).Libelle,
            u"Exercices");
  const Cardinal Entree = Xi().Table<TXiCahierDeTexte>()->NumeroDeIdent(Sortie(Reponses[1]));
  // Stops here when the ident is unknown, rather than reading article 0.
  ASSERT_NE(Entree, 0u);
  EXPECT_EQ(Xi().Table<TXiCahierDeTexte>()->Lire(Entree).NumeroCours, FCours);
  const Cardinal Document = Xi().Table<TXiDocumentJoint>()->NumeroDeIdent(Sortie(Reponses[3]));
  ASSERT_NE(Document, 0u);
  EXPECT_EQ(Xi().Table<TXiRelationDocumentJointTAF>()->RelationsDeDocument(Document).size(), 1u);
}

// A teacher logged in with his own login, whose profile lets him attach documents: a document in
// his name is made, one in another teacher's name refused, nothing made.
TEST_F(CahierDeTexteReseau, UnProfesseurNAttacheQueSesPropresDocuments) {
  test::PreparerProfesseurs(Xi());
  const Cardinal Profil = ProfilProfesseur(u"Cahier", true);
  // The profile is read whole, changed and written back, so that only these two rights differ from
  // what it held.
  Preparer([&] {
    TXiAutorisationProfesseur& Profils = *Xi().Table<TXiAutorisationProfesseur>();
    TypeAutorisationProfesseur P = Profils.Lire(Profil);
    P.AutModeEnseignant.AutCahierDeTexte.SaisieCahierDeTexte = true;
    P.AutModeEnseignant.AutCahierDeTexte.JoindreDocument = true;
    Profils.Modifier(Profil, P);
  });
  // Both teachers share the profile, so the refusal below can come only from whose name is on the
  // document, not from a difference in rights.
  const Cardinal Durand = ProfesseurAvecLogin(u"Durand", u"DURAND", u"Secret7", Profil);
  const Cardinal Moreau = ProfesseurAvecLogin(u"Moreau", u"MOREAU", u"Secret8", Profil);
  TypeDomaine Semaine;
  Semaine.Inclure(5);
  // The entry is written straight into the table, without a service call, and its ident is
  // returned because the client's requests need that and not the number.
  const Cardinal Entree = Preparer([&] {
    TypeCahierDeTexte C;
    Xi().Table<TXiCahierDeTexte>()->InitialiserContenu(C);
    C.NumeroCours = FCours;
    C.Domaine = Semaine;
    return Xi().Table<TXiCahierDeTexte>()->IdentDeNumero(Xi().Table<TXiCahierDeTexte>()->Creer(C));
  });
  std::vector<TBytes> Reponses;
  FEnv->AvecClient([&] {
    TClientEssaiServeur Client;
    Client.Connecter(FEnv->FPort);
    // The three steps depend on one another and go in this order. A failure throws, since a fatal
    // assertion would leave only this lambda and let the test run on.
    if (Client.IdentifierEtendu(ML_ModeEnseignant, u"DURAND", u"Secret7") != 0) throw std::runtime_error("identification");
    if (Client.Authentifier() != 0) throw std::runtime_error("authentication");
    if (Client.Login(0, DemandeInvite).first != AutoriseModif) throw std::runtime_error("login");
    Client.Requete(u"TOrdreInvocationService", TEnvironnementServeurEssai::RequeteProxies(Liste()->IdentifiantReseau(), 2),
                   CGenreInterlocuteurProgrammes);
    // The refused name goes first: the accepted call after it also shows that a refusal leaves the
    // session usable.
    for (const Cardinal P : {Moreau, Durand})
      Reponses.push_back(Client.Requete(u"TOrdreInvocationService",
                                        Requete<IServiceDocumentJoint>(u"Creer", EntreeDocument(P, "fiche", Entree)),
                                        CGenreInterlocuteurProgrammes));
  });
  ASSERT_EQ(Reponses.size(), 2u);
  EXPECT_TRUE(ReponseException(Reponses[0]));
  EXPECT_TRUE(ReponseContient(Reponses[0], "Droits insuffisants"));
  EXPECT_FALSE(ReponseException(Reponses[1]));
  const TCardinalDynArray Documents = Xi().Table<TXiDocumentJoint>()->ListeNumeros();
  // A single document for two calls: the refused one left nothing behind. It also guards the index
  // below.
  ASSERT_EQ(Documents.size(), 1u);
  // The article holds the teacher's number, whereas Durand is an ident, so the number is converted
  // before they are compared.
  EXPECT_EQ(Xi().Table<TXiProfesseur>()->IdentDeNumero(Xi().Table<TXiDocumentJoint>()->Lire(Documents[0]).NumeroProfesseur), Durand);
}

}  // namespace
}  // namespace qv
