// The tests', marks', tests' links' and appraisals' services reached over the network by their
// wire indexes on the served base's list: one client links a test to its service, marks it (the
// test's average refreshed, the teacher's statistic made), makes another test and an appraisal, the other logged-in client hears
// of the first; a "SIMULATION" creation of a test with its link answers and changes neither the
// base nor its file.
#include <gtest/gtest.h>

#include <vector>

#include "school/services/assessment/ServiceAppreciation.interface.h"
#include "school/services/assessment/ServiceDevoir.interface.h"
#include "school/services/assessment/ServiceNoteDEleve.interface.h"
#include "school/services/assessment/ServiceRelationDevoirService.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/core/ServiceEleve.interface.h"
#include "school/tables/assessment/TableDor_Appreciation.h"
#include "school/tables/assessment/TableDor_Devoir.h"
#include "school/tables/assessment/TableDor_NoteDEleve.h"
#include "school/tables/assessment/TableDor_PeriodeNotation.h"
#include "school/tables/assessment/TableDor_RelationDevoirService.h"
#include "school/tables/assessment/TableDor_RelationProfMetaMatiere.h"
#include "school/tables/teaching/TableDor_Service.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/lists/TableDor_Niveau.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "tests/program/bases/AideEcoleServieReseau.h"
#include "tests/program/bases/EntreeAppelEssai.h"

