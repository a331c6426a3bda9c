// The reference lists' services and a student's deletion reached over the network by their wire
// indexes on the served base's list: each call is done in the served base; the deletion's commit
// ends the base file and reaches the other logged-in client; the disciplines' integrity interface,
// kept for the server's own code, is refused to a client.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "school/services/core/ServiceEleve.interface.h"
#include "school/services/people/I_ServiceProfesseur.h"
#include "school/services/people/ServicesListesReference.h"
#include "school/services/people/ServicesListesReferenceEnseignants.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/lists/TableDor_Discipline.h"
#include "tests/support/school/tables/core/AideTableEleves.h"
#include "school/tables/lists/TableDor_FonctionProf.h"
#include "school/tables/lists/TableDor_Grade.h"
#include "school/tables/lists/TableDor_InfoMedicale.h"
#include "school/tables/lists/TableDor_ModaliteAffectation.h"
#include "school/tables/lists/TableDor_MotifDeSortie.h"
#include "school/tables/lists/TableDor_NatureSupport.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/people/TableDor_PoleDisciplinaire.h"
#include "school/tables/lists/TableDor_Provenance.h"
#include "school/tables/people/TableDor_RegimeEleve.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/support/store/AideStore.h"

namespace qv {
namespace {

using essai::EntreeNombresEtTextes;
using essai::TEnvironnementServeurEssai;

// Creates one article per reference list, changes or deletes each through its own service, and
// compares the tables with the texts sent. Texte encodes the usual "new text for this article"
// arguments, and the inherited Requete wraps them into a call. The student's deletion goes first
// and alone, between two readings of the base file, so that the file's growth and the notification
// can be tied to it. The list calls follow, then the integrity call that must be refused. Answers
// are gathered inside the client block and judged after it.
class ListesReferenceReseau : public essai::EcoleServieParIndiceTest {
 protected:
  // The article's ident and a new text for it.
  template <class T>
  TBytes Texte(Cardinal ANumero, const std::string& ATexte) {
    // The ident goes before the text, the order in which the modifying operations take them: which
    // article, then its new value.
    return EntreeNombresEtTextes({Ident<T>(ANumero)}, {ATexte});
  }
};

TEST_F(ListesReferenceReseau, ChaqueListeParSonIndiceEtLaSuppressionDUnEleveVaAuxAutresClients) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  // What the calls work on, made here (the object model is the main thread's).
  const auto Cree = [](auto&& ACreer) {
    // Starts at 0 and is filled by the service through the reference. Returning it lets each
    // number below be a const, set in a single line.
    Cardinal N = 0;
    ACreer(N);
    return N;
  };
  const Cardinal Eleve = Cree([&](Cardinal& N) { GetServiceEleve(Liste())->Creer(u"Martin", u"Anne", 42000, N); });
  const Cardinal Pays = Cree([&](Cardinal& N) { GetServicePays(Liste())->Creer(u"Italie", u"italienne", u"IT", N); });
  const Cardinal Dep = Cree([&](Cardinal& N) { GetServiceDepartement(Liste())->Creer(u"7", u"Ardeche", N); });
  const Cardinal Lien = Cree([&](Cardinal& N) { GetServiceLienParente(Liste())->Creer(u"Parrain", N); });
  const Cardinal Profession = Cree([&](Cardinal& N) { GetServiceProfession(Liste())->Creer(u"Potier", u"", N); });
  const Cardinal Regime = Cree([&](Cardinal& N) { GetServiceRegimeEleve(Liste())->Creer(u"Internat du lycee", {}, true, N); });
  const Cardinal Motif = Cree([&](Cardinal& N) { GetServiceMotifDeSortie(Liste())->Creer(u"Demenagement", N); });
  const Cardinal Provenance = Cree([&](Cardinal& N) { GetServiceProvenance(Liste())->Creer(u"College", N); });
  const Cardinal Info = Cree([&](Cardinal& N) { GetServiceInfoMedicale(Liste())->Creer(IFM_Allergie, u"Kiwi", true, N); });
  // Used twice: one request renames it and the integrity call names it, so no request may delete
  // it.
  const Cardinal Discipline = Cree([&](Cardinal& N) { GetServiceDiscipline(Liste())->Creer(u"LET", u"", N); });
  const Cardinal Fonction = Cree([&](Cardinal& N) { GetServiceFonctionProf(Liste())->Creer(OCFP_Utilisateur, u"Tuteur", N); });
  const Cardinal Grade = Cree([&](Cardinal& N) { GetServiceGrade(Liste())->Creer(u"Certifie", N); });
  const Cardinal Modalite = Cree([&](Cardinal& N) { GetServiceModaliteAffectation(Liste())->Creer(u"Provisoire", N); });
  const Cardinal Nature = Cree([&](Cardinal& N) { GetServiceNatureSupport(Liste())->Creer(u"Mi-temps", N); });
  const Cardinal Pole = Cree([&](Cardinal& N) { GetServicePoleDisciplinaire(Liste())->Creer(u"Arts", N); });
  // Has to come before the file is first read; otherwise the bytes written for this setup could be
  // counted as the deletion's.
  Preparation->Valider();

  // The student's deletion first (managed one by one, his lone guardians kept): two Booleans.
  TBytes Suppression = EntreeNombresEtTextes({test::TableEleves(Xi())->IdentDeNumero(Eleve)});
  // The two Booleans are one byte each, added by hand because EntreeNombresEtTextes takes only
  // numbers and texts. Their order is that of the operation's parameters, after the ident, so
  // swapping them would ask for another kind of deletion.
  Suppression.push_back(1);
  Suppression.push_back(0);
  // A failure further down is reported by position in this list, counted from 0: "call 5" is the
  // deletion of the leaving reason and "call 10" that of the grade. Inserting a request shifts the
  // numbers after it.
  const std::vector<TBytes> Requetes = {
      Requete<IServicePays>(u"ModifierNom", Texte<TXiPays>(Pays, "Italia")),
      Requete<IServiceDepartement>(u"ModifierLibelle", Texte<TXiDepartement>(Dep, "Ardeche sud")),
      Requete<IServiceLienParente>(u"ModifierLibelleCourt", Texte<TXiLienParente>(Lien, "PAR")),
      Requete<IServiceProfession>(u"ModifierCodeSconet", Texte<TXiProfession>(Profession, "21")),
      Requete<IServiceRegimeEleve>(u"ModifierLibelleCourt", Texte<TXiRegimeEleve>(Regime, "INT")),
      Requete<IServiceMotifDeSortie>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiMotifDeSortie>(Motif)})),
      Requete<IServiceProvenance>(u"ModifierCodeSconet", Texte<TXiProvenance>(Provenance, "C1")),
      Requete<IServiceInfoMedicale>(u"ModifierLibelle", Texte<TXiInfoMedicale>(Info, "Lactose")),
      Requete<IServiceDiscipline>(u"ModifierLibelle", Texte<TXiDiscipline>(Discipline, "Lettres")),
      Requete<IServiceFonctionProf>(u"ModifierLibelle", Texte<TXiFonctionProf>(Fonction, "Tutrice")),
      Requete<IServiceGrade>(u"Supprimer", EntreeNombresEtTextes({Ident<TXiGrade>(Grade)})),
      Requete<IServiceModaliteAffectation>(u"ModifierLibelle", Texte<TXiModaliteAffectation>(Modalite, "Temporaire")),
      Requete<IServiceNatureSupport>(u"ModifierLibelle", Texte<TXiNatureSupport>(Nature, "Temps partiel")),
      Requete<IServicePoleDisciplinaire>(u"ModifierLibelle", Texte<TXiPoleDisciplinaire>(Pole, "Arts plastiques")),
  };
  // Built with RequeteAppel, which takes the index directly: here that of a service's first
  // method. The ident is that of an existing discipline, so an exception can't be blamed on a
  // missing article.
  const TBytes Integrite = TEnvironnementServeurEssai::RequeteAppel(
      Liste()->IdentifiantReseau(), IServiceIntegriteDiscipline::IID, cPremiereMethodeService,
      EntreeNombresEtTextes({Ident<TXiDiscipline>(Discipline)}));
  const TBytes RequeteSuppression = Requete<IServiceEleve>(u"Supprimer", Suppression);

  // Declared outside the block because the lambda fills them by reference and the checks read them
  // once the clients are done.
  TBytes Avant, Apres, ReponseSuppression, ReponseIntegrite;
  std::vector<TBytes> Reponses;
  TypeOrdreDecode Notification;
  AvecDeuxClients([&](essai::TDeuxClients& C) {
    // The file is read just before the call and again as soon as it is answered. The list calls
    // must stay below the second reading, since their own changes could otherwise pass for the
    // deletion's. It also means that the commit has to be in the file by the time the answer
    // arrives.
    Avant = test::LireOctetsFichier(FNom);
    ReponseSuppression = C.Appeler(RequeteSuppression);
    Apres = test::LireOctetsFichier(FNom);
    // Taken before the other calls are sent, so what arrives here can only be due to the deletion.
    Notification = C.Notification();
    for (const TBytes& R : Requetes) Reponses.push_back(C.Appeler(R));
    ReponseIntegrite = C.Appeler(Integrite);
  });
  // The deletion: done, its commit appended to the file, the other client told.
  EXPECT_FALSE(essai::ReponseException(ReponseSuppression));
  EXPECT_FALSE(test::TableEleves(Xi())->ArticleExiste(Eleve));
  // Fatal on failure because std::equal below reads Avant.size() bytes from Apres and would run
  // past its end if the file had shrunk.
  ASSERT_GT(Apres.size(), Avant.size());
  // Checks that the old content is intact at the head of the new one. If the file went from 1000
  // to 1200 bytes, the first 1000 must be the same and only the last 200 are new.
  EXPECT_TRUE(std::equal(Avant.begin(), Avant.end(), Apres.begin()));
  EXPECT_FALSE(Notification.Donnees.empty());

  // The loop below runs over the answers received, so without this check a missing one would go
  // unnoticed.
  ASSERT_EQ(Reponses.size(), Requetes.size());
  for (size_t N = 0; N < Reponses.size(); ++N) EXPECT_FALSE(essai::ReponseException(Reponses[N])) << "call " << N;
  // Tables are read by the numbers kept from setup, while the requests carried idents; a match
  // shows that each ident led back to the right article.
  EXPECT_EQ(Xi().Table<TXiPays>()->Lire(Pays).Nom, u"Italia");
  EXPECT_EQ(Xi().Table<TXiDepartement>()->Lire(Dep).Libelle, u"Ardeche sud");
  EXPECT_EQ(Xi().Table<TXiLienParente>()->Lire(Lien).LibelleCourt, u"PAR");
  EXPECT_EQ(Xi().Table<TXiProfession>()->Lire(Profession).CodeSconet, u"21");
  EXPECT_EQ(Xi().Table<TXiRegimeEleve>()->Lire(Regime).LibelleCourt, u"INT");
  // Leaving reasons and grades are tried by deletion, the other lists by a new text.
  EXPECT_FALSE(Xi().Table<TXiMotifDeSortie>()->ArticleExiste(Motif));
  EXPECT_EQ(Xi().Table<TXiProvenance>()->Lire(Provenance).CodeSconet, u"C1");
  EXPECT_EQ(Xi().Table<TXiInfoMedicale>()->Lire(Info).Libelle, u"Lactose");
  // Also shows that the discipline is still there after the refused call, which was the last one
  // sent.
  EXPECT_EQ(Xi().Table<TXiDiscipline>()->Lire(Discipline).Libelle, u"Lettres");
  EXPECT_EQ(Xi().Table<TXiFonctionProf>()->Lire(Fonction).Libelle, u"Tutrice");
  EXPECT_FALSE(Xi().Table<TXiGrade>()->ArticleExiste(Grade));
  EXPECT_EQ(Xi().Table<TXiModaliteAffectation>()->Lire(Modalite).Libelle, u"Temporaire");
  EXPECT_EQ(Xi().Table<TXiNatureSupport>()->Lire(Nature).Libelle, u"Temps partiel");
  EXPECT_EQ(Xi().Table<TXiPoleDisciplinaire>()->Lire(Pole).Libelle, u"Arts plastiques");
  // The integrity interface answers the server's own code only.
  EXPECT_TRUE(essai::ReponseException(ReponseIntegrite));
  // The same interface asked from within the program does answer, so the refusal above concerns
  // the client's way in and not the interface itself. The answer is true because nothing created
  // here refers to the discipline.
  EXPECT_TRUE(GetServiceIntegriteDiscipline(Liste())->EstNonUtilisee(Discipline));
}

}  // namespace
}  // namespace qv