namespace qv {
namespace {

using essai::V;
using EvaluationReseau = essai::EcoleServieParIndiceTest;

// A small graded school is committed first, partly through raw table rows and partly through the
// list's services, because the requests carry its article numbers. Four real calls are then
// played, followed by one simulated call, and AppelerPuisEssayer gathers the simulated answer and
// the file's bytes on both sides of it. The checks read the served tables afterwards, so they see
// the sum of all five calls: any trace of the simulated one would show as an extra row.
TEST_F(EvaluationReseau, DevoirNotesLienEtAppreciationParIndiceLAutreEstPrevenu) {
  TRef<ITransactionBase> Preparation = NiveauPreparation();
  TypeProfesseur P{};
  // The rows made without control carry idents chosen here, 7200 to 7202, which must stay distinct
  // from those already in their tables.
  P.Ident = 7200;
  P.Nom = u"HUGO";
  const Cardinal Professeur = Xi().Table<TXiProfesseur>()->CreerArticleSansControle(P);
  TypeMatiere M;
  Xi().Table<TXiMatiere>()->InitialiserContenu(M);
  M.Ident = 7201;
  M.Libelle = u"Lettres";
  // The served base must already hold a meta-subject, as it must a level and a marking period
  // further down: front() on an empty list is undefined.
  M.NumeroMetaMatiere = Xi().Table<TXiMetaMatiere>()->ListeNumeros().front();
  const Cardinal Matiere = Xi().Table<TXiMatiere>()->CreerArticleSansControle(M);
  TypeClasse C;
  Xi().Table<TXiClasse>()->InitialiserContenu(C);
  C.Ident = 7202;
  C.Nom = u"6A";
  C.NumeroNiveau = Xi().Table<TXiNiveau>()->ListeNumeros().front();
  const Cardinal Classe = Xi().Table<TXiClasse>()->CreerArticleSansControle(C);
  const Cardinal Service = CreerArticleVide(Xi().Table<TXiService>(), [&](TypeService& S) {
    S.NumeroMatiere = Matiere;
    S.NumeroClasse = Classe;
    S.NumeroProfesseur = Professeur;
  });
  Cardinal Eleve = 0, Devoir = 0;
  GetServiceEleve(Liste())->Creer(u"Martin", u"Anne", EncodeDate(2013, 3, 1), Eleve);
  GetServiceDevoir(Liste())->CreerSimple(Service, 46000, 256, false, false, false, u"Dictée", 5120, false, 46000, Devoir);
  const Cardinal Periode = Xi().Table<TXiPeriodeNotation>()->ListeNumeros().front();
  // Committed before any request leaves, so the calls work on a finished school and the
  // preparation is not part of what they change.
  Preparation->Valider();

  // Hides the fixture's helper of the same name. Values are given with their parameter names, so
  // renaming a parameter of one of these operations means changing the text here too. The annexes
  // stay empty for a real call.
  const auto Requete = [&](const TGUID& AService, const char* AOperation, const std::vector<essai::TValeur>& AValeurs,
                           const TBytes& AAnnexes = {}) {
    const auto [Indice, Entree] = essai::EntreeOperation(*Liste(), AService, AOperation, AValeurs);
    return essai::TEnvironnementServeurEssai::RequeteAppel(Liste()->IdentifiantReseau(), AService, Indice, Entree, AAnnexes);
  };
  // The order matters to the checks: the prepared test is linked, then marked with AMAJDevoir true
  // so that its average follows, and the second test comes after it in the service's list.
  const std::vector<TBytes> Requetes = {
      Requete(IServiceRelationDevoirService::IID, "AffecterDevoirAuService",
              {V("ANumeroDevoir", Devoir), V("ANumeroService", Service), V("ANumeroPeriodeNotationPrincipale", Periode)}),
      Requete(IServiceNoteDEleve::IID, "Creer",
              {V("ANote", Word(0x0C00)), V("ANumeroEleve", Eleve), V("ANumeroDevoir", Devoir), V("AMAJDevoir", Boolean(true))}),
      Requete(IServiceDevoir::IID, "CreerSimple",
              {V("ANumeroService", Service), V("ADateDevoir", TDateTime(46010)), V("ACoefficient", Word(512)),
               V("ACommentaire", String(u"Oral")), V("ABareme", Word(5120))}),
      Requete(IServiceAppreciation::IID, "Creer",
              {V("ANumeroEleve", Eleve), V("ANumeroClasse", Classe), V("ANumeroService", Service),
               V("ARangAppreciation", Cardinal(1)), V("ANumeroPeriodeNotation", Periode), V("AIntitule", String(u"Bien"))}),
  };
  // ANombreServices and the three arrays go together: one service, so one element in each, with 0
  // as the second period. The annexes spell the word that makes the call a dry run, as ten bytes
  // without a closing zero.
  const TBytes Essai = Requete(IServiceDevoir::IID, "Creer",
                               {V("ANumeroService", Service), V("ADateDevoir", TDateTime(46030)), V("ACoefficient", Word(256)),
                                V("ABareme", Word(5120)), V("ANombreServices", Integer(1)),
                                V("ATableauServices", TCardinalDynArray{Service}),
                                V("ATableauPeriodesNotation1", TCardinalDynArray{Periode}),
                                V("ATableauPeriodesNotation2", TCardinalDynArray{0})},
                               {'S', 'I', 'M', 'U', 'L', 'A', 'T', 'I', 'O', 'N'});
  TEssai Resultat;
  // A fatal assertion inside a helper only leaves that helper; this macro stops the test too, so
  // an unfilled Resultat is never read.
  ASSERT_NO_FATAL_FAILURE(AppelerPuisEssayer(Requetes, Essai, Resultat));

  EXPECT_NE(Xi().Table<TXiRelationDevoirService>()->GetNumeroRelation(Devoir, Service), 0u);
  const TCardinalDynArray Notes = Xi().Table<TXiNoteDEleve>()->GetListeNotesDeDevoir(Devoir);
  // Exactly one mark is required before Notes[0] is read.
  ASSERT_EQ(Notes.size(), 1u);
  EXPECT_EQ(Xi().Table<TXiNoteDEleve>()->Lire(Notes[0]).NumeroEleve, Eleve);
  // With a single mark the average is that mark: 0x0C00, or 3072, on a scale of 5120.
  EXPECT_EQ(Xi().Table<TXiDevoir>()->Lire(Devoir).Moyenne, 0x0C00);
  // The teacher's statistic, made through its service, holds the test's share.
  const Cardinal Statistique = Xi().Table<TXiRelationProfMetaMatiere>()->GetNumeroRelation(M.NumeroMetaMatiere, C.NumeroNiveau,
                                                                                          Professeur);
  ASSERT_NE(Statistique, 0u);
  EXPECT_EQ(Xi().Table<TXiRelationProfMetaMatiere>()->Lire(Statistique).Moyennes, 0x0C00u);
  const TCardinalDynArray Devoirs = Xi().Table<TXiDevoir>()->GetListeDevoirsDeService(Service);
  // The prepared test and the one made by the wire; a simulated test left behind would be a third.
  ASSERT_EQ(Devoirs.size(), 2u);
  // Relies on the list giving the newest test last.
  EXPECT_EQ(Xi().Table<TXiDevoir>()->Lire(Devoirs.back()).Commentaire, u"Oral");
  const TXiAppreciation& Appreciations = *Xi().Table<TXiAppreciation>();
  ASSERT_EQ(Appreciations.NombreArticles(), 1);
  EXPECT_EQ(Appreciations.Lire(Appreciations.ListeNumeros()[0]).Intitule, u"Bien");
  // The dry run of a test made with its link: answered, nothing of it left, the file untouched.
  EXPECT_FALSE(essai::ReponseException(Resultat.Reponse));
  // The list is read again from the table instead of reusing Devoirs.
  EXPECT_EQ(Xi().Table<TXiDevoir>()->GetListeDevoirsDeService(Service).size(), 2u);
  // The one link is that of the first request: neither CreerSimple call may add a row here, nor
  // may the dry run, although it names a service and a period.
  EXPECT_EQ(Xi().Table<TXiRelationDevoirService>()->NombreArticles(), 1);
  // Compares the file's whole content, so even a change that leaves the row counts alone would be
  // seen.
  EXPECT_EQ(Resultat.FichierAvant, Resultat.FichierApres);
}

}  // namespace
}  // namespace qv
